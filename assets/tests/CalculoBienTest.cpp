/*
 * Checks the per-asset calculation CalculaBien, which needs no database. It takes an asset record,
 * the period rules and an in-memory table of index and currency rows, and returns either a
 * CalculoBien with coefficient k, units n and the amounts, or an error text. The fixture fills the
 * table and rules for each test. Each test changes the record, a rule or a table row and compares
 * the figures with values worked out by hand. NuevaFecha is tested on its own.
 */
#include "assets/CalculoBien.h"
#include "data/tests/support/EntornoPrueba.h"
#include "data/tests/support/Valores.h"

namespace {
QString Indices(double i1, double i2 = 0) {
    return QString::number(i1).rightJustified(20) + QString::number(i2).rightJustified(20);
}

// M moves back one month, clamping the day to the month's end (31 March becomes 28 February) and
// crossing the year when needed. D moves back one day, and any other indicator leaves the date
// unchanged.
TEST(NuevaFecha, MesDiaOSinCambio) {
    const struct {
        const char *fecha, *indicador, *resultado;
    } casos[] = {
        {"20070315", "M", "20070215"}, {"20070331", "M", "20070228"}, {"20070101", "M", "20061201"},
        {"20070301", "D", "20070228"}, {"20070315", "X", "20070315"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(NuevaFecha(QLatin1String(c.fecha), QLatin1String(c.indicador)), QLatin1String(c.resultado))
            << c.fecha << c.indicador;
}

// Period 2007 (previous end 31/12/2006); index column 1 is 100 in January 2000, 200 in March 2007
// and at the closing, so assets bought in January 2000 double and those of March 2007 keep value.
class CalculoBienTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.Agrega(QStringLiteral("AF101200001"), Indices(100));
        t.Agrega(QStringLiteral("AF101200703"), Indices(200));
        t.Agrega(QStringLiteral("AF101200704"), Indices(150));
        t.Agrega(QStringLiteral("AF101200712"), Indices(200));
        t.Agrega(QStringLiteral("AF061D"), QStringLiteral("Dolar").leftJustified(10) + QStringLiteral("2"));
        r.anterior = F(2006, 12, 31);
        r.actual = F(2007, 12, 31);
        r.unidades = 12;
        r.indiceCierre = 200;
        r.factorDecimales = 100;
        r.decimalesImporte = 2;
    }
    // A straight-line asset of life type "A" bought in January 2000, depreciating since then.
    RegistroBien Bien(const char* costo, double vida, double trans, const char* metodo = "L") {
        RegistroBien b = NuevoRegistroBien({}, QStringLiteral("00100100000100"));
        b.FECHAINCORPC = F(2000, 1, 15);
        b.FECHACOMAMC = F(2000, 1, 1);
        b.COSTOORIGMLC = Monto(costo);
        b.TIPOVIDAUTILC = QStringLiteral("A");
        b.UNIDVIDAUTILC = vida;
        b.UNIDTRANSCC = trans;
        b.METODOAMC = QLatin1String(metodo);
        return b;
    }
    // Fails the test with the error text when no result comes back, then returns an empty
    // CalculoBien so that later checks still run.
    CalculoBien Calcula(const RegistroBien& b) {
        const ResultadoBien res = CalculaBien(b, r, t);
        EXPECT_TRUE(res.calculo) << res.error.toStdString();
        return res.calculo.value_or(CalculoBien{});
    }
    TablasCalculo t;
    ReglasCalculo r;
};

// Each row lists the method, life, consumed units, period units, cost and stored opening
// accumulation, then the expected n and amounts. For method L with 60 months, 12 consumed and 12
// in the period: q0 = 12/60, q1 = 24/60, and the period is 12/60 of 6000.
TEST_F(CalculoBienTest, MetodosConValoresCalculadosAMano) {
    const struct {
        const char* metodo;
        double vida, trans, unidades;
        const char *costo, *acumAnterior;
        double n;
        const char *vact, *acum, *periodo, *ajuste, *acumCierre, *neto;
    } casos[] = {
        // q0 0.2, q1 0.4, t 0.2 of 6000.
        {"L", 60, 12, 12, "3000", "1200", 12, "6000", "2400", "1200", "0", "1200", "3600"},
        // S 15: q0 5/15, q1 9/15, t 4/15 of 1500.
        {"D", 5, 1, 1, "750", "500", 1, "1500", "900", "400", "0", "500", "600"},
        // q0 1/15, q1 3/15, t 2/15 of 1500.
        {"C", 5, 1, 1, "750", "100", 1, "1500", "300", "200", "0", "100", "1200"},
        // One unit left of ten: n drops from 12 to 1.
        {"L", 10, 9, 12, "500", "900", 1, "1000", "1000", "100", "0", "900", "0"},
        // The adjustment is what the accumulated gains beyond the period and the opening amount.
        {"L", 60, 12, 12, "3000", "1000", 12, "6000", "2400", "1200", "200", "1200", "3600"},
        {"L", 60, 12, 12, "3000", "1199.98", 12, "6000", "2400", "1200", "0.02", "1200", "3600"},
        // Within one cent (the amounts' last decimal) it is 0; 0.004 rounds to 0 already.
        {"L", 60, 12, 12, "3000", "1199.99", 12, "6000", "2400", "1200", "0", "1200", "3600"},
        {"L", 60, 12, 12, "3000", "1199.996", 12, "6000", "2400", "1200", "0", "1200", "3600"},
        // Not depreciated: everything but the value is 0.
        {"N", 60, 12, 12, "3000", "1200", 12, "6000", "0", "0", "0", "0", "6000"},
        // Sums in whole units with rounding of the amounts: 1000 / 3 a unit.
        {"L", 3, 1, 1, "500", "0", 1, "1000", "666.67", "333.33", "333.34", "333.33", "333.33"},
    };
    for (const auto& c : casos) {
        r.unidades = c.unidades;
        RegistroBien b = Bien(c.costo, c.vida, c.trans, c.metodo);
        b.AMACANMLC = Monto(c.acumAnterior);
        const CalculoBien k = Calcula(b);
        const std::string caso = std::string(c.metodo) + " " + std::to_string(c.vida) + " " + c.acumAnterior;
        EXPECT_EQ(k.estado, EstadoBien::Normal) << caso;
        EXPECT_DOUBLE_EQ(k.k, 2) << caso;
        EXPECT_DOUBLE_EQ(k.n, c.n) << caso;
        EXPECT_EQ(k.VAct, Monto(c.vact)) << caso;
        EXPECT_EQ(k.AcML, Monto(c.acum)) << caso;
        EXPECT_EQ(k.PerML, Monto(c.periodo)) << caso;
        // The adjustment is AcML − PerML − the stored opening amount: 2400 − 1200 − 1000 = 200 in
        // the fifth row, and 666.67 − 333.33 − 0 = 333.34 in the last.
        EXPECT_EQ(k.Aj, Monto(c.ajuste)) << caso;
        // The closing value equals the current value in each row, and ACie is the opening
        // accumulation at current values, such as 6000 · 12/60 = 1200.
        EXPECT_EQ(k.VCie, Monto(c.vact)) << caso;
        EXPECT_EQ(k.ACie, Monto(c.acumCierre)) << caso;
        EXPECT_EQ(k.NetML, Monto(c.neto)) << caso;
    }
}

// Foreign amounts use the same fractions on the unadjusted foreign cost, and PerSA is the period's
// share of the local cost without the index.
TEST_F(CalculoBienTest, MonedaExtranjeraYSinAjuste) {
    RegistroBien b = Bien("3000", 60, 12);
    b.COSTOORIGMEC = Monto("100");
    b.AMACANMEC = Monto("20");
    const CalculoBien k = Calcula(b);
    EXPECT_EQ(k.AcME, Monto("40")); // 100 · 0.4, not re-expressed
    EXPECT_EQ(k.PerME, Monto("20"));
    EXPECT_EQ(k.NetME, Monto("60"));
    EXPECT_EQ(k.PerSA, Monto("600")); // 3000 · 0.2, on the unadjusted base
}

// Method U takes n from UNIDAMORTC. Currency D has divisor 2, so the current value is 6000 · 2 /
// 2. The accumulation counts 100 + 250 of 1000 units (2100), the period counts 250 (1500) and the
// opening counts 100 (600).
TEST_F(CalculoBienTest, UnidadesDeProduccionYDivisorDeMoneda) {
    RegistroBien b = Bien("6000", 1000, 100, "U");
    b.TIPOVIDAUTILC = QStringLiteral("U");
    b.UNIDAMORTC = 250; // entered for the period, the form's units do not apply
    b.MONEDAC = QStringLiteral("D");
    const CalculoBien k = Calcula(b);
    EXPECT_DOUBLE_EQ(k.n, 250);
    EXPECT_EQ(k.VAct, Monto("6000")); // 6000 · 2 / 2
    EXPECT_EQ(k.AcML, Monto("2100"));
    EXPECT_EQ(k.PerML, Monto("1500"));
    EXPECT_EQ(k.ACie, Monto("600"));
    EXPECT_EQ(k.PerSA, Monto("750")); // 6000 · 250 / 1000, in the current currency as well

    // A blank divisor is 1, as the currencies form saves it; 0 or a text is refused.
    t.Agrega(QStringLiteral("AF061D"), QStringLiteral("Dolar").leftJustified(10));
    EXPECT_EQ(Calcula(b).VAct, Monto("12000"));
    // A divisor of 0 and a non-numeric divisor give the same error and no result.
    for (const char* divisor : {"0", "x"}) {
        t.Agrega(QStringLiteral("AF061D"),
                 QStringLiteral("Dolar").leftJustified(10) + QLatin1String(divisor));
        const ResultadoBien res = CalculaBien(b, r, t);
        EXPECT_FALSE(res.calculo) << divisor;
        EXPECT_EQ(res.error, QStringLiteral("La moneda D del bien 00100100000100 tiene divisor 0."))
            << divisor;
    }
}

// With criterion M, a disposal in May ends the period at April, giving four units and April's 150
// as the current index, while the closing figures still use December's 200.
TEST_F(CalculoBienTest, BajaMensualUsaElIndiceDelMesAnterior) {
    r.criterio = QStringLiteral("M");
    RegistroBien b = Bien("1000", 60, 12);
    b.FECHABAJAC = F(2007, 5, 20);
    const CalculoBien k = Calcula(b);
    EXPECT_EQ(k.estado, EstadoBien::Normal);
    EXPECT_DOUBLE_EQ(k.n, 4);         // January to April
    EXPECT_DOUBLE_EQ(k.k, 1.5);       // April 150 over January 2000 100
    EXPECT_EQ(k.VAct, Monto("1500")); //
    EXPECT_EQ(k.AcML, Monto("400"));  // 1500 · 16/60
    EXPECT_EQ(k.PerML, Monto("100")); // 1500 · 4/60
    EXPECT_EQ(k.VCie, Monto("2000")); // the closing keeps the current month's index
    EXPECT_EQ(k.ACie, Monto("400"));  // 2000 · 12/60

    t.Agrega(QStringLiteral("AF101200704"), Indices(0, 150)); // April has only another column
    const ResultadoBien res = CalculaBien(b, r, t);
    EXPECT_FALSE(res.calculo);
    EXPECT_EQ(
        res.error,
        QStringLiteral("El Indice de la fecha 200704 del bien \n00100100000100 no existe o es erróneo."));
}

// With criterion A, a disposal inside the period reverts to the stored previous-year figures:
// VALORACACEAC as value, AMACANMLC as accumulation and INDICEAJUSTEC as k. No units are used and
// the net is 5000 − 1000, while the closing value is still 1000 · 2.
TEST_F(CalculoBienTest, BajaAnualRevierteAlEjercicioAnterior) {
    r.criterio = QStringLiteral("A");
    RegistroBien b = Bien("1000", 60, 12);
    b.FECHABAJAC = F(2007, 5, 20);
    b.VALORACACEAC = Monto("5000");
    b.AMACANMLC = Monto("1000");
    b.AMACANMEC = Monto("30");
    b.INDICEAJUSTEC = 1.234;
    const CalculoBien k = Calcula(b);
    EXPECT_EQ(k.estado, EstadoBien::Revertido);
    EXPECT_DOUBLE_EQ(k.n, 0);
    EXPECT_DOUBLE_EQ(k.k, 1.234);
    EXPECT_EQ(k.VAct, Monto("5000"));
    EXPECT_EQ(k.AcML, Monto("1000"));
    EXPECT_EQ(k.AcME, Monto("30"));
    EXPECT_EQ(k.PerML, Importe());
    EXPECT_EQ(k.Aj, Importe());
    EXPECT_EQ(k.NetML, Monto("4000"));
    EXPECT_EQ(k.VCie, Monto("2000"));
}

// A disposal dated on the previous end is already outside the period.
TEST_F(CalculoBienTest, BajaAnteriorAlPeriodoNoSeToca) {
    RegistroBien b = Bien("1000", 60, 12);
    b.FECHABAJAC = F(2006, 12, 31);
    EXPECT_EQ(Calcula(b).estado, EstadoBien::Omitido);
}

// The purchase in March 2007 takes March's 200 as base, so k = 1. With no consumed units, three
// months give 6000 · 3/60 = 300, both accumulated and for the period.
TEST_F(CalculoBienTest, ComienzoDentroDelPeriodoConCriterioMensual) {
    r.criterio = QStringLiteral("M");
    RegistroBien b = Bien("6000", 60, 0);
    b.FECHAINCORPC = F(2007, 3, 15);
    b.FECHACOMAMC = F(2007, 10, 1);
    const CalculoBien k = Calcula(b);
    EXPECT_DOUBLE_EQ(k.n, 3); // October to December
    EXPECT_DOUBLE_EQ(k.k, 1);
    EXPECT_EQ(k.AcML, Monto("300"));
    EXPECT_EQ(k.PerML, Monto("300"));
    EXPECT_EQ(k.Aj, Importe());
}

// A start after the current end keeps the stored accumulation and units, books nothing for the
// period and leaves a net of 6000 − 777.
TEST_F(CalculoBienTest, SinComenzarConservaLoAcumulado) {
    RegistroBien b = Bien("3000", 60, 0);
    b.FECHACOMAMC = F(2008, 2, 1);
    b.AMORTACUMMLC = Monto("777");
    b.UNIDAMORTC = 5;
    const CalculoBien k = Calcula(b);
    EXPECT_DOUBLE_EQ(k.n, 5);
    EXPECT_DOUBLE_EQ(k.k, 2);
    EXPECT_EQ(k.AcML, Monto("777"));
    EXPECT_EQ(k.PerML, Importe());
    EXPECT_EQ(k.Aj, Importe());
    EXPECT_EQ(k.NetML, Monto("5223"));
}

TEST_F(CalculoBienTest, ParaguayTomaElComienzoComoBase) {
    r.pais = QStringLiteral("P");
    // Started: the base is the day before the start, March 2007, not the purchase.
    RegistroBien b = Bien("3000", 60, 12);
    b.FECHACOMAMC = F(2007, 4, 1);
    EXPECT_DOUBLE_EQ(Calcula(b).k, 1);
    EXPECT_EQ(Calcula(b).VAct, Monto("3000"));
    // Not started by the current end: coefficient 1 and no depreciation.
    t.Agrega(QStringLiteral("AF101200800"), Indices(250));
    b.FECHACOMAMC = F(2008, 2, 1);
    const CalculoBien k = Calcula(b);
    EXPECT_DOUBLE_EQ(k.k, 1);
    EXPECT_EQ(k.VAct, Monto("3000"));
    EXPECT_EQ(k.VCie, Monto("3000"));
    EXPECT_EQ(k.PerML, Importe());
}

// May 2007 has no row, so the base comes from the quarter row: 200 / 160 = 1.25. November 2006 has
// neither a month nor a quarter row, so the base comes from the year row: 200 / 125 = 1.6.
TEST_F(CalculoBienTest, IndiceBaseDelTrimestreODelAnio) {
    RegistroBien b = Bien("1000", 60, 12);
    b.FECHAINCORPC = F(2007, 5, 10);
    t.Agrega(QStringLiteral("AF1012007T2"), Indices(160));
    EXPECT_DOUBLE_EQ(Calcula(b).k, 1.25);
    b.FECHAINCORPC = F(2006, 11, 10);
    t.Agrega(QStringLiteral("AF101200600"), Indices(125));
    EXPECT_DOUBLE_EQ(Calcula(b).k, 1.6);
    // A row with 0 in the chosen column is missing, as is no row at all.
    t.Agrega(QStringLiteral("AF101200611"), Indices(0, 3));
    EXPECT_EQ(
        CalculaBien(b, r, t).error,
        QStringLiteral("El Indice de la fecha 200611 del bien \n00100100000100 no existe o es erróneo."));
    b.FECHAINCORPC = F(1990, 6, 1);
    // June 1990 has no month, quarter or year row, so there is no result.
    EXPECT_FALSE(CalculaBien(b, r, t).calculo);
    // The coefficient keeps the column's decimals: 200 / 300 with 2.
    b.FECHAINCORPC = F(2007, 3, 15);
    t.Agrega(QStringLiteral("AF101200703"), Indices(300));
    r.decimalesIndice = 2;
    // 200 / 300 = 0.6667 is rounded to 0.67, and the value uses the rounded coefficient: 1000 ·
    // 0.67 = 670.
    EXPECT_DOUBLE_EQ(Calcula(b).k, 0.67);
    EXPECT_EQ(Calcula(b).VAct, Monto("670"));
}

// With all 60 units consumed, the asset is re-expressed at 3000 · 2 and fully accumulated, so
// nothing is booked for the period. The adjustment closes the gap 6000 − 5500, and the net comes
// from the record.
TEST_F(CalculoBienTest, AgotadoSeReexpresaSinAmortizar) {
    RegistroBien b = Bien("3000", 60, 60);
    b.COSTOORIGMEC = Monto("100");
    b.AMACANMLC = Monto("5500");
    b.NETORESULMLC = Monto("123");
    CalculoBien k = Calcula(b);
    EXPECT_EQ(k.estado, EstadoBien::Agotado);
    EXPECT_EQ(k.VAct, Monto("6000"));
    EXPECT_EQ(k.AcML, Monto("6000"));
    EXPECT_EQ(k.AcME, Monto("100"));
    EXPECT_EQ(k.PerML, Importe());
    EXPECT_EQ(k.Aj, Monto("500"));
    EXPECT_EQ(k.ACie, Monto("6000"));
    EXPECT_EQ(k.NetML, Monto("123")); // stored net kept

    // Depreciated up to a date and the company does not adjust those: the cost as it is.
    b.FECHAAMORTC = F(2006, 12, 31);
    b.UNIDTRANSCC = 30;
    b.AMACANMLC = Monto("2900");
    r.noAjustaAmortizados = true;
    k = Calcula(b);
    EXPECT_DOUBLE_EQ(k.k, 1);
    EXPECT_EQ(k.VAct, Monto("3000"));
    EXPECT_EQ(k.VCie, Monto("3000"));
    // The adjustment of 100 matches the unadjusted 3000 less the stored 2900.
    EXPECT_EQ(k.Aj, Monto("100"));

    // Method N zeroes each depreciation figure, even for an exhausted asset, and leaves the whole
    // cost as net.
    b.METODOAMC = QStringLiteral("N");
    k = Calcula(b);
    EXPECT_EQ(k.AcML, Importe());
    EXPECT_EQ(k.Aj, Importe());
    EXPECT_EQ(k.ACie, Importe());
    EXPECT_EQ(k.NetML, Monto("3000"));
}

// With r.variante set, one unit of net is kept: 999 of 1000 accumulated instead of reaching 0.
TEST_F(CalculoBienTest, VarianteNOLFDejaUnPesoDeNeto) {
    r.variante = true;
    RegistroBien b = Bien("500", 10, 9); // ends at net 0
    b.AMACANMLC = Monto("900");
    CalculoBien k = Calcula(b);
    EXPECT_EQ(k.AcML, Monto("999"));
    EXPECT_EQ(k.PerML, Monto("99"));
    EXPECT_EQ(k.Aj, Monto("-1"));
    EXPECT_EQ(k.NetML, Monto("1"));

    b = Bien("3000", 60, 60);
    b.AMACANMLC = Monto("5500");
    k = Calcula(b);
    EXPECT_EQ(k.AcML, Monto("5999"));
    // The exhausted asset also stops at 5999, and the adjustment becomes 5999 − 5500 = 499.
    EXPECT_EQ(k.Aj, Monto("499"));
    EXPECT_EQ(k.NetML, Monto("1"));
}

TEST_F(CalculoBienTest, LibroImpositivoUsaSusColumnas) {
    r.libro = QStringLiteral("I");
    RegistroBien b = NuevoRegistroBien({}, QStringLiteral("00100100000100"));
    b.FECHAINCORPI = F(2000, 1, 15);
    b.FECHACOMAMI = F(2000, 1, 1);
    b.COSTOORIGMLI = Monto("3000");
    b.TIPOVIDAUTILI = QStringLiteral("A");
    b.UNIDVIDAUTILI = 60;
    b.UNIDTRANSCI = 12;
    b.METODOAMI = QStringLiteral("L");
    b.AMACANMLI = Monto("1000");
    const CalculoBien k = Calcula(b);
    EXPECT_EQ(k.VAct, Monto("6000"));
    EXPECT_EQ(k.AcML, Monto("2400"));
    EXPECT_EQ(k.Aj, Monto("200"));
}
} // namespace
