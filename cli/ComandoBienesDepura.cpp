/*
 * Purges disposed assets up to a date. The date defaults to the current asset period. The purge's
 * own confirmation is answered yes only when --si is given. The deletion then runs over the
 * formatted asset range.
 */
#include "cli/ComandoBienesDepura.h"
#include "assets/BajasAF.h"
#include "assets/NumeroBien.h"
#include "assets/TablasAF.h"
#include "cli/EmpresaCli.h"
#include "cli/PuertoCli.h"
#include "cli/ValoresCli.h"
#include "data/ContextoSesion.h"
#include "data/ParametrosGenerales.h"

int ComandoBienesDepura(const ArgumentosCli& a, QTextStream&) {
    if (a.posicionales.size() != 1) return SalidaUso;
    Fecha hasta = 0;
    if (!LeeFechaCli(a.Opcion("hasta"), hasta)) {
        ErrorCli(QStringLiteral("--hasta debe ser una fecha DD/MM/AAAA."));
        return SalidaUso;
    }
    if (const int estado = AbreEmpresaCli(a)) return estado;
    ContextoSesion& s = Sesion();
    const QString titulo = QString::fromUtf8(kTituloBajaBienes);
    // Zero here means --hasta was omitted.
    if (hasta == 0) hasta = s.Parametros.PeriodoActualAF;
    if (hasta == 0) {
        ErrorCli(titulo + QStringLiteral(": falta --hasta y no hay fecha actual de activo fijo."));
        return SalidaRechazo;
    }
    RespondeSi si;
    si.aStderr = true;
    {
        // Only the purge's own question is answered by --si.
        const PuertoTemporal puerto(a.opciones.contains(QStringLiteral("si")) ? &si : s.interaccion);
        if (!ConfirmaDepuracion({}, titulo)) {
            ErrorCli(titulo + QStringLiteral(": sin --si no se borra nada."));
            return SalidaRechazo;
        }
    }
    return DepuraBajasAF(FormateaNumeroBien(a.Opcion("desde-bien")),
                         FormateaNumeroBien(a.Opcion("hasta-bien")), hasta, s.ConexionPrincipal())
               ? SalidaCorrecta
               : SalidaRechazo;
}
