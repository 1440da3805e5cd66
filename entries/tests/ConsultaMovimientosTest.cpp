/*
 * Tests the lookups over accounts, budget accounts, cost centres, business areas and Subdiarios,
 * as well as the entry browser. It covers the SQL they build, their static definitions, the
 * 12-character code slots, and how session values are saved and restored around a nested lookup.
 * The database-backed fixture then runs each movement tab for a code over its period and checks
 * the rows with their running balances. It also checks opening balances, the Subdiarios range
 * under binary comparison, and an entry number containing an apostrophe.
 */
#include "entries/ConsultaMovimientos.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Recordset.h"
#include "entries/ConsultaAsientos.h"
#include "entries/TraspasoConsulta.h"
#include "entries/tests/PruebaConsultas.h"

namespace {

// Collapses runs of whitespace and trims the ends, so expected SQL is compared regardless of how
// ComponeSentencia breaks its lines.
QString Simple(QString s) {
    return s.simplified();
}

TEST(ConsultaCodigos, ArmaSQL1PorTipoConPrefijoYSoloImputables) {
    ConfiguracionBD c;
    const struct {
        TipoConsulta tipo;
        bool imputables;
        const char* prefijo;
        const char* sql;
    } casos[] = {
        {TipoConsulta::Cuentas, false, "", "SELECT * FROM CUENTAS ORDER BY NROCUENTA"},
        {TipoConsulta::Cuentas, true, "", "SELECT * FROM CUENTAS WHERE IMPUTABLE = 'S' ORDER BY NROCUENTA"},
        {TipoConsulta::CuentasP, true, "", "SELECT * FROM CUENTAP WHERE IMPUTABLE = 'S' ORDER BY NROCUENTA"},
        {TipoConsulta::CCostos, false, "", "SELECT * FROM CCOSTOS ORDER BY CCOSTO"},
        {TipoConsulta::ANegocios, true, "", "SELECT * FROM CCOSTO2 WHERE IMPUTABLE = 'S' ORDER BY CCOSTO"},
        {TipoConsulta::Subdiarios, true, "  ", "SELECT * FROM SUBDIARI ORDER BY NUMERO"},
        {TipoConsulta::Subdiarios, false, "V",
         "SELECT * FROM SUBDIARI WHERE NUMERO >= 'V0' AND NUMERO <= 'Vzzzzzzzzzzz' ORDER BY NUMERO"},
        {TipoConsulta::Subdiarios, false, "O'",
         "SELECT * FROM SUBDIARI WHERE NUMERO >= 'O''0' AND NUMERO <= 'O''zzzzzzzzzzz' ORDER BY NUMERO"},
    };
    // The imputables flag adds IMPUTABLE = 'S' for the account-like tables but not for Subdiarios,
    // which take the prefix instead: a blank prefix gives no range, "V" gives NUMERO from 'V0' to
    // V followed by eleven z, and an apostrophe in the prefix is doubled.
    for (const auto& k : casos) {
        SCOPED_TRACE(k.sql);
        EXPECT_EQ(Simple(ComponeSentencia(ArmaSQL1(k.tipo, k.imputables, QString::fromLatin1(k.prefijo), c))),
                  QString::fromLatin1(k.sql));
    }
}

TEST(ConsultaCodigos, DefinicionesDeCadaConsulta) {
    // Each type's definition carries captions, layout names, movement tabs and key commands;
    // ANegocios has two tabs, the first reading the ANEGOC column.
    const DefinicionConsulta& an = Definicion(TipoConsulta::ANegocios);
    EXPECT_EQ(an.caption, QStringLiteral("Consulta de Areas de Negocio"));
    EXPECT_EQ(an.captionLista, QStringLiteral("&Areas de Negocio"));
    EXPECT_EQ(an.layoutLista, QStringLiteral("CONSULTA ANegoc 2"));
    ASSERT_EQ(an.movimientos.size(), 2u);
    EXPECT_EQ(an.movimientos[0].layout, QStringLiteral("CONSULTA ANegoc 1"));
    EXPECT_EQ(an.movimientos[1].layout, QStringLiteral("CONSULTA ANegoc 3"));
    EXPECT_EQ(an.movimientos[0].columna, QStringLiteral("ANEGOC"));
    EXPECT_EQ(an.comandosTecla.join(u','), QStringLiteral("FN,FD,BN,BD"));
    EXPECT_EQ(Definicion(TipoConsulta::Cuentas).comandosTecla.size(), 6);
    EXPECT_EQ(Definicion(TipoConsulta::Subdiarios).movimientos.size(), 1u);
    EXPECT_TRUE(Definicion(TipoConsulta::CuentasP).movimientos[1].porPresupuesto);
}

TEST(ConsultaCodigos, SlotsDeDoceCaracteres) {
    // SlotCodigo trims and pads to 12, so " 2101 " becomes 2101 followed by eight blanks.
    const QString dos = SlotCodigo(QStringLiteral("1101")) + SlotCodigo(QStringLiteral(" 2101 "));
    EXPECT_EQ(dos, QStringLiteral("1101        2101        "));
    // CodigosDeSlots cuts the text back into the trimmed codes, in order.
    EXPECT_EQ(CodigosDeSlots(dos), (QStringList{QStringLiteral("1101"), QStringLiteral("2101")}));
    // Codes longer than 12 characters keep only their first 12.
    EXPECT_EQ(SlotCodigo(QStringLiteral("123456789012345")), QStringLiteral("123456789012"));
    EXPECT_TRUE(CodigosDeSlots(QString()).isEmpty());
}

TEST(ConsultaAsientos, RestriccionAUnAsientoYFamilias) {
    const Fecha d = 39156; // 15/03/2007
    const struct {
        Fecha desde, hasta;
        const char* texto;
        bool restringido;
    } casos[] = {{d, d, "A00057", true},      {d, d, "A00057    ", true}, {d, d, "57", false},
                 {d, d + 1, "A00057", false}, {d, d, "A000570", false},   {d, d, "", false}};
    // Only the single-day cases with A00057, bare or with trailing blanks, count as one entry;
    // "57", a seventh character, a two-day range or empty text leave the browser unrestricted.
    for (const auto& c : casos)
        EXPECT_EQ(RestringidoAUnAsiento(c.desde, c.hasta, QString::fromLatin1(c.texto)), c.restringido)
            << c.texto << " " << c.hasta - c.desde;
    const struct {
        const char* tipo;
        const char* caption;
        const char* cabecera;
        const char* items;
        bool comprobantes;
    } familias[] = {
        {"AS", "Consulta de Asientos", "ASIENTOC", "Consulta Asientos Items", true},
        {"AT", "Consulta de Asientos Pendientes", "ASIENTTC", "Consulta Asientos Pdtes Items", true},
        {"AP", "Consulta de Asientos de Presupuesto", "ASIENTPC", "Consulta Asientos Presup Items", false},
    };
    // Each family maps to its header table and item layout; only AP has no comprobantes.
    for (const auto& f : familias) {
        const FamiliaConsulta x = FamiliaDeConsulta(QString::fromLatin1(f.tipo));
        EXPECT_EQ(x.caption, QString::fromLatin1(f.caption));
        EXPECT_EQ(x.cabecera, QString::fromLatin1(f.cabecera));
        EXPECT_EQ(x.layoutItems, QString::fromLatin1(f.items));
        EXPECT_EQ(x.conComprobantes, f.comprobantes);
    }
    ParametrosGenerales p;
    p.IngresoDesde = 1;
    p.IngresoHasta = 2;
    p.IngresoDesdeP = 3;
    p.IngresoHastaP = 4;
    // AS takes the books period, while AP and AT both take the P pair (AT's end is 4).
    EXPECT_EQ(InicioPeriodo(QStringLiteral("AS"), p), 1);
    EXPECT_EQ(FinPeriodo(QStringLiteral("AS"), p), 2);
    EXPECT_EQ(InicioPeriodo(QStringLiteral("AP"), p), 3);
    EXPECT_EQ(FinPeriodo(QStringLiteral("AT"), p), 4);
}

TEST(ConsultaAsientos, SQLDeCabecerasRestringidas) {
    ConfiguracionBD c;
    const PartesSentencia p =
        SQLCabeceras(FamiliaDeConsulta(QStringLiteral("AS")), 39156, 39156, QStringLiteral("A00057"), c);
    // The day number becomes an ISO date literal, and the restriction adds ASIENTO = ... before
    // the ordering.
    EXPECT_EQ(Simple(ComponeSentencia(p)),
              QStringLiteral(
                  "SELECT * FROM ASIENTOC WHERE FECHA BETWEEN '2007-03-15' AND '2007-03-15' AND ASIENTO = "
                  "'A00057' ORDER BY FECHA, ASIENTO"));
    // Without an entry text, the ASIENTO condition is left out.
    EXPECT_FALSE(ComponeSentencia(SQLCabeceras(FamiliaDeConsulta(QStringLiteral("AS")), 1, 2, {}, c))
                     .contains(QStringLiteral("ASIENTO =")));
}

TEST(TraspasoConsulta, UnaConsultaAnidadaDejaLosValoresComoEstaban) {
    ReiniciaSesion();
    ContextoSesion& s = Sesion();
    s.ModoFormulario = QStringLiteral("SV");
    s.ModoConsulta = QStringLiteral("AP");
    s.TextoParametro = QStringLiteral("V");
    s.FechaParametroDesde = 10;
    s.FechaParametroHasta = 20;
    s.Aceptado = true;
    {
        // GuardaTraspaso keeps the session values when it is built and puts them back when it
        // leaves scope, so the nested lookup may overwrite them freely.
        GuardaTraspaso guarda;
        s.ModoFormulario.clear();
        s.ModoConsulta = QStringLiteral("AS");
        s.TextoParametro = QStringLiteral("A00057");
        s.FechaParametroDesde = s.FechaParametroHasta = 39156;
        s.Aceptado = false;
    }
    EXPECT_EQ(s.ModoFormulario, QStringLiteral("SV"));
    EXPECT_EQ(s.ModoConsulta, QStringLiteral("AP"));
    EXPECT_EQ(s.TextoParametro, QStringLiteral("V"));
    EXPECT_EQ(s.FechaParametroDesde, 10);
    EXPECT_EQ(s.FechaParametroHasta, 20);
    EXPECT_TRUE(s.Aceptado);
    // Resets the session so that the values set here do not reach later tests.
    ReiniciaSesion();
}

class MovimientosBD : public PruebaConsultas {
protected:
    // "date|entry|line|balance" of each row of the movement statement.
    QStringList Filas(TipoConsulta tipo, size_t tab, const QString& codigo) {
        // tab must be below the size of the type's movimientos.
        const TabMovimientos& t = Definicion(tipo).movimientos[tab];
        const ParametrosGenerales& p = Sesion().Parametros;
        // Tabs flagged libros use the books period; the others use the P period from the same
        // parameters.
        const Fecha desde = t.libros ? p.IngresoDesde : p.IngresoDesdeP;
        const Fecha hasta = t.libros ? p.IngresoHasta : p.IngresoHastaP;
        // The opening balance is computed first because SQLMovimientos takes it to start the
        // running SALDO column.
        const std::optional<Importe> saldo = SaldoInicial(cn(), t, codigo, desde);
        EXPECT_TRUE(saldo.has_value());
        QString sql = ComponeSentencia(
            SQLMovimientos(t, codigo, desde, hasta, saldo.value_or(Importe()), cn().Config()));
        Recordset rs;
        QStringList filas;
        // Only a failed open that also leaves the recordset closed counts as a broken query.
        if (!AbreRecordsetSilencioso(rs, sql, cn()) && !rs.Abierto()) {
            ADD_FAILURE() << sql.toStdString();
            return filas;
        }
        // Each row is formatted as date, entry, the CUENTA column and the running SALDO with 2
        // decimals.
        for (; !rs.Eof(); rs.Siguiente())
            filas << FechaADate(rs.FechaDe(QStringLiteral("FECHA"))).toString(QStringLiteral("dd/MM/yyyy")) +
                         u'|' + rs.Texto(QStringLiteral("ASIENTO")).trimmed() + u'|' +
                         rs.Texto(QStringLiteral("CUENTA")).trimmed() + u'|' +
                         rs.ImporteDe(QStringLiteral("SALDO")).Texto(2);
        return filas;
    }
};

TEST_P(MovimientosBD, CadaConsultaListaLasLineasDelCodigoEnElPeriodoConSuSaldo) {
    const struct {
        TipoConsulta tipo;
        size_t tab;
        const char* codigo;
        const char* filas;
    } casos[] = {
        {TipoConsulta::Cuentas, 0, "1101", "15/03/2007|A00057|1101|350.00;20/03/2007|A'0058|1101|320.00"},
        {TipoConsulta::Cuentas, 0, "11'01", "20/03/2007|A'0058|11'01|40.00"},
        {TipoConsulta::Cuentas, 0, "1100", ""},
        {TipoConsulta::Cuentas, 1, "1101", "10/02/2007|P00001|1101|500.00"},
        {TipoConsulta::CuentasP, 0, "P1", "10/02/2007|P00001|P1|-500.00"},
        {TipoConsulta::CuentasP, 1, "P1",
         "15/03/2007|A00057|1101|250.00;15/03/2007|A00057|2101|0.00;20/03/2007|A'0058|1101|-30.00;"
         "20/03/2007|A'0058|2101|-40.00"},
        {TipoConsulta::CCostos, 0, "CC1", "15/03/2007|A00057|1101|250.00"},
        {TipoConsulta::CCostos, 1, "CC1", "10/02/2007|P00001|1101|500.00"},
        {TipoConsulta::ANegocios, 0, "AN1", "15/03/2007|A00057|1101|250.00"},
        {TipoConsulta::Subdiarios, 0, "V001", "15/03/2007|A00057|1101|250.00"},
    };
    // The 1101 rows start from the 100 brought forward and run through 350.00 and 320.00; a code
    // with no lines gives an empty string, and CuentasP tab 1 lists book lines on 1101 and 2101,
    // ending at -40.00.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(Filas(c.tipo, c.tab, QString::fromLatin1(c.codigo)).join(u';'),
                  QString::fromLatin1(c.filas));
    }
    // No case raised a message.
    EXPECT_TRUE(port.registros.empty());
}

TEST_P(MovimientosBD, ElSaldoInicialSumaLoAnteriorAlPeriodo) {
    const TabMovimientos& mayor = Definicion(TipoConsulta::Cuentas).movimientos[0];
    // Only movements before the given date count, and a code with no movements gives zero rather
    // than no value.
    EXPECT_EQ(SaldoInicial(cn(), mayor, QStringLiteral("1101"), Dia(2007, 1, 1)), Monto("100"));
    EXPECT_EQ(SaldoInicial(cn(), mayor, QStringLiteral("2101"), Dia(2008, 1, 1)), Monto("-360"));
    EXPECT_EQ(SaldoInicial(cn(), mayor, QStringLiteral("9999"), Dia(2008, 1, 1)), Importe());
    const TabMovimientos& ligadas = Definicion(TipoConsulta::CuentasP).movimientos[1];
    // On the linked tab, P1 stands at 0 after 15/03/2007 and at -40 after 20/03/2007, the same
    // values its running balance reaches on those days.
    EXPECT_EQ(SaldoInicial(cn(), ligadas, QStringLiteral("P1"), Dia(2007, 3, 16)), Monto("0"));
    EXPECT_EQ(SaldoInicial(cn(), ligadas, QStringLiteral("P1"), Dia(2007, 3, 21)), Monto("-40"));
}

TEST_P(MovimientosBD, ElRangoDeSubdiariosEsBinarioEnCadaProducto) {
    QString sql =
        ComponeSentencia(ArmaSQL1(TipoConsulta::Subdiarios, false, QStringLiteral("V"), cn().Config()));
    Recordset rs;
    ASSERT_TRUE(AbreRecordset(rs, sql, cn()));
    QStringList numeros;
    for (; !rs.Eof(); rs.Siguiente())
        numeros << rs.Texto(QStringLiteral("NUMERO"));
    // Under byte comparison '0' < 'Z' < 'z', so VZ9 and Vz both fall inside the range and sort in
    // this order; a case-insensitive collation would bound or order them differently.
    EXPECT_EQ(numeros.join(u','), QStringLiteral("V001,VZ9,Vz"));
}

TEST_P(MovimientosBD, UnAsientoConApostrofoSeAbre) {
    const FamiliaConsulta f = FamiliaDeConsulta(QStringLiteral("AS"));
    QString sql = ComponeSentencia(
        SQLCabeceras(f, Dia(2007, 3, 20), Dia(2007, 3, 20), QStringLiteral("A'0058"), cn().Config()));
    Recordset rs;
    ASSERT_TRUE(AbreRecordset(rs, sql, cn()));
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Texto(QStringLiteral("ASIENTO")), QStringLiteral("A'0058"));
    sql = ComponeSentencia(SQLRenglones(f, Dia(2007, 3, 20), QStringLiteral("A'0058"), cn().Config()));
    Recordset lineas;
    ASSERT_TRUE(AbreRecordset(lineas, sql, cn()));
    QStringList rng;
    for (; !lineas.Eof(); lineas.Siguiente())
        rng << lineas.Texto(QStringLiteral("RNG"));
    // Its three lines come back in RNG order.
    EXPECT_EQ(rng.join(u','), QStringLiteral("0001,0002,0003"));
}

// Instantiates the TEST_P cases of MovimientosBD; without an instantiation, gtest does not run
// them.
QMT6_EN_TODOS_LOS_PRODUCTOS(MovimientosBD);

} // namespace
