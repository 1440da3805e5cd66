// Fills a company with a chart, cost centres, subledgers and a year of balanced entries.
//   generador_datos --directorio DIR [--asientos N] [--semilla S] [--anio AAAA] [--masivo S]
// The database password, when the INI lacks it, comes from QMT6_CLAVE_BD.
#include "bench/asientos/GeneradorDatos.h"
#include "data/Conexion.h"
#include "data/ConfiguracionBase.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/Interaccion.h"
#include "data/ModeloParametros.h"
#include "data/ParametrosGenerales.h"
#include "data/Recordset.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <cstdio>

// Creates the company's missing tables and, where needed, the model company's general data. Then
// it generates the masters and a plan of entries, saves them and prints counts and elapsed time.
// The exit code is 2 for bad usage, 1 for failure and 0 for success.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QHash<QString, QString> o;
    const QStringList a = app.arguments().mid(1);
    // Arguments come in --name value pairs, and mid(2) drops the two dashes; for example,
    // --asientos 50 gives asientos=50.
    for (int i = 0; i + 1 < a.size(); i += 2)
        o.insert(a[i].mid(2), a[i + 1]);
    // An odd count means a name without a value, and directorio is required; either case prints
    // usage and returns 2.
    if (a.size() % 2 != 0 || !o.contains(QStringLiteral("directorio"))) {
        std::fprintf(stderr,
                     "Uso: generador_datos --directorio DIR [--asientos N] [--semilla S] [--anio AAAA] "
                     "[--masivo S]\n");
        return 2;
    }
    InteraccionGuionada port;
    port.aStderr = true;
    ContextoSesion& s = Sesion();
    // Messages go to stderr through a local interaction set as the session's, which is why it is
    // cleared before returning.
    s.interaccion = &port;
    s.DirectorioEmpresa = o.value(QStringLiteral("directorio"));
    // A trailing slash lets file names be appended directly to the directory.
    if (!s.DirectorioEmpresa.endsWith(u'/')) s.DirectorioEmpresa += u'/';
    s.UsuarioActual = QStringLiteral("GENERA");
    try {
        ConfiguracionBD cfg = LeeArchivoConfiguracion(s.DirectorioEmpresa, s.ArchivoBaseIni);
        // The environment variable is used only when the INI leaves the password empty.
        if (cfg.ClaveBase.isEmpty()) cfg.ClaveBase = qEnvironmentVariable("QMT6_CLAVE_BD");
        s.BD = cfg;
        s.conexion = std::make_unique<Conexion>(QStringLiteral("Conexion"));
        if (AbreBaseDatos(*s.conexion, cfg, QStringLiteral("generador_datos")) != 0) return 1;
        if (!CreaFaltantes(*s.conexion)) return 1;
        // A company without general data gets the model company's (two decimals, numbered per month).
        Recordset rs;
        QString sql = QStringLiteral("SELECT COUNT(*) AS N FROM TABLASC WHERE CLAVE = 'CG00101'");
        AbreRecordset(rs, sql, *s.conexion);
        // A missing CG00101 means the company has no general data, so the model company's data is
        // written for the chosen year (2024 by default).
        if (rs.Entero(QStringLiteral("N")) == 0 &&
            !GrabaParametrosModelo(*s.conexion,
                                   o.value(QStringLiteral("anio"), QStringLiteral("2024")).toInt()))
            return 1;
        rs.Cierra();
        // Loaded after the possible write so that the session sees the settings just stored.
        CargaDatosGenerales();
        OpcionesGenerador opciones;
        opciones.semilla = o.value(QStringLiteral("semilla"), QStringLiteral("1")).toUInt();
        opciones.asientos = o.value(QStringLiteral("asientos"), QStringLiteral("1000")).toInt();
        opciones.anio = o.value(QStringLiteral("anio"), QStringLiteral("2024")).toInt();
        QElapsedTimer reloj;
        reloj.start();
        Maestros m;
        if (!GeneraMaestros(*s.conexion, m)) return 1;
        const auto plan = PlanAsientos(m, opciones);
        size_t lineas = 0;
        for (const AsientoGenerado& x : plan)
            lineas += x.renglones.size();
        // Only --masivo S turns the bulk mode on; any other value, or none, leaves it off.
        if (!GrabaAsientos(*s.conexion, plan, o.value(QStringLiteral("masivo")) == u"S")) return 1;
        std::printf(
            "%zu cuentas imputables, %zu centros, %zu subdiarios, %zu asientos, %zu renglones en %.1f s\n",
            m.cuentas.size(), m.centros.size(), m.subdiarios.size(), plan.size(), lineas,
            reloj.elapsed() / 1000.0);
    } catch (const ProgramaTerminado& fin) {
        // A forced end never exits with 0: status 0 becomes 1, and other statuses pass through
        // unchanged.
        return fin.estado == 0 ? 1 : fin.estado;
    }
    s.conexion.reset();
    s.interaccion = nullptr;
    return 0;
}
