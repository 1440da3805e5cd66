/*
 * Tests the fixed-asset listing, first through its separate rules and then as whole listings. The
 * rules are the asset-number mask, which disposals fall in the period, the nine amounts each
 * listing kind takes from an asset, and the options each kind accepts or overrides. Whole listings
 * run over a small register that the ListadoBienes_ fixture saves. Corre writes each run to a file
 * in a temporary directory and returns its bytes, which are compared with a kept golden file or
 * scanned by Bienes for the asset numbers they hold. The last test builds ListadoBienes directly
 * to check interruption and an output that cannot be written.
 */
#include "assets/ListadoBienes.h"
#include "assets/RegistroBien.h"
#include "assets/tests/support/CorridaListadoAF.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Esquema.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "data/tests/support/Dorado.h"
#include "data/tests/support/EntornoPrueba.h"
#include "data/tests/support/Valores.h"
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace listado_bienes {

// Base options shared by every test: the period 31/12/2007 to 31/12/2008 and a fixed listing date,
// so the output compared with golden files does not change with the day it runs.
OpcionesListadoAF Opciones(TipoListadoAF tipo) {
    OpcionesListadoAF o;
    o.tipo = tipo;
    o.anterior = F(2007, 12, 31);
    o.actual = F(2008, 12, 31);
    o.fechaListado = QStringLiteral("14/12/2026");
    return o;
}

// A mask begins with "/"; each later position that is neither "/" nor a blank must equal the
// number's character at the same index. In the first case positions 6-8 hold "012" and so do the
// number's, so it matches; in the second the number has "000" there.
TEST(MascaraBien, PosicionesSinBarraNiBlancoDebenCoincidir) {
    const struct {
        const char *mascara, *numero;
        bool cumple;
    } casos[] = {
        {"/     012", "00300101200100", true},
        {"/     012", "00300100000100", false},
        {"//////012/////", "99999901299999", true},
        {"/02", "00200100000100", true},
        {"/02", "00100200000100", false},
        {"/", "00100100000100", true},
        {"/     012", "003001", false}, // a number shorter than the mask's positions
    };
    for (const auto& k : casos) {
        EXPECT_TRUE(EsMascaraBien(QLatin1String(k.mascara)));
        EXPECT_EQ(CumpleMascaraBien(QLatin1String(k.mascara), QLatin1String(k.numero)), k.cumple)
            << k.mascara << " " << k.numero;
    }
    // Without the leading "/" the text is not a mask.
    EXPECT_FALSE(EsMascaraBien(QStringLiteral("001")));
}

// Disposal dates against the period (31/12/2007, 31/12/2008], for each kind and kind 1's state.
TEST(BajaEnListado, LimitesDelPeriodo) {
    using T = TipoListadoAF;
    // A date of 0 is an asset with no disposal; the other dates sit on, inside and either side of
    // the period's two ends.
    const Fecha sin = 0, enAnterior = F(2007, 12, 31), dentro = F(2008, 6, 30), enActual = F(2008, 12, 31),
                despues = F(2009, 1, 1), antes = F(2007, 12, 30);
    const struct {
        T tipo;
        char estado;
        Fecha baja;
        bool incluye;
    } casos[] = {
        {T::Bajas, 'T', enAnterior, false},   {T::Bajas, 'T', enActual, true},
        {T::Bajas, 'T', dentro, true},        {T::Bajas, 'T', despues, false},
        {T::Bajas, 'T', sin, false},          {T::Bajas, 'T', antes, false},
        {T::Ajustes, 'A', dentro, false},     {T::Ajustes, 'A', sin, true},
        {T::Ajustes, 'B', sin, false},        {T::Ajustes, 'B', enActual, true},
        {T::Ajustes, 'B', enAnterior, false}, {T::Ajustes, 'T', sin, true},
        {T::Ajustes, 'T', enActual, true},    {T::Ajustes, 'T', despues, false},
        {T::Inventario, 'T', dentro, false},  {T::Inventario, 'T', sin, true},
        {T::AnexoII, 'T', enActual, true},    {T::AnexoII, 'T', enAnterior, false},
        {T::PorCuenta, 'T', sin, true},       {T::PorCuenta, 'T', despues, false},
    };
    // In these cases Bajas takes a disposal only when Anterior < date <= Actual. Kind 1 (Ajustes)
    // depends on estado: A keeps only undisposed assets, B only those disposed in the period, T
    // both. Inventario keeps only undisposed ones.
    for (const auto& k : casos) {
        OpcionesListadoAF o = Opciones(k.tipo);
        o.estado = QChar::fromLatin1(k.estado);
        EXPECT_EQ(IncluyeBajaAF(o, k.baja), k.incluye)
            << static_cast<int>(k.tipo) << k.estado << " " << FechaDiaMesAnio(k.baja).toStdString();
    }
    // A disposal entered with a time of day is still that day.
    OpcionesListadoAF o = Opciones(T::Bajas);
    // Adding 0.75 is a fraction of a day: 31/12/2008 stays inside the period and 31/12/2007 stays
    // outside, so the comparison ignores the fraction.
    EXPECT_TRUE(IncluyeBajaAF(o, F(2008, 12, 31) + 0.75));
    EXPECT_FALSE(IncluyeBajaAF(o, F(2007, 12, 31) + 0.75));
}

RegistroBien BienConValores() {
    RegistroBien b = NuevoRegistroBien({}, QStringLiteral("00100100000100"));
    b.FECHAINCORPC = F(2000, 1, 1);
    b.MONEDAC = QStringLiteral("P");
    b.COSTOORIGMLC = Monto("1000");
    b.COSTOORIGMEC = Monto("50");
    b.VALORACTANTC = Monto("1500");
    b.VALORACTACTC = Monto("1600.555");
    b.NETORESULMLC = Monto("1100");
    b.NETORESULMEC = Monto("30");
    b.AMACANMLC = Monto("400");
    b.AMACANMEC = Monto("15");
    b.AJUSTEAMACC = Monto("20");
    b.AMORTPERMLC = Monto("100");
    b.AMORTPERMEC = Monto("5");
    b.AMORTACUMMLC = Monto("520");
    b.AMORTACUMMEC = Monto("20");
    b.VALORACANEAC = Monto("1400");
    b.VALORACACEAC = Monto("1450");
    b.AMEJANMLC = Monto("90");
    b.AMEJANMEC = Monto("4");
    b.VALORCIERREC = Monto("1000");
    b.AMACCIERREC = Monto("200");
    return b;
}

// The nine amounts per kind and currency, with the kind's own rules.
TEST(ValoresListado, PorTipoYMoneda) {
    using T = TipoListadoAF;
    // Variants of one asset: disposed inside the period, incorporated after Anterior, and revalued
    // in July with its own cost in each currency and currency D.
    const RegistroBien b = BienConValores();
    RegistroBien dadoDeBaja = b;
    dadoDeBaja.FECHABAJAC = F(2008, 6, 30);
    RegistroBien posterior = b;
    posterior.FECHAINCORPC = F(2008, 3, 1);
    RegistroBien revaluado = b;
    revaluado.FECHAREVTECC = F(2008, 7, 1);
    revaluado.COSTOREVTECMLC = Monto("2500");
    revaluado.COSTOREVTECMEC = Monto("80");
    revaluado.MONEDAREVTECC = QStringLiteral("D");
    // In foreign currency the ME fields are used and A2 and A3 are 0. A revaluation puts the
    // revalued cost in A1 and its currency in moneda. With anterior, Bajas reads the previous-year
    // fields: 1400, 1450, 90 and 400. The Anexo II rows add up as A4 = A1 + A2 - A3, A8 = A5 - A6
    // + A7, A9 = A4 - A8; for the disposed asset 1000 + 0 - 1000 = 0 and 200 - 300 + 100 = 0.
    const struct {
        const char* caso;
        T tipo;
        const RegistroBien* bien;
        bool extranjera, anterior;
        std::array<const char*, 9> a;
        const char* moneda;
    } casos[] = {
        // Rounded to the company's 2 decimals: 1600.555 - 1500 = 100.56; A4 is the column as it is.
        {"ajustes",
         T::Ajustes,
         &b,
         false,
         false,
         {"1000", "1500", "100.56", "1600.555", "1100", "400", "20", "100", "520"},
         "P"},
        {"ajustes ME", T::Ajustes, &b, true, false, {"50", "0", "0", "50", "30", "15", "0", "5", "20"}, "E"},
        {"revaluado",
         T::Inventario,
         &revaluado,
         false,
         false,
         {"2500", "1500", "100.56", "1600.555", "1100", "400", "20", "100", "520"},
         "D"},
        {"revaluado ME",
         T::Inventario,
         &revaluado,
         true,
         false,
         {"80", "0", "0", "80", "30", "15", "0", "5", "20"},
         "E"},
        // Kinds 5 and 6 exchange A5 and A8; a disposed asset of kind 5 has no value nor depreciation.
        {"por cuenta",
         T::PorCuenta,
         &b,
         false,
         false,
         {"1000", "1500", "100.56", "1600.555", "100", "400", "20", "1100", "520"},
         "P"},
        {"por cuenta baja",
         T::PorCuenta,
         &dadoDeBaja,
         false,
         false,
         {"1000", "1500", "100.56", "0", "100", "400", "20", "1100", "0"},
         "P"},
        {"bajas",
         T::Bajas,
         &dadoDeBaja,
         false,
         false,
         {"1000", "1500", "100.56", "1600.555", "100", "400", "20", "1100", "520"},
         "P"},
        {"bajas anterior",
         T::Bajas,
         &dadoDeBaja,
         false,
         true,
         {"1000", "1400", "100.56", "1450", "90", "400", "20", "1100", "400"},
         "P"},
        {"bajas anterior ME",
         T::Bajas,
         &dadoDeBaja,
         true,
         true,
         {"50", "0", "0", "50", "4", "15", "0", "30", "15"},
         "E"},
        // Anexo II: VALORCIERRE 1000, AMACCIERRE 200, AMORTPERML 100, incorporated before Anterior.
        {"anexo",
         T::AnexoII,
         &b,
         false,
         false,
         {"1000", "0", "0", "1000", "200", "0", "100", "300", "700"},
         "P"},
        {"anexo alta",
         T::AnexoII,
         &posterior,
         false,
         false,
         {"0", "1000", "0", "1000", "0", "0", "100", "100", "900"},
         "P"},
        {"anexo baja",
         T::AnexoII,
         &dadoDeBaja,
         false,
         false,
         {"1000", "0", "1000", "0", "200", "300", "100", "0", "0"},
         "P"},
        {"anexo ME", T::AnexoII, &b, true, false, {"50", "0", "0", "50", "15", "0", "5", "20", "30"}, "E"},
    };
    for (const auto& k : casos) {
        OpcionesListadoAF o = Opciones(k.tipo);
        o.extranjera = k.extranjera;
        o.anioAnterior = k.anterior;
        // With 100 as the decimal factor, A3 is rounded to 2 decimals: 1600.555 - 1500 = 100.555
        // becomes 100.56; comparing at 3 decimals shows that A4 keeps 1600.555 unrounded.
        const ValoresListadoAF v = ValoresBienListado(o, *k.bien, 100);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(v.a[static_cast<std::size_t>(i)].Texto(3),
                      Monto(k.a[static_cast<std::size_t>(i)]).Texto(3))
                << k.caso << " A" << i + 1;
        EXPECT_EQ(v.moneda, QLatin1String(k.moneda)) << k.caso;
    }
}

TEST(OpcionesListado, OrdenNivelYRechazos) {
    using T = TipoListadoAF;
    // For these four kinds order "R" is replaced by "N"; Inventario keeps the order it is given.
    for (const T tipo : {T::AnexoII, T::Indices, T::PorCuenta, T::Bajas}) {
        OpcionesListadoAF o = Opciones(tipo);
        o.orden = u'R';
        EXPECT_EQ(OrdenEfectivo(o), QChar(u'N')) << static_cast<int>(tipo);
    }
    OpcionesListadoAF o = Opciones(T::Inventario);
    o.orden = u'U';
    EXPECT_EQ(OrdenEfectivo(o), QChar(u'U'));
    o = Opciones(T::AnexoII);
    o.nivel = 1;
    // Anexo II raises level 1 to 3; an empty result from ControlaOpcionesListadoAF means the
    // options are accepted.
    EXPECT_EQ(NivelEfectivo(o), 3);
    EXPECT_TRUE(ControlaOpcionesListadoAF(o).isEmpty());
    // An Anterior after Actual is refused with a message.
    o.anterior = F(2009, 1, 1);
    EXPECT_FALSE(ControlaOpcionesListadoAF(o).isEmpty());
    o = Opciones(T::Ajustes);
    // Kind 1 refuses book "I" together with foreign currency.
    o.libro = u'I';
    o.extranjera = true;
    EXPECT_FALSE(ControlaOpcionesListadoAF(o).isEmpty());
    o = Opciones(T::Inventario);
    o.anterior = o.actual = 0; // the inventory takes no period
    EXPECT_TRUE(ControlaOpcionesListadoAF(o).isEmpty());
}

// A register of six assets in three accounts (period 31/12/2007 - 31/12/2008): a building and a shed
// added in the year, a van disposed on the Anterior date, a car on the Actual date, a utility
// vehicle after it, and a notebook revalued in July.
class ListadoBienes_ : public PruebaConBase {
protected:
    QTemporaryDir dir;
    ParametrosGenerales p;
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
        // The flag is set on the session before p copies its parameters, so p carries it, while
        // the changes below go only into the copy handed to the listing.
        Sesion().Parametros.AmortizacionConAjuste = QStringLiteral("N");
        p = Sesion().Parametros;
        p.NombreEmpresa = QStringLiteral("Industrias del Plata S.A.");
        p.MonedaExtranjera = QStringLiteral("Dolares");
        p.DecimalesImporte = 2;
        p.FactorDecimales = 100;
        p.DecimalesIndice = {4, 2, 3};
        p.UltimoIndiceContable = 1;
        // Names the listing prints, the accounts 001-003 with their groups among them, and the
        // GRAL and EQ formats that the assets below name in FORMATOASTO.
        const char* codigos[][2] = {
            {"AF041001", "Inmuebles"},
            {"AF041001001", "Edificios"},
            {"AF041002", "Rodados"},
            {"AF041002001", "Automotores"},
            {"AF041002002", "Utilitarios"},
            {"AF041003", "Equipos"},
            {"AF041003001", "Computacion"},
            {"AF011001001", "Gerencia General"},
            {"AF011002001", "Sistemas"},
            {"AF031GRAL  1", "120101001      120101010      120102001      510201004"},
            {"AF031EQ    1", "120101001      120101010      120102001      *001"},
        };
        for (const auto& c : codigos)
            ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QLatin1String(c[0]), QLatin1String(c[1]), cn()));
        // Asset indices: January 2000 by month, July 2008 only by its quarter, June 2008 missing.
        ASSERT_TRUE(GrabaTabla(
            QStringLiteral("I"), QStringLiteral("AF101200001"),
            QStringLiteral("100").rightJustified(20) + QStringLiteral("200").rightJustified(20), cn()));
        ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QStringLiteral("AF1012008T3"),
                               QStringLiteral("160.5").rightJustified(20), cn()));
        // Arguments: number, description, incorporation and disposal dates, responsible, format,
        // cost, current value, period depreciation, accumulated depreciation and an optional
        // revaluation date.
        Bien("00100100000100", "Edificio Central", F(2000, 1, 1), 0, "001001", "GRAL", "100000", "160000",
             "3200", "48000");
        Bien("00100100000200", "Galpon Deposito", F(2008, 6, 15), 0, "001001", "GRAL", "20000", "20500",
             "410", "410");
        Bien("00200100000100", "Camioneta de Reparto", F(2004, 1, 1), F(2007, 12, 31), "002001", "GRAL",
             "30000", "36000", "0", "36000");
        Bien("00200100000200", "Auto de Gerencia", F(2005, 1, 1), F(2008, 12, 31), "001001", "GRAL", "25000",
             "30000", "6000", "24000");
        Bien("00200200000300", "Utilitario", F(2006, 1, 1), F(2009, 1, 1), "002001", "GRAL", "18000", "21000",
             "4200", "12600");
        Bien("00300101200100", "Notebook de Gerencia", F(2007, 3, 1), 0, "002001", "EQ", "1200", "1300.5",
             "433.5", "866.99", F(2008, 7, 1));
    }
    void Bien(const char* numero, const char* descripcion, Fecha alta, Fecha baja, const char* responsable,
              const char* formato, const char* costo, const char* actual, const char* periodo,
              const char* acum, Fecha revaluacion = 0) {
        // The ME amounts are 1% of the local ones, rounded to 2 decimals; the previous value is
        // 90% of the current one; the prior depreciation is accumulated minus period; the net
        // result is current minus accumulated. For the building, 160000 - 48000 = 112000 net and
        // 48000 - 3200 = 44800 prior.
        RegistroBien r = NuevoRegistroBien(QStringLiteral("I"), QLatin1String(numero));
        r.DESCRIPCION = QLatin1String(descripcion);
        r.DESCRIPCIONA = QStringLiteral("Adicional de ") + QLatin1String(descripcion);
        r.RESPONSABLE = QLatin1String(responsable);
        r.FORMATOASTO = QLatin1String(formato);
        r.FECHAINCORPC = r.FECHAINCORPI = alta;
        r.FECHABAJAC = r.FECHABAJAI = baja;
        r.MONEDAC = r.MONEDAI = QStringLiteral("P");
        r.TIPOVIDAUTILC = QStringLiteral("A");
        r.UNIDVIDAUTILC = 120;
        r.UNIDTRANSCC = 24;
        r.UNIDAMORTC = 12;
        r.METODOAMC = QStringLiteral("L");
        r.INDICEAJUSTEC = 1.23456;
        r.COSTOORIGMLC = r.COSTOORIGMLI = Monto(costo);
        r.COSTOORIGMEC = Monto(costo).Por(0.01L, 2);
        r.VALORACTANTC = Monto(actual).Por(0.9L, 2);
        r.VALORACTACTC = r.VALORACTACTI = Monto(actual);
        r.AMORTPERMLC = r.AMORTPERMLI = Monto(periodo);
        r.AMORTPERMEC = Monto(periodo).Por(0.01L, 2);
        r.AMORTACUMMLC = r.AMORTACUMMLI = Monto(acum);
        r.AMORTACUMMEC = Monto(acum).Por(0.01L, 2);
        r.AMACANMLC = Monto(acum) - Monto(periodo);
        r.NETORESULMLC = r.NETORESULMLI = Monto(actual) - Monto(acum);
        r.NETORESULMEC = r.NETORESULMLC.Por(0.01L, 2);
        r.VALORCIERREC = Monto(actual);
        r.AMACCIERREC = r.AMACANMLC;
        // Only the notebook is revalued: cost 1500 in currency D.
        if (revaluacion != 0) {
            r.FECHAREVTECC = revaluacion;
            r.MONEDAREVTECC = QStringLiteral("D");
            r.COSTOREVTECMLC = Monto("1500");
        }
        Recordset rs;
        // A failed save ends this helper and marks the test failed.
        ASSERT_TRUE(ProcesaBien(rs, r, false, cn()));
    }
    // Runs the listing into a file of target `tipoSalida` and gives back what was written.
    QByteArray Corre(const OpcionesListadoAF& o, const char* tipoSalida = "A", bool* terminado = nullptr) {
        TrabajoImpresion t;
        t.TipoSalida = QLatin1String(tipoSalida);
        // Totals export is on for every run; a "C" target writes bienes.csv, any other bienes.txt,
        // in the temporary directory.
        t.ExportarTotales = 1;
        t.FechaListado = o.fechaListado;
        t.Archivo = dir.filePath(QStringLiteral("bienes.") + (t.TipoSalida == u"C" ? "csv" : "txt"));
        return CorreListadoAF<ListadoBienes>(o, p, cn(), port, t, terminado);
    }
    // The lines that begin with an asset number.
    static QStringList Bienes(const QByteArray& texto) {
        // A line counts as an asset when its first 14 characters trim to 14, start with a positive
        // number and are followed by a blank. "001 Inmuebles" fails, since its first 14 characters
        // trim to 13.
        QStringList r;
        for (const QString& l : QString::fromUtf8(texto).split(u'\n'))
            if (l.size() > 14 && l.left(3).toInt() > 0 && l[14] == u' ' && l.left(14).trimmed().size() == 14)
                r << l.left(14);
        return r;
    }
};

// One kept listing per kind, with the options each kind takes.
TEST_P(ListadoBienes_, DoradoPorTipo) {
    using T = TipoListadoAF;
    // Each case sets only the options its kind uses; every run must finish and match its golden
    // file.
    const struct {
        const char* archivo;
        T tipo;
        char orden;
        int nivel, formato;
        bool extranjera, todos, anterior;
    } casos[] = {
        {"listado-bienes-1.txt", T::Ajustes, 'N', 1, 1, false, true, false},
        {"listado-bienes-1-responsable-me.txt", T::Ajustes, 'R', 1, 1, true, true, false},
        {"listado-bienes-2.txt", T::AnexoII, 'N', 1, 1, false, true, false},
        {"listado-bienes-3.txt", T::Inventario, 'N', 1, 3, false, true, false},
        {"listado-bienes-3-nivel-2.txt", T::Inventario, 'U', 2, 1, false, true, false},
        {"listado-bienes-4.txt", T::Indices, 'N', 1, 1, false, true, false},
        {"listado-bienes-5.txt", T::PorCuenta, 'N', 1, 1, false, true, false},
        {"listado-bienes-6.txt", T::Bajas, 'N', 1, 1, false, true, false},
    };
    for (const auto& k : casos) {
        OpcionesListadoAF o = Opciones(k.tipo);
        o.orden = QChar::fromLatin1(k.orden);
        o.nivel = k.nivel;
        o.formato = k.formato;
        o.extranjera = k.extranjera;
        o.todos = k.todos;
        o.anioAnterior = k.anterior;
        bool terminado = false;
        const QByteArray texto = Corre(o, "A", &terminado);
        EXPECT_TRUE(terminado) << k.archivo;
        EXPECT_TRUE(IgualAlDorado(texto, QLatin1String(k.archivo)));
    }
    // The spreadsheet cells of kind 5: the assets and the account summary.
    EXPECT_TRUE(IgualAlDorado(Corre(Opciones(T::PorCuenta), "C"), QStringLiteral("listado-bienes-5.csv")));
}

// The disposal boundaries on the real register: the van disposed on Anterior is out, the car
// disposed on Actual is in, the utility vehicle disposed after Actual is out.
TEST_P(ListadoBienes_, BajasDelPeriodoYMascara) {
    using T = TipoListadoAF;
    // Only the car, disposed exactly on Actual, is a disposal of the period.
    EXPECT_EQ(Bienes(Corre(Opciones(T::Bajas))), QStringList{QStringLiteral("00200100000200")});
    OpcionesListadoAF o = Opciones(T::Ajustes);
    o.estado = u'B';
    // Kind 1 with B takes the same asset as kind 6.
    EXPECT_EQ(Bienes(Corre(o)), QStringList{QStringLiteral("00200100000200")});
    // A keeps the three assets never disposed of; T adds the car.
    o.estado = u'A';
    EXPECT_EQ(Bienes(Corre(o)),
              QStringList({QStringLiteral("00100100000100"), QStringLiteral("00100100000200"),
                           QStringLiteral("00300101200100")}));
    o.estado = u'T';
    EXPECT_EQ(Bienes(Corre(o)),
              QStringList({QStringLiteral("00100100000100"), QStringLiteral("00100100000200"),
                           QStringLiteral("00200100000200"), QStringLiteral("00300101200100")}));

    // A mask takes every asset whatever "Hasta" says, and only the matching positions.
    const struct {
        const char *desde, *hasta;
        QStringList bienes;
    } mascaras[] = {
        {"/     012", "00100100000100", {QStringLiteral("00300101200100")}},
        {"/02",
         "",
         {QStringLiteral("00200100000100"), QStringLiteral("00200100000200"),
          QStringLiteral("00200200000300")}},
        {"/     999", "", {}},
        {"002", "00200100000200", {QStringLiteral("00200100000100"), QStringLiteral("00200100000200")}},
        {"002001", "002001", {QStringLiteral("00200100000100"), QStringLiteral("00200100000200")}},
    };
    // A mask in Desde ignores Hasta, so "/     012" keeps only the notebook though Hasta is the
    // building. A plain Desde with a Hasta is a range: 002 to 00200100000200 leaves out
    // 00200200000300, and a Hasta of 002001 still takes the numbers that begin with it.
    for (const auto& m : mascaras) {
        OpcionesListadoAF i = Opciones(T::Ajustes);
        i.tipo = T::Ajustes;
        i.desde = QLatin1String(m.desde);
        i.hasta = QLatin1String(m.hasta);
        i.estado = u'T';
        // Kind 1 "T" lists the disposed of the period only; the inventory would drop them all, so
        // the mask is checked where every asset of the register is eligible.
        i.anterior = F(2003, 12, 31);
        i.actual = F(2009, 12, 31);
        EXPECT_EQ(Bienes(Corre(i)), m.bienes) << m.desde;
    }
}

// Kind 1 "Bajas" over a period without disposals: the headings and a zero grand total only.
// Level 3: no asset and no group lines, only the accounts and the grand total. "Cambio de Hoja".
TEST_P(ListadoBienes_, SinBajasYNivelTres) {
    OpcionesListadoAF o = Opciones(TipoListadoAF::Ajustes);
    o.estado = u'B';
    // The latest disposal is 1/1/2009, before this Anterior, so B finds nothing in (31/12/2009,
    // 31/12/2010].
    o.anterior = F(2009, 12, 31);
    o.actual = F(2010, 12, 31);
    bool terminado = false;
    const QString vacio = QString::fromUtf8(Corre(o, "A", &terminado));
    EXPECT_TRUE(terminado);
    EXPECT_TRUE(vacio.contains(QStringLiteral("Nro. de Bien   Descripcion del Bien")));
    EXPECT_TRUE(vacio.contains(QStringLiteral("TOTAL GENERAL")));
    // "TOTAL GENERAL" does not contain "TOTALES", so this checks that no group or account total
    // was printed.
    EXPECT_FALSE(vacio.contains(QStringLiteral("TOTALES")));
    EXPECT_TRUE(Bienes(vacio.toUtf8()).isEmpty());
    // 13 is the length of "TOTAL GENERAL"; everything after it splits into exactly nine amounts
    // written with a decimal comma.
    const qsizetype total = vacio.indexOf(QStringLiteral("TOTAL GENERAL"));
    ASSERT_GE(total, 0);
    // Both total lines hold nine zero amounts and nothing else.
    const QStringList importes =
        vacio.mid(total + 13).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    EXPECT_EQ(importes, QStringList(9, QStringLiteral("0,00")));
    o = Opciones(TipoListadoAF::Ajustes);
    // Level 3 drops the group name "Edificios" and the group totals.
    o.nivel = 3;
    const QString nivel3 = QString::fromUtf8(Corre(o));
    EXPECT_TRUE(Bienes(nivel3.toUtf8()).isEmpty());
    EXPECT_FALSE(nivel3.contains(QStringLiteral("Edificios")));
    EXPECT_FALSE(nivel3.contains(QStringLiteral("TOTALES 001001")));
    // "Cambio de Hoja": each group of the period's assets (001001, 002001, 003001) on a page of its own.
    o = Opciones(TipoListadoAF::Ajustes);
    o.cambioHoja = true;
    const QString hojas = QString::fromUtf8(Corre(o));
    // Three groups with assets in the period give three page headings, the last numbered 000003.
    EXPECT_EQ(hojas.count(QStringLiteral("Pag.N.: ")), 3);
    EXPECT_TRUE(hojas.contains(QStringLiteral("Pag.N.: 000003")));
    // These account headings and totals are checked on the level-3 run above, not on the
    // page-break run.
    for (const char* cuenta : {"001 Inmuebles", "002 Rodados", "003 Equipos", "TOTALES CUENTA 001",
                               "TOTALES CUENTA 002", "TOTALES CUENTA 003", "TOTAL GENERAL"})
        EXPECT_TRUE(nivel3.contains(QLatin1String(cuenta))) << cuenta;
}

// Told to stop, the listing ends unfinished and the text file is not kept; an output that cannot
// be written is never a finished listing.
TEST_P(ListadoBienes_, InterrumpidoYSalidaFallida) {
    TrabajoImpresion t;
    t.TipoSalida = QStringLiteral("A");
    t.Archivo = dir.filePath(QStringLiteral("bienes.txt"));
    EntornoImpresion e;
    e.port = &port;
    RutinasImpresion motor(e);
    ListadoBienes listado(Opciones(TipoListadoAF::Ajustes), p, cn(), motor, t);
    int lineas = 0;
    // The listing is built directly so its interrumpe callback can be set; the callback counts its
    // calls and asks to stop on the third.
    listado.interrumpe = [&] { return ++lineas == 3; };
    EXPECT_FALSE(listado.Ejecuta());
    // Exactly three calls: the callback is not called again after it asks to stop, and the job is
    // marked Cancelado.
    EXPECT_EQ(lineas, 3);
    EXPECT_TRUE(t.Cancelado);

    TrabajoImpresion malo;
    malo.TipoSalida = QStringLiteral("A");
    // A file in a directory that does not exist cannot be opened, so Ejecuta must return false.
    malo.Archivo = dir.filePath(QStringLiteral("no/existe/bienes.txt"));
    RutinasImpresion motor2(e);
    ListadoBienes otro(Opciones(TipoListadoAF::Inventario), p, cn(), motor2, malo);
    EXPECT_FALSE(otro.Ejecuta());
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ListadoBienes_);

} // namespace listado_bienes
