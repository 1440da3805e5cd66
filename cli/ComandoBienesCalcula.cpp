/*
 * Runs the depreciation and revaluation calculation from the command line. The track letter and
 * the dates are checked before the company is opened. It then starts from the options the form
 * would propose, and replaces the period dates and the asset range before running the calculation
 * on the session's main connection.
 */
#include "cli/ComandoBienesCalcula.h"
#include "assets/CalculoAmortizacion.h"
#include "assets/NumeroBien.h"
#include "cli/EmpresaCli.h"
#include "cli/ValoresCli.h"
#include "data/Avance.h"
#include "data/ContextoSesion.h"

int ComandoBienesCalcula(const ArgumentosCli& a, QTextStream&) {
    // The only positional allowed is the command word itself.
    if (a.posicionales.size() != 1) return SalidaUso;
    const QString libro = a.Opcion("libro").trimmed().toUpper();
    if (libro != u"C" && libro != u"I") {
        ErrorCli(QStringLiteral("--libro debe ser C (Contable) o I (Impositivo)."));
        return SalidaUso;
    }
    Fecha hasta = 0;
    // A missing --hasta reads as zero and is refused here, because the run needs an end date.
    if (!LeeFechaCli(a.Opcion("hasta"), hasta) || hasta == 0) {
        ErrorCli(QStringLiteral("--hasta debe ser una fecha DD/MM/AAAA."));
        return SalidaUso;
    }
    Fecha anterior = 0;
    // An empty --anterior leaves zero, which keeps the form's previous end.
    if (!LeeFechaCli(a.Opcion("anterior"), anterior)) {
        ErrorCli(QStringLiteral("--anterior debe ser una fecha DD/MM/AAAA."));
        return SalidaUso;
    }
    if (const int estado = AbreEmpresaCli(a)) return estado;
    // The rest as the form proposes it: the previous end, the track's units and its last index column.
    OpcionesCalculo o = OpcionesPorDefecto(Sesion().Parametros, libro);
    if (anterior != 0) o.anterior = anterior;
    o.actual = hasta;
    o.desde = FormateaNumeroBien(a.Opcion("desde-bien"));
    o.hasta = FormateaNumeroBien(a.Opcion("hasta-bien"));
    // An empty Avance is passed, so no progress is reported while the calculation runs.
    return CalculaBienes(o, Sesion().ConexionPrincipal(), Avance{}) ? SalidaCorrecta : SalidaRechazo;
}
