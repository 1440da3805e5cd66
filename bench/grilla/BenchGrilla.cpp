// A grid over a table of a million rows: how long until its first rows are painted and how
// much memory it takes, against a plain QSqlQueryModel over the same query.
//   bench_grilla [rows]        (1000000 by default; a SQLite file in a temporary directory)
#include "bench/grilla/ReparacionesBench.h"
#include "bench/support/PedidoBench.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "ui/forms/Grilla.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

const QString& kConsulta = kConsultaReparaciones;

// Resident memory of the process, in kilobytes.
long MemoriaKb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& linea : f.readAll().split('\n'))
        if (linea.startsWith("VmRSS:")) return linea.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Counts until the viewport has painted once.
class Pintado : public QObject {
public:
    bool pintado = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) pintado = true;
        return QObject::eventFilter(o, e);
    }
};

// Milliseconds from `carga` to the first paint of `vista`'s rows.
double HastaPrimerPintado(QAbstractItemView& vista, QWidget& ventana, const std::function<void()>& carga) {
    Pintado pintado;
    vista.viewport()->installEventFilter(&pintado);
    QElapsedTimer reloj;
    reloj.start();
    carga();
    ventana.show();
    // A view that never paints (no room for rows) must not hang the benchmark.
    while (!pintado.pintado && reloj.elapsed() < 120000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return reloj.nsecsElapsed() / 1e6;
}

void Informa(const char* que, double ms, long antes, int filasLeidas) {
    std::printf("%-34s %10.1f ms %10ld KB %10d filas leídas\n", que, ms, MemoriaKb() - antes, filasLeidas);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int filas = LeePedidoBench(app.arguments(), 1000000).tamanio;
    QTemporaryDir dir;
    InteraccionGuionada port;
    port.aStderr = true;
    Sesion().interaccion = &port;
    ConfiguracionBD cfg;
    cfg.MotorBase = QStringLiteral("SQLITE");
    cfg.Servidor = dir.path() + QStringLiteral("/bench.db");
    Sesion().BD = cfg;
    Sesion().DirectorioEmpresa = dir.path() + u'/';
    Sesion().conexionGrillas = std::make_unique<Conexion>(QStringLiteral("ConexionGrillas"));
    if (!CreaArchivoBase(cfg) ||
        AbreBaseDatos(*Sesion().conexionGrillas, cfg, QStringLiteral("bench_grilla")) != 0)
        return 1;

    QElapsedTimer reloj;
    reloj.start();
    if (!GeneraReparaciones(*Sesion().conexionGrillas, filas)) return 1;
    std::printf("%d filas generadas en %.1f s\n\n", filas, reloj.elapsed() / 1000.0);
    std::printf("%-34s %13s %13s %16s\n", "", "primer pintado", "memoria", "");
    {
        // Fonts, styles and the SQL driver are set up once: not part of any figure.
        QWidget ventana;
        ventana.resize(900, 600);
        auto* grilla = new Grilla(&ventana);
        grilla->resize(900, 600);
        grilla->partes.base = kConsulta + QStringLiteral(" LIMIT 1");
        HastaPrimerPintado(*grilla->Vista(), ventana, [grilla] { grilla->CargaGrilla(); });
        QTableView vista(&ventana);
    }

    {
        const long antes = MemoriaKb();
        QWidget ventana;
        ventana.resize(900, 600);
        auto* grilla = new Grilla(&ventana);
        grilla->resize(900, 600);
        grilla->partes.base = kConsulta;
        const double ms = HastaPrimerPintado(*grilla->Vista(), ventana, [grilla] { grilla->CargaGrilla(); });
        Informa("Grilla (cursor del servidor)", ms, antes, grilla->Modelo()->rowCount());
    }
    {
        const long antes = MemoriaKb();
        QWidget ventana;
        ventana.resize(900, 600);
        auto* vista = new QTableView(&ventana);
        vista->resize(900, 600);
        QSqlQueryModel modelo;
        const double ms = HastaPrimerPintado(*vista, ventana, [&] {
            modelo.setQuery(kConsulta, Sesion().conexionGrillas->Base());
            vista->setModel(&modelo);
        });
        Informa("QSqlQueryModel", ms, antes, modelo.rowCount());
    }
    {
        Sesion().conexionGrillas->Config().UbicacionCursorDatos = 3;
        const long antes = MemoriaKb();
        QWidget ventana;
        ventana.resize(900, 600);
        auto* grilla = new Grilla(&ventana);
        grilla->resize(900, 600);
        grilla->partes.base = kConsulta;
        const double ms = HastaPrimerPintado(*grilla->Vista(), ventana, [grilla] { grilla->CargaGrilla(); });
        Informa("Grilla (cursor del cliente)", ms, antes, grilla->Modelo()->rowCount());
    }
    Sesion().conexionGrillas.reset();
    Sesion().interaccion = nullptr;
    return 0;
}
