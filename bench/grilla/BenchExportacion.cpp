// "Exportar a Excel" of a grid over a million rows, to .csv and .xlsx, beside the same rows read
// with a plain recordset and written by the print engine's csv and spreadsheet writers (what a
// listing does), and a bare baseline that writes the csv with QFile. Each case runs in a process
// of its own so that its peak memory is its own. Prints figures; never fails on time.
//   bench_exporta_grilla [rows]        (1000000 by default; a SQLite file in a temporary directory)
#include "bench/grilla/ReparacionesBench.h"
#include "bench/support/MedidaBench.h"
#include "bench/support/PedidoBench.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/Recordset.h"
#include "printing/RutinasImpresion.h"
#include "ui/ExportaGrilla.h"
#include "ui/GrillaModelo.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

// The spreadsheet's save dialog answers with the bench's file.
class GuardaEn : public AnfitrionImpresion {
public:
    explicit GuardaEn(QString archivo) : archivo_(std::move(archivo)) {}
    QString ArchivoGuardar(const QString&, const QString&, const QString&) override { return archivo_; }

private:
    QString archivo_;
};

// The grid as a form shows it: its first rows read, the rest when asked (or, `entera`, every row
// read into the grid first, as the export did before it streamed). The export counts the rows for
// its question, then writes them, as the dialog does.
int Grilla(QChar salida, const QString& archivo, const EntornoImpresion& entorno, bool entera) {
    GrillaModelo modelo;
    if (!modelo.Carga(kConsultaReparaciones, *Sesion().conexionGrillas, false)) return -1;
    if (entera) modelo.LeeTodo();
    GrillaExportada g{&modelo, {}, {}, 0};
    PedidoExcel p;
    for (int c = 0; c < modelo.columnCount(); ++c) {
        g.columnas.push_back(c);
        p.marcadas.push_back(c);
    }
    p.salida = salida;
    p.archivo = archivo;
    p.cantidad = CantidadAExportar(g, p.filas);
    return ProcesoExcel(g, p, entorno, {}, {}) == FinExportacion::Terminada ? p.cantidad : -1;
}

// The same rows through a plain recordset, as a listing hands them to the engine.
int Motor(QChar salida, const QString& archivo, const EntornoImpresion& entorno) {
    Recordset rs;
    QString sql = kConsultaReparaciones;
    AbreRecordset(rs, sql, *Sesion().conexionGrillas);
    RutinasImpresion motor(entorno);
    TrabajoImpresion t;
    t.TipoSalida = salida;
    t.Archivo = archivo;
    if (!rs.Abierto() || !motor.AbreListado(t)) return -1;
    motor.NuevaHoja(t);
    int n = 0;
    for (; !rs.Eof() && !t.Cancelado; rs.Siguiente(), ++n) {
        t.Celda(1, CeldaTexto(rs.Texto(0)));
        t.Celda(2, CeldaNumero(rs.Valor(1).toDouble(), 0));
        t.Celda(3, CeldaFecha(rs.FechaDe(2)));
        t.Celda(4, CeldaImporte(rs.ImporteDe(3), 2));
        t.Celda(5, CeldaTexto(rs.Texto(4)));
        motor.ImprimeLinea(t);
    }
    motor.FinHoja(t);
    return motor.CierraListado(t) ? n : -1;
}

int Base(const QString& archivo) {
    QFile f(archivo);
    Recordset rs;
    QString sql = kConsultaReparaciones;
    AbreRecordset(rs, sql, *Sesion().conexionGrillas);
    if (!rs.Abierto() || !f.open(QIODevice::WriteOnly)) return -1;
    int n = 0;
    for (; !rs.Eof(); rs.Siguiente(), ++n)
        f.write((rs.Texto(0) + u';' + rs.Texto(1) + u';' + rs.Texto(2) + u';' + rs.ImporteDe(3).Texto(2) +
                 u';' + rs.Texto(4) + QStringLiteral("\r\n"))
                    .toUtf8());
    return f.error() == QFile::NoError ? n : -1;
}

bool AbreBase(const QString& archivo, bool crea) {
    ConfiguracionBD cfg;
    cfg.MotorBase = QStringLiteral("SQLITE");
    cfg.Servidor = archivo;
    Sesion().BD = cfg;
    Sesion().conexionGrillas = std::make_unique<Conexion>(QStringLiteral("ConexionGrillas"));
    return (!crea || CreaArchivoBase(cfg)) &&
           AbreBaseDatos(*Sesion().conexionGrillas, cfg, QStringLiteral("bench_exporta_grilla")) == 0;
}

// One case, in this process.
int Uno(const QString& caso, const QString& base, const QString& archivo) {
    if (!AbreBase(base, false)) return 1;
    GuardaEn anfitrion(archivo);
    EntornoImpresion entorno;
    entorno.port = &Sesion().Port();
    entorno.anfitrion = &anfitrion;
    const Cronometro cronometro;
    int filas = -1;
    if (caso == u"base")
        filas = Base(archivo);
    else if (caso.startsWith(u"grilla"))
        filas = Grilla(caso.endsWith(u"xlsx") ? u'E' : u'C', archivo, entorno, caso.contains(u"entera"));
    else
        filas = Motor(caso.endsWith(u"xlsx") ? u'E' : u'C', archivo, entorno);
    if (filas < 0) return 1;
    cronometro.Informa(archivo);
    Sesion().conexionGrillas.reset();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    InteraccionGuionada port;
    port.aStderr = true;
    Sesion().interaccion = &port;
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == u"--uno") return Uno(args[2], args[3], args[4]);

    const int filas = LeePedidoBench(args, 1000000).tamanio;
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("bench.db"));
    QElapsedTimer reloj;
    reloj.start();
    if (!AbreBase(base, true) || !GeneraReparaciones(*Sesion().conexionGrillas, filas)) return 1;
    Sesion().conexionGrillas.reset();
    std::printf("%d filas generadas en %.1f s\n\n", filas, reloj.elapsed() / 1000.0);
    std::printf("%-30s %10s %9s %9s %10s %12s\n", "salida", "filas/s", "segundos", "CPU s", "pico KB",
                "bytes");
    const struct {
        const char *nombre, *caso, *archivo;
    } casos[] = {{"base (QFile, sin motor)", "base", "base.csv"},
                 {"listado csv (motor)", "motor-csv", "motor.csv"},
                 {"grilla csv (Exportar a Excel)", "grilla-csv", "grilla.csv"},
                 {"grilla csv, leída entera antes", "grilla-entera-csv", "entera.csv"},
                 {"listado xlsx (motor)", "motor-xlsx", "motor.xlsx"},
                 {"grilla xlsx (Exportar a Excel)", "grilla-xlsx", "grilla.xlsx"}};
    for (const auto& c : casos) {
        const Figura f =
            MideEnProceso({QString::fromLatin1(c.caso), base, dir.filePath(QString::fromLatin1(c.archivo))});
        if (f.segundos <= 0)
            std::printf("%-30s falló\n", c.nombre);
        else
            std::printf("%-30s %10.0f %9.2f %9.2f %10ld %12lld\n", c.nombre, filas / f.segundos, f.segundos,
                        f.cpu, f.picoKb, f.bytes);
    }
    Sesion().interaccion = nullptr;
    return 0;
}
