// The trial balance and the general ledger of a year of generated entries (about 2,000 accounts;
// 143,000 entries make about a million lines), to plain text and to a spreadsheet, in wall and CPU
// seconds (user + system, every thread): the trial balance beside a bare "SELECT CUENTA, SUM(...)
// ... GROUP BY CUENTA", the ledger beside a bare read of its own SELECT, both measured in the same
// run. Every measurement runs in a process of its own, so its peak memory is its own. Prints
// figures; never fails on time.
//   bench_movimientos [ASIENTOS] [SEMILLA]
#include "bench/asientos/GeneradorDatos.h"
#include "bench/support/PedidoBench.h"
#include "data/Conexion.h"
#include "data/ConfiguracionBase.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/Interaccion.h"
#include "data/ModeloParametros.h"
#include "data/ParametrosGenerales.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include "printing/RutinasImpresion.h"
#include "reports/ListadoMovimientos.h"
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

namespace {

constexpr int kAnio = 2024;

// This process's own peak (VmHWM): ru_maxrss would carry the parent's peak across the exec.
long PicoKb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmHWM:")) return l.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// CPU seconds of this process so far, every thread, user and system.
double SegundosCpu() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// One measurement on the company of `directorio`: "base", "renglones" (the ledger's own SELECT,
// its columns read and let go), "cursor" (the ledger's scan of the lines, nothing printed), or a
// kind ("sumas-saldos", "mayor") into `archivo` (its suffix names the target). Prints wall and
// CPU seconds, peak KB and the file's size.
int Uno(const QString& directorio, const QString& medida, const QString& archivo) {
    ContextoSesion& s = Sesion();
    s.DirectorioEmpresa = directorio;
    s.UsuarioActual = QStringLiteral("BENCH");
    s.BD = LeeArchivoConfiguracion(directorio, s.ArchivoBaseIni);
    s.conexion = std::make_unique<Conexion>(QStringLiteral("Conexion"));
    if (AbreBaseDatos(*s.conexion, s.BD, QStringLiteral("bench_movimientos")) != 0) return 1;
    CargaDatosGenerales();
    QElapsedTimer reloj;
    reloj.start();
    const double cpu = SegundosCpu();
    if (medida == u"base") {
        Recordset rs;
        QString sql =
            QStringLiteral("SELECT CUENTA, SUM(IMPLOCAL) AS L, SUM(IMPSLOCAL) AS S FROM ASIENTOI GROUP BY "
                           "CUENTA ORDER BY CUENTA");
        long filas = 0;
        for (AbreRecordset(rs, sql, *s.conexion); !rs.Eof(); rs.Siguiente())
            filas += rs.ImporteDe(QStringLiteral("S")).EsCero() ? 0 : 1;
    } else if (medida == u"renglones") {
        const ConfiguracionBD& c = s.conexion->Config();
        QString sql =
            QStringLiteral("SELECT L.FECHA, L.ASIENTO, L.CUENTA, L.CCOSTO, L.CODIGO, L.NUMERO, L.DH, "
                           "L.IMPLOCAL, L.IMPEXTR, L.CONCEPTO FROM ASIENTOI L WHERE L.FECHA >= ") +
            FechaSQL(DateAFecha(QDate(kAnio, 1, 1)), c) + QStringLiteral(" AND L.FECHA <= ") +
            FechaSQL(DateAFecha(QDate(kAnio, 12, 31)), c) +
            QStringLiteral(" AND L.ASIENTO NOT LIKE '(%' AND L.ASIENTO NOT LIKE '{%' ORDER BY "
                           "L.CUENTA, L.FECHA, L.ASIENTO, L.RNG");
        Recordset rs;
        long nulos = 0;
        for (AbreRecordset(rs, sql, *s.conexion); !rs.Eof(); rs.Siguiente())
            for (int i = 0; i < rs.CantidadCampos(); ++i)
                nulos += rs.EsNulo(i) ? 1 : 0;
    } else if (medida == u"cursor") {
        // The ledger's own scan: the year's lines, ordered by account.
        FiltroRenglones f;
        f.desde = QString(12, u' ');
        f.hasta = QString(12, u'z');
        f.fechaDesde = DateAFecha(QDate(kAnio, 1, 1));
        f.fechaHasta = DateAFecha(QDate(kAnio, 12, 31));
        CursorRenglones c(*s.conexion, LadoDeModo(QStringLiteral("CU")), f, true);
        for (c.Abre(); !c.Eof(); c.Siguiente()) {
        }
    } else {
        OpcionesListado o;
        TipoDeNombre(medida, o.tipo);
        o.desde = DateAFecha(QDate(kAnio, 1, 1));
        o.hasta = DateAFecha(QDate(kAnio, 12, 31));
        o.fechaListado = QStringLiteral("31/12/2024");
        TrabajoImpresion t;
        t.TipoSalida = archivo.endsWith(QLatin1String(".xlsx")) ? QStringLiteral("E") : QStringLiteral("A");
        t.Archivo = archivo;
        RutinasImpresion motor(EntornoDeSesion(nullptr));
        ListadoMovimientos listado(o, s.Parametros, *s.conexion, motor, t);
        if (!listado.Ejecuta()) return 1;
    }
    std::printf("%.3f %.3f %ld %lld\n", reloj.nsecsElapsed() / 1e9, SegundosCpu() - cpu, PicoKb(),
                static_cast<long long>(QFile(archivo).size()));
    s.conexion.reset();
    return 0;
}

struct Figura {
    double segundos = -1;
    double cpu = -1;
    long picoKb = 0;
    long long bytes = 0;
};

Figura Mide(const QString& directorio, const QString& medida, const QString& archivo) {
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--uno"), directorio, medida, archivo});
    p.waitForFinished(-1);
    Figura f;
    const QStringList v = QString::fromLatin1(p.readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts);
    if (p.exitCode() != 0 || v.size() != 4) {
        std::fprintf(stderr, "%s", p.readAllStandardError().constData());
        return f;
    }
    f.segundos = v[0].toDouble();
    f.cpu = v[1].toDouble();
    f.picoKb = v[2].toLong();
    f.bytes = v[3].toLongLong();
    return f;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    InteraccionGuionada port;
    port.aStderr = true;
    Sesion().interaccion = &port;
    const QStringList a = app.arguments();
    try {
        if (a.size() == 5 && a[1] == u"--uno") return Uno(a[2], a[3], a[4]);
        const int asientos = LeePedidoBench(a, 143000).tamanio;
        EmpresaPrueba empresa(QStringLiteral("SQLITE"));
        empresa.EscribeIni();
        ContextoSesion& s = Sesion();
        s.BD = empresa.Config();
        s.DirectorioEmpresa = empresa.Directorio();
        s.UsuarioActual = QStringLiteral("BENCH");
        s.conexion = empresa.NuevaConexion(QStringLiteral("Conexion"));
        if (!CreaFaltantes(*s.conexion) || !GrabaParametrosModelo(*s.conexion, kAnio)) return 1;
        CargaDatosGenerales();
        QElapsedTimer reloj;
        reloj.start();
        Maestros m;
        if (!GeneraMaestros(*s.conexion, m)) return 1;
        OpcionesGenerador o;
        o.asientos = asientos;
        o.anio = kAnio;
        o.semilla = a.size() > 2 ? a[2].toUInt() : 1;
        const auto plan = PlanAsientos(m, o);
        size_t lineas = 0;
        for (const AsientoGenerado& x : plan)
            lineas += x.renglones.size();
        if (!GrabaAsientos(*s.conexion, plan, true)) return 1;
        s.conexion.reset();
        std::printf("SQLITE: %zu cuentas imputables, %zu renglones, generados en %.1f s\n", m.cuentas.size(),
                    lineas, reloj.elapsed() / 1000.0);
        QTemporaryDir dir;
        // Each listing beside the bare read it rests on: the trial balance beside the grouped
        // query, the ledger beside its own SELECT read and let go.
        const auto informa = [](const char* rotulo, const Figura& f, const Figura* referencia) {
            std::printf("%-28s %8.3f s  %8.3f s CPU  %8ld KB pico", rotulo, f.segundos, f.cpu, f.picoKb);
            if (referencia && referencia->cpu > 0)
                std::printf("  %5.1f x CPU de la lectura  %10lld bytes", f.cpu / referencia->cpu, f.bytes);
            std::printf("\n");
        };
        const QString nada = dir.filePath(QStringLiteral("nada"));
        const Figura base = Mide(empresa.Directorio(), QStringLiteral("base"), nada);
        informa("SELECT ... GROUP BY CUENTA", base, nullptr);
        const Figura renglones = Mide(empresa.Directorio(), QStringLiteral("renglones"), nada);
        informa("SELECT de los renglones", renglones, nullptr);
        informa("lectura de los renglones", Mide(empresa.Directorio(), QStringLiteral("cursor"), nada),
                &renglones);
        for (const char* medida : {"sumas-saldos", "mayor"})
            for (const char* sufijo : {"txt", "xlsx"}) {
                const QString rotulo =
                    QStringLiteral("%1 a .%2").arg(QString::fromLatin1(medida), QString::fromLatin1(sufijo));
                const Figura f = Mide(empresa.Directorio(), QString::fromLatin1(medida),
                                      dir.filePath(QStringLiteral("listado.") + QString::fromLatin1(sufijo)));
                informa(qPrintable(rotulo), f, qstrcmp(medida, "mayor") == 0 ? &renglones : &base);
            }
    } catch (const ProgramaTerminado& fin) {
        return fin.estado == 0 ? 1 : fin.estado;
    }
    Sesion().interaccion = nullptr;
    return 0;
}
