#include "assets/AsientosAF.h"
#include "assets/CalculoAmortizacion.h"
#include "assets/ConclusionAsientoAF.h"
#include "assets/FormatosAsientoAF.h"
#include "assets/OperacionesBien.h"
#include "assets/RegistroBien.h"
#include "assets/TablasAF.h"
#include "data/Avance.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "entries/tests/PruebaAsientos.h"

namespace {

// From the register to the books: assets registered, the year calculated, the depreciation
// entry generated through a distribution structure and imported.
class AsientoDelCalculo : public PruebaAsientos {
protected:
    void SetUp() override {
        PruebaAsientos::SetUp();
        ParametrosGenerales& p = Sesion().Parametros;
        p.AmortizacionConAjuste = QStringLiteral("N");
        p.CentroCostosAF = QStringLiteral("S");
        p.DecimalesIndice = {4, 4, 4};
        p.CriterioAF = QStringLiteral("A");
        for (const auto& [periodo, indice] : {std::pair{"200001", "100"}, {"200712", "200"}})
            ASSERT_TRUE(GrabaClave(QStringLiteral("AF101") + QLatin1String(periodo),
                                   QString::fromLatin1(indice).rightJustified(20), cn()));
        FormatoAsientoAF f;
        const char* campos[] = {"1100", "1200", "1300", "*001", "3100", "5100", "", ""};
        for (int i = 0; i < kCuentasFormato; ++i)
            f.campos[i] = QLatin1String(campos[i]);
        ASSERT_TRUE(GrabaFormatoAF(QStringLiteral("F1"), f, cn()));
        // 60 % to the asset's own cost centre, 30 % to ADM, the rest to ADM too.
        ASSERT_TRUE(GrabaClave(QStringLiteral("AF161001000"), QStringLiteral("Amortizaciones"), cn()));
        ASSERT_TRUE(GrabaClave(QStringLiteral("AF161001001"),
                               QStringLiteral("5200").leftJustified(19) +
                                   QStringLiteral("*").leftJustified(20) +
                                   QStringLiteral("60").rightJustified(6),
                               cn()));
        ASSERT_TRUE(GrabaClave(QStringLiteral("AF161001002"),
                               QStringLiteral("5300").leftJustified(19) +
                                   QStringLiteral("ADM").leftJustified(20) +
                                   QStringLiteral("30").rightJustified(6),
                               cn()));
        for (const char* cuenta : {"1100", "1200", "1300", "3100", "5200", "5300"})
            CreaCuenta(QStringLiteral("CUENTAS"), QLatin1String(cuenta));
        for (const char* centro : {"FAB", "ADM"})
            CreaCCosto(QLatin1String(centro));
    }

    // Straight line over 60 months, bought in January 2000 for 3000, 1000 depreciated before.
    void Registra(const char* numero, const char* centro) {
        RegistroBien b = NuevoRegistroBien(QStringLiteral("I"), QLatin1String(numero));
        b.DESCRIPCION = QStringLiteral("Torno").leftJustified(50);
        b.COSTOS = QLatin1String(centro);
        b.FORMATOASTO = QStringLiteral("F1");
        b.FECHAINCORPC = Dia(2000, 1, 15);
        b.FECHACOMAMC = Dia(2000, 1, 1);
        b.COSTOORIGMLC = Monto("3000");
        b.TIPOVIDAUTILC = QStringLiteral("A");
        b.UNIDVIDAUTILC = 60;
        b.UNIDTRANSCC = 12;
        b.METODOAMC = QStringLiteral("L");
        b.AMACANMLC = Monto("1000");
        Recordset rs;
        ASSERT_TRUE(ProcesaBien(rs, b, false, cn()));
    }
};

// Each asset depreciates 1200 and adjusts 200 of earlier depreciation: per asset D *001 1200
// (720 to its own cost centre, 360 + the 120 left over to ADM), D 3100 200, H 1300 1400. The
// books then hold exactly that, every stored balance agreeing with its lines.
TEST_P(AsientoDelCalculo, DelRegistroAlMayor) {
    Registra("00100100000100", "FAB");
    Registra("00100100000200", "ADM");
    OpcionesCalculo o;
    o.anterior = Dia(2006, 12, 31);
    o.actual = Dia(2007, 12, 31);
    o.unidades = 12;
    ASSERT_TRUE(CalculaBienes(o, cn(), Avance()));
    // The run reloads the settings: the entry period is set on top.
    Sesion().Parametros.IngresoDesde = Dia(2007, 1, 1);
    Sesion().Parametros.IngresoHasta = Dia(2007, 12, 31);

    PedidoAsientoAF p;
    p.tipo = QStringLiteral("M");
    p.fecha = Dia(2007, 12, 31);
    p.asiento = QStringLiteral("7");
    p.texto = QStringLiteral("Amortizaciones 2007");
    p.archivo = empresa->Directorio() + QStringLiteral("TRAVEC.DAT");
    CompletaPedidoAsientoAF(p);
    ResultadoAsientoAF r;
    ASSERT_TRUE(GeneraAsientoAF(cn(), p, r));
    EXPECT_EQ(r.bienes, 2);
    EXPECT_TRUE(r.asiento.balancea);
    port.respuestas = {true};
    ASSERT_EQ(ConcluyeAsientoAF(cn(), p, r, false), FinAsientoAF::Importado);

    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOC WHERE ASIENTO = '000007' AND "
                                    "ORIGEN = 'AF'")),
              1);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI WHERE ASIENTO = '000007'")), 5);
    const std::pair<const char*, const char*> saldos[] = {
        {"1300", "-2800"}, {"3100", "400"}, {"5200", "1440"}, {"5300", "960"}, {"1100", "0"}};
    for (const auto& [cuenta, saldo] : saldos)
        EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QLatin1String(cuenta)).first, Monto(saldo)) << cuenta;
    EXPECT_EQ(SaldoCentro(QStringLiteral("FAB")).first, Monto("720"));
    EXPECT_EQ(SaldoCentro(QStringLiteral("ADM")).first, Monto("1680"));
    QString sql = QStringLiteral("SELECT SUM(SALDOLOCAL) AS S FROM CUENTAS");
    Recordset rs;
    ASSERT_TRUE(AbreRecordset(rs, sql, cn()));
    EXPECT_EQ(rs.ImporteDe(QStringLiteral("S")), Importe());
    SinDiferencias();
}

// An asset bought in an old currency (divisor 10000) with the depreciation split into the part
// without and the part of the adjustment: 30,000,000 old units are 3000, re-expressed 6000. The part
// without adjustment is 3000 · 12/60 = 600 in the current currency, like every other figure.
TEST_P(AsientoDelCalculo, MonedaAntiguaConAmortizacionSinAjuste) {
    ASSERT_TRUE(CreaColumnasAjusteBienes(cn()));
    ASSERT_TRUE(GrabaMonedaAF(QStringLiteral("A"), {QStringLiteral("Austral"), 10000, 0, 0}, cn()));
    FormatoAsientoAF f;
    const char* campos[] = {"1100", "1200", "1300", "5200", "3100", "5100", "5300", "1400"};
    for (int i = 0; i < kCuentasFormato; ++i)
        f.campos[i] = QLatin1String(campos[i]);
    ASSERT_TRUE(GrabaFormatoAF(QStringLiteral("F1"), f, cn()));
    CreaCuenta(QStringLiteral("CUENTAS"), QStringLiteral("1400"));
    Registra("00100100000100", "FAB");
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("UPDATE BIENES SET MONEDAC = 'A', COSTOORIGMLC = 30000000"), cn()));
    Sesion().Parametros.AmortizacionConAjuste = QStringLiteral("S");
    OpcionesCalculo o;
    o.anterior = Dia(2006, 12, 31);
    o.actual = Dia(2007, 12, 31);
    o.unidades = 12;
    ASSERT_TRUE(CalculaBienes(o, cn(), Avance()));
    // The run reloads the settings: the split is asked for again on top.
    Sesion().Parametros.AmortizacionConAjuste = QStringLiteral("S");
    const RegistroBien b = LeeBien(QStringLiteral("00100100000100"), cn()).value_or(NuevoRegistroBien());
    EXPECT_EQ(b.VALORACTACTC, Monto("6000"));
    EXPECT_EQ(b.AMORTPERMLC, Monto("1200"));
    EXPECT_EQ(b.AMORPERSAMLC, Monto("600"));

    PedidoAsientoAF p;
    p.tipo = QStringLiteral("M");
    p.fecha = Dia(2007, 12, 31);
    p.asiento = QStringLiteral("8");
    p.archivo = empresa->Directorio() + QStringLiteral("TRAVEC.DAT");
    CompletaPedidoAsientoAF(p);
    ResultadoAsientoAF r;
    ASSERT_TRUE(GeneraAsientoAF(cn(), p, r));
    // D AE 600 and D AAI 1200 - 600; H AA 600 and H AAAI 1200 + 200 - 600, against D AC 200 for the
    // adjustment of the opening 1000.
    QStringList lineas;
    for (const RenglonAF& l : r.asiento.renglones)
        lineas << l.dh + u' ' + l.cuenta + u' ' + l.local.Texto(2);
    EXPECT_EQ(lineas, (QStringList{"D 3100 200.00", "D 5200 600.00", "D 5300 600.00", "H 1300 600.00",
                                   "H 1400 800.00"}));
    EXPECT_TRUE(r.asiento.balancea);
}

} // namespace

QMT6_EN_TODOS_LOS_PRODUCTOS(AsientoDelCalculo);
