/*
 * Two read-only CSV commands over the company's parameter data. tablas reads the general tables,
 * optionally keeps only the one named by --tabla, and writes one row per argument, repeating the
 * table's code, name and argument length on each. datos-generales writes the general records'
 * fields that are not read-only, followed by this workstation's stored values. Both open the
 * company and then check the menu permission of the matching form before reading anything.
 */
#include "cli/ComandoTablas.h"
#include "cli/Csv.h"
#include "cli/EmpresaCli.h"
#include "data/ContextoSesion.h"
#include "data/ParametrosGenerales.h"
#include "data/Recorte.h"
#include "data/Registro.h"
#include "data/TablasGenerales.h"

const char ComandoTablasUso[] =
    "  qmt6-cli tablas (--directorio DIR | --empresa NOMBRE) [--usuario USUARIO] [--tabla CODIGO]\n"
    "      Las filas de TABLASC como las lista el Listado Maestro de Tablas, en CSV: tabla, su\n"
    "      descripción y largo de argumento, argumento y función; --tabla elige una sola tabla.\n";

const char ComandoDatosGeneralesUso[] =
    "  qmt6-cli datos-generales (--directorio DIR | --empresa NOMBRE) [--usuario USUARIO]\n"
    "      Los Datos Generales de la empresa y los valores de esta terminal, en CSV (nombre,valor).\n";

namespace {
// The workstation values the general data form keeps, under "Varios".
const char* const kValoresTerminal[] = {"Directorio", "ExcelVersion", "WordVersion",         "Tiempo",
                                        "Editor",     "Access",       "MultiplesInstancias", "Idioma"};
} // namespace

int ComandoTablas(const ArgumentosCli& a, QTextStream& salida) {
    if (!a.posicionales.isEmpty()) return SalidaUso;
    const QString elegida = a.Opcion("tabla").trimmed().toUpper();
    // The code is trimmed and upper-cased and must be exactly four characters, so " abcd " becomes
    // "ABCD" and "abc" is refused before the company opens. Because the test uses contains,
    // --tabla given with an empty value is refused too.
    if (a.opciones.contains(QStringLiteral("tabla")) && elegida.size() != 4) {
        ErrorCli(QStringLiteral("Tabla erronea: ") + a.Opcion("tabla"));
        return SalidaRechazo;
    }
    if (const int estado = AbreEmpresaCli(a)) return estado;
    if (!PermisoMenuCli(QStringLiteral("FRMTablasGeneral"), {}, QStringLiteral("Tablas Generales")))
        return SalidaRechazo;
    Conexion& cn = Sesion().ConexionPrincipal();
    std::vector<TablaGeneral> tablas = LeeTablasGenerales(cn);
    if (!elegida.isEmpty()) {
        // The same read serves one table or all of them. When nothing matches, the vector ends up
        // empty, and that is the "does not exist" case.
        std::erase_if(tablas, [&](const TablaGeneral& t) { return t.codigo != elegida; });
        if (tablas.empty()) {
            ErrorCli(QStringLiteral("La tabla ") + elegida + QStringLiteral(" no existe."));
            return SalidaRechazo;
        }
    }
    salida << LineaCsv({QStringLiteral("Tabla"), QStringLiteral("Descripcion"),
                        QStringLiteral("Long.Argumento"), QStringLiteral("Argumento"),
                        QStringLiteral("Funcion")});
    // A table with no arguments produces no row at all; the function text is trimmed on the right
    // only.
    for (const TablaGeneral& t : tablas)
        for (const ArgumentoTabla& r : LeeArgumentosTabla(t.codigo, cn))
            salida << LineaCsv({t.codigo, t.nombre, QString::number(t.largoArgumento), r.argumento,
                                RecortaDerecha(r.funcion)});
    return SalidaCorrecta;
}

int ComandoDatosGenerales(const ArgumentosCli& a, QTextStream& salida) {
    if (!a.posicionales.isEmpty()) return SalidaUso;
    if (const int estado = AbreEmpresaCli(a)) return estado;
    if (!PermisoMenuCli(QStringLiteral("FRMDatosGenerales"), {}, QStringLiteral("Datos Generales")))
        return SalidaRechazo;
    const ParametrosGenerales& p = Sesion().Parametros;
    salida << LineaCsv({QStringLiteral("Nombre"), QStringLiteral("Valor")});
    // Fields flagged soloLectura are skipped; the rest keep the record layout's order.
    for (const RegistroFijo<ParametrosGenerales>& r : RegistrosGenerales())
        for (const CampoFijo<ParametrosGenerales>& c : r.campos)
            if (!c.opciones.soloLectura)
                salida << LineaCsv({QString::fromLatin1(c.nombre), MuestraCampo(c, p)});
    // Workstation values are read from the Varios section under the fixed names, in the array's
    // order.
    for (const char* valor : kValoresTerminal)
        salida << LineaCsv(
            {QString::fromLatin1(valor), LeeRegistro(QStringLiteral("Varios"), QString::fromLatin1(valor))});
    return SalidaCorrecta;
}
