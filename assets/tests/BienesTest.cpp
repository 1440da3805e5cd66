/*
 * Exercises the fixed-asset routines at two levels: pure helpers that format asset and policy
 * numbers, suggest a depreciation start and read lock strings, and database operations run through
 * the Bienes fixture. The fixture creates any missing tables, turns the adjustment option off and
 * offers helpers to build a sample asset, count rows and insert repairs, so each database test
 * starts from its own rows. Dialogs go through the fixture's port: registros keeps each message
 * shown and respuestas queues the answers, with No taken when the queue is empty. Tests check both
 * the stored rows and the last message recorded.
 */
#include "assets/NumeroBien.h"
#include "assets/OperacionesBien.h"
#include "assets/RegistroBien.h"
#include "assets/Seguros.h"
#include "assets/SugerenciasBien.h"
#include "assets/TablasAF.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include "data/tests/support/Valores.h"
#include <QSqlRecord>

namespace {
TEST(FormateaNumeroBien, NivelesDe3_3_6_2) {
    const struct {
        const char* tecleado;
        const char* numero;
        bool completo;
    } casos[] = {
        {"1.2.3.4", "00100200000304", true},
        {"12.5", "012005        ", false},          // the part after the dot is the second level
        {"00100200000304", "00100200000304", true}, // no dots: unchanged
        {"1234.2.3.4", "12340020000030", true},     // a long part stays whole, the result is cut
        {" 1.2.3.4 ", "00100200000304", true},
        {"1.2.3.4.5", "0010020000034.", true}, // a fifth part stays with the fourth level
        {"   ", "   ", false},                 // blank is left alone
    };
    for (const auto& k : casos) {
        const QString n = FormateaNumeroBien(QLatin1String(k.tecleado));
        EXPECT_EQ(n, QLatin1String(k.numero)) << k.tecleado;
        // NumeroBienCompleto is given the formatted value, so a short entry is still incomplete
        // after padding.
        EXPECT_EQ(NumeroBienCompleto(n), k.completo) << k.tecleado;
    }
}

// Trims, then left-pads with zeros to eight characters: "123" becomes 00000123. An eight-digit
// value only loses its spaces, and a blank value becomes a null string, not eight zeros.
TEST(PolizaConCeros, OchoDigitos) {
    EXPECT_EQ(PolizaConCeros(QStringLiteral("123")), QStringLiteral("00000123"));
    EXPECT_EQ(PolizaConCeros(QStringLiteral(" 12345678 ")), QStringLiteral("12345678"));
    EXPECT_EQ(PolizaConCeros(QStringLiteral("  ")), QString());
}

// Only country P gets a suggestion. With criterion M, a date on the 1st is kept and any other date
// moves to the 1st of the next month, so 15 December rolls the year. With A, only 1 January is
// kept, and 15 March 2007 becomes 1 January 2008. A blank country or a zero purchase date suggests
// 0.
TEST(SugerenciasBien, ComienzoAmortizacionEnParaguay) {
    const struct {
        Fecha alta;
        const char* pais;
        const char* criterio;
        Fecha comienzo;
    } casos[] = {
        {F(2007, 3, 15), "P", "M", F(2007, 4, 1)},
        {F(2007, 3, 1), "P", "M", F(2007, 3, 1)},
        {F(2007, 3, 15), "P", "A", F(2008, 1, 1)},
        {F(2007, 1, 1), "P", "A", F(2007, 1, 1)},
        {F(2007, 12, 15), "P", "M", F(2008, 1, 1)},
        {F(2007, 3, 15), " ", "M", 0},
        {0, "P", "M", 0},
    };
    // The message carries the date and both codes so that a failing row can be found in the table.
    for (const auto& k : casos)
        EXPECT_EQ(ComienzoAmortizacionSugerido(k.alta, QLatin1String(k.pais), QLatin1String(k.criterio)),
                  k.comienzo)
            << FechaADate(k.alta).toString().toStdString() << k.pais << k.criterio;
}

// The thirteen-character string has S only at positions 5 and 12 (counting from 0). It locks the
// Fechas and EjercicioAnterior groups but not Metodo, while a five-character string of only S
// gives an all-false array.
TEST(SugerenciasBien, BloqueosYMetodos) {
    const auto g = GruposBloqueados(QStringLiteral("NNNNNSNNNNNNS"));
    EXPECT_TRUE(g[static_cast<int>(GrupoBien::Fechas)]);
    EXPECT_TRUE(g[static_cast<int>(GrupoBien::EjercicioAnterior)]);
    EXPECT_FALSE(g[static_cast<int>(GrupoBien::Metodo)]);
    EXPECT_EQ(GruposBloqueados(QStringLiteral("SSSSS")), (std::array<bool, kGruposBien>{}));
    // Method entries are code;label strings: life type U offers two and type A starts with the
    // straight-line one. LargoVidaUtil gives 15 for U and 3 for A.
    EXPECT_EQ(MetodosParaVida(QStringLiteral("U")).size(), 2);
    EXPECT_EQ(MetodosParaVida(QStringLiteral("A")).first(), QStringLiteral("L;Lineal"));
    EXPECT_EQ(LargoVidaUtil(QStringLiteral("U")), 15);
    EXPECT_EQ(LargoVidaUtil(QStringLiteral("A")), 3);
}

// Each accounting-book field set here has a tax-book twin ending in I, which the copy fills.
// COSTOORIGMEC is set to show that a field without a twin does not keep the others from being
// copied.
TEST(SugerenciasBien, PrimeraVisitaImpositivoCopiaElLibroContable) {
    RegistroBien r = NuevoRegistroBien();
    r.FECHAINCORPC = F(2007, 3, 15);
    r.COSTOORIGMLC = Monto("1000");
    r.COSTOREVTECMLC = Monto("1200");
    r.MONEDAC = QStringLiteral("P");
    r.METODOAMC = QStringLiteral("L");
    r.UNIDVIDAUTILC = 60;
    r.COSTOORIGMEC = Monto("250"); // no tax twin
    CopiaContableAImpositivo(r);
    EXPECT_EQ(r.FECHAINCORPI, F(2007, 3, 15));
    EXPECT_EQ(r.COSTOORIGMLI, Monto("1000"));
    EXPECT_EQ(r.COSTOREVTECI, Monto("1200"));
    EXPECT_EQ(r.MONEDAI, QStringLiteral("P"));
    EXPECT_EQ(r.METODOAMI, QStringLiteral("L"));
    EXPECT_EQ(r.UNIDVIDAUTILI, 60);
}

// Runs without a database but with the message port, for routines that only read parameters or ask
// the user.
class RutinasAF : public PruebaSinBase {};

TEST_F(RutinasAF, LibroPorDefectoYConfirmaDepuracion) {
    ParametrosGenerales p;
    // The default book is C until a last calculation type is recorded, and after that it is that
    // type.
    EXPECT_EQ(LibroPorDefecto(p), QStringLiteral("C"));
    p.UltimoTipoCalculo = QStringLiteral("I");
    EXPECT_EQ(LibroPorDefecto(p), QStringLiteral("I"));
    // No is preselected; empty arguments give the standard warning.
    EXPECT_FALSE(ConfirmaDepuracion());
    EXPECT_EQ(port.registros.back().titulo, QStringLiteral("Depuración"));
    EXPECT_TRUE(
        port.registros.back().texto.startsWith(QStringLiteral("Esta seguro que desea depurar, si ejecuta")));
    // Queueing one Yes makes the next question return true. The text passed in replaces the
    // standard one.
    port.respuestas = {true};
    EXPECT_TRUE(ConfirmaDepuracion(QStringLiteral("Borrar?"), QStringLiteral("Reparaciones")));
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Borrar?"));
}

// In this fixture, SetUp runs CreaFaltantes and sets the adjustment option to N for each test. The
// optional adjusted columns stay out of the generated statements unless a test turns them on.
class Bienes : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
        Sesion().Parametros.AmortizacionConAjuste = QStringLiteral("N");
    }
    // Builds a sample asset with a 50-character description and a blank cost center. The other
    // fields come from NuevoRegistroBien, and the same number can be built twice to test
    // duplicates.
    RegistroBien Ejemplo(const QString& numero) {
        RegistroBien r = NuevoRegistroBien({}, numero);
        r.DESCRIPCION = QStringLiteral("Rodado Toyota").leftJustified(50);
        r.RESPONSABLE = QStringLiteral("001001");
        r.FECHAINCORPC = F(2007, 3, 15);
        r.MONEDAC = QStringLiteral("P");
        r.COSTOORIGMLC = Monto("1000.25");
        r.COSTOORIGMEC = Monto("250.06");
        r.TIPOVIDAUTILC = QStringLiteral("A");
        r.UNIDVIDAUTILC = 60;
        r.UNIDTRANSCC = 12;
        r.METODOAMC = QStringLiteral("L");
        r.FECHACOMAMC = F(2007, 4, 1);
        r.COSTOS = QStringLiteral("100");
        return r;
    }
    // Counts rows of a table. The condition is appended as it is, so it must start with a space
    // and its own WHERE.
    int Filas(const QString& tabla, const QString& condicion = {}) {
        QString sql = QStringLiteral("SELECT COUNT(*) AS N FROM ") + tabla + condicion;
        Recordset rs;
        AbreRecordset(rs, sql, cn());
        return static_cast<int>(rs.Entero(QStringLiteral("N")));
    }
    // Inserts one repair for the asset. The number and date are quoted through TextoSQL and
    // FechaSQL for the connection's settings, so a number containing quotes is stored as written.
    void Reparacion(const QString& bien, Fecha f) {
        ASSERT_TRUE(
            EjecutaSQL(QStringLiteral("INSERT INTO REPARACIONES (BIEN,FECHA,PROVEEDOR,IMPORTEML) VALUES (") +
                           TextoSQL(bien, cn().Config()) + u',' + FechaSQL(f, cn().Config()) +
                           QStringLiteral(",'P01',10)"),
                       cn()));
    }
};

// Inserts with the new flag set and reads back through LeeBien. Text columns come back padded to
// their width and an unset date comes back as 0; the count with FECHABAJAC IS NULL shows that a
// zero date is stored as NULL.
TEST_P(Bienes, AltaLecturaYFechasNulas) {
    ASSERT_TRUE(GrabaBien(Ejemplo(QStringLiteral("00100200000304")), true, cn()));
    const std::optional<RegistroBien> r = LeeBien(QStringLiteral("00100200000304"), cn());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->DESCRIPCION, QStringLiteral("Rodado Toyota").leftJustified(50));
    EXPECT_EQ(r->CENTROCOSTOS, QString(6, u' ')); // NULL reads as blanks at the width
    EXPECT_EQ(r->COSTOORIGMLC, Monto("1000.25"));
    EXPECT_EQ(r->FECHAINCORPC, F(2007, 3, 15));
    EXPECT_EQ(r->FECHABAJAC, 0);
    EXPECT_EQ(r->UNIDVIDAUTILC, 60);
    EXPECT_EQ(Filas(QStringLiteral("BIENES"), QStringLiteral(" WHERE FECHABAJAC IS NULL")), 1);
    // A second new asset with the same number is refused and nothing changes.
    RegistroBien otro = Ejemplo(QStringLiteral("00100200000304"));
    otro.DESCRIPCION = QStringLiteral("Otro");
    EXPECT_FALSE(GrabaBien(otro, true, cn()));
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Ya existe el Bien 00100200000304"));
    EXPECT_EQ(LeeBien(QStringLiteral("00100200000304"), cn())->DESCRIPCION.trimmed(),
              QStringLiteral("Rodado Toyota"));
}

// An update, with the new flag off, writes only the columns the form holds. The description and
// accumulated amount change, while the index, closing value, net result and tax closing amount
// written by SQL survive.
TEST_P(Bienes, ModificarConservaLasColumnasCalculadas) {
    const QString n = QStringLiteral("00100200000304");
    ASSERT_TRUE(GrabaBien(Ejemplo(n), true, cn()));
    // The calculation wrote these meanwhile.
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("UPDATE BIENES SET INDICEAJUSTEC=1.2345, VALORCIERREC=1500.5, "
                                          "NETORESULMLC=900, AMACCIERREI=77"),
                           cn()));
    RegistroBien r = Ejemplo(n); // the form knows nothing of them
    r.DESCRIPCION = QStringLiteral("Rodado modificado");
    r.AMORTACUMMLC = Monto("200");
    ASSERT_TRUE(GrabaBien(r, false, cn()));
    const RegistroBien g = *LeeBien(n, cn());
    EXPECT_EQ(g.DESCRIPCION.trimmed(), QStringLiteral("Rodado modificado"));
    EXPECT_EQ(g.AMORTACUMMLC, Monto("200"));
    EXPECT_DOUBLE_EQ(g.INDICEAJUSTEC, 1.2345);
    EXPECT_EQ(g.VALORCIERREC, Monto("1500.5"));
    EXPECT_EQ(g.NETORESULMLC, Monto("900"));
    EXPECT_EQ(g.AMACCIERREI, Monto("77"));
}

// The number holds quotes and SQL text, and saving, reading and deleting treat it as a literal.
// The delete removes only that asset and its one repair, leaving the other asset and its repair.
// LeeSeguro given a similar text finds nothing.
TEST_P(Bienes, UnApostrofoEnElNumeroLlegaComoLiteral) {
    const QString n = QStringLiteral("001'02' OR '1");
    RegistroBien r = Ejemplo(n);
    ASSERT_TRUE(GrabaBien(r, true, cn()));
    ASSERT_TRUE(GrabaBien(Ejemplo(QStringLiteral("00100200000305")), true, cn()));
    Reparacion(n, F(2008, 1, 10));
    Reparacion(QStringLiteral("00100200000305"), F(2008, 1, 10));
    EXPECT_TRUE(LeeBien(n, cn()));
    port.respuestas = {true};
    ASSERT_TRUE(EliminaBien(n, r.DESCRIPCION, cn()));
    EXPECT_EQ(Filas(QStringLiteral("BIENES")), 1);
    EXPECT_EQ(Filas(QStringLiteral("REPARACIONES")), 1);
    EXPECT_FALSE(LeeSeguro(QStringLiteral("1' OR '1'='1"), QStringLiteral("X"), cn()));
}

// Deleting asks first and puts the description in the question. With Yes it removes the asset and
// both of its repairs.
TEST_P(Bienes, EliminarLlevaLasReparacionesEnUnaTransaccion) {
    const QString n = QStringLiteral("00100200000304");
    ASSERT_TRUE(GrabaBien(Ejemplo(n), true, cn()));
    Reparacion(n, F(2008, 1, 10));
    Reparacion(n, F(2008, 2, 10));
    // "No" (the default) deletes nothing.
    EXPECT_FALSE(EliminaBien(n, QStringLiteral("Rodado"), cn()));
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Esta seguro que desea eliminar el Bien Rodado"));
    EXPECT_EQ(Filas(QStringLiteral("REPARACIONES")), 2);
    port.respuestas = {true};
    ASSERT_TRUE(EliminaBien(n, QStringLiteral("Rodado"), cn()));
    EXPECT_EQ(Filas(QStringLiteral("BIENES")), 0);
    EXPECT_EQ(Filas(QStringLiteral("REPARACIONES")), 0);
}

TEST_P(Bienes, SiFallaElBorradoDelBienLasReparacionesQuedan) {
    const QString n = QStringLiteral("00100200000304");
    ASSERT_TRUE(GrabaBien(Ejemplo(n), true, cn()));
    Reparacion(n, F(2008, 1, 10));
    // Without the asset table the last statement of the unit fails: the repairs' delete is undone.
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("DROP TABLE BIENES"), cn()));
    port.respuestas = {true};
    EXPECT_FALSE(EliminaBien(n, QStringLiteral("Rodado"), cn()));
    EXPECT_EQ(Filas(QStringLiteral("REPARACIONES")), 1);
}

// Renumbering refuses a number already in use and reports it. On success the old number no longer
// reads, the new one does, and the repair moves to the new number.
TEST_P(Bienes, RenumerarLlevaLasReparaciones) {
    const QString viejo = QStringLiteral("00100200000304"), nuevo = QStringLiteral("00100200000399");
    ASSERT_TRUE(GrabaBien(Ejemplo(viejo), true, cn()));
    ASSERT_TRUE(GrabaBien(Ejemplo(QStringLiteral("00100200000305")), true, cn()));
    Reparacion(viejo, F(2008, 1, 10));
    EXPECT_FALSE(
        RenumeraBien(viejo, QStringLiteral("00100200000305"), QStringLiteral("Renumerar Bien"), cn()));
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Ya Existe un Bien con ese numero"));
    ASSERT_TRUE(RenumeraBien(viejo, nuevo, QStringLiteral("Renumerar Bien"), cn()));
    EXPECT_FALSE(LeeBien(viejo, cn()));
    EXPECT_TRUE(LeeBien(nuevo, cn()));
    EXPECT_EQ(Filas(QStringLiteral("REPARACIONES"), QStringLiteral(" WHERE BIEN='00100200000399'")), 1);
}

TEST_P(Bienes, ColumnasOpcionalesSoloConAjuste) {
    RegistroBien r = Ejemplo(QStringLiteral("00100200000304"));
    r.Operacion = QStringLiteral("I");
    const QString sinAjuste = SentenciaBien(r, false, cn());
    EXPECT_FALSE(sinAjuste.contains(QStringLiteral("AMORPERSAML")));
    EXPECT_TRUE(SentenciaBien(r, true, cn()).contains(QStringLiteral("AMORPERSAMLC")));
    r.Operacion = QStringLiteral("U");
    EXPECT_FALSE(SentenciaBien(r, true, cn()).contains(QStringLiteral("AMORPERSAML")));
    // The company does not have them until it asks for them; then they are added on open.
    EXPECT_LT(cn().Base().record(QStringLiteral("BIENES")).indexOf(QStringLiteral("AMORPERSAMLC")), 0);
    ASSERT_TRUE(GrabaBien(r, true, cn()));
    // Writes S as character 17 of the stored setting, after 16 blanks. Running CreaFaltantes again
    // then adds the columns to the table.
    ASSERT_TRUE(GrabaClave(QStringLiteral("AF00108"), QString(16, u' ') + QStringLiteral("S"), cn()));
    ASSERT_TRUE(CreaFaltantes(cn()));
    // The driver's record cache: ask a fresh query.
    Recordset rs;
    QString sql = QStringLiteral("SELECT * FROM BIENES");
    ASSERT_TRUE(AbreRecordset(rs, sql, cn()));
    EXPECT_GE(rs.Registro().indexOf(QStringLiteral("AMORPERSAMLI")), 0);
    // With the session option on, ProcesaBien inserts the optional amount. A later GrabaBien
    // update with an empty amount leaves it at 12.5.
    Sesion().Parametros.AmortizacionConAjuste = QStringLiteral("S");
    RegistroBien otro = Ejemplo(QStringLiteral("00100200000305"));
    otro.AMORPERSAMLC = Monto("12.5");
    otro.Operacion = QStringLiteral("I");
    Recordset escrito;
    ASSERT_TRUE(ProcesaBien(escrito, otro, cn()));
    EXPECT_EQ(LeeBien(QStringLiteral("00100200000305"), cn())->AMORPERSAMLC, Monto("12.5"));
    // The form never writes them: a change keeps the stored value.
    otro.AMORPERSAMLC = Importe();
    ASSERT_TRUE(GrabaBien(otro, false, cn()));
    EXPECT_EQ(LeeBien(QStringLiteral("00100200000305"), cn())->AMORPERSAMLC, Monto("12.5"));
}

// The suggested foreign cost divides the local cost by the stored rate: 1000 / 4 = 250, which
// shows as 250.00 with two decimals. A rate of 0 stored for 10 March, between the first rate and
// the purchase date, takes over and gives no suggestion.
TEST_P(Bienes, CostoMESugeridoConLaCotizacionContable) {
    const Importe ml = Monto("1000");
    EXPECT_FALSE(CostoMESugerido(ml, F(2007, 3, 15), cn())); // no rate yet
    ASSERT_TRUE(GrabaClave(QStringLiteral("CGUS120070301"), QStringLiteral("4").rightJustified(10), cn()));
    EXPECT_EQ(CostoMESugerido(ml, F(2007, 3, 15), cn()), Monto("250"));
    EXPECT_EQ(CostoMESugerido(Monto("1000"), F(2007, 3, 15), cn())->Texto(2), QStringLiteral("250.00"));
    ASSERT_TRUE(GrabaClave(QStringLiteral("CGUS120070310"), QStringLiteral("0").rightJustified(10), cn()));
    EXPECT_FALSE(CostoMESugerido(ml, F(2007, 3, 15), cn())); // rate 0: nothing
}

// A currency row holds a 10-character name, a 20-character divisor and two ddmmyyyy limits,
// 15061985 and 31121991 for the Austral. The updated value divides the amount by the divisor
// (50000 / 10000 = 5), and an unknown currency gives none. ControlaFechaIR accepts a date inside
// the limits and a zero date, and rejects the day before the start and any date after the end.
TEST_P(Bienes, MonedasDivisorYVigencia) {
    MonedaAF austral{QStringLiteral("Austral"), 10000, F(1985, 6, 15), F(1991, 12, 31)};
    ASSERT_TRUE(GrabaMonedaAF(QStringLiteral("A"), austral, cn()));
    EXPECT_EQ(LeeTabla(QStringLiteral("AF061A"), cn()).left(46),
              QStringLiteral("Austral   10000               1506198531121991"));
    EXPECT_EQ(ValorActualizadoSugerido(Monto("50000"), QStringLiteral("A"), cn()), Monto("5"));
    EXPECT_FALSE(ValorActualizadoSugerido(Monto("50000"), QStringLiteral("Z"), cn()));
    EXPECT_TRUE(ControlaFechaIR(F(1990, 1, 1), QStringLiteral("A"), cn()));
    EXPECT_FALSE(ControlaFechaIR(F(1992, 1, 1), QStringLiteral("A"), cn()));
    EXPECT_FALSE(ControlaFechaIR(F(1985, 6, 14), QStringLiteral("A"), cn()));
    EXPECT_TRUE(ControlaFechaIR(0, QStringLiteral("A"), cn()));
    // Blank limits leave the range open on that side; a divisor 0 suggests nothing.
    ASSERT_TRUE(GrabaMonedaAF(QStringLiteral("P"), {QStringLiteral("Peso"), 0, F(1992, 1, 1), 0}, cn()));
    EXPECT_TRUE(ControlaFechaIR(F(2099, 1, 1), QStringLiteral("P"), cn()));
    EXPECT_FALSE(ControlaFechaIR(F(1991, 1, 1), QStringLiteral("P"), cn()));
    QString error;
    // The error text is returned through the optional pointer when the divisor is 0.
    EXPECT_FALSE(ValorActualizadoSugerido(Monto("50000"), QStringLiteral("P"), cn(), &error));
    EXPECT_EQ(error, QStringLiteral("La moneda P tiene divisor 0."));
    // Rounded once: 12.34495 is 12.34, not 12.3450 and then 12.35.
    Sesion().Parametros.DecimalesImporte = 2;
    Sesion().Parametros.FactorDecimales = 100;
    ASSERT_TRUE(GrabaMonedaAF(QStringLiteral("M"), {QStringLiteral("Mil"), 1000, 0, 0}, cn()));
    EXPECT_EQ(ValorActualizadoSugerido(Monto("12344.95"), QStringLiteral("M"), cn()), Monto("12.34"));
    // A blank divisor is 1, as the currencies form saves it.
    ASSERT_TRUE(GrabaClave(QStringLiteral("AF061B"), QStringLiteral("Blanco"), cn()));
    EXPECT_EQ(ValorActualizadoSugerido(Monto("12344.95"), QStringLiteral("B"), cn()), Monto("12344.95"));
}

// Keys are built from AF, the two-digit table, a 1 and the code, and the combo shows the code cut
// to the requested width. For table 01, the row whose code ends in blanks is left out. For table
// 02, that row appears only when CentroCostosAF is N. In table 03, three keys that share their
// first six code characters give one entry.
TEST_P(Bienes, CombosDeTablasAF) {
    for (const char* c : {"AF011001   ", "AF011001001", "AF011002002", "AF021001   ", "AF021001002"})
        ASSERT_TRUE(GrabaClave(QLatin1String(c), QStringLiteral("Desc ") + QLatin1String(c), cn()));
    ASSERT_TRUE(GrabaClave(QStringLiteral("AF031F00001 1"), QStringLiteral("x"), cn()));
    ASSERT_TRUE(GrabaClave(QStringLiteral("AF031F000012"), QStringLiteral("x"), cn()));
    ASSERT_TRUE(GrabaClave(QStringLiteral("AF031F000011"), QStringLiteral("x"), cn()));
    const auto codigos = [](const std::vector<ItemCombo>& v) {
        QStringList l;
        for (const ItemCombo& i : v)
            l << i.codigo;
        return l.join(u',');
    };
    EXPECT_EQ(codigos(CargaComboTablaAF(QStringLiteral("01"), 6, 30, cn())), QStringLiteral("001001,002002"));
    EXPECT_EQ(codigos(CargaComboTablaAF(QStringLiteral("02"), 6, 30, cn())), QStringLiteral("001002"));
    Sesion().Parametros.CentroCostosAF = QStringLiteral("N");
    EXPECT_EQ(codigos(CargaComboTablaAF(QStringLiteral("02"), 6, 30, cn())), QStringLiteral("001,001002"));
    EXPECT_EQ(codigos(CargaComboTablaAF(QStringLiteral("03"), 6, 30, cn())), QStringLiteral("F00001"));
    EXPECT_EQ(CargaComboTablaAF(QStringLiteral("01"), 6, 30, cn())[0].descripcion,
              QStringLiteral("Desc AF011001001"));
    // A load that finds data shows no message.
    EXPECT_TRUE(port.registros.empty());
    // Empty tables: by number, or by the header row's name when there is one.
    EXPECT_TRUE(CargaComboTablaAF(QStringLiteral("05"), 6, 30, cn()).empty());
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("No existen datos para la tabla AF05"));
    EXPECT_EQ(port.registros.back().titulo, QStringLiteral("Carga de Combos"));
    ASSERT_TRUE(GrabaClave(QStringLiteral("AF07000000000"), QStringLiteral("Proveedores"), cn()));
    EXPECT_TRUE(CargaComboTablaAF(QStringLiteral("07"), 7, 30, cn()).empty());
    EXPECT_EQ(
        port.registros.back().texto,
        QStringLiteral("No existen datos para la opción Proveedores.\nCargue los datos dentro del menú de "
                       "Opciones correspondiente."));
    // A code with LIKE wildcards matches only itself.
    ASSERT_TRUE(GrabaClave(QStringLiteral("AF081%_1"), QStringLiteral("Seguros"), cn()));
    EXPECT_EQ(codigos(CargaComboTablaAF(QStringLiteral("08"), 3, 30, cn())), QStringLiteral("%_1"));
}

// The policy row is inserted with no contract date, which reads back as 0. The company is part of
// the lookup, so a different or blank company finds nothing.
TEST_P(Bienes, SeguroDelBien) {
    ASSERT_TRUE(
        EjecutaSQL(QStringLiteral("INSERT INTO SEGUROS (POLIZA,COMPANIA,FECHAINICIO,MONTOASEGML,MONTOASEGME) "
                                  "VALUES ('00000123','001',") +
                       FechaSQL(F(2008, 1, 1), cn().Config()) + QStringLiteral(",5000.5,1250)"),
                   cn()));
    const auto s = LeeSeguro(QStringLiteral("00000123"), QStringLiteral("001"), cn());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->FECHAINICIO, F(2008, 1, 1));
    EXPECT_EQ(s->FECHACONTRATACION, 0);
    EXPECT_EQ(s->MONTOASEGML, Monto("5000.5"));
    EXPECT_FALSE(LeeSeguro(QStringLiteral("00000123"), QStringLiteral("002"), cn()));
    EXPECT_FALSE(LeeSeguro(QStringLiteral("00000123"), QStringLiteral(" "), cn()));
}

QMT6_EN_TODOS_LOS_PRODUCTOS(Bienes);
} // namespace
