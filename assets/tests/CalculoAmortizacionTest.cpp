/*
 * Runs the whole depreciation procedure, CalculaBienes, against a database. The fixture creates
 * the tables, fixes two amount decimals and four index decimals, stores index rows for January
 * 2000 and December 2007, and sets the period from 31/12/2006 to 31/12/2007 with 12 units. Alta
 * saves assets through ProcesaBien with both books filled alike, so each test can read back the
 * computed columns and the run record kept under AF00101. The tests cover the figures, the record,
 * argument checks, and that an error or a cancellation leaves nothing written.
 */
#include "assets/CalculoAmortizacion.h"
#include "assets/OperacionesBien.h"
#include "assets/RegistroBien.h"
#include "data/Avance.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Esquema.h"
#include "data/Parametros.h"
#include "data/ParametrosGenerales.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include "data/tests/support/Valores.h"

namespace {
class CalculoAmortizacion : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
        ParametrosGenerales& p = Sesion().Parametros;
        p.AmortizacionConAjuste = QStringLiteral("N");
        p.DecimalesImporte = 2;
        p.FactorDecimales = 100;
        p.DecimalesIndice = {4, 4, 4};
        p.CriterioAF = QStringLiteral("A");
        // December 2007's 200 over January 2000's 100 doubles each asset bought in January 2000.
        Indice(QStringLiteral("200001"), 100);
        Indice(QStringLiteral("200712"), 200);
        o.anterior = F(2006, 12, 31);
        o.actual = F(2007, 12, 31);
        o.unidades = 12;
    }
    // Each index row is two right-justified 20-character columns, and the second defaults to 0.
    void Indice(const QString& periodo, double i1, double i2 = 0) {
        ASSERT_TRUE(GrabaClave(
            QStringLiteral("AF101") + periodo,
            QString::number(i1).rightJustified(20) + QString::number(i2).rightJustified(20), cn()));
    }
    // Straight line over 60 months, 12 consumed, bought in January 2000 at `costo`.
    void Alta(const QString& numero, const char* costo, Fecha baja = 0) {
        RegistroBien b = NuevoRegistroBien(QStringLiteral("I"), numero);
        b.DESCRIPCION = QStringLiteral("Bien ").append(numero).leftJustified(50);
        b.FECHAINCORPC = F(2000, 1, 15);
        b.FECHACOMAMC = F(2000, 1, 1);
        b.COSTOORIGMLC = Monto(costo);
        b.TIPOVIDAUTILC = QStringLiteral("A");
        b.UNIDVIDAUTILC = 60;
        b.UNIDTRANSCC = 12;
        b.METODOAMC = QStringLiteral("L");
        b.AMACANMLC = Monto("1000");
        b.FECHABAJAC = baja;
        b.FECHAINCORPI = b.FECHAINCORPC;
        b.FECHACOMAMI = b.FECHACOMAMC;
        b.COSTOORIGMLI = b.COSTOORIGMLC;
        b.TIPOVIDAUTILI = b.TIPOVIDAUTILC;
        b.UNIDVIDAUTILI = 60;
        b.UNIDTRANSCI = 12;
        b.METODOAMI = b.METODOAMC;
        Recordset rs;
        ASSERT_TRUE(ProcesaBien(rs, b, false, cn()));
    }
    // A missing asset reads as a fresh empty record, so its computed amounts compare equal to
    // Importe().
    RegistroBien Lee(const QString& numero) { return LeeBien(numero, cn()).value_or(NuevoRegistroBien()); }
    OpcionesCalculo o;
    Avance avance;
};

// Asset 100 costs 3000 and the index doubles, so its current value is 6000. The 24 of 60 months
// give 2400 accumulated and the 12 of the period give 1200. The adjustment is 2400 − 1200 − 1000
// stored = 200, and the net is 6000 − 2400. Only assets inside the range and not disposed of
// before the period change.
TEST_P(CalculoAmortizacion, GrabaElRangoYLasFechasDelProcedimiento) {
    Alta(QStringLiteral("00100100000100"), "3000");
    Alta(QStringLiteral("00100100000200"), "1500");
    Alta(QStringLiteral("00100100000300"), "3000", F(2006, 6, 30)); // disposed before the period
    Alta(QStringLiteral("00100200000100"), "3000");                 // outside the range
    o.desde = QStringLiteral("00100100000100");
    o.hasta = QStringLiteral("00100100000300");
    QStringList vistos;
    avance.mensaje = [&](const QString& m) { vistos << m; };
    for (int vez = 0; vez < 2; ++vez) { // a second run gives the same figures
        ASSERT_TRUE(CalculaBienes(o, cn(), avance));
        EXPECT_EQ(port.registros.back().texto, QStringLiteral("Proceso Terminado."));
        EXPECT_EQ(port.registros.back().titulo, kTituloCalculo);
        const RegistroBien a = Lee(QStringLiteral("00100100000100"));
        EXPECT_EQ(a.VALORACTACTC, Monto("6000"));
        EXPECT_EQ(a.AMORTACUMMLC, Monto("2400"));
        EXPECT_EQ(a.AMORTPERMLC, Monto("1200"));
        EXPECT_EQ(a.AJUSTEAMACC, Monto("200"));
        EXPECT_EQ(a.NETORESULMLC, Monto("3600"));
        EXPECT_EQ(a.VALORCIERREC, Monto("6000"));
        EXPECT_EQ(a.AMACCIERREC, Monto("1200"));
        EXPECT_DOUBLE_EQ(a.INDICEAJUSTEC, 2);
        EXPECT_DOUBLE_EQ(a.UNIDAMORTC, 12);
        EXPECT_EQ(a.VALORACTACTI, Importe()); // the other track is left alone
        EXPECT_EQ(Lee(QStringLiteral("00100100000200")).VALORACTACTC, Monto("3000"));
        EXPECT_EQ(Lee(QStringLiteral("00100100000300")).VALORACTACTC, Importe());
        EXPECT_EQ(Lee(QStringLiteral("00100200000100")).VALORACTACTC, Importe());
    }
    // The progress callback receives the number and description of each asset it processes.
    EXPECT_TRUE(vistos.contains(QStringLiteral("00100100000200 Bien 00100100000200")));
    // The run record keeps the accounting units at 11–12, the index column at 18, the book at 21,
    // and the previous and current ends as ddmmyyyy at 41 and 51. The book also goes into the
    // session parameters.
    const QString f = LeeTabla(QStringLiteral("AF00101"), cn());
    EXPECT_EQ(TomaCampo(f, 11, 2), QStringLiteral("12"));
    EXPECT_EQ(TomaCampo(f, 18, 1), QStringLiteral("1"));
    EXPECT_EQ(TomaCampo(f, 21, 1), QStringLiteral("C"));
    EXPECT_EQ(TomaCampo(f, 41, 8), QStringLiteral("31122006"));
    EXPECT_EQ(TomaCampo(f, 51, 8), QStringLiteral("31122007"));
    EXPECT_EQ(Sesion().Parametros.UltimoTipoCalculo, QStringLiteral("C"));

    // The tax track writes its own columns and positions; units keep two digits.
    o.libro = QStringLiteral("I");
    o.unidades = 5;
    o.columna = 2;
    Indice(QStringLiteral("200001"), 100, 50);
    Indice(QStringLiteral("200712"), 200, 100);
    ASSERT_TRUE(CalculaBienes(o, cn(), avance));
    const QString g = LeeTabla(QStringLiteral("AF00101"), cn());
    EXPECT_EQ(TomaCampo(g, 11, 4), QStringLiteral("1205"));
    EXPECT_EQ(TomaCampo(g, 18, 4), QStringLiteral("12 I"));
    const RegistroBien a = Lee(QStringLiteral("00100100000100"));
    EXPECT_EQ(a.VALORACTACTC, Monto("6000"));
    EXPECT_EQ(a.VALORACTACTI, Monto("6000")); // column 2: 100 over 50
    EXPECT_DOUBLE_EQ(a.UNIDAMORTI, 5);
    EXPECT_EQ(a.AMORTPERMLI, Monto("500"));
}

// Each check fails before any asset is touched: equal dates, no index row for January 2008, or
// units above 99.
TEST_P(CalculoAmortizacion, SinIndiceDelMesActualNoArranca) {
    Alta(QStringLiteral("00100100000100"), "3000");
    const struct {
        Fecha anterior, actual;
        int unidades;
        const char* mensaje;
    } casos[] = {
        {F(2007, 12, 31), F(2007, 12, 31), 12, "La Fecha Hasta no puede ser menor que la Desde."},
        {F(2006, 12, 31), F(2008, 1, 31), 12, "Indice correspondiente\na la fecha actual Inexistente."},
        {F(2006, 12, 31), F(2007, 12, 31), 100, "Las Unidades de Amortización deben estar entre 0 y 99."},
    };
    for (const auto& c : casos) {
        o.anterior = c.anterior;
        o.actual = c.actual;
        o.unidades = c.unidades;
        EXPECT_FALSE(CalculaBienes(o, cn(), avance)) << c.mensaje;
        EXPECT_EQ(port.registros.back().texto, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(port.registros.back().icono, Icono::Error);
    }
    // A month row that holds 0 in the chosen column is missing too: nothing is zeroed and kept.
    o.unidades = 12;
    Indice(QStringLiteral("200712"), 0, 200);
    EXPECT_FALSE(CalculaBienes(o, cn(), avance));
    EXPECT_EQ(port.registros.back().texto,
              QStringLiteral("Indice correspondiente\na la fecha actual Inexistente."));
    EXPECT_EQ(Lee(QStringLiteral("00100100000100")).VALORACTACTC, Importe());
    EXPECT_TRUE(LeeTabla(QStringLiteral("AF00101"), cn()).isEmpty());

    // The quarter stands in for a month without a row.
    Indice(QStringLiteral("2007T2"), 300);
    o.actual = F(2007, 5, 31);
    ASSERT_TRUE(CalculaBienes(o, cn(), avance));
    // With no May row, the quarter's 300 over January 2000's 100 gives 3000 · 3 = 9000.
    EXPECT_EQ(Lee(QStringLiteral("00100100000100")).VALORACTACTC, Monto("9000"));
}

// The second asset's purchase moves to June 1995, a month with no index row, so the run fails on
// it. The error is shown, then the interruption notice, and neither the first asset's figures nor
// the run record are kept.
TEST_P(CalculoAmortizacion, UnErrorOUnaCancelacionNoDejanNada) {
    Alta(QStringLiteral("00100100000100"), "3000");
    Alta(QStringLiteral("00100100000200"), "3000");
    // The second asset's base month has no index.
    RegistroBien b = Lee(QStringLiteral("00100100000200"));
    b.FECHAINCORPC = F(1995, 6, 1);
    b.Operacion = QStringLiteral("U");
    Recordset rs;
    ASSERT_TRUE(ProcesaBien(rs, b, false, cn()));
    EXPECT_FALSE(CalculaBienes(o, cn(), avance));
    ASSERT_GE(port.registros.size(), 2u);
    EXPECT_EQ(
        port.registros[port.registros.size() - 2].texto,
        QStringLiteral("El Indice de la fecha 199506 del bien \n00100100000200 no existe o es erróneo."));
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Proceso Interrumpido o Cancelado."));
    EXPECT_EQ(port.registros.back().icono, Icono::Exclamacion);
    EXPECT_EQ(Lee(QStringLiteral("00100100000100")).VALORACTACTC, Importe());
    EXPECT_TRUE(LeeTabla(QStringLiteral("AF00101"), cn()).isEmpty());

    // Cancelled before the second asset, with the index in place.
    Indice(QStringLiteral("199506"), 100);
    int preguntas = 0;
    // The callback is asked once per asset, and an answer of true cancels. Here the second call
    // cancels, so the first asset's work is dropped too. A callback that always answers false lets
    // the run finish.
    EXPECT_FALSE(CalculaBienes(o, cn(), avance, [&] { return ++preguntas == 2; }));
    EXPECT_EQ(preguntas, 2);
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Proceso Interrumpido o Cancelado."));
    EXPECT_EQ(Lee(QStringLiteral("00100100000100")).VALORACTACTC, Importe());
    ASSERT_TRUE(CalculaBienes(o, cn(), avance, [] { return false; }));
    EXPECT_EQ(Lee(QStringLiteral("00100100000200")).VALORACTACTC, Monto("6000"));
}

QMT6_EN_TODOS_LOS_PRODUCTOS(CalculoAmortizacion);
} // namespace
