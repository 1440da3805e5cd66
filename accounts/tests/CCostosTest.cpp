/*
 * Tests the cost-centre routines in their two modes: "CC" on table CCOSTOS and "AN" (business
 * areas) on CCOSTO2, which share one set of operations. The fixture creates any missing tables,
 * sets the session user, turns auditing on, and fills p with structure "3222" and grouping length
 * "2". Alta writes a row through ABMCCosto with operation "I". Renglon inserts a journal line into
 * ASIENTOI (real), ASIENTPI (budget) or ASIENTTI (pending). Messages the routines show are checked
 * through port.registros, and port.respuestas answers their questions. TEST_P cases run only
 * through the instantiation at the end.
 */
#include "accounts/ModoCCostos.h"
#include "accounts/OperacionesCCosto.h"
#include "accounts/RutinasCCostos.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/Parametros.h"
#include "data/ParametrosGenerales.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include "data/tests/support/PrimeraColumna.h"

namespace {
// Tests compare these references by address and keep pointers to them, so each mode must be a
// single object returned on every call.
const ModoCCostos& CC() {
    return ModoDeCCostos(QStringLiteral("CC"));
}
const ModoCCostos& AN() {
    return ModoDeCCostos(QStringLiteral("AN"));
}

class CCostos : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
        // Rows written by the routines take their user stamp from this session user: tests expect
        // "ANA" in USUARIO, and in USRMODI on insert, even when the record carries another name.
        Sesion().UsuarioActual = QStringLiteral("ANA     500000000");
        Sesion().Parametros.GeneraAuditoria = true;
        Sesion().Parametros.AuditaDatos = true;
        Sesion().ContraseniasActivas = true;
        // With grouping length 2, the grouping of "0101" is "01", which is looked up under the
        // mode's grouping key plus those digits, e.g. "CG021" + "01" = "CG02101".
        p.LongitudCCosto = p.LongitudANegocio = QStringLiteral("2");
        p.EstructuraCCostos = p.EstructuraANegocio = QStringLiteral("3222");
    }
    const ConfiguracionBD& C() { return cn().Config(); }
    // Inserts a minimal imputable row; the mode defaults to the cost centres.
    void Alta(const QString& codigo, const ModoCCostos& m = CC()) {
        RegistroCCosto r = OperacionCCosto(QStringLiteral("I"), codigo);
        r.NOMBRE = QStringLiteral("Nombre ") + codigo;
        r.IMPUTABLE = r.IMPUTABLEO = QStringLiteral("S");
        r.FECALTA = Ahora();
        r.USUARIO = QStringLiteral("ANA");
        Recordset rs;
        ASSERT_TRUE(ABMCCosto(rs, r, m.menu, cn()));
    }
    // A line of `tabla` with the cost centre and business area given and `centavos` in both
    // signed amounts (the foreign one halved).
    void Renglon(const QString& tabla, const QString& rng, const QString& cc, const QString& an,
                 qint64 centavos) {
        // Importe counts ten-thousandths, so cents are multiplied by 100. For example, 10001 cents
        // gives 1000100 (100.01 local), and the foreign amount, at ×50, gives 50.005.
        const Importe i = Importe::DeDiezmilesimos(centavos * 100);
        const Importe e = Importe::DeDiezmilesimos(centavos * 50);
        ASSERT_TRUE(
            EjecutaSQL(QStringLiteral("INSERT INTO ") + tabla +
                           QStringLiteral(" (FECHA,ASIENTO,RNG,CUENTA,CCOSTO,ANEGOC,IMPSLOCAL,IMPSEXTR) "
                                          "VALUES (") +
                           FechaSQL(DateAFecha(QDate(2025, 4, 1)), C()) + QStringLiteral(",'000001',") +
                           TextoSQL(rng, C()) + QStringLiteral(",'110101001',") + TextoSQL(cc, C()) + u',' +
                           TextoSQL(an, C()) + u',' + ImporteSQL(i) + u',' + ImporteSQL(e) + u')',
                       cn()));
    }
    QStringList Valores(const QString& sql) { return PrimeraColumna(sql, cn()); }
    // Each audit row reads as "operation|menu|key", in sequence order.
    QStringList Auditadas() {
        return Valores(QStringLiteral(
            "SELECT OPERACION || '|' || MENU || '|' || CLAVE AS X FROM AUDITC ORDER BY SECUENCIA"));
    }
    ParametrosGenerales p;
};

TEST(ModoCCostos, TablaPorModo) {
    EXPECT_EQ(CC().tabla, QStringLiteral("CCOSTOS"));
    EXPECT_EQ(CC().columnaRenglon, QStringLiteral("CCOSTO"));
    EXPECT_EQ(CC().claveAgrupamiento, QStringLiteral("CG021"));
    EXPECT_EQ(CC().claveTitulo, QStringLiteral("CG151"));
    EXPECT_EQ(AN().tabla, QStringLiteral("CCOSTO2"));
    EXPECT_EQ(AN().columnaRenglon, QStringLiteral("ANEGOC"));
    EXPECT_EQ(AN().claveAgrupamiento, QStringLiteral("CG221"));
    EXPECT_EQ(AN().claveTitulo, QStringLiteral("CG251"));
    // Any code but "CC" is the business areas.
    EXPECT_EQ(&ModoDeCCostos(QStringLiteral("XX")), &AN());
    ParametrosGenerales p;
    p.EstructuraCCostos = QStringLiteral("3223");
    p.EstructuraANegocio = QStringLiteral("2455");
    p.LongitudCCosto = QStringLiteral("3");
    p.LongitudANegocio = QStringLiteral("0");
    EXPECT_EQ(CC().Estructura(p), QStringLiteral("3223"));
    EXPECT_EQ(AN().Estructura(p), QStringLiteral("2455"));
    // A grouping length of "0" counts as missing, and so does a blank one; the message names the
    // parameter that is absent.
    EXPECT_EQ(LargoAgrupamiento(CC(), p), 3);
    EXPECT_EQ(LargoAgrupamiento(AN(), p), 0);
    EXPECT_TRUE(FaltaLongitudAgrupamiento(CC(), p).isEmpty());
    EXPECT_TRUE(FaltaLongitudAgrupamiento(AN(), p).contains(QStringLiteral("LongitudANegocio")));
    p.LongitudCCosto = QStringLiteral(" ");
    EXPECT_TRUE(FaltaLongitudAgrupamiento(CC(), p).contains(QStringLiteral("LongitudCCosto")));
}

// On insert, the given balances are discarded (all zero), FECMODI is set to FECALTA, USRMODI to
// the session user, and a blank FILLER is stored as null, in both tables.
TEST_P(CCostos, AltaConSaldosEnCeroSellosYLecturaSinBlancos) {
    for (const ModoCCostos* m : {&CC(), &AN()}) {
        SCOPED_TRACE(m->tabla.toStdString());
        RegistroCCosto r = OperacionCCosto(QStringLiteral("I"), QStringLiteral("0101  "));
        r.NOMBRE = QStringLiteral("Administración");
        r.CTACONT = QStringLiteral("5102");
        r.SALDOML = Importe::DeEntero(10);
        r.SALDOME = Importe::DeEntero(20);
        r.SALDOMLP = Importe::DeEntero(30);
        r.SALDOMEP = Importe::DeEntero(40);
        r.IMPUTABLE = QStringLiteral("S");
        r.CONTCTA = QStringLiteral("S");
        r.FILLER = QStringLiteral("  ");
        r.FECALTA = DateTimeAFecha(QDateTime(QDate(2025, 2, 3), QTime(10, 11, 12)));
        r.FECMODI = DateTimeAFecha(QDateTime(QDate(2030, 1, 1), QTime(0, 0)));
        r.USUARIO = QStringLiteral("ANA");
        r.USRMODI = QStringLiteral("OTRO");
        Recordset rs;
        ASSERT_TRUE(ABMCCosto(rs, r, m->menu, cn()));
        // The key is stored trimmed and found with or without trailing blanks.
        RegistroCCosto leer = OperacionCCosto(QStringLiteral("R"), QStringLiteral("0101   "));
        ASSERT_TRUE(ABMCCosto(rs, leer, m->menu, cn()));
        const RegistroCCosto g = CCostoDeRecordset(rs);
        EXPECT_EQ(g.CCOSTO, QStringLiteral("0101"));
        EXPECT_EQ(g.NOMBRE, QStringLiteral("Administración"));
        EXPECT_EQ(g.CTACONT, QStringLiteral("5102"));
        for (const Importe& saldo : {g.SALDOML, g.SALDOME, g.SALDOMLP, g.SALDOMEP})
            EXPECT_TRUE(saldo.EsCero());
        EXPECT_EQ(g.FECMODI, g.FECALTA);
        EXPECT_EQ(FechaADateTime(g.FECALTA), QDateTime(QDate(2025, 2, 3), QTime(10, 11, 12)));
        EXPECT_EQ(g.USRMODI, QStringLiteral("ANA"));
        EXPECT_TRUE(rs.EsNulo(QStringLiteral("FILLER")));
        // The other table knows nothing of it.
        if (m == &CC()) EXPECT_TRUE(LeeFilaCCosto(QStringLiteral("0101"), AN(), cn()).isEmpty());
    }
}

// Update writes name and imputable but keeps the stored balances, FECALTA and USUARIO. Unlike
// insert, it keeps the USRMODI it is given. The quote in "O'Brien" is stored intact.
TEST_P(CCostos, ActualizaSinTocarSaldosNiAltaYBorra) {
    Alta(QStringLiteral("0101"));
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("UPDATE CCOSTOS SET SALDOML = 12.34, SALDOMEP = -1"), cn()));
    Recordset rs;
    RegistroCCosto antes = OperacionCCosto(QStringLiteral("R"), QStringLiteral("0101"));
    ASSERT_TRUE(ABMCCosto(rs, antes, CC().menu, cn()));
    const Fecha alta = rs.FechaDe(QStringLiteral("FECALTA"));
    RegistroCCosto r = OperacionCCosto(QStringLiteral("U"), QStringLiteral("0101 "));
    r.NOMBRE = QStringLiteral("O'Brien");
    r.IMPUTABLE = QStringLiteral("N");
    r.USUARIO = QStringLiteral("OTRO");
    r.FECALTA = DateAFecha(QDate(2001, 1, 1));
    r.FECMODI = DateTimeAFecha(QDateTime(QDate(2030, 1, 1), QTime(8, 0)));
    r.USRMODI = QStringLiteral("LUIS");
    ASSERT_TRUE(ABMCCosto(rs, r, CC().menu, cn()));
    RegistroCCosto leer = OperacionCCosto(QStringLiteral("R"), QStringLiteral("0101"));
    ASSERT_TRUE(ABMCCosto(rs, leer, CC().menu, cn()));
    const RegistroCCosto g = CCostoDeRecordset(rs);
    EXPECT_EQ(g.NOMBRE, QStringLiteral("O'Brien"));
    EXPECT_EQ(g.IMPUTABLE, QStringLiteral("N"));
    // 12.34 is 123400 ten-thousandths.
    EXPECT_TRUE(g.SALDOML == Importe::DeDiezmilesimos(123400));
    EXPECT_TRUE(g.SALDOMEP == Importe::DeEntero(-1));
    EXPECT_EQ(g.FECALTA, alta);
    EXPECT_EQ(g.USUARIO, QStringLiteral("ANA"));
    EXPECT_EQ(g.USRMODI, QStringLiteral("LUIS"));

    RegistroCCosto borra = OperacionCCosto(QStringLiteral("D"), QStringLiteral("0101  "));
    ASSERT_TRUE(ABMCCosto(rs, borra, CC().menu, cn()));
    EXPECT_TRUE(LeeFilaCCosto(QStringLiteral("0101"), CC(), cn()).isEmpty());

    // An update of the now-deleted code still reports success. "L" blanks the record's fields:
    // NOMBRE becomes empty and FECMODI becomes 0. An unknown operation returns false.
    RegistroCCosto limpia = r;
    ASSERT_TRUE(ABMCCosto(rs, limpia, CC().menu, cn()));
    limpia.Operacion = QStringLiteral("L");
    ASSERT_TRUE(ABMCCosto(rs, limpia, CC().menu, cn()));
    EXPECT_TRUE(limpia.NOMBRE.isEmpty());
    EXPECT_EQ(limpia.FECMODI, 0);
    RegistroCCosto otra = OperacionCCosto(QStringLiteral("X"), QStringLiteral("0101"));
    EXPECT_FALSE(ABMCCosto(rs, otra, CC().menu, cn()));
}

TEST_P(CCostos, LeeCCostosPorCodigoYRango) {
    for (const char* c : {"0101", "0102", "0201", "A1", "B'1"})
        Alta(QString::fromLatin1(c));
    Alta(QStringLiteral("0101"), AN());
    // An upper bound of only "Z" reaches the end: it is left out.
    EXPECT_EQ(
        CondicionCCostos(QStringLiteral("A").leftJustified(12) + QStringLiteral("zzzz"), C()).simplified(),
        QStringLiteral("WHERE CCOSTO>='A'"));
    struct Caso {
        QString codigoORango;
        QStringList codigos;
    };
    // The first 12 characters are the lower bound and the rest is the upper bound, both inclusive.
    // A blank lower bound starts at the first code. A shorter string is a single code. A value
    // containing quotes matches literally, which is why the last case finds nothing.
    const Caso casos[] = {
        {QString(), {"0101", "0102", "0201", "A1", "B'1"}},
        {QStringLiteral("0102  "), {"0102"}},
        {QStringLiteral("0101").leftJustified(12) + QStringLiteral("0102  "), {"0101", "0102"}},
        {QString(12, u' ') + QStringLiteral("0201"), {"0101", "0102", "0201"}},
        {QStringLiteral("A").leftJustified(12) + QStringLiteral("zzzz"), {"A1", "B'1"}},
        {QStringLiteral("B'1").leftJustified(12) + QStringLiteral("B'1"), {"B'1"}},
        {QStringLiteral("' OR 'a'='a"), {}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.codigoORango.toStdString());
        Recordset rs;
        const int n = LeeCCostos(rs, k.codigoORango, QStringLiteral(" ORDER BY CCOSTO"), CC(), cn());
        QStringList codigos;
        for (; !rs.Eof(); rs.Siguiente())
            codigos << rs.Texto(QStringLiteral("CCOSTO")).trimmed();
        EXPECT_EQ(codigos, k.codigos);
        EXPECT_EQ(n, k.codigos.size());
    }
    Recordset rs;
    // Empty code and order list the whole table: the business areas hold only the "0101" added
    // above.
    EXPECT_EQ(LeeCCostos(rs, {}, {}, AN(), cn()), 1);
}

// Each lookup searches only its own mode. A name that is found comes back padded to 30 and sets
// Sesion().Aceptado; a code missing from that mode gives an empty string and clears Aceptado.
TEST_P(CCostos, NombresDeCentroYArea) {
    Alta(QStringLiteral("0101"));
    Alta(QStringLiteral("0202"), AN());
    EXPECT_EQ(NombreCCosto(QStringLiteral("0101 "), cn()), QStringLiteral("Nombre 0101").leftJustified(30));
    EXPECT_TRUE(Sesion().Aceptado);
    EXPECT_EQ(NombreCCosto(QStringLiteral("0202"), cn()), QString());
    EXPECT_FALSE(Sesion().Aceptado);
    EXPECT_EQ(NombreANegocio(QStringLiteral("0202"), cn()), QStringLiteral("Nombre 0202").leftJustified(30));
    EXPECT_TRUE(Sesion().Aceptado);
    EXPECT_EQ(NombreANegocio(QStringLiteral("0101"), cn()), QString());
    EXPECT_FALSE(Sesion().Aceptado);
}

// A new code needs its grouping: "0101" gives grouping "01", whose key "CG02101" does not exist
// yet. The refusal is an information message titled with the mode's plural.
TEST_P(CCostos, CodigoNuevoNecesitaSuAgrupamientoYAvisaTitulos) {
    Alta(QStringLiteral("010101"));
    // No "CG02101": refused, nothing written.
    EXPECT_FALSE(VerificaCodigoNuevo(QStringLiteral("0101"), CC(), p, cn()));
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto, QStringLiteral("Código de Agrupamiento No Existe"));
    EXPECT_EQ(port.registros[0].icono, Icono::Informacion);
    EXPECT_EQ(port.registros[0].titulo, QStringLiteral("Centros de Costo"));
    EXPECT_TRUE(LeeFilaCCosto(QStringLiteral("0101"), CC(), cn()).isEmpty());

    // With the grouping, structure "3222": only level 2 ("0101") is a title to look up.
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QStringLiteral("CG02101"), QStringLiteral("Admin"), cn()));
    EXPECT_EQ(TitulosInexistentes(QStringLiteral("010102"), CC(), p, cn()),
              QStringList{QStringLiteral("0101")});
    port.registros.clear();
    // A missing title does not refuse the code: verification passes with one exclamation warning.
    // The title key is "CG151" + "0101".
    EXPECT_TRUE(VerificaCodigoNuevo(QStringLiteral("010102"), CC(), p, cn()));
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto, QStringLiteral("Nivel 0101 Inexistente."));
    EXPECT_EQ(port.registros[0].icono, Icono::Exclamacion);
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QStringLiteral("CG1510101"), QStringLiteral("Ventas"), cn()));
    EXPECT_TRUE(TitulosInexistentes(QStringLiteral("010102"), CC(), p, cn()).isEmpty());
    // Business-area titles live under their own key.
    EXPECT_EQ(TitulosInexistentes(QStringLiteral("010102"), AN(), p, cn()),
              QStringList{QStringLiteral("0101")});
    // Two levels or fewer: no title is looked up.
    p.EstructuraCCostos = QStringLiteral("224");
    EXPECT_TRUE(TitulosInexistentes(QStringLiteral("990102"), CC(), p, cn()).isEmpty());

    // An existing code is refused first.
    port.registros.clear();
    // The trailing blank is ignored: "010101" exists, and that check comes before the grouping and
    // title checks.
    EXPECT_FALSE(VerificaCodigoNuevo(QStringLiteral("010101 "), CC(), p, cn()));
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("Centro de Costo Existente")});

    // Business areas: their own grouping key.
    port.registros.clear();
    EXPECT_FALSE(VerificaCodigoNuevo(QStringLiteral("0101"), AN(), p, cn()));
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("Código de Agrupamiento No Existe")});
}

// The grouping "CG02101" exists, yet each of " ", "0" and "" refuses with a message naming
// LongitudCCosto instead of the grouping message.
TEST_P(CCostos, SinLongitudDeAgrupamientoUnMensajeQueNombraElDato) {
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QStringLiteral("CG02101"), QStringLiteral("Admin"), cn()));
    for (const char* longitud : {" ", "0", ""}) {
        SCOPED_TRACE(longitud);
        p.LongitudCCosto = QString::fromLatin1(longitud);
        port.registros.clear();
        EXPECT_FALSE(VerificaCodigoNuevo(QStringLiteral("0101"), CC(), p, cn()));
        ASSERT_EQ(port.registros.size(), 1u);
        EXPECT_TRUE(port.registros[0].texto.contains(QStringLiteral("LongitudCCosto")));
        EXPECT_NE(port.registros[0].texto, QStringLiteral("Código de Agrupamiento No Existe"));
    }
    Alta(QStringLiteral("0101"));
    port.registros.clear();
    // Renumbering needs the same length and refuses before touching the row.
    EXPECT_FALSE(RenumeraCCosto(QStringLiteral("0101"), QStringLiteral("0102"), CC(), p, cn()));
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_TRUE(port.registros[0].texto.contains(QStringLiteral("LongitudCCosto")));
    EXPECT_FALSE(LeeFilaCCosto(QStringLiteral("0101"), CC(), cn()).isEmpty());
}

// Real balance: ASIENTOI lines of "0101" sum to 10001 − 3 = 9998 cents, i.e. 99.98, and the halved
// foreign amount is 49.99. The "0102" line is excluded. Budget comes from ASIENTPI: 777 cents is
// 7.77 local and 3.885 foreign.
TEST_P(CCostos, SaldosSonSumasDeRenglonesRealesYPresupuesto) {
    Alta(QStringLiteral("0101"));
    Renglon(QStringLiteral("ASIENTOI"), QStringLiteral("0001"), QStringLiteral("0101"), QStringLiteral("07"),
            10001);
    Renglon(QStringLiteral("ASIENTOI"), QStringLiteral("0002"), QStringLiteral("0101"), QStringLiteral("07"),
            -3);
    Renglon(QStringLiteral("ASIENTOI"), QStringLiteral("0003"), QStringLiteral("0102"), QStringLiteral("07"),
            500);
    Renglon(QStringLiteral("ASIENTPI"), QStringLiteral("0001"), QStringLiteral("0101"), QStringLiteral("08"),
            777);
    // Pending lines are not balances yet.
    Renglon(QStringLiteral("ASIENTTI"), QStringLiteral("0001"), QStringLiteral("0101"), QStringLiteral("07"),
            9);
    const SaldosCCosto s = SaldosDeCCosto(QStringLiteral("0101 "), CC(), cn());
    EXPECT_EQ(s.local.Texto(2), QStringLiteral("99.98"));
    EXPECT_EQ(s.extranjero.Texto(2), QStringLiteral("49.99"));
    EXPECT_EQ(s.localPresupuesto.Texto(2), QStringLiteral("7.77"));
    EXPECT_EQ(s.extranjeroPresupuesto.Texto(3), QStringLiteral("3.885"));
    // By business area "07", every real line counts: 10001 − 3 + 500 = 10498, i.e. 104.98. The
    // only budget line has area "08", so the budget is zero.
    const SaldosCCosto a = SaldosDeCCosto(QStringLiteral("07"), AN(), cn());
    EXPECT_EQ(a.local.Texto(2), QStringLiteral("104.98"));
    EXPECT_TRUE(a.localPresupuesto.EsCero());
    EXPECT_TRUE(SaldosDeCCosto(QStringLiteral("9999"), CC(), cn()).EsCero());
}

// Refusal order: a non-zero balance, then real or pending movements, then budget movements
// ("Pres."). An empty string means deletion is allowed. Business areas match the lines' ANEGOC:
// "02" appears only in a budget line, "03" only in a pending one, and the "01" line has a blank
// area.
TEST_P(CCostos, EliminarRechazaLosUsadosConElSustantivoDelModo) {
    for (const char* c : {"01", "02", "03", "04"}) {
        Alta(QString::fromLatin1(c));
        Alta(QString::fromLatin1(c), AN());
    }
    Renglon(QStringLiteral("ASIENTOI"), QStringLiteral("0001"), QStringLiteral("01"), QString(), 0);
    Renglon(QStringLiteral("ASIENTPI"), QStringLiteral("0001"), QStringLiteral("03"), QStringLiteral("02"),
            0);
    Renglon(QStringLiteral("ASIENTTI"), QStringLiteral("0001"), QStringLiteral("02"), QStringLiteral("03"),
            0);
    SaldosCCosto conSaldo;
    // One ten-thousandth in any balance is enough to refuse.
    conSaldo.extranjeroPresupuesto = Importe::DeDiezmilesimos(1);
    struct Caso {
        const ModoCCostos* modo;
        const char* codigo;
        SaldosCCosto saldos;
        const char* negativa;
    };
    const Caso casos[] = {
        {&CC(), "04", conSaldo, "Centro de Costo con Saldo"},
        {&CC(), "01", {}, "Centro de Costo con Movimientos"},
        {&CC(), "02", {}, "Centro de Costo con Movimientos"}, // a pending line
        {&CC(), "03", {}, "Centro de Costo con Movimientos Pres."},
        {&CC(), "04", {}, ""},
        {&AN(), "02", {}, "Area de Negocio con Movimientos Pres."},
        {&AN(), "03", {}, "Area de Negocio con Movimientos"},
        {&AN(), "01", {}, ""},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.modo->menu.toStdString() + " " + k.codigo);
        EXPECT_EQ(VerificaCCosto(QString::fromLatin1(k.codigo), k.saldos, *k.modo, cn()),
                  QString::fromUtf8(k.negativa));
    }

    port.registros.clear();
    // The refusal appears as an exclamation message titled with the mode's plural.
    EXPECT_FALSE(EliminaCCosto(QStringLiteral("02"), {}, AN(), cn()));
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto, QStringLiteral("Area de Negocio con Movimientos Pres."));
    EXPECT_EQ(port.registros[0].icono, Icono::Exclamacion);
    EXPECT_EQ(port.registros[0].titulo, QStringLiteral("Areas de Negocio"));

    port.registros.clear();
    // The first question is answered no, so nothing is deleted; the second call gets yes. Only the
    // CC row goes, the business area "04" stays, and one audit row records it.
    port.respuestas = {false, true};
    EXPECT_FALSE(EliminaCCosto(QStringLiteral("04"), {}, CC(), cn()));
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].tipo, QStringLiteral("Pregunta"));
    EXPECT_EQ(port.registros[0].texto, QStringLiteral("Desea eliminar el Centro de Costo\n04"));
    EXPECT_FALSE(LeeFilaCCosto(QStringLiteral("04"), CC(), cn()).isEmpty());
    EXPECT_TRUE(EliminaCCosto(QStringLiteral("04 "), {}, CC(), cn()));
    EXPECT_TRUE(LeeFilaCCosto(QStringLiteral("04"), CC(), cn()).isEmpty());
    EXPECT_FALSE(LeeFilaCCosto(QStringLiteral("04"), AN(), cn()).isEmpty());
    EXPECT_EQ(Auditadas(), QStringList{QStringLiteral("E|CC|04")});
}

TEST_P(CCostos, RenumeraLineasRealesPresupuestoPendientesYElMaestroEnUnaTransaccion) {
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QStringLiteral("CG02101"), QStringLiteral("Admin"), cn()));
    Alta(QStringLiteral("0101"));
    Alta(QStringLiteral("0103"));
    Renglon(QStringLiteral("ASIENTOI"), QStringLiteral("0001"), QStringLiteral("0101"),
            QStringLiteral("0101"), 100);
    Renglon(QStringLiteral("ASIENTOI"), QStringLiteral("0002"), QStringLiteral("0103"), QString(), 100);
    Renglon(QStringLiteral("ASIENTPI"), QStringLiteral("0001"), QStringLiteral("0101"), QString(), 100);
    Renglon(QStringLiteral("ASIENTTI"), QStringLiteral("0001"), QStringLiteral("0101"), QString(), 100);

    // Refusals change nothing: a grouping that does not exist, a code that does.
    EXPECT_FALSE(RenumeraCCosto(QStringLiteral("0101"), QStringLiteral("0201"), CC(), p, cn()));
    EXPECT_FALSE(RenumeraCCosto(QStringLiteral("0101"), QStringLiteral("0103"), CC(), p, cn()));
    EXPECT_FALSE(RenumeraCCosto(QStringLiteral("0101"), QStringLiteral("0101 "), CC(), p, cn()));
    EXPECT_EQ(port.Textos(), (QStringList{QStringLiteral("Código de Agrupamiento No Existe"),
                                          QStringLiteral("Centro de Costo Existente")}));

    // Success moves CCOSTO in all three line tables and the master row, and stamps USRMODI with
    // the session user. The audit key is the old code padded to 12 followed by the new one: "0101"
    // + 8 blanks + "0102".
    ASSERT_TRUE(RenumeraCCosto(QStringLiteral("0101 "), QStringLiteral("0102"), CC(), p, cn()));
    for (const char* t : {"ASIENTOI", "ASIENTPI", "ASIENTTI"})
        EXPECT_EQ(Valores(QStringLiteral("SELECT CCOSTO FROM ") + QLatin1String(t) +
                          QStringLiteral(" ORDER BY RNG")),
                  (QLatin1String(t) == u"ASIENTOI" ? QStringList{"0102", "0103"} : QStringList{"0102"}))
            << t;
    // The business area of the same text is another dimension: it stays.
    EXPECT_EQ(Valores(QStringLiteral("SELECT ANEGOC FROM ASIENTOI WHERE RNG = '0001'")), QStringList{"0101"});
    EXPECT_EQ(Valores(QStringLiteral("SELECT CCOSTO FROM CCOSTOS ORDER BY CCOSTO")),
              (QStringList{"0102", "0103"}));
    EXPECT_EQ(Valores(QStringLiteral("SELECT USRMODI FROM CCOSTOS WHERE CCOSTO = '0102'")),
              QStringList{"ANA"});
    EXPECT_EQ(Auditadas(), QStringList{QStringLiteral("R|CC|0101        0102")});

    // Business areas move the lines' ANEGOC.
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QStringLiteral("CG22101"), QStringLiteral("Norte"), cn()));
    Alta(QStringLiteral("0101"), AN());
    ASSERT_TRUE(RenumeraCCosto(QStringLiteral("0101"), QStringLiteral("0109"), AN(), p, cn()));
    EXPECT_EQ(Valores(QStringLiteral("SELECT ANEGOC FROM ASIENTOI WHERE RNG = '0001'")), QStringList{"0109"});
    EXPECT_EQ(Valores(QStringLiteral("SELECT CCOSTO FROM ASIENTOI WHERE RNG = '0001'")), QStringList{"0102"});
    EXPECT_EQ(Valores(QStringLiteral("SELECT CCOSTO FROM CCOSTO2")), QStringList{"0109"});
}

// ASIENTTI is dropped, so its update is the one that fails. The lines already moved and the master
// row are rolled back, and no audit row remains.
TEST_P(CCostos, RenumeraFallidoNoDejaNada) {
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QStringLiteral("CG02101"), QStringLiteral("Admin"), cn()));
    Alta(QStringLiteral("0101"));
    Renglon(QStringLiteral("ASIENTOI"), QStringLiteral("0001"), QStringLiteral("0101"), QString(), 100);
    // The pending lines' update fails after the real and budget lines moved: all goes back.
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("DROP TABLE ASIENTTI"), cn()));
    port.aStderr = false;
    EXPECT_FALSE(RenumeraCCosto(QStringLiteral("0101"), QStringLiteral("0102"), CC(), p, cn()));
    EXPECT_EQ(Valores(QStringLiteral("SELECT CCOSTO FROM ASIENTOI")), QStringList{"0101"});
    EXPECT_EQ(Valores(QStringLiteral("SELECT CCOSTO FROM CCOSTOS")), QStringList{"0101"});
    EXPECT_TRUE(Auditadas().isEmpty());
}

// Mode "N" trims " 0101 ", discards the given balance, stamps USUARIO from the session and audits
// "N". Mode "M" with the before image audits "M", with DETALLES naming the changed NOMBRE.
TEST_P(CCostos, GrabaAltaYModificacionConAuditoria) {
    RegistroCCosto r;
    r.CCOSTO = QStringLiteral(" 0101 ");
    r.NOMBRE = QStringLiteral("Administración");
    r.IMPUTABLE = QStringLiteral("S");
    r.SALDOML = Importe::DeEntero(5);
    ASSERT_TRUE(GrabaCCosto(r, QStringLiteral("N"), {}, CC(), cn()));
    const QSqlRecord antes = LeeFilaCCosto(QStringLiteral("0101"), CC(), cn());
    ASSERT_FALSE(antes.isEmpty());
    EXPECT_EQ(antes.value(QStringLiteral("USUARIO")).toString().trimmed(), QStringLiteral("ANA"));
    r.CCOSTO = QStringLiteral("0101");
    r.NOMBRE = QStringLiteral("Administración general");
    ASSERT_TRUE(GrabaCCosto(r, QStringLiteral("M"), antes, CC(), cn()));
    EXPECT_EQ(Valores(QStringLiteral("SELECT NOMBRE FROM CCOSTOS")), QStringList{"Administración general"});
    EXPECT_EQ(Valores(QStringLiteral("SELECT SALDOML FROM CCOSTOS")).value(0).toDouble(), 0.0);
    EXPECT_EQ(Auditadas(), (QStringList{QStringLiteral("N|CC|0101"), QStringLiteral("M|CC|0101")}));
    EXPECT_TRUE(Valores(QStringLiteral("SELECT DETALLES FROM AUDITC WHERE OPERACION = 'M'"))
                    .value(0)
                    .contains(QStringLiteral("NOMBRE")));
}

// The TEST_P cases above run only through the instantiation this macro makes.
QMT6_EN_TODOS_LOS_PRODUCTOS(CCostos);
} // namespace
