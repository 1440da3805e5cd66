#include "assets/AsientosAF.h"
#include "assets/CalculoAmortizacion.h"
#include "assets/CierreAF.h"
#include "assets/ConclusionAsientoAF.h"
#include "assets/DatosActivoFijo.h"
#include "assets/FormatosAsientoAF.h"
#include "assets/OperacionesBien.h"
#include "assets/RegistroBien.h"
#include "data/Avance.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/ModeloParametros.h"
#include "data/Parametros.h"
#include "data/ParametrosGenerales.h"
#include "data/Recordset.h"
#include "entries/tests/PruebaAsientos.h"

namespace {

// What the calculation leaves on an asset's book columns.
struct Calculado {
    const char* numero;
    const char* vAct;
    const char* per;
    const char* acum;
    const char* ajuste;
    double unidades;
};

// Two consecutive years of the book track: calculate, make the entries, close, and the same again
// the next year. Monthly criterion, index column 1 at 100 up to December 2007 and 110 in
// December 2008; straight line over 60 months.
class DosEjerciciosAF : public PruebaAsientos {
protected:
    void SetUp() override {
        PruebaAsientos::SetUp();
        ASSERT_TRUE(GrabaParametrosModelo(cn(), 2007));
        // Entries are taken up to the end of 2008.
        QString ingreso = LeeTabla(QStringLiteral("CG00107"), cn());
        PoneCampo(ingreso, 11, 8, QStringLiteral("20081231"));
        ASSERT_TRUE(GrabaClave(QStringLiteral("CG00107"), ingreso, cn()));
        ParametrosGenerales p = CargaDatosGenerales(cn());
        p.CriterioAF = QStringLiteral("M");
        p.CentroCostosAF = QStringLiteral("N");
        p.AmortizacionConAjuste = QStringLiteral("N");
        p.CopiasEnCierre = QStringLiteral("N");
        p.CtaNoAsigAF = QStringLiteral("2100");
        p.DecimalesIndice = {4, 4, 4};
        p.PeriodoAnteriorAF = Dia(2006, 12, 31);
        p.PeriodoActualAF = Dia(2007, 12, 31);
        ASSERT_TRUE(GrabaDatosActivoFijo(p, cn()));
        for (const auto& [periodo, indice] : {std::pair{"200001", "100"},
                                              {"200705", "100"},
                                              {"200709", "100"},
                                              {"200711", "100"},
                                              {"200712", "100"},
                                              {"200812", "110"}})
            ASSERT_TRUE(GrabaClave(QStringLiteral("AF101") + QLatin1String(periodo),
                                   QString::fromLatin1(indice).rightJustified(20), cn()));
        FormatoAsientoAF f;
        const char* campos[] = {"1100", "1200", "1300", "1400", "3100", "5100", "", ""};
        for (int i = 0; i < kCuentasFormato; ++i)
            f.campos[i] = QLatin1String(campos[i]);
        ASSERT_TRUE(GrabaFormatoAF(QStringLiteral("F1"), f, cn()));
        for (const char* cuenta : {"1100", "1200", "1300", "1400", "2100", "3100", "5100"})
            CreaCuenta(QStringLiteral("CUENTAS"), QLatin1String(cuenta));

        // A: in use since 2000, 12 of 60 months consumed.
        Registra("00100100000100", Dia(2000, 1, 15), Dia(2000, 1, 1), "6000", 12, "1200", 0);
        // B: bought in September 2007.
        Registra("00100100000200", Dia(2007, 9, 1), Dia(2007, 9, 1), "1200", 0, "0", 0);
        // C: disposed of in June 2007.
        Registra("00100100000300", Dia(2000, 1, 15), Dia(2000, 1, 1), "2400", 12, "480", Dia(2007, 6, 30));
        // D: disposed of on the last day of 2007, the previous end of 2008.
        Registra("00100100000400", Dia(2000, 1, 15), Dia(2000, 1, 1), "1200", 12, "240", Dia(2007, 12, 31));
        // E: bought on the last day of 2007, depreciated from January 2008.
        Registra("00100100000500", Dia(2007, 12, 31), Dia(2008, 1, 1), "600", 0, "0", 0);
    }

    void Registra(const char* numero, Fecha alta, Fecha comienzo, const char* costo, double transcurridas,
                  const char* acumulada, Fecha baja) {
        RegistroBien b = NuevoRegistroBien(QStringLiteral("I"), QLatin1String(numero));
        b.DESCRIPCION = QStringLiteral("Bien").leftJustified(50);
        b.FORMATOASTO = QStringLiteral("F1");
        b.FECHAINCORPC = alta;
        b.FECHACOMAMC = comienzo;
        b.FECHABAJAC = baja;
        b.COSTOORIGMLC = b.VALORACTANTC = Monto(costo);
        b.TIPOVIDAUTILC = QStringLiteral("A");
        b.UNIDVIDAUTILC = 60;
        b.UNIDTRANSCC = transcurridas;
        b.METODOAMC = QStringLiteral("L");
        b.AMACANMLC = Monto(acumulada);
        Recordset rs;
        ASSERT_TRUE(ProcesaBien(rs, b, false, cn()));
    }

    // The calculation as the form proposes it for the book track, up to `actual`.
    bool Calcula(Fecha actual, Fecha anterior = 0) {
        OpcionesCalculo o = OpcionesPorDefecto(Sesion().Parametros, QStringLiteral("C"));
        if (anterior != 0) o.anterior = anterior;
        o.actual = actual;
        o.unidades = 12;
        return CalculaBienes(o, cn(), Avance());
    }

    // Generates one entry of the period and imports it; the lines it wrote, as "DH account amount".
    QStringList Asiento(const char* tipo, Fecha fecha, const char* numero) {
        const ParametrosGenerales& par = Sesion().Parametros;
        PedidoAsientoAF p;
        p.tipo = QLatin1String(tipo);
        p.fecha = fecha;
        p.fechaDesde = par.PeriodoAnteriorAF;
        p.fechaHasta = par.PeriodoActualAF;
        p.asiento = QLatin1String(numero);
        p.archivo = empresa->Directorio() + QStringLiteral("TRAVEC.DAT");
        CompletaPedidoAsientoAF(p);
        ResultadoAsientoAF r;
        EXPECT_TRUE(GeneraAsientoAF(cn(), p, r));
        QStringList lineas;
        for (const RenglonAF& l : r.asiento.renglones)
            lineas << l.dh + u' ' + l.cuenta + u' ' + l.local.Texto(2);
        if (r.registros == 0) return lineas;
        EXPECT_TRUE(r.asiento.balancea) << lineas.join(u'|').toStdString();
        port.respuestas = {true};
        EXPECT_EQ(ConcluyeAsientoAF(cn(), p, r, false), FinAsientoAF::Importado);
        return lineas;
    }

    RegistroBien Bien(const char* numero) {
        return LeeBien(QLatin1String(numero), cn()).value_or(NuevoRegistroBien());
    }

    void Comprueba(std::initializer_list<Calculado> esperados) {
        for (const Calculado& e : esperados) {
            const RegistroBien b = Bien(e.numero);
            EXPECT_EQ(b.VALORACTACTC, Monto(e.vAct)) << e.numero;
            EXPECT_EQ(b.AMORTPERMLC, Monto(e.per)) << e.numero;
            EXPECT_EQ(b.AMORTACUMMLC, Monto(e.acum)) << e.numero;
            EXPECT_EQ(b.AJUSTEAMACC, Monto(e.ajuste)) << e.numero;
            EXPECT_EQ(b.UNIDAMORTC, e.unidades) << e.numero;
        }
    }

    void Saldos(std::initializer_list<std::pair<const char*, const char*>> esperados) {
        for (const auto& [cuenta, saldo] : esperados)
            EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QLatin1String(cuenta)).first, Monto(saldo)) << cuenta;
    }
};

TEST_P(DosEjerciciosAF, CalculoAsientosCierreYElAnioSiguiente) {
    // 2007, from 31/12/2006.
    ASSERT_TRUE(Calcula(Dia(2007, 12, 31)));
    Comprueba({
        {"00100100000100", "6000", "1200", "2400", "0", 12}, // 6000 · 24/60
        {"00100100000200", "1200", "80", "80", "0", 4},      // September to December
        {"00100100000300", "2400", "200", "680", "0", 5},    // January to May, May's index
        {"00100100000400", "1200", "220", "460", "0", 11},   // January to November
        {"00100100000500", "600", "0", "0", "0", 0},         // not started
    });
    // Bought in the period: B and E (on the last day).
    EXPECT_EQ(Asiento("A", Dia(2007, 12, 31), "1"), (QStringList{"D 1100 1800.00", "H 2100 1800.00"}));
    // Disposed of in the period, D on its last day: AA and the loss against the origin value.
    EXPECT_EQ(Asiento("B", Dia(2007, 12, 31), "2"),
              (QStringList{"D 1300 1140.00", "D 5100 2460.00", "H 1100 3600.00"}));
    EXPECT_EQ(Asiento("U", Dia(2007, 12, 31), "3"), (QStringList{"D 1400 1700.00", "H 1300 1700.00"}));
    Saldos({{"1100", "-1800"}, {"2100", "-1800"}, {"1300", "-560"}, {"1400", "1700"}, {"5100", "2460"}});

    ASSERT_TRUE(CierraPeriodoAF(PedidoCierreAF{}, cn()));
    EXPECT_EQ(Sesion().Parametros.UltimoCierreContable, Dia(2007, 12, 31));
    EXPECT_EQ(Bien("00100100000300").UNIDTRANSCC, 17);

    // 2008 cannot start before the closing; by default it starts there.
    EXPECT_FALSE(Calcula(Dia(2008, 12, 31), Dia(2006, 12, 31)));
    EXPECT_TRUE(
        port.Textos().contains(QStringLiteral("La Fecha Anterior no puede ser menor que Cierre Contable.")))
        << port.Textos().join(u'|').toStdString();
    EXPECT_EQ(Bien("00100100000100").VALORACTACTC, Importe());
    EXPECT_EQ(OpcionesPorDefecto(Sesion().Parametros, QStringLiteral("C")).anterior, Dia(2007, 12, 31));
    ASSERT_TRUE(Calcula(Dia(2008, 12, 31)));
    EXPECT_EQ(Sesion().Parametros.PeriodoAnteriorAF, Dia(2007, 12, 31));
    Comprueba({
        {"00100100000100", "6600", "1320", "3960", "240", 12}, // 6600 · 36/60; 3960 - 1320 - 2400
        {"00100100000200", "1320", "264", "352", "8", 12},     // 12 months, not 16; 352 - 264 - 80
        {"00100100000300", "0", "0", "0", "0", 0},             // disposed of and closed in 2007
        {"00100100000400", "0", "0", "0", "0", 0},             // disposed of on the previous end
        {"00100100000500", "660", "132", "132", "0", 12},      // January to December
    });
    // Nothing bought or disposed of after 31/12/2007: E and D were last year's.
    EXPECT_EQ(Asiento("A", Dia(2008, 12, 31), "4"), QStringList());
    EXPECT_EQ(Asiento("B", Dia(2008, 12, 31), "5"), QStringList());
    // Re-expression: A 600, B 120, E 60; depreciation 1320 + 264 + 132, with the adjustments 240 + 8.
    EXPECT_EQ(
        Asiento("U", Dia(2008, 12, 31), "6"),
        (QStringList{"D 1200 780.00", "D 1400 1716.00", "D 3100 248.00", "H 1300 1964.00", "H 3100 780.00"}));
    Saldos({{"1100", "-1800"}, {"1200", "780"}, {"1300", "-2524"}, {"1400", "3416"}, {"3100", "-532"}});
    SinDiferencias();

    ASSERT_TRUE(CierraPeriodoAF(PedidoCierreAF{}, cn()));
    const std::pair<const char*, double> vidas[] = {{"00100100000100", 36},
                                                    {"00100100000200", 16},
                                                    {"00100100000300", 17},
                                                    {"00100100000400", 23},
                                                    {"00100100000500", 12}};
    for (const auto& [numero, vida] : vidas)
        EXPECT_EQ(Bien(numero).UNIDTRANSCC, vida) << numero;
    EXPECT_EQ(Bien("00100100000100").AMACANMLC, Monto("3960"));
    EXPECT_EQ(Sesion().Parametros.UltimoCierreContable, Dia(2008, 12, 31));
}

} // namespace

QMT6_EN_TODOS_LOS_PRODUCTOS(DosEjerciciosAF);
