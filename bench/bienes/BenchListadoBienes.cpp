// Seconds of the inventory listing ("Listado de Inventario") of generated assets into a text file and
// into a delimited file, beside a bare read of the same rows (the cursor moved, no value fetched) and
// a read of them into the asset record, on SQLite and, when QMT6_TEST_PG names
// a server, on PostgreSQL. Prints the figures; never fails on time.
//   bench_listado_bienes [bienes] [semilla]      (50,000 assets by default)
#include "assets/ListadoBienes.h"
#include "assets/RegistroBien.h"
#include "bench/asientos/GeneradorDatos.h"
#include "bench/bienes/GeneradorBienes.h"
#include "bench/support/PedidoBench.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "data/ParametrosGenerales.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// One inventory into `archivo` of target `tipoSalida`: seconds, or -1 when it did not end.
double Inventario(Conexion& cn, const QString& tipoSalida, const QString& archivo, int anio) {
    OpcionesListadoAF o;
    o.tipo = TipoListadoAF::Inventario;
    o.actual = FechaBench(anio, 12, 31);
    o.fechaListado = QStringLiteral("31/12/2025");
    TrabajoImpresion t;
    t.TipoSalida = tipoSalida;
    t.Archivo = archivo;
    t.ExportarTotales = 1;
    RutinasImpresion motor(EntornoDeSesion(nullptr));
    QElapsedTimer reloj;
    reloj.start();
    ListadoBienes listado(o, Sesion().Parametros, cn, motor, t);
    if (!listado.Ejecuta()) return -1;
    return reloj.nsecsElapsed() / 1e9;
}

bool Mide(const QString& motor, int cantidad, quint32 semilla) {
    EmpresaPrueba empresa(motor);
    Conexion* abierta = AbreEmpresaBench(empresa);
    if (!abierta) return false;
    Conexion& cn = *abierta;
    ParametrosGenerales& p = Sesion().Parametros;
    p.AmortizacionConAjuste = QStringLiteral("N");
    p.DecimalesImporte = 2;
    p.FactorDecimales = 100;
    p.NombreEmpresa = QStringLiteral("Empresa de Prueba");
    const int anio = 2025;
    if (!GeneraBienes(cn, cantidad, anio, semilla)) return false;

    QElapsedTimer reloj;
    reloj.start();
    QSqlQuery q(cn.Base());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT * FROM BIENES ORDER BY NUMERO"))) return false;
    int filas = 0;
    while (q.next())
        ++filas;
    const double crudo = reloj.nsecsElapsed() / 1e9;
    // The same rows read into the asset record, as the listing reads them.
    reloj.restart();
    {
        QString todos = QStringLiteral("SELECT * FROM BIENES ORDER BY NUMERO");
        Recordset rs;
        AbreRecordset(rs, todos, cn);
        RegistroBien b = NuevoRegistroBien(QStringLiteral("N"));
        for (; ProcesaBien(rs, b, cn); rs.Siguiente()) {
        }
    }
    const double registros = reloj.nsecsElapsed() / 1e9;
    QTemporaryDir dir;
    const QString texto = dir.filePath(QStringLiteral("inventario.txt"));
    const QString csv = dir.filePath(QStringLiteral("inventario.csv"));
    const double segundosTexto = Inventario(cn, QStringLiteral("A"), texto, anio);
    const double segundosCsv = Inventario(cn, QStringLiteral("C"), csv, anio);
    if (segundosTexto < 0 || segundosCsv < 0) return false;
    std::printf("%-11s %7d bienes  inventario .txt %6.2f s (%lld KB)  .csv %6.2f s  lectura cruda %6.2f s  "
                "lectura en RegistroBien %6.2f s\n",
                qPrintable(motor), filas, segundosTexto, static_cast<long long>(QFile(texto).size() / 1024),
                segundosCsv, crudo, registros);
    Sesion().conexion.reset();
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const auto [bienes, semilla] = LeePedidoBench(app.arguments(), 50000);
    return MideEnMotores([&](const QString& motor) { return Mide(motor, bienes, semilla); });
}
