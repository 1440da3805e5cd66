/*
 * Tests reading the company's general parameters: converting stored date text, writing dates back,
 * and loading a ParametrosGenerales from fixed-position records in TABLASC plus a few registry
 * values. FechaDeTexto and FechaDiaMesAnio are checked on their own. The database tests first
 * write records with Graba, which places each value at its 1-based character position, and then
 * call CargaDatosGenerales. They check each member against its position and width, the values
 * derived from the decimals and numbering codes, and the defaults kept for absent or blank fields.
 * The last test seeds a model company for a year and checks its headers and that a second seeding
 * writes nothing.
 */
#include "data/ParametrosGenerales.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/ModeloParametros.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "data/Registro.h"
#include "data/tests/support/EntornoPrueba.h"
#include "data/tests/support/Valores.h"
#include <QSet>

namespace {

// "A" reads year, month, day and "D" reads day, month, year. Overflowing parts carry: 2007-02-30
// becomes 2007-03-02 because February 2007 has 28 days. Month 13 rolls into January of the next
// year. Day 0 is the last day of the previous month, and month 0 is December of the previous year,
// so 20070000 gives 2006-11-30. Blank, underscored, empty or all-zero text gives 0.
TEST(FechaDeTexto, LeeFechasGuardadasYAcarreaMesesYDias) {
    const struct {
        const char* texto;
        const char* formato;
        Fecha esperada;
    } casos[] = {
        {"20071231", "A", 39447},
        {"31/12/2007", "D", 39447},
        {"2007/12/31", "A", 39447},
        {"20070230", "A", F(2007, 3, 2)},
        {"30022007", "D", F(2007, 3, 2)},
        {"20071301", "A", F(2008, 1, 1)},
        {"20070300", "A", F(2007, 2, 28)},
        {"20070000", "A", F(2006, 11, 30)},
        {"2007AB15", "A", F(2006, 12, 15)}, // a part that is not a number reads as 0
        {"01011900", "D", 2},
        {"________", "A", 0},
        {"        ", "D", 0},
        {"", "A", 0},
        {"00000000", "A", 0},
    };
    // The streamed text and format name the failing row, since every row shares one assertion.
    for (const auto& c : casos)
        EXPECT_EQ(FechaDeTexto(QString::fromUtf8(c.texto), QString::fromUtf8(c.formato)), c.esperada)
            << c.texto << " " << c.formato;
}

// The written form reads back as the same day, and agrees with Qt's own formatting.
TEST(FechaDiaMesAnio, EscribeDiaMesYAnioConCeros) {
    // A zero date writes as an empty string, not as a formatted day.
    EXPECT_EQ(FechaDiaMesAnio(0), QString());
    for (const QDate d : {QDate(2024, 1, 5), QDate(1999, 12, 31), QDate(2000, 2, 29), QDate(1900, 1, 1),
                          QDate(2099, 10, 10)}) {
        const QString texto = FechaDiaMesAnio(DateAFecha(d));
        EXPECT_EQ(texto, d.toString(QStringLiteral("dd/MM/yyyy")));
        // Reading the written text with the day-first format must give back the same serial, so
        // writer and reader agree on the layout.
        EXPECT_EQ(FechaDeTexto(texto, QStringLiteral("D")), DateAFecha(d)) << texto.toStdString();
    }
    // The time of day does not change the day written.
    EXPECT_EQ(FechaDiaMesAnio(F(2024, 3, 7) + 0.99), QStringLiteral("07/03/2024"));
}

// Fixture for the tests that need a database with the parameter table in place; GetParam selects
// the product.
class ParametrosGeneralesBD : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        // Creates any missing tables so TABLASC exists before Graba writes to it.
        ASSERT_TRUE(CreaFaltantes(cn()));
    }
    void TearDown() override {
        // Removes the registry values a test may have set under "Varios", so Tiempo, the versions
        // and Idioma do not leak into the next test.
        for (const char* v : {"Tiempo", "ExcelVersion", "WordVersion", "Idioma"})
            BorraValorRegistro(QStringLiteral("Varios"), QString::fromLatin1(v));
        PruebaConBase::TearDown();
    }
    // Builds one record from (start position, text) pairs, each written at its own length, and
    // saves it under the key with GrabaClave. Saving the same key again replaces the earlier
    // record, as the loop in DecimalesYNumeracionDerivados relies on.
    void Graba(const QString& clave, std::initializer_list<std::pair<int, QString>> campos) {
        QString f;
        for (const auto& [desde, valor] : campos)
            PoneCampo(f, desde, valor.size(), valor);
        ASSERT_TRUE(GrabaClave(clave, f, cn()));
    }
    // Row count of TABLASC, used to show that a second model seeding adds nothing.
    int Filas() {
        Recordset rs;
        QString sql = QStringLiteral("SELECT COUNT(*) AS N FROM TABLASC");
        AbreRecordset(rs, sql, cn());
        return static_cast<int>(rs.Entero(QStringLiteral("N")));
    }
};

// With no rows at all, the loader still fills every member. The entry windows default to
// 1990-01-01 through 1999-12-31, the company name to 40 blanks and numbering to per month.
TEST_P(ParametrosGeneralesBD, SinFilasQuedanLosValoresIniciales) {
    const ParametrosGenerales p = CargaDatosGenerales(cn());
    EXPECT_EQ(p.IngresoDesde, F(1990, 1, 1));
    EXPECT_EQ(p.IngresoHasta, F(1999, 12, 31));
    EXPECT_EQ(p.IngresoDesdeP, F(1990, 1, 1));
    EXPECT_EQ(p.IngresoHastaP, F(1999, 12, 31));
    EXPECT_EQ(p.UltimaDepuracion, 0);
    EXPECT_EQ(p.NombreEmpresa, QString(40, u' '));
    EXPECT_EQ(p.DecimalesImporte, 0);
    EXPECT_FALSE(p.GeneraAuditoria);
    EXPECT_TRUE(p.NumeraPorMes);
    EXPECT_EQ(p.CtaResultado1, QString());
    EXPECT_FALSE(p.Tiempo);
    EXPECT_EQ(p.VersionExcel, 0);
}

// Each record key feeds its own members from fixed positions; the expected values show each
// member's width through its padding.
TEST_P(ParametrosGeneralesBD, CadaMiembroDeSuPosicion) {
    Graba(QStringLiteral("CG00100"), {{1, QStringLiteral("Compañía Ñandú S.A.")},
                                      {61, QStringLiteral("VELK")},
                                      {70, QStringLiteral("P")}});
    // Position 16 holds the amount decimals, 29 the numbering code and 31 the inflation setting.
    // The rest are single flags, a rate at 79 and further codes.
    Graba(QStringLiteral("CG00101"), {{16, QStringLiteral("3")},
                                      {29, QStringLiteral("A")},
                                      {31, QStringLiteral("2")},
                                      {35, QStringLiteral("A")},
                                      {39, QStringLiteral("4")},
                                      {69, QStringLiteral("S")},
                                      {71, QStringLiteral("N")},
                                      {73, QStringLiteral("S")},
                                      {75, QStringLiteral("N")},
                                      {77, QStringLiteral("S")},
                                      {79, QStringLiteral("10.5")},
                                      {85, QStringLiteral("S")},
                                      {87, QStringLiteral("3")},
                                      {89, QStringLiteral("S")}});
    // Four structure strings at positions 1, 21, 41 and 61, each read 10 wide.
    Graba(QStringLiteral("CG00103"), {{1, QStringLiteral("511223")},
                                      {21, QStringLiteral("3444")},
                                      {41, QStringLiteral("223")},
                                      {61, QStringLiteral("3522")}});
    // Dates are stored year-first. Blanks at 1 and 81 must keep the entry-window defaults, while
    // the blanks at 91 and the underscores at 41 must read as no date.
    Graba(QStringLiteral("CG00107"), {{1, QStringLiteral("        ")},
                                      {11, QStringLiteral("20241231")},
                                      {21, QStringLiteral("20230630")},
                                      {31, QStringLiteral("20230101")},
                                      {41, QStringLiteral("________")},
                                      {71, QStringLiteral("20240101")},
                                      {81, QStringLiteral("        ")},
                                      {91, QStringLiteral("        ")}});
    Graba(QStringLiteral("CG00108"),
          {{21, QStringLiteral("GUARANIES")}, {31, QStringLiteral("DOLARES")}, {51, QStringLiteral("0.05")}});
    Graba(QStringLiteral("CG00109"), {{1, QStringLiteral("4P")},
                                      {16, QStringLiteral("5P")},
                                      {31, QStringLiteral("4")},
                                      {51, QStringLiteral("599999999999")},
                                      {71, QStringLiteral("320101001")},
                                      {86, QStringLiteral("3NP")}});
    // CG00110 is written only to show that a neighbouring key does not feed any of the members
    // checked below.
    Graba(QStringLiteral("CG00110"), {{1, QStringLiteral("no es de estos miembros")}});
    Graba(QStringLiteral("CG00121"), {{1, QStringLiteral("Av. Siempreviva 742")},
                                      {41, QStringLiteral("Asunción")},
                                      {66, QStringLiteral("1209")}});
    Graba(QStringLiteral("CG00122"), {{1, QStringLiteral("Central")},
                                      {31, QStringLiteral("555-1234")},
                                      {51, QStringLiteral("80012345-6")}});
    // Position 6 holds three single-digit index decimals, and position 11 holds two two-digit unit
    // counts: "1203" gives 12 and 3. The asset dates here are day-first.
    Graba(QStringLiteral("AF00101"), {{6, QStringLiteral("246")},
                                      {11, QStringLiteral("1203")},
                                      {21, QStringLiteral("I")},
                                      {25, QStringLiteral("M")},
                                      {29, QStringLiteral("S")},
                                      {31, QStringLiteral("N")},
                                      {41, QStringLiteral("31122022")},
                                      {51, QStringLiteral("31122023")},
                                      {59, QStringLiteral("110101001")},
                                      {81, QStringLiteral("30062023")},
                                      {91, QStringLiteral("        ")}});
    Graba(QStringLiteral("AF00108"), {{16, QStringLiteral("S")}, {17, QStringLiteral("N")}});
    // Tiempo and the office versions come from the registry, not from TABLASC; TearDown removes
    // them again.
    GrabaRegistro(QStringLiteral("Varios"), QStringLiteral("Tiempo"), QStringLiteral("1"));
    GrabaRegistro(QStringLiteral("Varios"), QStringLiteral("ExcelVersion"), QStringLiteral("97"));
    GrabaRegistro(QStringLiteral("Varios"), QStringLiteral("WordVersion"), QStringLiteral("16.0"));
    GrabaRegistro(QStringLiteral("Varios"), QStringLiteral("Idioma"), QStringLiteral("Português"));

    const ParametrosGenerales p = CargaDatosGenerales(cn());
    // The company name is padded to its 40-character width, and the non-ASCII characters must
    // survive because positions count characters.
    EXPECT_EQ(p.NombreEmpresa, QStringLiteral("Compañía Ñandú S.A.").leftJustified(40));
    EXPECT_EQ(p.CodigoVariante, QStringLiteral("VELK"));
    EXPECT_EQ(p.Pais, QStringLiteral("P"));
    EXPECT_EQ(p.DecimalesImporte, 3);
    // Three decimals yield a factor of 10^3 and a format with three places after the point.
    EXPECT_EQ(p.FactorDecimales, 1000);
    EXPECT_EQ(p.FormatoImporte, QStringLiteral("##########,##0.000"));
    EXPECT_FALSE(p.NumeraPorMes);
    EXPECT_EQ(p.AjusteInflacion, 2);
    EXPECT_EQ(p.PrefijoAsiento, QStringLiteral("A  "));
    EXPECT_EQ(p.LongitudCCosto, QStringLiteral("4"));
    EXPECT_TRUE(p.GeneraAuditoria);
    EXPECT_FALSE(p.AuditaDatos);
    EXPECT_EQ(p.DepuracionTotal + p.DepuracionTotalP + p.DiarioReducido, QStringLiteral("SNS"));
    EXPECT_FLOAT_EQ(p.TasaIva, 10.5f);
    EXPECT_EQ(p.ControlKVT + p.TituloListado + p.NoActualizaSaldos, QStringLiteral("S3S"));
    // The structure strings keep their 10-character width, blanks included.
    EXPECT_EQ(p.EstructuraCuentas, QStringLiteral("511223    "));
    EXPECT_EQ(p.EstructuraCuentasP, QStringLiteral("3444      "));
    EXPECT_EQ(p.EstructuraCCostos, QStringLiteral("223       "));
    EXPECT_EQ(p.EstructuraANegocio, QStringLiteral("3522      "));
    EXPECT_EQ(p.LongitudANegocio, QStringLiteral("5"));
    // Blank entry-window fields keep their defaults; other blank dates are none.
    EXPECT_EQ(p.IngresoDesde, F(1990, 1, 1));
    // Only the blank windows take defaults: IngresoHasta comes from position 11, while
    // IngresoDesde at position 1 was blank.
    EXPECT_EQ(p.IngresoHasta, F(2024, 12, 31));
    EXPECT_EQ(p.UltimaDepuracion, F(2023, 6, 30));
    EXPECT_EQ(p.AjusteDesde, F(2023, 1, 1));
    // The underscores at position 41 read as 0, as in FechaDeTexto.
    EXPECT_EQ(p.AjusteHasta, 0);
    EXPECT_EQ(p.IngresoDesdeP, F(2024, 1, 1));
    EXPECT_EQ(p.IngresoHastaP, F(1999, 12, 31));
    EXPECT_EQ(p.UltimaDepuracionP, 0);
    EXPECT_EQ(p.MonedaLocal, QStringLiteral("GUARANIES"));
    EXPECT_EQ(p.MonedaExtranjera, QStringLiteral("DOLARES  "));
    EXPECT_EQ(p.DiferenciaBalanceo, QStringLiteral("0.05 "));
    EXPECT_EQ(p.CtaResultado1P + u'|' + p.CtaResultado2P + u'|' + p.CtaResultado1 + u'|' + p.CtaResultado2 +
                  u'|' + p.CtaResultadoNoAsig + u'|' + p.CtaResultadoNoAsigP,
              QStringLiteral("4P|5P|4|599999999999|320101001|3NP"));
    EXPECT_EQ(p.Direccion + u'|' + p.Localidad + u'|' + p.CodigoPostal,
              QStringLiteral("Av. Siempreviva 742|Asunción|1209"));
    EXPECT_EQ(p.Provincia + u'|' + p.Telefonos + u'|' + p.Cuit,
              QStringLiteral("Central|555-1234|80012345-6"));
    // "246" splits into one digit per index.
    EXPECT_EQ(p.DecimalesIndice, (std::array<int, 3>{2, 4, 6}));
    EXPECT_EQ(p.UnidadesContable, 12);
    EXPECT_EQ(p.UnidadesImpositivo, 3);
    EXPECT_EQ(p.UltimoTipoCalculo + p.CriterioAF + p.CentroCostosAF + p.CopiasEnCierre,
              QStringLiteral("IMSN"));
    EXPECT_EQ(p.PeriodoAnteriorAF, F(2022, 12, 31));
    EXPECT_EQ(p.PeriodoActualAF, F(2023, 12, 31));
    EXPECT_EQ(p.CtaNoAsigAF, QStringLiteral("110101001   "));
    // The closing date comes from AF00101 position 81, stored day-first as 30062023.
    EXPECT_EQ(p.UltimoCierreContable, F(2023, 6, 30));
    EXPECT_EQ(p.UltimoCierreImpositivo, 0);
    EXPECT_EQ(p.NoAjustaAmortizados + p.AmortizacionConAjuste, QStringLiteral("SN"));
    EXPECT_TRUE(p.Tiempo);
    EXPECT_EQ(p.VersionExcel, 97);
    // "16.0" from the registry loads as the integer 16.
    EXPECT_EQ(p.VersionWord, 16);
    EXPECT_EQ(p.Idioma, QStringLiteral("Português"));
}

// Each row rewrites CG00101 and reloads. Decimals 2 and 4 give factors 100 and 10000, and both 0
// and blank give factor 1 with no decimal part in the format. For 7 the format shows seven places
// while the factor stays 1. Numbering "A" turns per-month off; "M" and blank leave it on.
TEST_P(ParametrosGeneralesBD, DecimalesYNumeracionDerivados) {
    const struct {
        const char* decimales;
        const char* numeracion;
        int factor;
        const char* formato;
        bool porMes;
    } casos[] = {
        {"2", "M", 100, "##########,##0.00", true},    {"0", " ", 1, "##########,###", true},
        {" ", "A", 1, "##########,###", false},        {"4", "M", 10000, "##########,##0.0000", true},
        {"7", "M", 1, "##########,##0.0000000", true},
    };
    for (const auto& c : casos) {
        Graba(QStringLiteral("CG00101"),
              {{16, QString::fromLatin1(c.decimales)}, {29, QString::fromLatin1(c.numeracion)}});
        const ParametrosGenerales p = CargaDatosGenerales(cn());
        EXPECT_EQ(p.FactorDecimales, c.factor) << c.decimales;
        EXPECT_EQ(p.FormatoImporte, QString::fromLatin1(c.formato)) << c.decimales;
        EXPECT_EQ(p.NumeraPorMes, c.porMes) << c.numeracion;
    }
}

// GrabaParametrosModelo seeds a ready-to-use company whose entry windows span the given year. The
// argument-less CargaDatosGenerales loads into the session, where the company name and country are
// also read.
TEST_P(ParametrosGeneralesBD, EmpresaModeloUsable) {
    ASSERT_TRUE(GrabaParametrosModelo(cn(), 2031));
    const int filas = Filas();
    CargaDatosGenerales();
    const ParametrosGenerales& p = Sesion().Parametros;
    EXPECT_EQ(Sesion().NombreEmpresa, QStringLiteral("Empresa Modelo"));
    EXPECT_EQ(Sesion().Pais, QStringLiteral(" "));
    EXPECT_EQ(p.DecimalesImporte, 2);
    EXPECT_EQ(p.FactorDecimales, 100);
    EXPECT_TRUE(p.NumeraPorMes);
    EXPECT_EQ(p.AjusteInflacion, 0);
    EXPECT_EQ(p.PrefijoAsiento, QStringLiteral("   "));
    EXPECT_EQ(p.EstructuraCuentas, QStringLiteral("511223    "));
    EXPECT_EQ(p.EstructuraCCostos, QStringLiteral("3223      "));
    EXPECT_EQ(p.LongitudCCosto, QStringLiteral("2"));
    EXPECT_EQ(p.LongitudANegocio, QStringLiteral("2"));
    EXPECT_EQ(p.MonedaLocal.trimmed() + u'/' + p.MonedaExtranjera.trimmed(), QStringLiteral("PESOS/DOLARES"));
    EXPECT_EQ(p.IngresoDesde, F(2031, 1, 1));
    EXPECT_EQ(p.IngresoHasta, F(2031, 12, 31));
    EXPECT_EQ(p.IngresoDesdeP, F(2031, 1, 1));
    EXPECT_EQ(p.IngresoHastaP, F(2031, 12, 31));
    EXPECT_TRUE(p.GeneraAuditoria);
    EXPECT_FLOAT_EQ(p.TasaIva, 21.0f);
    EXPECT_EQ(p.CtaResultadoNoAsig, QStringLiteral("320101001"));
    EXPECT_LT(p.CtaResultado1, p.CtaResultado2);

    // Each table has a header with its name and a valid argument length.
    QSet<QString> tablas;
    // A key whose part after the first four characters is nine zeros is a table header. Its name
    // occupies positions 1–20 and its argument length positions 21–22, which must be 1 to 18.
    for (const FilaParametro& f : ParametrosModelo(2031)) {
        if (f.clave.mid(4) != u"000000000") continue;
        tablas << f.clave.left(4);
        const QString cabecera = LeeTabla(f.clave, cn());
        EXPECT_FALSE(TomaCampo(cabecera, 1, 20).trimmed().isEmpty()) << f.clave.toStdString();
        const int largo = TomaCampo(cabecera, 21, 2).toInt();
        EXPECT_TRUE(largo >= 1 && largo <= 18) << f.clave.toStdString();
    }
    for (const char* t :
         {"CG00", "AF00", "CG05", "CG46", "CG01", "CG02", "CG15", "CG22", "CG25", "CG03", "CG04",
          "CG13", "CG14", "CG06", "CG10", "CGUS", "CG72", "CG73", "CGRE", "AF01", "AF02", "AF04",
          "AF05", "AF07", "AF08", "AF03", "AF06", "AF10", "AFUS", "AF16", "LPTS"})
        EXPECT_TRUE(tablas.contains(QLatin1String(t))) << t;
    // The comprobantes header is checked exactly: its name padded to 20, then length 02, then
    // blanks to kLargoFuncion.
    EXPECT_EQ(LeeTabla(QStringLiteral("CG01000000000"), cn()),
              QStringLiteral("Comprobantes        02").leftJustified(kLargoFuncion));

    // Only into an empty table: a second run writes nothing.
    EXPECT_FALSE(GrabaParametrosModelo(cn(), 2032));
    EXPECT_EQ(Filas(), filas);
    EXPECT_EQ(CargaDatosGenerales(cn()).IngresoDesde, F(2031, 1, 1));
}

// Instantiates every TEST_P of this fixture once for each supported product.
QMT6_EN_TODOS_LOS_PRODUCTOS(ParametrosGeneralesBD);

} // namespace
