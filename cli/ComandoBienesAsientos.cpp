/*
 * Builds a fixed-asset accounting entry from the command line, writes its lines as CSV and, with
 * --importa, passes the written file to ImportacionContabilidad. The options are checked before
 * the company is opened; the request is then filled in, with defaults taken from the session, and
 * handed to GeneraAsientoAF. Messages go to stderr, and the exit status reflects whether the entry
 * balances and how the import went.
 */
#include "cli/ComandoBienesAsientos.h"
#include "assets/AsientosAF.h"
#include "assets/ConclusionAsientoAF.h"
#include "assets/ImportacionContabilidad.h"
#include "assets/NumeroBien.h"
#include "cli/Csv.h"
#include "cli/EmpresaCli.h"
#include "cli/PuertoCli.h"
#include "cli/ValoresCli.h"
#include "entries/Numeracion.h"
#include "processes/ReglasCierres.h"

int ComandoBienesAsientos(const ArgumentosCli& a, QTextStream& salida) {
    // The only positional argument allowed is the subcommand name "asientos" itself.
    if (a.posicionales.size() != 1) return SalidaUso;
    PedidoAsientoAF p;
    p.libro = a.Opcion("libro").trimmed().toUpper();
    p.tipo = a.Opcion("tipo").trimmed().toUpper();
    if (p.tipo.isEmpty()) p.tipo = QStringLiteral("U");
    const QString version = a.Opcion("version").trimmed();
    // The book must be C or I, the kind one of A, B, J, M or U (U when absent) and the version
    // empty, 6 or 5; --archivo and --hasta are required.
    if ((p.libro != u"C" && p.libro != u"I") || !QStringList{"A", "B", "J", "M", "U"}.contains(p.tipo) ||
        !QStringList{"", "6", "5"}.contains(version) || a.Opcion("archivo").trimmed().isEmpty() ||
        a.Opcion("hasta").trimmed().isEmpty() || !LeeFechaCli(a.Opcion("hasta"), p.fecha))
        return SalidaUso;
    p.version = version.isEmpty() ? '6' : version[0].toLatin1();
    if (const int estado = AbreEmpresaCli(a)) return estado;
    ContextoSesion& s = Sesion();
    Conexion& cn = s.ConexionPrincipal();
    // Read after the company is open because it falls back on the company's PeriodoAnteriorAF.
    if (!LeeFechaCli(a.Opcion("desde"), p.fechaDesde, s.Parametros.PeriodoAnteriorAF)) return SalidaUso;
    p.fechaHasta = p.fecha;
    p.bienDesde = FormateaNumeroBien(a.Opcion("desde-bien"));
    p.bienHasta = FormateaNumeroBien(a.Opcion("hasta-bien"));
    p.asiento = a.Opcion("asiento").trimmed();
    // Without --asiento the number comes from ProximoAsiento for the entry's date.
    if (p.asiento.isEmpty()) p.asiento = ProximoAsiento(cn, p.fecha, TablaCabeceraAsientoAF());
    p.texto = a.Opcion("texto");
    p.archivo = RutaIntercambio(a.Opcion("archivo"), s.DirectorioEmpresa);

    RespondeSi si;
    si.aStderr = true;
    // With --si the port in effect is `si`, with aStderr set; otherwise it is the session's own
    // interaction.
    const PuertoTemporal puerto(a.opciones.contains(QStringLiteral("si")) ? &si : s.interaccion);
    ResultadoAsientoAF r;
    if (!GeneraAsientoAF(cn, p, r)) return SalidaRechazo;
    for (const QString& aviso : r.avisos)
        ErrorCli(aviso);
    if (r.sinFormato > 0)
        ErrorCli(QString::number(r.sinFormato) +
                 QStringLiteral(" bienes sin formato de asiento no se asentaron."));
    const int d = s.Parametros.DecimalesImporte;
    salida << LineaCsv({QStringLiteral("DH"), QStringLiteral("CUENTA"), QStringLiteral("CCOSTO"),
                        QStringLiteral("IMPLOCAL"), QStringLiteral("IMPEXTR")});
    // The lines are written even when the entry does not balance, so the output shows what was
    // built before the refusal.
    for (const RenglonAF& l : r.asiento.renglones)
        salida << LineaCsv({l.dh, l.cuenta, l.ccosto, l.local.Texto(d), l.extranjero.Texto(2)});
    if (!r.asiento.balancea) {
        ErrorCli(QStringLiteral("Asiento NO Balancea."));
        return SalidaRechazo;
    }
    // An entry with no records is not an error: a message and exit status 0.
    if (r.registros == 0) {
        ErrorCli(QStringLiteral("No hay renglones para el asiento."));
        return SalidaCorrecta;
    }
    // The entry number is padded to six digits, so "42" is shown as "000042".
    ErrorCli(QStringLiteral("Asiento ") + p.asiento.rightJustified(6, u'0') + QStringLiteral(" en ") +
             p.archivo);
    if (!a.opciones.contains(QStringLiteral("importa"))) return SalidaCorrecta;
    ResultadoImportacion ri;
    const bool ok = ImportacionContabilidad(cn, QStringLiteral("AF"), p.version, p.archivo,
                                            a.opciones.contains(QStringLiteral("renumera")), ri);
    if (ri.anulados > 0) ErrorCli(AvisoRechazos(ri.anulados, s.DirectorioEmpresa));
    ErrorCli(ok ? QStringLiteral("Proceso Terminado") : QStringLiteral("Proceso Interrumpido"));
    // Even a finished import exits with SalidaRechazo when any record was out of date or voided.
    return ok && ri.fueraDeFecha == 0 && ri.anulados == 0 ? SalidaCorrecta : SalidaRechazo;
}
