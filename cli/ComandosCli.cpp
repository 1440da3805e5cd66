/*
 * Dispatches the command line. The first argument names an entry of kComandos, AnalizaArgumentos
 * parses the rest against that entry's option and flag lists, and the entry's function runs with
 * the output stream. EjecutaComandoCli installs a scripted interaction port on the session for the
 * run, closes any company that was opened, and maps a ProgramaTerminado exception to an exit
 * status. It also turns a failed write of the output into a failure, then clears the port and
 * resets the session. A usage error prints that command's usage, and an unknown command prints the
 * usage of every command.
 */
#include "cli/ComandosCli.h"
#include "cli/ArgumentosCli.h"
#include "cli/ComandoAjuste.h"
#include "cli/ComandoBienes.h"
#include "cli/ComandoCCostos.h"
#include "cli/ComandoClaveMaestra.h"
#include "cli/ComandoCotizaciones.h"
#include "cli/ComandoCuentas.h"
#include "cli/ComandoIdioma.h"
#include "cli/ComandoIntercambio.h"
#include "cli/ComandoListado.h"
#include "cli/ComandoMigra.h"
#include "cli/ComandoParametros.h"
#include "cli/ComandoProcesos.h"
#include "cli/ComandoSubdiarios.h"
#include "cli/ComandoTablas.h"
#include "cli/ComandoUsuarios.h"
#include "cli/ComandoVerifica.h"
#include "cli/ComandosBase.h"
#include "cli/EmpresaCli.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include <cstdio>

namespace {
// Every command of the program; each lives in its own file.
const ComandoCli kComandos[] = {
    {"dialecto", ComandoDialectoUso, "motor", ComandoDialecto},
    {"sql", ComandoSqlUso, OPCIONES_EMPRESA_CLI, ComandoSql},
    {"tablas-bd", ComandoTablasBDUso, OPCIONES_EMPRESA_CLI " tabla", ComandoTablasBD},
    {"empresas", ComandoEmpresasUso, "", ComandoEmpresas},
    {"clave-maestra", ComandoClaveMaestraUso, "", ComandoClaveMaestra},
    {"parametros", ComandoParametrosUso, OPCIONES_EMPRESA_CLI, ComandoParametros},
    {"datos-generales", ComandoDatosGeneralesUso, OPCIONES_EMPRESA_CLI, ComandoDatosGenerales},
    {"tablas", ComandoTablasUso, OPCIONES_EMPRESA_CLI " tabla", ComandoTablas},
    {"idioma", ComandoIdiomaUso, OPCIONES_EMPRESA_CLI " codigo", ComandoIdioma, "si"},
    {"cuentas", ComandoCuentasUso, OPCIONES_EMPRESA_CLI " desde hasta", ComandoCuentas, "presupuesto"},
    {"ccostos", ComandoCCostosUso, OPCIONES_EMPRESA_CLI " desde hasta", ComandoCCostos},
    {"anegocio", ComandoANegocioUso, OPCIONES_EMPRESA_CLI " desde hasta", ComandoANegocio},
    {"subdiarios", ComandoSubdiariosUso, OPCIONES_EMPRESA_CLI, ComandoSubdiarios},
    {"bienes", ComandoBienesUso,
     OPCIONES_EMPRESA_CLI
     " libro hasta anterior desde-bien hasta-bien tipo desde asiento version texto archivo copia salida"
     " moneda estado actual formato indice nivel orden",
     ComandoBienes, "importa renumera si cambio-hoja faltantes anio-anterior"},
    {"cotizacion", ComandoCotizacionUso, OPCIONES_EMPRESA_CLI " fecha", ComandoCotizacion},
    {"indices", ComandoIndicesUso, OPCIONES_EMPRESA_CLI " desde hasta", ComandoIndices},
    {"importa", ComandoImportaUso, OPCIONES_EMPRESA_CLI " formato desde hasta tope", ComandoImporta,
     "renumera si presupuesto"},
    {"exporta", ComandoExportaUso, OPCIONES_EMPRESA_CLI " formato desde hasta asiento-desde asiento-hasta",
     ComandoExporta, "presupuesto"},
    {"verifica", ComandoVerificaUso, OPCIONES_EMPRESA_CLI, ComandoVerifica, "repara"},
    {"listado", ComandoListadoUso,
     OPCIONES_EMPRESA_CLI
     " desde hasta cuenta-desde cuenta-hasta moneda valuacion nivel grupo salida codigo-desde "
     "codigo-hasta codigos comprobante-desde comprobante-hasta cotizacion nombre-desde nombre-hasta "
     "equivalencia-desde equivalencia-hasta orden sql-adic tipo fin-ejercicio tipo-cuenta decimales "
     "codigo modo archivo",
     ComandoListado, "presupuesto detalle convierte plan imputables miles sin-separadores"},
    {"depura", ComandoDepuraUso, OPCIONES_EMPRESA_CLI " hasta", ComandoDepura, "presupuesto si"},
    {"revierte", ComandoRevierteUso,
     OPCIONES_EMPRESA_CLI " desde hasta asiento-desde asiento-hasta fecha asiento", ComandoRevierte,
     "presupuesto si"},
    {"repite", ComandoRepiteUso,
     OPCIONES_EMPRESA_CLI " desde hasta asiento-desde asiento-hasta fecha asiento", ComandoRepite,
     "presupuesto si"},
    {"migra", ComandoMigraUso, OPCIONES_EMPRESA_CLI " destino", ComandoMigra, "reemplaza compara"},
    {"cierre", ComandoCierreUso,
     OPCIONES_EMPRESA_CLI
     " hasta apertura asiento comprobante-cierre comprobante-apertura modo asiento-apertura",
     ComandoCierre, "presupuesto si"},
    {"traslacion", ComandoTraslacionUso,
     OPCIONES_EMPRESA_CLI " hasta asiento comprobante cotizacion1 cotizacion2 nivel salida",
     ComandoTraslacion, "lista presupuesto si"},
    {"ajuste-inflacion", ComandoAjusteUso, OPCIONES_EMPRESA_CLI " desde hasta indice salida", ComandoAjuste,
     "monetarias"},
    {"ingreso-directo", ComandoIngresoDirectoUso, OPCIONES_EMPRESA_CLI " desde hasta indice",
     ComandoIngresoDirecto},
    {"cierre-ajuste", ComandoCierreAjusteUso, OPCIONES_EMPRESA_CLI " desde hasta", ComandoCierreAjuste,
     "no-final si"},
    {"indices-ajuste", ComandoIndicesAjusteUso, OPCIONES_EMPRESA_CLI " desde hasta indice salida",
     ComandoIndicesAjuste},
    {"usuarios", ComandoUsuariosUso, "empresa directorio espera", ComandoUsuarios},
    {"usuario", ComandoUsuarioUso, "empresa directorio espera nivel", ComandoUsuario},
};

// Joins the usage text of every command in table order into one stderr message.
void Uso() {
    QString t = QStringLiteral("Uso:\n");
    for (const ComandoCli& c : kComandos)
        t += QString::fromUtf8(c.uso);
    ErrorCli(t);
}
} // namespace

// An argument that does not start with '-', or a lone "-", is positional. A "--name" argument is
// matched in lower case, first against the flags (stored as "S") and then against the options,
// which take the next argument as their value. The loop stops at the first error. Example:
// {"--Motor", "SQLITE", "x"} with options {"motor"} gives motor=SQLITE and the positional list
// {"x"}.
ArgumentosCli AnalizaArgumentos(const QStringList& a, const QStringList& admitidas,
                                const QStringList& marcas) {
    ArgumentosCli r;
    for (int i = 0; i < a.size() && r.Valido(); ++i) {
        if (!a[i].startsWith(u'-') || a[i] == u"-") {
            r.posicionales << a[i];
            continue;
        }
        // A single-dash argument such as "-x" gets an empty name. The lists EjecutaComandoCli
        // passes are split with SkipEmptyParts and hold no empty name, so such an argument is
        // reported as an unknown option.
        const QString nombre = a[i].startsWith(QLatin1String("--")) ? a[i].mid(2).toLower() : QString();
        if (marcas.contains(nombre))
            r.opciones.insert(nombre, QStringLiteral("S"));
        else if (!admitidas.contains(nombre))
            r.error = QStringLiteral("Opción desconocida: ") + a[i].section(u'=', 0, 0);
        else if (i + 1 >= a.size())
            r.error = QStringLiteral("Falta el valor de ") + a[i];
        else
            r.opciones.insert(nombre, a[++i]);
    }
    return r;
}

void ErrorCli(const QString& texto) {
    // Writes to stderr, with each message on its own line in the local 8-bit encoding.
    std::fprintf(stderr, "%s\n", qPrintable(texto));
}

int EjecutaComandoCli(const QStringList& argumentos) {
    QTextStream salida(stdout);
    return EjecutaComandoCli(argumentos, salida);
}

int EjecutaComandoCli(const QStringList& argumentos, QTextStream& salida) {
    // The port is a local variable. The session's pointer to it is cleared at the end on every
    // path, because the exception is caught before that step.
    InteraccionGuionada port;
    port.aStderr = true;
    port.lineaDeComandos = true;
    Sesion().interaccion = &port;
    const QString nombre = argumentos.value(0);
    const ComandoCli* comando = nullptr;
    // The match is exact and case-sensitive. With no arguments or an unknown name, comando stays
    // null and the general usage is printed.
    for (const ComandoCli& c : kComandos)
        if (nombre == QLatin1String(c.nombre)) comando = &c;
    // The status starts as SalidaUso, so an unknown command or a parse error returns the usage
    // status.
    int estado = SalidaUso;
    try {
        if (!comando) {
            Uso();
        } else {
            const ArgumentosCli a = AnalizaArgumentos(
                argumentos.mid(1), QString::fromLatin1(comando->opciones).split(u' ', Qt::SkipEmptyParts),
                QString::fromLatin1(comando->marcas).split(u' ', Qt::SkipEmptyParts));
            if (!a.Valido())
                ErrorCli(a.error);
            else
                estado = comando->ejecuta(a, salida);
            // This also runs after a parse error, because the status is still SalidaUso; the error
            // message is then followed by the command's usage.
            if (estado == SalidaUso) ErrorCli(QStringLiteral("Uso:\n") + QString::fromUtf8(comando->uso));
        }
        CierraEmpresaCli();
    } catch (const ProgramaTerminado& fin) {
        // A termination that carries status 0 still counts as a refusal, so a stopped run never
        // exits as a success.
        estado = fin.estado == 0 ? SalidaRechazo : fin.estado;
    }
    // A result that did not reach its destination (a full disk, a closed pipe) is a failure.
    salida.flush();
    // The stream status is read after the flush, so a failure in the final write is caught as
    // well.
    if (salida.status() != QTextStream::Ok) {
        ErrorCli(QStringLiteral("No se pudo escribir el resultado."));
        // Only a success is overwritten here; an earlier error status is kept.
        if (estado == SalidaCorrecta) estado = SalidaRechazo;
    }
    Sesion().interaccion = nullptr;
    // The session is reset, so a later call in the same process starts from a fresh session.
    ReiniciaSesion();
    return estado;
}
