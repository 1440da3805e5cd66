/*
 * Creates the translation table, or exports or imports one language's rows as CSV. Creating the
 * table needs an explicit confirmation and the SQL query permission. Export and import need a
 * two-character code and the general data permission. Import parses the whole file, and checks
 * that the table exists, before writing.
 */
#include "cli/ComandoIdioma.h"
#include "cli/EmpresaCli.h"
#include "data/Catalogo.h"
#include "data/ContextoSesion.h"
#include "ui/TablaIdioma.h"
#include <QFile>
#include <QSaveFile>

const char ComandoIdiomaUso[] =
    "  qmt6-cli idioma crea-tabla (--directorio DIR | --empresa NOMBRE) [--usuario USUARIO] --si\n"
    "      Crea la tabla IDIOMA de las traducciones de los formularios (Agregar Tabla para Idioma).\n"
    "  qmt6-cli idioma (exporta | importa) (--directorio DIR | --empresa NOMBRE) [--usuario USUARIO]\n"
    "      --codigo XX ARCHIVO\n"
    "      Las filas del idioma XX a un CSV (FORMULARIO,CLASE,OBJETO,INDICE,ELEMENTO,PROPIEDAD,TEXTO),\n"
    "      o desde uno: una fila igual a una grabada le cambia el texto, las demás se agregan.\n";

namespace {

const QString kTitulo = QStringLiteral("Idioma");

// Takes only the command word, refuses --codigo, and needs --si with the value S, because the
// table changes the database structure.
int CreaTabla(const ArgumentosCli& a) {
    if (a.posicionales.size() != 1 || a.opciones.contains(QStringLiteral("codigo"))) return SalidaUso;
    if (a.Opcion("si") != u"S") {
        ErrorCli(QStringLiteral("Agregar Tabla para Idioma cambia la estructura de la base de datos: "
                                "confírmelo con --si."));
        return SalidaRechazo;
    }
    if (const int estado = AbreEmpresaCli(a)) return estado;
    // Creating a table is allowed to users who may run SQL queries.
    if (!PermisoMenuCli(QStringLiteral("FRMConsultaSQL"), {}, QStringLiteral("Consultas SQL")))
        return SalidaRechazo;
    if (!CreaTablaIdioma(Sesion().ConexionPrincipal())) return SalidaRechazo;
    ErrorCli(QStringLiteral("Proceso Terminado."));
    return SalidaCorrecta;
}

int Exporta(const QString& codigo, const QString& ruta) {
    std::vector<FilaIdioma> filas;
    if (!LeeFilasIdioma(codigo, OrdenIdioma::Formulario, Sesion().ConexionPrincipal(), filas)) {
        ErrorCli(QStringLiteral("No se pudo leer la tabla IDIOMA; vea el registro de errores ") +
                 Sesion().ArchivoErrorLog());
        return SalidaRechazo;
    }
    // QSaveFile replaces the target only on commit, so a failed write leaves any earlier file as
    // it was.
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write(CsvIdioma(filas).toUtf8()) < 0 ||
        !archivo.commit()) {
        ErrorCli(ruta + QStringLiteral(": ") + archivo.errorString());
        return SalidaRechazo;
    }
    return SalidaCorrecta;
}

int Importa(const QString& codigo, const QString& ruta) {
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly)) {
        ErrorCli(ruta + QStringLiteral(": ") + archivo.errorString());
        return SalidaRechazo;
    }
    QString error;
    const std::optional<std::vector<FilaIdioma>> leidas =
        FilasDeCsv(QString::fromUtf8(archivo.readAll()), codigo, error);
    if (!leidas) {
        ErrorCli(ruta + QStringLiteral(": ") + error);
        return SalidaRechazo;
    }
    const std::vector<FilaIdioma>& filas = *leidas;
    Conexion& cn = Sesion().ConexionPrincipal();
    // Checked before importing so that a missing table gets a message telling how to create it.
    if (!ExisteTabla(cn, QStringLiteral("IDIOMA"))) {
        ErrorCli(QStringLiteral(
            "La base de datos no tiene la tabla IDIOMA: créela con qmt6-cli idioma crea-tabla."));
        return SalidaRechazo;
    }
    if (!ImportaFilasIdioma(filas, cn)) return SalidaRechazo;
    // The count is reported through ErrorCli, not to salida.
    ErrorCli(QStringLiteral("%1 filas importadas.").arg(filas.size()));
    return SalidaCorrecta;
}

} // namespace

int ComandoIdioma(const ArgumentosCli& a, QTextStream&) {
    const QString accion = a.posicionales.value(0);
    // crea-tabla is dispatched first, because it has its own positional and option rules.
    if (accion == u"crea-tabla") return CreaTabla(a);
    // Export and import need the action and the file path as positionals, and reject --si, which
    // only crea-tabla takes.
    if ((accion != u"exporta" && accion != u"importa") || a.posicionales.size() != 2 ||
        a.opciones.contains(QStringLiteral("si")))
        return SalidaUso;
    const QString codigo = a.Opcion("codigo").trimmed();
    // The code must be exactly two characters after trimming.
    if (codigo.size() != 2) {
        ErrorCli(QStringLiteral("El código de idioma debe tener 2 caracteres: --codigo XX"));
        return SalidaUso;
    }
    if (const int estado = AbreEmpresaCli(a)) return estado;
    if (!PermisoMenuCli(QStringLiteral("FRMDatosGenerales"), {}, QStringLiteral("Datos Generales")))
        return SalidaRechazo;
    return accion == u"exporta" ? Exporta(codigo, a.posicionales[1]) : Importa(codigo, a.posicionales[1]);
}
