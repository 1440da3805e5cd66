#include "assets/AsientosAF.h"
#include "assets/AcumuladorAF.h"
#include "assets/ConclusionAsientoAF.h"
#include "assets/FormatosAsientoAF.h"
#include "assets/ImportacionContabilidad.h"
#include "assets/ListadoAsientoAF.h"
#include "assets/RegistroBien.h"
#include "assets/TablasAF.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "entries/tests/PruebaAsientos.h"
#include "printing/RutinasImpresion.h"
#include "printing/tests/ListadoMuestra.h"
#include "processes/RegistroIntercambio.h"
#include <QFile>
#include <QTemporaryDir>

namespace {

struct Linea {
    const char* dh;
    const char* cuenta;
    const char* ccosto;
    const char* local;
    const char* extranjero;
};

std::vector<RenglonAF> Renglones(std::initializer_list<Linea> lineas) {
    std::vector<RenglonAF> v;
    for (const Linea& l : lineas)
        v.push_back({QLatin1String(l.dh), QLatin1String(l.cuenta), QLatin1String(l.ccosto), Monto(l.local),
                     Monto(l.extranjero)});
    return v;
}

void Iguales(const std::vector<RenglonAF>& obtenidos, const std::vector<RenglonAF>& esperados) {
    ASSERT_EQ(obtenidos.size(), esperados.size());
    for (size_t i = 0; i < esperados.size(); ++i) {
        const RenglonAF &o = obtenidos[i], &e = esperados[i];
        EXPECT_EQ(
            o.dh + u' ' + o.cuenta + u' ' + o.ccosto + u' ' + o.local.Texto(2) + u' ' + o.extranjero.Texto(2),
            e.dh + u' ' + e.cuenta + u' ' + e.ccosto + u' ' + e.local.Texto(2) + u' ' + e.extranjero.Texto(2))
            << "renglón " << i + 1;
    }
}

class AcumuladorAF_ : public PruebaSinBase {
protected:
    void SetUp() override {
        PruebaSinBase::SetUp();
        Sesion().Parametros.DecimalesImporte = 2;
        Sesion().Parametros.FactorDecimales = 100;
    }
};

// Equal keys add up (compared trimmed); debits first, then by account and cost centre; a credit
// that ends negative is a debit; slots without amounts are not written.
TEST_F(AcumuladorAF_, SumaOrdenaYPasaDeLado) {
    AcumuladorAF a;
    a.Agrega(QStringLiteral("H"), QStringLiteral("1300"), {}, Monto("100"), Monto("10"));
    a.Agrega(QStringLiteral("D"), QStringLiteral("5300"), QStringLiteral("ADM"), Monto("40"), Monto("4"));
    a.Agrega(QStringLiteral("D"), QStringLiteral("5200"), QStringLiteral("FAB"), Monto("60"), Monto("6"));
    a.Agrega(QStringLiteral("D"), QStringLiteral("5200 "), QStringLiteral("FAB "), Monto("20"), Monto("0"));
    a.Agrega(QStringLiteral("H"), QStringLiteral("3100"), {}, Monto("-20"), Monto("0"));
    a.Agrega(QStringLiteral("H"), QStringLiteral("1300"), {}, Monto("0.00"), Monto("0"));
    a.Agrega(QStringLiteral("D"), QStringLiteral("7000"), {}, Monto("5"), {});
    a.Agrega(QStringLiteral("D"), QStringLiteral("7000"), {}, Monto("-5"), {});
    const AsientoCerradoAF c = a.Cierra(2);
    Iguales(c.renglones, Renglones({{"D", "3100", "", "20", "0"},
                                    {"D", "5200", "FAB", "80", "6"},
                                    {"D", "5300", "ADM", "40", "4"},
                                    {"H", "1300", "", "100", "10"}}));
    EXPECT_FALSE(c.balancea); // 140 against 100
    EXPECT_TRUE(c.avisos.isEmpty());
}

// A slot whose local and foreign amounts have opposite signs keeps both amounts on their own
// sides and is reported; a foreign amount alone goes by its own sign.
TEST_F(AcumuladorAF_, SignosOpuestosSeSeparan) {
    AcumuladorAF a;
    a.Agrega(QStringLiteral("H"), QStringLiteral("1200"), {}, Monto("-30"), Monto("5"));
    a.Agrega(QStringLiteral("H"), QStringLiteral("1400"), {}, Monto("0"), Monto("-2"));
    a.Agrega(QStringLiteral("H"), QStringLiteral("9000"), {}, Monto("30"), Monto("-3"));
    const AsientoCerradoAF c = a.Cierra(2);
    Iguales(c.renglones, Renglones({{"D", "1200", "", "30", "0"},
                                    {"D", "1400", "", "0", "2"},
                                    {"D", "9000", "", "0", "3"},
                                    {"H", "1200", "", "0", "5"},
                                    {"H", "9000", "", "30", "0"}}));
    EXPECT_TRUE(c.balancea);
    ASSERT_EQ(c.avisos.size(), 2);
    EXPECT_TRUE(c.avisos[0].startsWith(QStringLiteral("Cuenta 1200"))) << c.avisos[0].toStdString();
    EXPECT_TRUE(c.avisos[1].startsWith(QStringLiteral("Cuenta 9000"))) << c.avisos[1].toStdString();
}

// The difference within the tolerance goes to the first credit with a local amount; beyond it
// the entry stays unbalanced. Without amount decimals the tolerance is 10 units.
TEST_F(AcumuladorAF_, ToleranciaDeBalanceo) {
    const struct {
        int decimales;
        const char* debe;
        const char* debeME;
        bool balancea;
        const char* primerHaber;
        const char* primerHaberME;
    } casos[] = {
        {2, "100.01", "50", true, "60.01", "30"},  // 0.01 absorbed
        {2, "101.50", "50", false, "60", "30"},    // 1.50 is not
        {2, "101.00", "51.50", false, "61", "30"}, // local absorbed, foreign beyond 1 is not
        {0, "108", "50", true, "68", "30"},        // whole units: up to 10
        {0, "111", "50", false, "60", "30"},
    };
    for (const auto& k : casos) {
        Sesion().Parametros.DecimalesImporte = k.decimales;
        Sesion().Parametros.FactorDecimales = k.decimales == 2 ? 100 : 1;
        AcumuladorAF a;
        a.Agrega(QStringLiteral("D"), QStringLiteral("1"), {}, Monto(k.debe), Monto(k.debeME));
        a.Agrega(QStringLiteral("H"), QStringLiteral("2"), {}, Monto("0"), Monto("0"));
        a.Agrega(QStringLiteral("H"), QStringLiteral("3"), {}, Monto("60"), Monto("30"));
        a.Agrega(QStringLiteral("H"), QStringLiteral("4"), {}, Monto("40"), Monto("20"));
        const AsientoCerradoAF c = a.Cierra(k.decimales);
        EXPECT_EQ(c.balancea, k.balancea) << k.debe << ' ' << k.debeME;
        ASSERT_EQ(c.renglones.size(), 3u);
        EXPECT_EQ(c.renglones[1].local, Monto(k.primerHaber)) << k.debe;
        EXPECT_EQ(c.renglones[1].extranjero, Monto(k.primerHaberME)) << k.debe;
    }
}

// With three amount decimals the slots are rounded to the file's two before the balancing: three
// halves that balance in memory (100.005 + 100.005 = 200.010) would not once written.
TEST_F(AcumuladorAF_, MasDeDosDecimalesBalanceaLoQueLlevaElArchivo) {
    Sesion().Parametros.DecimalesImporte = 3;
    Sesion().Parametros.FactorDecimales = 1000;
    AcumuladorAF a;
    a.Agrega(QStringLiteral("D"), QStringLiteral("1"), {}, Monto("100.005"), {});
    a.Agrega(QStringLiteral("D"), QStringLiteral("2"), {}, Monto("100.005"), {});
    a.Agrega(QStringLiteral("H"), QStringLiteral("3"), {}, Monto("200.010"), {});
    const AsientoCerradoAF c = a.Cierra(3);
    Iguales(c.renglones, Renglones({{"D", "1", "", "100.01", "0"},
                                    {"D", "2", "", "100.01", "0"},
                                    {"H", "3", "", "200.02", "0"}}));
    for (const RenglonAF& r : c.renglones)
        EXPECT_EQ(r.local, RedondeoDecimales(r.local, 2)) << r.cuenta.toStdString();
    EXPECT_TRUE(c.balancea);
}

class AsientosAF_ : public PruebaAsientos {
protected:
    const Fecha fechaAsiento = Dia(2024, 12, 31);

    void SetUp() override {
        PruebaAsientos::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
        ParametrosGenerales& p = Sesion().Parametros;
        p.AmortizacionConAjuste = QStringLiteral("N");
        p.CentroCostosAF = QStringLiteral("S");
        p.CtaNoAsigAF = QStringLiteral("9999").leftJustified(12);
        p.PeriodoAnteriorAF = Dia(2023, 12, 31);
        p.PeriodoActualAF = Dia(2024, 12, 31);
        p.IngresoDesde = Dia(2024, 1, 1);
        p.IngresoHasta = Dia(2024, 12, 31);
        // Format F1: depreciation of the year through structure 001.
        FormatoAsientoAF f;
        const char* campos[] = {"1100", "1200", "1300", "*001", "3100", "5100", "", ""};
        for (int i = 0; i < kCuentasFormato; ++i)
            f.campos[i] = QLatin1String(campos[i]);
        ASSERT_TRUE(GrabaFormatoAF(QStringLiteral("F1"), f, cn()));
        ASSERT_TRUE(GrabaClave(QStringLiteral("AF161001000"), QStringLiteral("Amortizaciones"), cn()));
        ASSERT_TRUE(GrabaClave(QStringLiteral("AF161001001"), LineaEstructura("5200", "*", "60"), cn()));
        ASSERT_TRUE(GrabaClave(QStringLiteral("AF161001002"), LineaEstructura("5300", "ADM", "30"), cn()));
        ASSERT_TRUE(GrabaMonedaAF(QStringLiteral("D"), {QStringLiteral("Dólar"), 2, 0, 0}, cn()));
        // 101: added this year in currency D, depreciating; 102: disposed of mid-year, value 0.
        RegistroBien b = Bien("00100100000101");
        b.FECHAINCORPC = Dia(2024, 3, 1);
        b.MONEDAC = QStringLiteral("D");
        b.COSTOORIGMLC = Monto("1000");
        b.COSTOORIGMEC = Monto("100");
        b.VALORACTANTC = Monto("1000");
        b.VALORACTACTC = Monto("1100");
        b.AMORTPERMLC = Monto("100");
        b.AMORTPERMEC = Monto("10");
        Graba(b);
        b = Bien("00100100000102");
        b.FECHAINCORPC = Dia(2020, 1, 1);
        b.COSTOORIGMLC = Monto("1000");
        b.VALORACTANTC = Monto("500");
        b.AMORTPERMLC = Monto("33.33");
        b.AMORTACUMMLC = Monto("400");
        b.FECHABAJAC = Dia(2024, 6, 30);
        Graba(b);
    }

    static QString LineaEstructura(const char* cuenta, const char* ccosto, const char* porcentaje) {
        return QString::fromLatin1(cuenta).leftJustified(19) + QString::fromLatin1(ccosto).leftJustified(20) +
               QString::fromLatin1(porcentaje).rightJustified(6);
    }

    RegistroBien Bien(const char* numero) {
        RegistroBien b = NuevoRegistroBien(QStringLiteral("I"), QLatin1String(numero));
        b.DESCRIPCION = QStringLiteral("Bien").leftJustified(50);
        b.COSTOS = QStringLiteral("FAB");
        b.FORMATOASTO = QStringLiteral("F1");
        return b;
    }

    void Graba(RegistroBien b) {
        b.Operacion = QStringLiteral("I");
        Recordset rs;
        ASSERT_TRUE(ProcesaBien(rs, b, cn()));
    }

    QString Ruta(const char* nombre = "TRAVEC.DAT") { return empresa->Directorio() + QLatin1String(nombre); }

    PedidoAsientoAF Pedido(const char* tipo, char version = '6') {
        PedidoAsientoAF p;
        p.tipo = QLatin1String(tipo);
        p.fechaDesde = Dia(2024, 1, 1);
        p.fechaHasta = Dia(2024, 12, 31);
        p.fecha = fechaAsiento;
        p.asiento = QStringLiteral("1");
        p.version = version;
        p.texto = QStringLiteral("Amortizaciones 2024");
        p.archivo = Ruta();
        p.codigo = QStringLiteral("1");
        p.casa = QStringLiteral("2");
        p.numero = QStringLiteral("345");
        return p;
    }

    ResultadoAsientoAF Genera(const PedidoAsientoAF& p) {
        ResultadoAsientoAF r;
        EXPECT_TRUE(GeneraAsientoAF(cn(), p, r));
        return r;
    }

    QByteArray Contenido(const QString& ruta) {
        QFile a(ruta);
        if (!a.open(QIODevice::ReadOnly)) return {};
        return a.readAll();
    }

    // The file read back through the interchange reader.
    std::vector<RenglonAF> Archivo(char version = '6') {
        const QByteArray b = Contenido(Ruta());
        const int largo = LargoRegistro(version);
        EXPECT_EQ(b.size() % largo, 0);
        std::vector<RenglonAF> v;
        for (int i = 0; i + largo <= b.size(); i += largo) {
            const std::optional<RegistroLeido> l = LeeRegistroIntercambio(b.mid(i, largo), version, false);
            EXPECT_TRUE(l) << "registro " << i / largo + 1;
            if (!l) continue;
            EXPECT_EQ(l->r.RNG, QString::number(i / largo + 1).rightJustified(4, u'0'));
            v.push_back({l->r.DH, l->r.CUENTA, l->r.CCOSTO, l->r.IMPLOCAL, l->r.IMPEXTR});
        }
        return v;
    }
};

// Altas: the cost converted with the currency's divisor against the bridge account; only the
// asset added in the date range and not fully depreciated.
TEST_P(AsientosAF_, AltasConvierteConElDivisor) {
    const ResultadoAsientoAF r = Genera(Pedido("A"));
    EXPECT_EQ(r.bienes, 1);
    Iguales(Archivo(), Renglones({{"D", "1100", "", "500", "100"}, {"H", "9999", "", "500", "100"}}));
    EXPECT_TRUE(r.asiento.balancea);
}

// A currency with divisor 0 stops the calculation of its assets, and so every kind of entry: no
// entry is built from figures the calculation refused. Nothing is left in the file.
TEST_P(AsientosAF_, DivisorCeroDetieneElAsiento) {
    ASSERT_TRUE(GrabaClave(QStringLiteral("AF061D"), QStringLiteral("Dólar").leftJustified(10) + u'0', cn()));
    for (const char* tipo : {"A", "M", "U"}) {
        ResultadoAsientoAF r;
        EXPECT_FALSE(GeneraAsientoAF(cn(), Pedido(tipo), r)) << tipo;
        EXPECT_EQ(port.registros.back().texto,
                  QStringLiteral("La moneda D del bien 00100100000101 tiene divisor 0."));
        EXPECT_EQ(port.registros.back().icono, Icono::Error);
        EXPECT_EQ(r.registros, 0);
        EXPECT_FALSE(QFile::exists(Ruta())) << tipo;
    }
}

// Bajas with updated value 0: the converted cost is the value, AA and AB add up to it, the VOA
// line is 0 in both currencies and dropped.
TEST_P(AsientosAF_, BajasConValorCero) {
    const ResultadoAsientoAF r = Genera(Pedido("B"));
    EXPECT_EQ(r.bienes, 1);
    Iguales(Archivo(), Renglones({{"D", "1300", "", "400", "0"},
                                  {"D", "5100", "", "600", "0"},
                                  {"H", "1100", "", "1000", "0"}}));
    EXPECT_TRUE(r.asiento.balancea);
}

// Ajuste leaves out assets disposed of on or before the current period, takes those disposed of
// later; a negative adjustment changes sides.
TEST_P(AsientosAF_, AjusteSegunLaBaja) {
    Iguales((Genera(Pedido("J")), Archivo()),
            Renglones({{"D", "1200", "", "100", "0"}, {"H", "3100", "", "100", "0"}}));
    // 102 adjusts by -500: with 101's +100 on the same accounts the slots end on the other side.
    Sesion().Parametros.PeriodoActualAF = Dia(2024, 5, 31);
    Iguales((Genera(Pedido("J")), Archivo()),
            Renglones({{"D", "3100", "", "400", "0"}, {"H", "1200", "", "400", "0"}}));
}

// Amortización through structure 001 (60 % to the asset's cost centre, 30 % to ADM): the
// remainder goes to the last structure line; the two assets' lines add up.
TEST_P(AsientosAF_, AmortizacionDistribuidaConResto) {
    const ResultadoAsientoAF r = Genera(Pedido("M"));
    EXPECT_EQ(r.bienes, 2);
    Iguales(Archivo(), Renglones({{"D", "5200", "FAB", "80", "6"},
                                  {"D", "5300", "ADM", "53.33", "4"},
                                  {"H", "1300", "", "133.33", "10"}}));
    EXPECT_TRUE(r.asiento.balancea);
    EXPECT_TRUE(r.avisos.isEmpty()) << r.avisos.join(u'\n').toStdString();
}

// Separate inflation-adjustment accounts split the depreciation; the cost centre goes on AE and
// AAI when the structure is not used.
TEST_P(AsientosAF_, AmortizacionConAjusteSeparado) {
    // The company asks for the optional columns; the calculation fills them.
    ASSERT_TRUE(GrabaClave(QStringLiteral("AF00108"), QString(16, u' ') + QStringLiteral("S"), cn()));
    ASSERT_TRUE(CreaFaltantes(cn()));
    Sesion().Parametros.AmortizacionConAjuste = QStringLiteral("S");
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("UPDATE BIENES SET AMORPERSAMLC = 80, AJUSTEAMACC = 5 WHERE "
                                          "NUMERO = '00100100000101'"),
                           cn()));
    FormatoAsientoAF f = *LeeFormatoAF(QStringLiteral("F1"), cn());
    f.campos[static_cast<int>(CuentaFormato::AE)] = QStringLiteral("5000");
    f.campos[static_cast<int>(CuentaFormato::AAI)] = QStringLiteral("5010");
    f.campos[static_cast<int>(CuentaFormato::AAAI)] = QStringLiteral("1310");
    ASSERT_TRUE(GrabaFormatoAF(QStringLiteral("F1"), f, cn()));
    PedidoAsientoAF p = Pedido("M");
    p.bienHasta = QStringLiteral("00100100000101");
    Genera(p);
    Iguales(Archivo(), Renglones({{"D", "3100", "", "5", "0"},
                                  {"D", "5000", "FAB", "80", "10"},
                                  {"D", "5010", "FAB", "20", "0"},
                                  {"H", "1300", "", "80", "10"},
                                  {"H", "1310", "", "25", "0"}}));
}

// Kind U: the adjustment lines and then the depreciation lines, byte for byte; every record 582
// bytes ending CR LF.
TEST_P(AsientosAF_, AjusteYAmortizacionArchivoDorado) {
    const ResultadoAsientoAF r = Genera(Pedido("U"));
    EXPECT_EQ(r.registros, 5);
    const QByteArray obtenido = Contenido(Ruta());
    EXPECT_TRUE(IgualAlDorado(obtenido, QStringLiteral("asiento_u_v6.dat")));
    ASSERT_EQ(obtenido.size(), 5 * 582);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(obtenido.mid(i * 582 + 580, 2), QByteArray("\r\n"));
}

// Version 5: 400 bytes without line end, no rate nor origin, same lines.
TEST_P(AsientosAF_, Version5) {
    Genera(Pedido("M", '5'));
    const QByteArray b = Contenido(Ruta());
    ASSERT_EQ(b.size(), 3 * 400);
    EXPECT_EQ(b.left(10), QByteArray("5020241231"));
    EXPECT_FALSE(b.contains('\r'));
    Iguales(Archivo('5'), Renglones({{"D", "5200", "FAB", "80", "6"},
                                     {"D", "5300", "ADM", "53.33", "4"},
                                     {"H", "1300", "", "133.33", "10"}}));
}

// A blank account of the format and a structure without lines are reported; the line without
// a structure leaves the entry unbalanced instead of vanishing.
TEST_P(AsientosAF_, AvisosDelFormato) {
    FormatoAsientoAF f = *LeeFormatoAF(QStringLiteral("F1"), cn());
    f.campos[static_cast<int>(CuentaFormato::AA)] = QString();
    f.campos[static_cast<int>(CuentaFormato::AE)] = QStringLiteral("*002");
    ASSERT_TRUE(GrabaFormatoAF(QStringLiteral("F1"), f, cn()));
    const ResultadoAsientoAF r = Genera(Pedido("M"));
    ASSERT_EQ(r.avisos.size(), 2) << r.avisos.join(u'\n').toStdString();
    EXPECT_TRUE(r.avisos[0].contains(QStringLiteral("Amortizaciones del Ejercicio")));
    EXPECT_TRUE(r.avisos[1].contains(QStringLiteral("Amortizaciones Acumuladas")));
    EXPECT_FALSE(r.asiento.balancea);
    Iguales(Archivo(), Renglones({{"H", "", "", "133.33", "10"}}));
}

// A confirmed cancel writes nothing and removes the file; a refused one goes on.
TEST_P(AsientosAF_, Cancelar) {
    bool cancelar = true;
    PedidoAsientoAF p = Pedido("M");
    p.cancelar = &cancelar;
    port.respuestas = {false};
    Genera(p);
    EXPECT_FALSE(cancelar);
    EXPECT_EQ(Archivo().size(), 3u);
    cancelar = true;
    port.respuestas = {true};
    ResultadoAsientoAF r;
    EXPECT_FALSE(GeneraAsientoAF(cn(), p, r));
    EXPECT_TRUE(r.cancelado);
    EXPECT_FALSE(QFile::exists(Ruta()));
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Está seguro que desea cancelar el proceso?"));
}

// Imported, the entry is whole and posted, so the integrity check holds; a second import asks
// "Ya Existe." and sends every record to the reject file in the file's version.
TEST_P(AsientosAF_, ImportaYRechazaLaRepeticion) {
    Genera(Pedido("U"));
    port.respuestas = {true, true}; // create the missing accounts and cost centres
    ResultadoImportacion r;
    ASSERT_TRUE(ImportacionContabilidad(cn(), QStringLiteral("AF"), '6', Ruta(), false, r));
    EXPECT_EQ(r.agregados, 5);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOC WHERE ORIGEN = 'AF' AND ASIENTO = "
                                    "'000001'")),
              1);
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("1300")).first, Monto("-133.33"));
    EXPECT_EQ(SaldoCentro(QStringLiteral("FAB")).first, Monto("80"));
    SinDiferencias();

    port.respuestas = {true};
    ASSERT_TRUE(ImportacionContabilidad(cn(), QStringLiteral("AF"), '6', Ruta(), false, r));
    EXPECT_EQ(r.agregados, 0);
    EXPECT_EQ(r.anulados, 5);
    EXPECT_EQ(port.registros.back().texto,
              QStringLiteral("Asiento 20241231 000001 Ya Existe.\nContinua Importación?"));
    EXPECT_EQ(Contenido(ArchivoRechazos(empresa->Directorio())), Contenido(Ruta()));
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI")), 5);
}

// A company with three amount decimals: the entry in the books balances, line by line as the file
// carries it.
TEST_P(AsientosAF_, TresDecimalesSeImportaBalanceado) {
    Sesion().Parametros.DecimalesImporte = 3;
    Sesion().Parametros.FactorDecimales = 1000;
    FormatoAsientoAF f;
    const char* campos[] = {"1100", "1200", "1300", "5200", "3100", "5100", "", ""};
    for (int i = 0; i < kCuentasFormato; ++i)
        f.campos[i] = QLatin1String(campos[i]);
    ASSERT_TRUE(GrabaFormatoAF(QStringLiteral("F2"), f, cn()));
    RegistroBien b = Bien("00100100000103");
    b.FORMATOASTO = QStringLiteral("F2");
    b.FECHAINCORPC = Dia(2020, 1, 1);
    b.AMORTPERMLC = Monto("100.005");
    b.AJUSTEAMACC = Monto("20.005");
    Graba(b);
    PedidoAsientoAF p = Pedido("M");
    p.bienDesde = p.bienHasta = QStringLiteral("00100100000103");
    const ResultadoAsientoAF r = Genera(p);
    EXPECT_EQ(r.bienes, 1);
    EXPECT_TRUE(r.asiento.balancea);
    Iguales(Archivo(), Renglones({{"D", "3100", "", "20.01", "0"},
                                  {"D", "5200", "FAB", "100.01", "0"},
                                  {"H", "1300", "", "120.02", "0"}}));
    port.respuestas = {true, true}; // create the missing accounts and cost centres
    ResultadoImportacion ri;
    ASSERT_TRUE(ImportacionContabilidad(cn(), QStringLiteral("AF"), '6', Ruta(), false, ri));
    QString sql =
        QStringLiteral("SELECT SUM(IMPSLOCAL) AS S, COUNT(*) AS N FROM ASIENTOI WHERE ASIENTO = '000001'");
    Recordset rs;
    ASSERT_TRUE(AbreRecordset(rs, sql, cn()));
    EXPECT_EQ(rs.ImporteDe(QStringLiteral("S")), Importe());
    EXPECT_EQ(rs.Numero(QStringLiteral("N")), 3);
    SinDiferencias();
}

// Version 5 goes through the same engine: the origin is the caller's; repeated, it is rejected
// without a question, in 400-byte records.
TEST_P(AsientosAF_, ImportaVersion5) {
    Genera(Pedido("M", '5'));
    ResultadoImportacion r;
    ASSERT_TRUE(ImportacionContabilidad(cn(), QStringLiteral("AF"), '5', Ruta(), false, r));
    EXPECT_EQ(r.agregados, 3);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOC WHERE ORIGEN = 'AF'")), 1);
    SinDiferencias();
    const size_t preguntas = port.registros.size();
    ASSERT_TRUE(ImportacionContabilidad(cn(), QStringLiteral("AF"), '5', Ruta(), false, r));
    EXPECT_EQ(port.registros.size(), preguntas);
    EXPECT_EQ(r.anulados, 3);
    EXPECT_EQ(Contenido(ArchivoRechazos(empresa->Directorio())).size(), 3 * 400);
}

// An entry dated outside the entry period is not imported, and the person is told how many
// records were passed over.
TEST_P(AsientosAF_, FueraDelPeriodoSeInforma) {
    Genera(Pedido("M"));
    Sesion().Parametros.IngresoHasta = Dia(2024, 11, 30);
    ResultadoImportacion r;
    ASSERT_TRUE(ImportacionContabilidad(cn(), QStringLiteral("AF"), '6', Ruta(), false, r));
    EXPECT_EQ(r.agregados, 0);
    EXPECT_EQ(r.fueraDeFecha, 3);
    EXPECT_EQ(port.registros.back().texto,
              QStringLiteral("3 registros con fecha fuera del período de ingreso no se importaron."));
}

// The formats as the dialog lists them, both rows per format, and their removal.
TEST_P(AsientosAF_, FormatosGrabaListaYElimina) {
    EXPECT_EQ(LineasFormatosAF(cn()),
              QStringList({QStringLiteral("F1    1 1100           1200           1300           *001"),
                           QStringLiteral("F1    2 3100           5100")}));
    EXPECT_FALSE(LeeFormatoAF(QStringLiteral("F2"), cn()));
    ASSERT_TRUE(GrabaClave(ClaveFormatoAF(QStringLiteral("F2"), 1), QString(60, u' ') + u'X', cn()));
    FormatoAsientoAF f;
    f.campos[0] = QStringLiteral("1");
    ASSERT_TRUE(GrabaFormatoAF(QStringLiteral("F2"), f, cn()));
    EXPECT_EQ(LeeTabla(ClaveFormatoAF(QStringLiteral("F2"), 1), cn()).mid(60, 1), QStringLiteral("X"));
    ASSERT_TRUE(LeeFormatoAF(QStringLiteral("F2"), cn()));
    ASSERT_TRUE(EliminaFormatoAF(QStringLiteral("F2"), cn()));
    EXPECT_FALSE(LeeFormatoAF(QStringLiteral("F2"), cn()));
    EXPECT_TRUE(EsReferenciaEstructura(QStringLiteral("*001")));
    EXPECT_FALSE(EsReferenciaEstructura(QStringLiteral("*0'1")));
    EXPECT_FALSE(EsReferenciaEstructura(QStringLiteral("*%")));
}

// "Listar Asiento" of kind U: the heading again on the second page (a page of 20 lines breaks 6
// before its end), the names of the accounts and cost centres that exist, the totals under the
// amount columns and the entry's data at the foot. The delimited file gets the title row, a row
// per line and the totals with "$TOTAL".
TEST_P(AsientosAF_, ListadoDorado) {
    Sesion().Parametros.NombreEmpresa = QStringLiteral("Industrias del Plata S.A.");
    CreaCuenta(QStringLiteral("CUENTAS"), QStringLiteral("1300"));
    CreaCCosto(QStringLiteral("FAB"));
    PedidoAsientoAF p = Pedido("U");
    CompletaPedidoAsientoAF(p);
    EXPECT_EQ(p.asiento + u'/' + p.codigo + u'/' + p.casa + u'/' + p.numero,
              QStringLiteral("000001/01/0002/00000345"));
    const ResultadoAsientoAF r = Genera(Pedido("U"));
    p.archivo = QStringLiteral("/datos/TRAVEC.DAT"); // the listing names it; kept out of the run
    ASSERT_EQ(r.asiento.renglones.size(), 5u);
    QTemporaryDir dir;
    for (const char* tipo : {"A", "C"}) {
        TrabajoImpresion t;
        t.TipoSalida = QLatin1String(tipo);
        t.ExportarTotales = 1;
        t.Archivo = dir.filePath(QStringLiteral("asiento.") + (t.TipoSalida == u"A" ? "txt" : "csv"));
        EntornoImpresion e;
        e.port = &port;
        RutinasImpresion motor(e);
        ASSERT_TRUE(motor.AbreListado(t));
        t.LineasHoja = 20; // the file target sets 66
        EXPECT_TRUE(ListaAsientoAF(motor, t, p, r.asiento, QStringLiteral("13/12/2026"), cn()));
        ASSERT_TRUE(motor.CierraListado(t));
        EXPECT_TRUE(IgualAlDorado(Contenido(t.Archivo), QStringLiteral("listado-asiento-af.") +
                                                            (t.TipoSalida == u"A" ? "txt" : "csv")));
    }
}

// After the generation: the warnings, then a balanced entry offered for import (Yes imports it,
// No leaves the file), an unbalanced one reported and never offered, an empty run told.
TEST_P(AsientosAF_, ConclusionDeLaCorrida) {
    const QString pregunta =
        QStringLiteral("Preparado para Importar en Contabilidad.\nContinua Importación?");
    PedidoAsientoAF p = Pedido("M");
    ResultadoAsientoAF r = Genera(p);
    port.respuestas = {false};
    EXPECT_EQ(ConcluyeAsientoAF(cn(), p, r, false), FinAsientoAF::Pendiente);
    EXPECT_EQ(port.registros.back().texto, pregunta);
    EXPECT_EQ(port.registros.back().titulo, QStringLiteral("Generación Asiento Contable"));
    EXPECT_EQ(Archivo().size(), 3u);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI")), 0);

    port.respuestas = {true, true, true}; // import, then create the missing accounts and cost centres
    EXPECT_EQ(ConcluyeAsientoAF(cn(), p, r, false), FinAsientoAF::Importado);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI")), 3);
    SinDiferencias();

    FormatoAsientoAF f = *LeeFormatoAF(QStringLiteral("F1"), cn());
    f.campos[static_cast<int>(CuentaFormato::AE)] = QStringLiteral("*002");
    ASSERT_TRUE(GrabaFormatoAF(QStringLiteral("F1"), f, cn()));
    port.registros.clear();
    r = Genera(p);
    EXPECT_EQ(ConcluyeAsientoAF(cn(), p, r, false), FinAsientoAF::NoBalancea);
    ASSERT_EQ(port.registros.size(), 2u);
    EXPECT_TRUE(port.registros[0].texto.contains(QStringLiteral("*002")));
    EXPECT_EQ(port.registros[1].texto, QStringLiteral("Asiento NO Balancea."));
    EXPECT_EQ(port.registros[1].titulo, QStringLiteral("Asiento"));

    p.bienDesde = p.bienHasta = QStringLiteral("99999999999999");
    port.registros.clear();
    r = Genera(p);
    EXPECT_EQ(ConcluyeAsientoAF(cn(), p, r, false), FinAsientoAF::SinRenglones);
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("No hay renglones para el asiento."));
    EXPECT_FALSE(QFile::exists(Ruta()));
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI")), 3);
}

QMT6_EN_TODOS_LOS_PRODUCTOS(AsientosAF_);

} // namespace
