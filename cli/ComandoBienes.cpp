/*
 * Dispatches the bienes command by its first positional argument and implements the subcommands
 * that only read: the fixed-asset register, the repairs and the insurance policies, each as CSV.
 * ComandoBienes finds the table entry whose name equals that argument (the empty name when there
 * is none), refuses any option outside the company's options plus that entry's own, and calls the
 * entry's function. Each reading command opens the company first, writes a header line and then
 * one CSV line per row.
 */
#include "cli/ComandoBienes.h"
#include "assets/RegistroBien.h"
#include "assets/Reparaciones.h"
#include "assets/Seguros.h"
#include "cli/ComandoBienesAsientos.h"
#include "cli/ComandoBienesCalcula.h"
#include "cli/ComandoBienesCierre.h"
#include "cli/ComandoBienesDepura.h"
#include "cli/ComandoBienesListado.h"
#include "cli/ComandoBienesUnidades.h"
#include "cli/Csv.h"
#include "cli/EmpresaCli.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Recordset.h"

const char ComandoBienesUso[] =
    "  qmt6-cli bienes (--directorio DIR | --empresa NOMBRE) [--usuario USUARIO]\n"
    "      Los bienes de activo fijo en CSV por número: descripción y, para el libro contable y el\n"
    "      impositivo, fechas de incorporación y de baja, costo de origen, valor actualizado y\n"
    "      amortizaciones acumuladas (moneda local).\n"
    "  qmt6-cli bienes calcula (--directorio DIR | --empresa NOMBRE) --libro C|I --hasta DD/MM/AAAA\n"
    "      [--anterior DD/MM/AAAA] [--desde-bien N] [--hasta-bien N]\n"
    "      Cálculo de amortizaciones y actualización por índices del libro desde --anterior (por\n"
    "      omisión el último cierre del libro; nunca antes de él) hasta --hasta; los mensajes van a\n"
    "      stderr.\n"
    "  qmt6-cli bienes cierre (--directorio DIR | --empresa NOMBRE) --libro C|I [--copia BNOMBRE]\n"
    "      Cierra el período de activo fijo de todos los bienes del libro contable (C) o impositivo\n"
    "      (I); con --copia, o con copias en el cierre, copia antes la tabla de bienes en BNOMBRE\n"
    "      (por omisión B + DDMMAAAAHHMM).\n"
    "  qmt6-cli bienes reparaciones (--directorio DIR | --empresa NOMBRE)\n"
    "      Las reparaciones en CSV por bien y fecha, con la descripción del bien.\n"
    "  qmt6-cli bienes seguros (--directorio DIR | --empresa NOMBRE)\n"
    "      Las pólizas en CSV, una fila por póliza y bien asegurado (una sola sin "
    "bienes).\n" USO_BIENES_ASIENTOS USO_BIENES_DEPURA USO_BIENES_UNIDADES USO_BIENES_LISTADO;

namespace {
// The register itself, when no subcommand is named.
int ComandoRegistroBienes(const ArgumentosCli& a, QTextStream& salida) {
    if (const int estado = AbreEmpresaCli(a)) return estado;
    // The number of decimals the company uses for amounts in local currency.
    const int d = Sesion().Parametros.DecimalesImporte;
    salida << LineaCsv(
        {QStringLiteral("NUMERO"), QStringLiteral("DESCRIPCION"), QStringLiteral("FECHAINCORPC"),
         QStringLiteral("FECHABAJAC"), QStringLiteral("COSTOORIGMLC"), QStringLiteral("VALORACTACTC"),
         QStringLiteral("AMORTACUMMLC"), QStringLiteral("FECHAINCORPI"), QStringLiteral("FECHABAJAI"),
         QStringLiteral("COSTOORIGMLI"), QStringLiteral("VALORACTACTI"), QStringLiteral("AMORTACUMMLI")});
    Conexion& cn = Sesion().ConexionPrincipal();
    Recordset rs;
    QString sql = QStringLiteral("SELECT * FROM BIENES ORDER BY NUMERO");
    AbreRecordset(rs, sql, cn);
    // ProcesaBien fills b from the current row; the loop stops when it returns false.
    RegistroBien b = NuevoRegistroBien(QStringLiteral("N"));
    for (; ProcesaBien(rs, b, cn); rs.Siguiente())
        salida << LineaCsv({b.NUMERO.trimmed(), b.DESCRIPCION.trimmed(), FechaDiaMesAnio(b.FECHAINCORPC),
                            FechaDiaMesAnio(b.FECHABAJAC), b.COSTOORIGMLC.Texto(d), b.VALORACTACTC.Texto(d),
                            b.AMORTACUMMLC.Texto(d), FechaDiaMesAnio(b.FECHAINCORPI),
                            FechaDiaMesAnio(b.FECHABAJAI), b.COSTOORIGMLI.Texto(d), b.VALORACTACTI.Texto(d),
                            b.AMORTACUMMLI.Texto(d)});
    // The status is always SalidaCorrecta here, whereas GrillaCsv reports a failed read.
    return SalidaCorrecta;
}

// The rows of an editor's grid as CSV: `columnas` are (field, kind), kind "T" text, "F" date, "I"
// amount in local currency, "E" amount in foreign currency.
int GrillaCsv(const ArgumentosCli& a, QTextStream& salida, const PartesSentencia& partes,
              const std::vector<std::pair<const char*, char>>& columnas) {
    if (const int estado = AbreEmpresaCli(a)) return estado;
    const int d = Sesion().Parametros.DecimalesImporte;
    QStringList titulos;
    // The header follows the order of `columnas`, and so does every row, keeping titles and values
    // aligned.
    for (const auto& [campo, tipo] : columnas)
        titulos << QString::fromLatin1(campo);
    salida << LineaCsv(titulos);
    Recordset rs;
    QString sql = ComponeSentencia(partes);
    for (AbreRecordset(rs, sql, Sesion().ConexionPrincipal()); !rs.Eof(); rs.Siguiente()) {
        QStringList campos;
        for (const auto& [campo, tipo] : columnas) {
            const QString c = QString::fromLatin1(campo);
            campos << (tipo == 'F'   ? FechaDiaMesAnio(rs.FechaDe(c))
                       : tipo == 'I' ? rs.ImporteDe(c).Texto(d)
                       : tipo == 'E' ? rs.ImporteDe(c).Texto(2)
                                     : rs.Texto(c).trimmed());
        }
        salida << LineaCsv(campos);
    }
    // A failed read returns SalidaRechazo, but any lines already written stay in `salida`.
    return rs.Fallo() ? SalidaRechazo : SalidaCorrecta;
}

int ComandoReparaciones(const ArgumentosCli& a, QTextStream& salida) {
    return GrillaCsv(a, salida, PartesGrillaReparaciones(),
                     {{"BIEN", 'T'},
                      {"DESCRIPCION", 'T'},
                      {"FECHA", 'F'},
                      {"OBSERVACIONES", 'T'},
                      {"PROVEEDOR", 'T'},
                      {"IMPORTEML", 'I'},
                      {"IMPORTEME", 'E'}});
}

int ComandoSeguros(const ArgumentosCli& a, QTextStream& salida) {
    return GrillaCsv(a, salida, PartesGrillaSeguros(),
                     {{"POLIZA", 'T'},
                      {"COMPANIA", 'T'},
                      {"NUMERO", 'T'},
                      {"DESCRIPCION", 'T'},
                      {"RIESGO", 'T'},
                      {"MONTOASEGML", 'I'},
                      {"MONTOASEGME", 'E'},
                      {"FECHACONTRATACION", 'F'},
                      {"FECHAINICIO", 'F'},
                      {"FECHAFINAL", 'F'},
                      {"PRIMAML", 'I'},
                      {"PRIMAME", 'E'}});
}

// Each subcommand with the options it takes besides the company's; the command's table lists
// them all, so a subcommand refuses the others' options itself.
struct SubcomandoBienes {
    const char* nombre;
    const char* opciones;
    int (*ejecuta)(const ArgumentosCli&, QTextStream&);
};
// The first entry has the empty name and matches when no subcommand is given, because value(0) on
// an empty list gives an empty string.
constexpr SubcomandoBienes kSubcomandos[] = {
    {"", "", ComandoRegistroBienes},
    {"calcula", "libro hasta anterior desde-bien hasta-bien", ComandoBienesCalcula},
    {"asientos",
     "libro hasta archivo tipo desde asiento version texto desde-bien hasta-bien importa renumera si",
     ComandoBienesAsientos},
    {"cierre", "libro copia", ComandoBienesCierre},
    {"depura", "hasta desde-bien hasta-bien si", ComandoBienesDepura},
    {"unidades", "libro archivo desde-bien hasta-bien", ComandoBienesUnidades},
    {"reparaciones", "", ComandoReparaciones},
    {"seguros", "", ComandoSeguros},
    // Each kind refuses the options of the others itself.
    {"listado",
     "salida libro moneda estado anterior actual desde-bien hasta-bien formato indice nivel cambio-hoja "
     "faltantes anio-anterior orden",
     ComandoBienesListado},
};
} // namespace

int ComandoBienes(const ArgumentosCli& a, QTextStream& salida) {
    const QString nombre = a.posicionales.value(0);
    for (const SubcomandoBienes& s : kSubcomandos) {
        if (nombre != QLatin1String(s.nombre)) continue;
        // The blank between the two lists keeps the last company option from joining the first
        // option of the subcommand. For "cierre" the accepted names are the company's plus "libro"
        // and "copia", so --hasta is refused.
        const QStringList propias = (QStringLiteral(OPCIONES_EMPRESA_CLI " ") + QLatin1String(s.opciones))
                                        .split(u' ', Qt::SkipEmptyParts);
        for (auto it = a.opciones.cbegin(); it != a.opciones.cend(); ++it)
            if (!propias.contains(it.key())) {
                ErrorCli(QStringLiteral("Opción desconocida para bienes ") + nombre + QStringLiteral(": --") +
                         it.key());
                return SalidaUso;
            }
        return s.ejecuta(a, salida);
    }
    // A subcommand name missing from the table is a usage error, with no message here.
    return SalidaUso;
}
