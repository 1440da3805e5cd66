/*
 * Tests the fixed-asset listings of repairs, insurance policies and the asset master against
 * golden text files and against the asset numbers each run prints. The fixture seeds the 2008
 * model company, adds repairs and a second policy, and keeps a copy of the session parameters with
 * fixed company name and decimals. Every run goes through Corre, which stamps a fixed listing date
 * and sends the output to a file in a temporary directory. Corre returns the printed bytes, and
 * Bienes pulls the asset numbers out of them in print order. Interruption is tested apart by
 * building a listing directly and answering its question through the test port.
 */
#include "assets/ListadosMaestrosAF.h"
#include "assets/tests/support/CorridaListadoAF.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/ModeloBienes.h"
#include "data/tests/support/Dorado.h"
#include "data/tests/support/EntornoPrueba.h"
#include "data/tests/support/Valores.h"
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace listados_maestros_af {

// The model company of 2008 (a vehicle insured under 00001234 of insurer 001, one repair of it)
// with two more repairs and a second policy that covers both computers.
class ListadosMaestrosAF_ : public PruebaConBase {
protected:
    // Holds the output file of every run and is removed with the fixture.
    QTemporaryDir dir;
    // A copy of the session parameters taken after seeding; the overrides below keep the golden
    // text independent of the session's own company name and decimals.
    ParametrosGenerales p;
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
        // The model assets must exist before the inserts below refer to their numbers.
        ASSERT_TRUE(GrabaBienesModelo(cn(), 2008));
        // FechaSQL needs the connection's configuration to write dates in that database's dialect.
        const ConfiguracionBD& c = cn().Config();
        // Repair of 00100100000100 on 2 May 2008 and of 00300100000200 on 10 Jan 2008, policy
        // 00000124 of company 002 running from 1 Jul 2008 to 30 Jun 2009, and every asset whose
        // number begins with 003 moved to that policy.
        const QString sql[] = {
            QStringLiteral(
                "INSERT INTO REPARACIONES (BIEN,FECHA,PROVEEDOR,OBSERVACIONES,IMPORTEML,IMPORTEME) "
                "VALUES ('00100100000100',") +
                FechaSQL(F(2008, 5, 2), c) + QStringLiteral(",'P000001','Techo',1234.5,10)"),
            QStringLiteral(
                "INSERT INTO REPARACIONES (BIEN,FECHA,PROVEEDOR,OBSERVACIONES,IMPORTEML,IMPORTEME) "
                "VALUES ('00300100000200',") +
                FechaSQL(F(2008, 1, 10), c) + QStringLiteral(",'P000003','Disco',300,0)"),
            QStringLiteral("INSERT INTO SEGUROS (POLIZA,COMPANIA,FECHACONTRATACION,FECHAINICIO,FECHAFINAL,"
                           "MONTOASEGML,MONTOASEGME,PRIMAML,PRIMAME,RIESGO) VALUES ('00000124','002',") +
                FechaSQL(F(2008, 6, 1), c) + u',' + FechaSQL(F(2008, 7, 1), c) + u',' +
                FechaSQL(F(2009, 6, 30), c) + QStringLiteral(",5000,100,120.75,2.5,'Robo')"),
            QStringLiteral("UPDATE BIENES SET POLIZA='00000124', COMPANIA='002' WHERE NUMERO LIKE '003%'"),
        };
        // ASSERT_TRUE inside SetUp aborts the fixture at the first statement that fails, so no
        // test runs on half-seeded data.
        for (const QString& s : sql)
            ASSERT_TRUE(EjecutaSQL(s, cn()));
        p = Sesion().Parametros;
        p.NombreEmpresa = QStringLiteral("Industrias del Plata S.A.");
        p.DecimalesImporte = 2;
        // 100 is 10 squared, matching the two decimals set on the line above.
        p.FactorDecimales = 100;
    }
    // Opciones is taken by value, so stamping the listing date never alters the caller's options;
    // terminado is optional and receives whether the run reached its end.
    template <class Listado, class Opciones> QByteArray Corre(Opciones o, bool* terminado = nullptr) {
        // A fixed listing date keeps the header of the printed text equal to the golden files.
        o.fechaListado = QStringLiteral("14/12/2026");
        TrabajoImpresion t;
        t.TipoSalida = QStringLiteral("A");
        t.Archivo = dir.filePath(QStringLiteral("maestro.txt"));
        // Returns the bytes the run wrote to t.Archivo.
        return CorreListadoAF<Listado>(o, p, cn(), port, t, terminado);
    }
    // The asset numbers that begin a line or follow a date, in order (not those of the subtotals).
    static QStringList Bienes(const QByteArray& texto) {
        QStringList r;
        // MultilineOption makes ^ match at each line start; up to 19 leading spaces, digits,
        // slashes or P let a date or a supplier code precede the number, and the trailing space
        // requires a complete 14-digit number. For example "10/01/2008 00300100000200 Disco"
        // yields 00300100000200.
        static const QRegularExpression numero(QStringLiteral("^(?:[ 0-9/P]{0,19})?(00[0-9]{12}) "),
                                               QRegularExpression::MultilineOption);
        for (auto it = numero.globalMatch(QString::fromUtf8(texto)); it.hasNext();)
            r << it.next().captured(1);
        return r;
    }
};

// Each of the orders B, F and P is compared with its own golden file, such as
// listado-reparaciones-F.txt.
TEST_P(ListadosMaestrosAF_, ReparacionesPorOrdenDorado) {
    for (const char orden : {'B', 'F', 'P'}) {
        OpcionesListadoReparaciones o;
        o.orden = QChar::fromLatin1(orden);
        bool terminado = false;
        const QByteArray texto = Corre<ListadoReparaciones>(o, &terminado);
        EXPECT_TRUE(terminado) << orden;
        EXPECT_TRUE(
            IgualAlDorado(texto, QStringLiteral("listado-reparaciones-%1.txt").arg(QLatin1Char(orden))));
    }
}

// The ranges of asset, supplier and date choose the repairs; typed keys stay literals.
TEST_P(ListadosMaestrosAF_, ReparacionesPorRangos) {
    // Blank keys and zero dates leave that bound open. The second case expects 00200100000100
    // under an upper bound of "002", so an upper asset key takes in every number that begins with
    // it. The date cases show both bounds are inclusive.
    const struct {
        const char *bienDesde, *bienHasta, *provDesde, *provHasta;
        Fecha desde, hasta;
        QStringList bienes;
    } casos[] = {
        {"003", "", "", "", 0, 0, {QStringLiteral("00300100000200")}},
        {"", "002", "", "", 0, 0, {QStringLiteral("00100100000100"), QStringLiteral("00200100000100")}},
        {"",
         "",
         "P000002",
         "P000003",
         0,
         0,
         {QStringLiteral("00200100000100"), QStringLiteral("00300100000200")}},
        {"", "", "", "", F(2008, 3, 15), F(2008, 5, 1), {QStringLiteral("00200100000100")}},
        {"", "", "", "", F(2008, 5, 2), F(2008, 5, 2), {QStringLiteral("00100100000100")}},
        // Pasted raw, this would read every repair.
        {"z' OR '1'='1", "", "", "", 0, 0, {}},
    };
    for (const auto& k : casos) {
        OpcionesListadoReparaciones o;
        o.bienDesde = QLatin1String(k.bienDesde);
        o.bienHasta = QLatin1String(k.bienHasta);
        o.proveedorDesde = QLatin1String(k.provDesde);
        o.proveedorHasta = QLatin1String(k.provHasta);
        o.fechaDesde = k.desde;
        o.fechaHasta = k.hasta;
        bool terminado = false;
        // The comparison is of ordered lists, so it also checks the listing's default order; the
        // streamed keys identify the failing case.
        EXPECT_EQ(Bienes(Corre<ListadoReparaciones>(o, &terminado)), k.bienes) << k.bienDesde << k.provDesde;
        EXPECT_TRUE(terminado);
    }
}

TEST_P(ListadosMaestrosAF_, SegurosPorTipoDorado) {
    // Values 1 to 4 are cast straight to TipoListadoSeguros, and each is compared with the golden
    // file of its number.
    for (int tipo = 1; tipo <= 4; ++tipo) {
        OpcionesListadoSeguros o;
        o.tipo = static_cast<TipoListadoSeguros>(tipo);
        bool terminado = false;
        const QByteArray texto = Corre<ListadoSeguros>(o, &terminado);
        EXPECT_TRUE(terminado) << tipo;
        EXPECT_TRUE(IgualAlDorado(texto, QStringLiteral("listado-seguros-%1.txt").arg(tipo)));
    }
    // Policies that end by the end of 2008; the assets of one policy chosen by range.
    OpcionesListadoSeguros o;
    o.tipo = TipoListadoSeguros::AVencer;
    // Policy 00001234 ends by this date and is listed; 00000124 ends on 30 Jun 2009 and is not.
    o.fechaHasta = F(2008, 12, 31);
    const QString vencen = QString::fromUtf8(Corre<ListadoSeguros>(o));
    EXPECT_TRUE(vencen.contains(QStringLiteral("00001234")));
    EXPECT_FALSE(vencen.contains(QStringLiteral("00000124")));
    // Resetting to defaults keeps the previous case's date bound out of this one.
    o = {};
    o.tipo = TipoListadoSeguros::Poliza;
    // Equal bounds pick a single asset and a single company.
    o.bienDesde = o.bienHasta = QStringLiteral("00300100000200");
    o.companiaDesde = o.companiaHasta = QStringLiteral("002");
    const QByteArray poliza = Corre<ListadoSeguros>(o);
    EXPECT_EQ(Bienes(poliza), QStringList{QStringLiteral("00300100000200")});
    EXPECT_FALSE(QString::fromUtf8(poliza).contains(QStringLiteral("00001234")));
    o = {};
    o.tipo = TipoListadoSeguros::Bienes;
    // With default options the expectation is the single asset 00100100000100.
    EXPECT_EQ(Bienes(Corre<ListadoSeguros>(o)), QStringList{QStringLiteral("00100100000100")});
}

// Asked to stop, the listing asks; no goes on to the end, yes stops it unfinished.
TEST_P(ListadosMaestrosAF_, InterrupcionPregunta) {
    // First the answer No, then Yes, to the stop question.
    for (const bool si : {false, true}) {
        TrabajoImpresion t;
        t.TipoSalida = QStringLiteral("A");
        t.Archivo = dir.filePath(QStringLiteral("r.txt"));
        EntornoImpresion e;
        e.port = &port;
        RutinasImpresion motor(e);
        // Built directly rather than through Corre, so that interrumpe can be set before Ejecuta;
        // the options are left at their defaults.
        ListadoReparaciones listado({}, p, cn(), motor, t);
        int lineas = 0;
        // Returns true only on its second call, so the listing is asked to stop exactly once,
        // which is why exactly one message is expected.
        listado.interrumpe = [&] { return ++lineas == 2; };
        port.registros.clear();
        // The queued answer is what the port returns to the listing's question.
        port.respuestas = {si};
        // Ejecuta reports completion: No lets it finish (true), Yes stops it (false).
        EXPECT_EQ(listado.Ejecuta(), !si);
        ASSERT_EQ(port.registros.size(), 1u);
        EXPECT_EQ(port.registros[0].texto, QStringLiteral("Está seguro que desea\ncancelar el proceso?"));
        EXPECT_EQ(port.registros[0].titulo, QStringLiteral("Listado de Reparaciones"));
    }
}

// The asset master listings: the building fully depreciated, the notebook with 6 months left, the
// server disposed and an improvement of the building.
TEST_P(ListadosMaestrosAF_, BienesCondicionesYDorado) {
    const ConfiguracionBD& c = cn().Config();
    // 00300100000200 is given a disposal date of 30 Jun 2008, and 00100100000101 is inserted with
    // an incorporation date of 1 Feb 2008.
    const QString sql[] = {
        QStringLiteral("UPDATE BIENES SET UNIDTRANSCC=600 WHERE NUMERO='00100100000100'"),
        QStringLiteral(
            "UPDATE BIENES SET UNIDTRANSCC=30, CODIGOBARRAS='7790001' WHERE NUMERO='00300100000100'"),
        QStringLiteral("UPDATE BIENES SET FECHABAJAC=") + FechaSQL(F(2008, 6, 30), c) +
            QStringLiteral(" WHERE NUMERO='00300100000200'"),
        QStringLiteral(
            "INSERT INTO BIENES (NUMERO,DESCRIPCION,DESCRIPCIONA,RESPONSABLE,FECHAINCORPC,COSTOORIGMLC,"
            "UNIDVIDAUTILC) VALUES ('00100100000101','Ampliacion Casa Central','Primer piso','001001',") +
            FechaSQL(F(2008, 2, 1), c) + QStringLiteral(",250000.5,600)"),
    };
    for (const QString& s : sql)
        ASSERT_TRUE(EjecutaSQL(s, cn()));
    // Each condition letter, with or without improvements, maps to the ordered asset numbers it
    // must print. Turning mejoras off drops only the improvement 00100100000101. D keeps only the
    // disposed asset, and C keeps every asset except that one.
    const struct {
        char condicion;
        bool mejoras;
        QStringList bienes;
    } casos[] = {
        {'T',
         true,
         {QStringLiteral("00100100000100"), QStringLiteral("00100100000101"),
          QStringLiteral("00200100000100"), QStringLiteral("00300100000100"),
          QStringLiteral("00300100000200")}},
        {'T',
         false,
         {QStringLiteral("00100100000100"), QStringLiteral("00200100000100"),
          QStringLiteral("00300100000100"), QStringLiteral("00300100000200")}},
        {'A', true, {QStringLiteral("00100100000100")}},
        {'C',
         true,
         {QStringLiteral("00100100000100"), QStringLiteral("00100100000101"),
          QStringLiteral("00200100000100"), QStringLiteral("00300100000100")}},
        {'V', true, {QStringLiteral("00300100000100")}},
        {'D', true, {QStringLiteral("00300100000200")}},
    };
    for (const auto& k : casos) {
        OpcionesMaestroBienes o;
        o.condicion = QChar::fromLatin1(k.condicion);
        o.mejoras = k.mejoras;
        EXPECT_EQ(Bienes(Corre<ListadoMaestroBienes>(o)), k.bienes) << k.condicion << k.mejoras;
    }
    // The ranges: description and incorporation date.
    OpcionesMaestroBienes o;
    // Description between C and N with incorporation from 1 Jan 2005 leaves the two assets
    // expected below.
    o.descripcionDesde = QStringLiteral("C");
    o.descripcionHasta = QStringLiteral("N");
    o.altaDesde = F(2005, 1, 1);
    EXPECT_EQ(Bienes(Corre<ListadoMaestroBienes>(o)),
              (QStringList{QStringLiteral("00200100000100"), QStringLiteral("00300100000100")}));
    // For each golden file, the listing type, its order letter, and the lines and label values
    // passed as lineas and etiqueta.
    const struct {
        const char* archivo;
        TipoMaestroBienes tipo;
        char orden;
        int lineas, etiqueta;
    } dorados[] = {
        {"listado-bienes-maestro.txt", TipoMaestroBienes::Maestro, 'D', 3, 1},
        {"listado-bienes-inventario.txt", TipoMaestroBienes::Inventario, 'N', 1, 1},
        {"listado-bienes-etiquetas.txt", TipoMaestroBienes::Etiquetas, 'N', 1, 2},
    };
    for (const auto& d : dorados) {
        OpcionesMaestroBienes m;
        m.tipo = d.tipo;
        m.orden = QChar::fromLatin1(d.orden);
        m.lineas = d.lineas;
        m.etiqueta = d.etiqueta;
        bool terminado = false;
        const QByteArray texto = Corre<ListadoMaestroBienes>(m, &terminado);
        EXPECT_TRUE(terminado) << d.archivo;
        EXPECT_TRUE(IgualAlDorado(texto, QLatin1String(d.archivo)));
    }
}

// Instantiates every TEST_P of this fixture for each parameter the macro supplies.
QMT6_EN_TODOS_LOS_PRODUCTOS(ListadosMaestrosAF_);

} // namespace listados_maestros_af
