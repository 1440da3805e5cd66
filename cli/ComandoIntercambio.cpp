/*
 * Runs the import and export commands for accounting entries. Each command parses and checks its
 * options before it opens the company, so a usage error never touches the data. It then checks the
 * user's lock for the option and builds a request from a DatosCierres through the closings module.
 * An import of a plain-text journal first converts the journal into an interchange file in a
 * temporary folder, then sends that file through the same import. The import's questions are
 * answered by a yes-responder under --si, or by the session's own interaction otherwise. Both
 * commands write a CSV header row and a counter row to the output, then report the outcome on the
 * error stream.
 */
#include "cli/ComandoIntercambio.h"
#include "cli/Csv.h"
#include "cli/EmpresaCli.h"
#include "cli/PuertoCli.h"
#include "cli/ValoresCli.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "processes/DiarioLedger.h"
#include "processes/ExportaAsientos.h"
#include "processes/ImportaAsientos.h"
#include "processes/ReglasCierres.h"
#include "security/Bloqueos.h"
#include <QDate>
#include <QFileInfo>
#include <QTemporaryDir>

const char ComandoImportaUso[] =
    "  qmt6-cli importa (--directorio DIR | --empresa NOMBRE) [--usuario USUARIO] ARCHIVO\n"
    "          [--formato 6|5|H|3|ledger] [--desde DD/MM/AAAA] [--hasta DD/MM/AAAA] [--renumera] [--si]\n"
    "          [--tope N] [--presupuesto]\n"
    "      Importa los asientos de un archivo de intercambio (sin directorio: el de la empresa; sin\n"
    "      extensión: .DAT) en una transacción. Las preguntas (crear cuentas, centros de costo y\n"
    "      comprobantes inexistentes, seguir si un asiento ya existe) se contestan Sí con --si y No\n"
    "      sin ella. Un archivo con más asientos que el tope (20000, o --tope N) no importa nada.\n"
    "      Los registros no importados quedan en QMTRECH.DAT (su cantidad se informa). Los asientos\n"
    "      desbalanceados se listan al final. Escribe los contadores en CSV.\n"
    "      --formato ledger lee un diario de texto plano (el que escribe exporta --formato ledger)\n"
    "      y lo importa con los mismos controles; un importe que no es un número simple, o un\n"
    "      asiento que no balancea, rechaza el archivo entero.\n";

const char ComandoExportaUso[] =
    "  qmt6-cli exporta (--directorio DIR | --empresa NOMBRE) [--usuario USUARIO] ARCHIVO\n"
    "          --desde DD/MM/AAAA --hasta DD/MM/AAAA [--asiento-desde N --asiento-hasta N] [--presupuesto]\n"
    "          [--formato ledger]\n"
    "      Escribe los asientos del período y del rango de números en un archivo de intercambio\n"
    "      versión 6; con --formato ledger, como diario de texto plano (UTF-8) de partida doble: un\n"
    "      asiento por transacción, cuenta y nombre, importe exacto (debe positivo, haber negativo)\n"
    "      y el centro de costo como etiqueta cc. Escribe los contadores en CSV.\n";

namespace {

// The option's permission: group "CI" (budget "CJ"), the option's position.
bool Habilitada(int opcion, bool presupuesto, Conexion& cn) {
    // The lock string holds one character per option, and an "S" at the option's position denies
    // it. Option 3 reads the character at index 2. If the string is shorter than that, the piece
    // is empty, so the option stays enabled.
    const QString bloqueos = LeeBloqueos({}, presupuesto ? QStringLiteral("CJ") : QStringLiteral("CI"), cn);
    if (bloqueos.mid(opcion - 1, 1) != u"S") return true;
    ErrorCli(QStringLiteral("Opción No habilitada para el usuario."));
    return false;
}

// An absent --desde falls back to 1 Jan 1900 and an absent --hasta to 31 Dec 2099. A malformed
// date fails, and the caller treats it as a usage error.
bool Fechas(const ArgumentosCli& a, Fecha& desde, Fecha& hasta) {
    if (!LeeFechaCli(a.Opcion("desde"), desde, DateAFecha(QDate(1900, 1, 1))) ||
        !LeeFechaCli(a.Opcion("hasta"), hasta, DateAFecha(QDate(2099, 12, 31))))
        return false;
    return true;
}

} // namespace

int ComandoImporta(const ArgumentosCli& a, QTextStream& salida) {
    if (a.posicionales.size() != 1) return SalidaUso;
    const QString formato = a.Opcion("formato").trimmed().toUpper();
    const bool ledger = formato == u"LEDGER";
    if (!formato.isEmpty() && !ledger && !QStringList{"6", "5", "H", "3", "2"}.contains(formato))
        return SalidaUso;
    DatosCierres d;
    d.opcion = 3;
    if (!Fechas(a, d.desde, d.hasta)) return SalidaUso;
    if (d.desde > d.hasta) {
        ErrorCli(QStringLiteral("Fecha Desde Mayor a Hasta"));
        return SalidaRechazo;
    }
    const bool presupuesto = a.opciones.contains(QStringLiteral("presupuesto"));
    // Every format except the journal passes its own letter as the interchange version. A journal
    // is imported as the version 6 file it is converted into, so an empty format and "ledger" both
    // give '6'.
    d.formato = formato.isEmpty() || ledger ? '6' : formato[0].toLatin1();
    d.renumera = a.opciones.contains(QStringLiteral("renumera"));
    int tope = 0;
    if (!a.Opcion("tope").isEmpty()) {
        bool ok = false;
        tope = a.Opcion("tope").trimmed().toInt(&ok);
        // --tope must be a whole number of at least 1, so "0", "-5" and "abc" are usage errors.
        // Without the option, tope stays 0 and the request keeps the cap PedidoDeImportacion gave
        // it.
        if (!ok || tope < 1) return SalidaUso;
    }
    // The company is opened only after every argument has passed its checks. A nonzero status from
    // the opening is returned as it stands.
    if (const int estado = AbreEmpresaCli(a)) return estado;
    ContextoSesion& s = Sesion();
    Conexion& cn = s.ConexionPrincipal();
    if (!Habilitada(3, presupuesto, cn)) return SalidaRechazo;
    d.archivo = RutaIntercambio(a.posicionales[0], s.DirectorioEmpresa);
    PedidoImportacion p =
        PedidoDeImportacion(cn, LadoDeCierres(presupuesto ? QStringLiteral("CJ") : QStringLiteral("CI")), d);
    // --si creates masters; it never drops the entries past the cap.
    p.preguntaTope = false;
    if (tope > 0) p.topeAsientos = tope;
    if (!QFileInfo::exists(p.archivo)) {
        ErrorCli(QStringLiteral("No existe el archivo ") + p.archivo);
        return SalidaRechazo;
    }
    // A journal is imported as the interchange file it makes, through the same import.
    QTemporaryDir temporal;
    // The temporary folder is declared outside this block because it is removed when it goes out
    // of scope. The converted DIARIO.DAT must still exist when ImportaAsientos reads it further
    // down.
    if (ledger) {
        const QString intercambio = temporal.filePath(QStringLiteral("DIARIO.DAT"));
        QString motivo;
        if (!temporal.isValid() || !DiarioAIntercambio(p.archivo, intercambio, &motivo)) {
            // If the folder could not be made, or the conversion failed without giving a reason,
            // the generic message is shown instead.
            ErrorCli(motivo.isEmpty() ? QStringLiteral("No se pudo crear el archivo temporal") : motivo);
            ErrorCli(QStringLiteral("Proceso Interrumpido"));
            return SalidaRechazo;
        }
        p.archivo = intercambio;
    }
    // Under --si, this responder answers each question Sí and also writes to stderr. Without --si,
    // the session's own interaction answers. `puerto` lives until the command returns, so it spans
    // the whole import.
    RespondeSi si;
    si.aStderr = true;
    const PuertoTemporal puerto(a.opciones.contains(QStringLiteral("si")) ? &si : s.interaccion);
    ResultadoImportacion r;
    const bool ok = ImportaAsientos(cn, p, r);
    // The header and the counters are written whether or not the import succeeded, so a caller
    // always gets both CSV rows.
    salida << LineaCsv({QStringLiteral("AGREGADOS"), QStringLiteral("ANULADOS"),
                        QStringLiteral("ALTA_CUENTAS"), QStringLiteral("MOVTOS_LEIDOS"),
                        QStringLiteral("MOVTOS")});
    salida << LineaCsv({QString::number(r.agregados), QString::number(r.anulados),
                        QString::number(r.altaCuentas), QString::number(r.movtosLeidos),
                        QString::number(r.movtos)});
    if (r.superaTope)
        ErrorCli(QStringLiteral("El archivo supera el tope de %1 asientos por importación: no se importó "
                                "nada (--tope N fija otro tope).")
                     .arg(p.topeAsientos));
    if (r.anulados > 0) ErrorCli(AvisoRechazos(r.anulados, s.DirectorioEmpresa));
    // Passed over by the dates (and the entry period): told, so that an empty run is not a silent one.
    if (r.fueraDeFecha > 0)
        ErrorCli(QStringLiteral("%1 registros fuera de fecha no importados").arg(r.fueraDeFecha));
    ErrorCli(ok ? QStringLiteral("Proceso Terminado") : QStringLiteral("Proceso Interrumpido"));
    return ok ? SalidaCorrecta : SalidaRechazo;
}

int ComandoExporta(const ArgumentosCli& a, QTextStream& salida) {
    if (a.posicionales.size() != 1) return SalidaUso;
    // Unlike import, export needs an explicit --hasta; only --desde may fall back to its default.
    if (a.Opcion("hasta").trimmed().isEmpty()) {
        ErrorCli(QStringLiteral("Falta Fecha Hasta"));
        return SalidaUso;
    }
    DatosCierres d;
    d.opcion = 4;
    if (!Fechas(a, d.desde, d.hasta)) return SalidaUso;
    if (d.desde > d.hasta) {
        ErrorCli(QStringLiteral("Fecha Desde Mayor a Hasta"));
        return SalidaRechazo;
    }
    const QString formato = a.Opcion("formato").trimmed().toUpper();
    if (!formato.isEmpty() && formato != u"LEDGER" && formato != u"6") return SalidaUso;
    const bool presupuesto = a.opciones.contains(QStringLiteral("presupuesto"));
    d.nroDesde = RellenaAsiento(a.Opcion("asiento-desde"));
    // When --asiento-hasta is absent, the upper entry number is filled from "zzzzzz".
    d.nroHasta = RellenaAsiento(a.Opcion("asiento-hasta"), QStringLiteral("zzzzzz"));
    if (const int estado = AbreEmpresaCli(a)) return estado;
    Conexion& cn = Sesion().ConexionPrincipal();
    if (!Habilitada(4, presupuesto, cn)) return SalidaRechazo;
    d.archivo = RutaIntercambio(a.posicionales[0], Sesion().DirectorioEmpresa);
    PedidoExportacion p =
        PedidoDeExportacion(LadoDeCierres(presupuesto ? QStringLiteral("CJ") : QStringLiteral("CI")), d);
    if (formato == u"LEDGER") p.formato = 'L';
    ResultadoExportacion r;
    // A run that returns true but reports itself interrupted still counts as a failure.
    const bool ok = ExportaAsientos(cn, p, r) && !r.interrumpido;
    salida << LineaCsv({QStringLiteral("AGREGADOS"), QStringLiteral("MOVTOS")});
    salida << LineaCsv({QString::number(r.agregados), QString::number(r.movtos)});
    ErrorCli(ok ? QStringLiteral("Proceso Terminado") : QStringLiteral("Proceso Interrumpido"));
    return ok ? SalidaCorrecta : SalidaRechazo;
}
