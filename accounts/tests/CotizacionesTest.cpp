/*
 * Tests the rate and index tables: exchange-rate rows keyed by date, monthly accounting indices,
 * and fixed-asset indices by month, quarter or year, plus the parsing of a typed period. Records
 * are saved through GrabaFilaTabla with a kFormato layout and the table title used in messages.
 * They are then checked either as raw stored text at fixed offsets or through LeeCotizacion,
 * LeeIndice and LeeIndiceAF. Inserta and Indices build rows by hand, so lookups can be tested
 * against rows that no layout produced. The final plain test covers period parsing without a
 * connection.
 */
#include "accounts/Cotizaciones.h"
#include "accounts/Comprobantes.h"
#include "data/CodecNumero.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Esquema.h"
#include "data/ModeloParametros.h"
#include "data/Parametros.h"
#include "data/tests/support/EntornoPrueba.h"

namespace {

class Cotizaciones : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
    }
    // Both overloads pass the title that later appears on any rejection message: Cotizaciones or
    // Indices de Ajuste.
    Grabacion Graba(const QString& clave, const RegistroCotizacion& r) {
        return GrabaFilaTabla(clave, EscrituraRegistro(kFormatoCotizacion, r), QStringLiteral("Cotizaciones"),
                              cn());
    }
    Grabacion Graba(const QString& clave, const RegistroIndice& r) {
        return GrabaFilaTabla(clave, EscrituraRegistro(kFormatoIndice, r),
                              QStringLiteral("Indices de Ajuste"), cn());
    }
    // Raw insert of a full function text, used for index rows and for rows under other prefixes.
    void Inserta(const QString& clave, const QString& funcion) {
        ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), clave, funcion, cn())) << clave.toStdString();
    }
    static RegistroCotizacion Tasas(double t1, double t2) { return {t1, t2}; }
    // Index row as stored: three numbers right-aligned in 20-character fields at one-based
    // positions 1, 21 and 41, with the rest blank.
    static QString Indices(double i1, double i2, double i3) {
        QString f(kLargoFuncion, u' ');
        PoneNumero(f, 1, 20, i1);
        PoneNumero(f, 21, 20, i2);
        PoneNumero(f, 41, 20, i3);
        return f;
    }
};

// The model company's tables read back through the layouts the forms use: every voucher code
// with its name, class and sets, and a rate and an index for every day of the year.
TEST_P(Cotizaciones, EmpresaModeloConComprobantesTasasEIndices) {
    // Seeds the model company for 2026 with voucher codes, rates and indices.
    ASSERT_TRUE(GrabaTablasModelo(cn(), 2026));
    ASSERT_TRUE(GrabaAjusteModelo(cn(), 2026));
    const struct {
        const char *codigo, *nombre, *clase;
        int set;
    } comprobantes[] = {{"FC", "FACTURA", "F", 1},         {"ND", "NOTA DE DEBITO", "F", 1},
                        {"NC", "NOTA DE CREDITO", "F", 1}, {"RE", "RECIBO", "P", 2},
                        {"OP", "ORDEN DE PAGO", "P", 2},   {"AS", "ASIENTO", "N", 0}};
    for (const auto& k : comprobantes) {
        SCOPED_TRACE(k.codigo);
        const QString funcion = LeeComprobante(QString::fromLatin1(k.codigo), cn());
        ASSERT_FALSE(funcion.isEmpty());
        const RegistroComprobante r = LeeRegistroComprobante(funcion);
        EXPECT_EQ(r.nombre, QString::fromLatin1(k.nombre));
        EXPECT_EQ(r.clase, QString::fromLatin1(k.clase));
        // Each voucher has S in at most one of its set flags: the given set for vouchers that have
        // one, and none for AS.
        EXPECT_EQ(r.sets.count(u'S'), k.set ? 1 : 0);
        if (k.set) EXPECT_EQ(r.sets[k.set - 1], u'S');
    }
    // Steps through 2026 thirteen days at a time. Every sampled date must resolve to the rate
    // dated on the first of its month and to a positive column-1 index.
    for (QDate d(2026, 1, 1); d.year() == 2026; d = d.addDays(13)) {
        const Cotizacion c = LeeCotizacion(d.toString(QStringLiteral("yyyyMMdd")), cn());
        EXPECT_TRUE(c.encontrada) << d.toString().toStdString();
        EXPECT_EQ(c.fecha, QDate(2026, d.month(), 1));
        EXPECT_GT(c.tasa2, c.tasa1);
        EXPECT_GT(LeeIndice(d.toString(QStringLiteral("yyyyMM")), 1, cn()), 0);
    }
    // Rates rise month by month: the translation and the listings have something to show.
    EXPECT_GT(LeeCotizacion(QStringLiteral("20261231"), cn()).tasa1,
              LeeCotizacion(QStringLiteral("20260101"), cn()).tasa1);
}

TEST_P(Cotizaciones, TasasDel31DeDiciembreEnSusPosiciones) {
    // The key is the rate prefix followed by the date as yyyyMMdd.
    const QString clave = ClaveCotizacion(kPrefijoCotizacion, QDate(2007, 12, 31));
    EXPECT_EQ(clave, QStringLiteral("CGUS120071231"));
    EXPECT_EQ(Graba(clave, Tasas(3.1, 3.25)), Grabacion::Insertada);
    const QString f = LeeTabla(clave, cn());
    // Rate layout: the first rate right-aligned in 0-9, a five-blank gap in 10-14, and the second
    // rate right-aligned in 15-24.
    EXPECT_EQ(f.mid(0, 10), QStringLiteral("       3.1"));
    EXPECT_EQ(f.mid(10, 5), QStringLiteral("     "));
    EXPECT_EQ(f.mid(15, 10), QStringLiteral("      3.25"));

    // A key with trailing blanks is the same row: updated, never inserted twice.
    EXPECT_EQ(Graba(clave + QStringLiteral("   "), Tasas(3.2, 3.3)), Grabacion::Actualizada);
    // After the update, 3.2 fills 0-9 and 3.3 ends at index 24, so 12 blanks separate them (the
    // 5-blank gap plus 7 of padding).
    EXPECT_EQ(LeeTabla(clave, cn()).left(25),
              QStringLiteral("       3.2") + QString(12, u' ') + QStringLiteral("3.3"));
}

TEST_P(Cotizaciones, LeeCotizacionTomaLaUltimaHastaLaFecha) {
    ASSERT_EQ(Graba(QStringLiteral("CGUS120071231"), Tasas(3.1, 3.25)), Grabacion::Insertada);
    const struct {
        const char* fecha;
        double t1, t2;
        bool encontrada;
    } soloUna[] = {
        {"20080115", 3.1, 3.25, true},
        {"20071231", 3.1, 3.25, true},
        {"20071230", 0, 0, false},
    };
    // The lookup takes the latest rate dated on or before the requested date. A later date gets
    // the 31 December rate, and the day before it gets nothing and zeros.
    for (const auto& c : soloUna) {
        const Cotizacion r = LeeCotizacion(QString::fromLatin1(c.fecha), cn());
        EXPECT_EQ(r.encontrada, c.encontrada) << c.fecha;
        EXPECT_DOUBLE_EQ(r.tasa1, c.t1) << c.fecha;
        EXPECT_DOUBLE_EQ(r.tasa2, c.t2) << c.fecha;
    }
    // A later rate takes over from its date; the asset rates and the indices never answer.
    ASSERT_EQ(Graba(QStringLiteral("CGUS120080110"), Tasas(3.15, 0)), Grabacion::Insertada);
    // The expected rates below show that lookups ignore these rows under other prefixes.
    Inserta(QStringLiteral("AFUS120080112"), QStringLiteral("       9.9"));
    Inserta(QStringLiteral("CG101200801"), QStringLiteral("       7.7"));
    EXPECT_DOUBLE_EQ(LeeCotizacion(QStringLiteral("20080109"), cn()).tasa1, 3.1);
    EXPECT_DOUBLE_EQ(LeeCotizacion(QStringLiteral("20080110"), cn()).tasa1, 3.15);
    EXPECT_DOUBLE_EQ(LeeCotizacion(QStringLiteral("20991231"), cn()).tasa1, 3.15);
    // The later row's zero second rate is returned as stored, not taken from the earlier row.
    EXPECT_DOUBLE_EQ(LeeCotizacion(QStringLiteral("20991231"), cn()).tasa2, 0);
    // A date with a quote reaches SQL as a literal.
    EXPECT_FALSE(LeeCotizacion(QStringLiteral("0' OR CLAVE > '"), cn()).encontrada);
}

TEST_P(Cotizaciones, IndicesContablesPorMesYColumna) {
    // Columns 1, 2 and 3 map to the three 20-character fields, keeping the sign; a month without a
    // row reads 0.
    Inserta(QStringLiteral("CG101200712"), Indices(1.5, 2.25, -3));
    EXPECT_DOUBLE_EQ(LeeIndice(QStringLiteral("200712"), 1, cn()), 1.5);
    EXPECT_DOUBLE_EQ(LeeIndice(QStringLiteral("200712"), 2, cn()), 2.25);
    EXPECT_DOUBLE_EQ(LeeIndice(QStringLiteral("200712"), 3, cn()), -3);
    EXPECT_DOUBLE_EQ(LeeIndice(QStringLiteral("200711"), 1, cn()), 0);

    // Rewriting the indices keeps whatever lies beyond them.
    QString f = Indices(0, 2.25, -3);
    // Text at one-based position 90 (index 89) lies beyond the three index fields, which end at
    // index 59, and must survive the layout write.
    PoneCampo(f, 90, 3, QStringLiteral("XYZ"));
    ASSERT_TRUE(GrabaTabla(QStringLiteral("U"), QStringLiteral("CG101200712"), f, cn()));
    ASSERT_EQ(Graba(QStringLiteral("CG101200712"), RegistroIndice{1.75, 2.25, -3}), Grabacion::Actualizada);
    const QString g = LeeTabla(QStringLiteral("CG101200712"), cn());
    EXPECT_DOUBLE_EQ(LeeIndice(QStringLiteral("200712"), 1, cn()), 1.75);
    EXPECT_DOUBLE_EQ(LeeIndice(QStringLiteral("200712"), 2, cn()), 2.25);
    EXPECT_EQ(g.mid(89, 3), QStringLiteral("XYZ"));
    // A missing column or period reads 0.
    EXPECT_DOUBLE_EQ(LeeIndice(QStringLiteral("200712"), 4, cn()), 0);
}

TEST_P(Cotizaciones, UnValorDemasiadoAnchoSeRechazaSinTocarLaFila) {
    ASSERT_EQ(Graba(QStringLiteral("CGUS120071231"), Tasas(3.1, 3.25)), Grabacion::Insertada);
    const QString antes = LeeTabla(QStringLiteral("CGUS120071231"), cn());
    // 123456789.5 needs 11 characters against the 10 of the second rate's field, so the whole
    // write is refused and the stored text stays as it was.
    EXPECT_EQ(Graba(QStringLiteral("CGUS120071231"), Tasas(1.5, 123456789.5)), Grabacion::Rechazada);
    EXPECT_EQ(LeeTabla(QStringLiteral("CGUS120071231"), cn()), antes);
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto, QStringLiteral("Cotización 2: el valor no cabe en 10 caracteres"));
    EXPECT_EQ(port.registros[0].titulo, QStringLiteral("Cotizaciones"));
    // Nor is a new row created.
    EXPECT_EQ(Graba(QStringLiteral("CGUS120080101"), Tasas(12345678.5, 1)), Grabacion::Rechazada);
    EXPECT_TRUE(LeeTabla(QStringLiteral("CGUS120080101"), cn()).isEmpty());
}

TEST_P(Cotizaciones, IndiceDeActivoFijoDelMesDelTrimestreODelAnio) {
    const struct {
        std::vector<std::pair<const char*, double>> filas;
        bool conAnio;
        double valor;
        bool encontrado;
    } casos[] = {
        {{{"AF1012007T2", 1.2}}, true, 1.2, true},
        {{{"AF101200700", 1.07}}, true, 1.07, true},
        {{{"AF101200705", 1.05}, {"AF1012007T2", 1.2}, {"AF101200700", 1.07}}, true, 1.05, true},
        {{{"AF1012007T2", 1.2}, {"AF101200700", 1.07}}, true, 1.2, true},
        {{{"AF1012007T1", 1.1}, {"AF1012007T3", 1.3}, {"AF101200600", 1.06}}, true, 0, false},
        {{{"AF101200700", 1.07}}, false, 0, false}, // the closing-month check stops at the quarter
    };
    for (const auto& c : casos) {
        // GrabaTabla with L on the fixed-asset prefix runs before each case's inserts; the
        // expected results hold only when that case's rows are the ones present.
        ASSERT_TRUE(GrabaTabla(QStringLiteral("L"), kPrefijoIndiceAF, {}, cn()));
        for (const auto& [clave, valor] : c.filas)
            Inserta(QString::fromLatin1(clave), Indices(valor, valor * 10, 0));
        // For period 200705 the cases show the order of lookup. The month row 200705 wins, then
        // the second-quarter row T2, then the year row 00 when conAnio is set. Rows for other
        // quarters or the previous year never match.
        const IndiceAF r = LeeIndiceAF(QStringLiteral("200705"), 1, cn(), c.conAnio);
        EXPECT_EQ(r.encontrado, c.encontrado) << c.filas.front().first;
        EXPECT_DOUBLE_EQ(r.valor, c.valor) << c.filas.front().first;
        if (c.encontrado) {
            EXPECT_DOUBLE_EQ(LeeIndiceAF(QStringLiteral("200705"), 2, cn()).valor, c.valor * 10);
        }
    }
}

TEST_P(Cotizaciones, PeruRedondeaElIndiceASeisDecimales) {
    // Setting R gives 7 decimals instead of 4, and the stored value is rounded to six decimals:
    // 1.23456789 becomes 1.234568. A blank setting keeps the value unrounded.
    EXPECT_EQ(DecimalesIndiceContable(QStringLiteral("R")), 7);
    EXPECT_EQ(DecimalesIndiceContable(QStringLiteral(" ")), 4);
    const double v = IndiceContableAlmacenado(1.23456789, QStringLiteral("R"));
    EXPECT_DOUBLE_EQ(v, 1.234568);
    EXPECT_DOUBLE_EQ(IndiceContableAlmacenado(1.23456789, QStringLiteral(" ")), 1.23456789);
    ASSERT_EQ(Graba(QStringLiteral("CG101200712"), RegistroIndice{v, 0, 0}), Grabacion::Insertada);
    // 1.234568 takes 8 characters, so 12 blanks right-align it in the 20-character field.
    EXPECT_EQ(LeeTabla(QStringLiteral("CG101200712"), cn()).left(20),
              QString(12, u' ') + QStringLiteral("1.234568"));
}

TEST_P(Cotizaciones, LineasDeLaListaYLoQueGuardaLaClave) {
    ASSERT_EQ(Graba(QStringLiteral("CGUS120071231"), Tasas(3.1, 3.25)), Grabacion::Insertada);
    Inserta(QStringLiteral("AF1012007T2"), Indices(1.2, 0, 0));
    const auto tasas = LeeFilasTabla(kPrefijoCotizacion, TextoFilaCotizacion, cn());
    ASSERT_EQ(tasas.size(), 1u);
    // A rate line is the date as dd/MM/yyyy and a blank, followed by the 25 stored characters. The
    // 11 blanks before 3.25 are the 5-blank gap plus 6 of padding.
    EXPECT_EQ(tasas[0].texto, QStringLiteral("31/12/2007 ") + QString(7, u' ') + QStringLiteral("3.1") +
                                  QString(11, u' ') + QStringLiteral("3.25"));
    EXPECT_EQ(FechaDeClave(tasas[0].clave), QDate(2007, 12, 31));
    const auto indices = LeeFilasTabla(kPrefijoIndiceAF, TextoFilaIndice, cn());
    ASSERT_EQ(indices.size(), 1u);
    // An index line shows the period as T2/2007 and a blank, then the three values right-aligned
    // in 20 characters each, with the zero columns printed as 0.
    EXPECT_EQ(indices[0].texto, QStringLiteral("T2/2007 ") + QString(17, u' ') + QStringLiteral("1.2") +
                                    QString(19, u' ') + u'0' + QString(19, u' ') + u'0');
    // MesDeClave and AnioDeClave slice the period back out of the key AF1012007T2.
    EXPECT_EQ(MesDeClave(indices[0].clave), QStringLiteral("T2"));
    EXPECT_EQ(AnioDeClave(indices[0].clave), QStringLiteral("2007"));
}

QMT6_EN_TODOS_LOS_PRODUCTOS(Cotizaciones);

TEST(PeriodoTecleado, SoloDigitosYTrimestres) {
    const struct {
        bool activoFijo;
        const char* anio;
        const char* mes;
        const char* periodo; // "" refused or nothing to do
        const char* error;
    } casos[] = {
        {true, "2007", "T3", "2007T3", ""},
        {true, "2007", "t3", "2007T3", ""},
        {true, "2007", "5", "200705", ""},
        {true, "2007", "00", "200700", ""},
        {true, "7", "12", "000712", ""},
        {true, "2999", "01", "299901", ""},
        {true, "2007", "13", "", "Mes Erroneo"},
        {true, "2007", "T5", "", "Mes Erroneo"},
        {true, "2007", "T0", "", "Mes Erroneo"},
        {true, "2007", "0A", "", "Mes Erroneo"},
        {true, "2007", "1-", "", "Mes Erroneo"},
        {true, "2007", "1'", "", "Mes Erroneo"},
        {true, "2007", "", "", "Mes Erroneo"},
        {true, "3000", "01", "", "Año Erroneo"},
        {true, "1ABC", "01", "", "Año Erroneo"},
        {true, "-1", "01", "", "Año Erroneo"},
        {true, "", "01", "", "Año Erroneo"},
        {false, "2007", "12", "200712", ""},
        {false, "2007", "1", "200701", ""},
        {false, "2007", "T3", "", "Mes Erroneo"},
        {false, "2007", "13", "", "Mes Erroneo"},
        {false, "2007", "0", "", "Mes Erroneo"},
        {false, "2007", "1'", "", "Mes Erroneo"},
        {false, "1ABC", "1", "", "Año Erroneo"},
        {false, "", "5", "", ""}, // a blank field: nothing happens
        {false, "2007", " ", "", ""},
    };
    // PeriodoIndiceAF accepts quarters T1-T4 in either case and months 00-12, padding one-digit
    // months and short years (7 becomes 0007). PeriodoIndice accepts only months 1-12 and leaves
    // both outputs empty when a field is blank. In both, years of 3000 or more and non-digits are
    // refused.
    for (const auto& c : casos) {
        const QString anio = QString::fromLatin1(c.anio), mes = QString::fromLatin1(c.mes);
        const PeriodoTecleado p = c.activoFijo ? PeriodoIndiceAF(anio, mes) : PeriodoIndice(anio, mes);
        EXPECT_EQ(p.periodo, QString::fromLatin1(c.periodo)) << c.anio << "/" << c.mes;
        EXPECT_EQ(p.error, QString::fromUtf8(c.error)) << c.anio << "/" << c.mes;
    }
}

} // namespace
