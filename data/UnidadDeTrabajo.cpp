#include "data/UnidadDeTrabajo.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"

namespace {
// Runs the unit once; true when it was committed.
bool UnaVez(Conexion& cn, const std::function<bool()>& trabajo) {
    if (!ManejaTransaccion(cn, QStringLiteral("B"), true)) return false;
    const bool ok = trabajo();
    return ManejaTransaccion(cn, ok ? QStringLiteral("C") : QStringLiteral("R"), true) && ok;
}
} // namespace

bool UnidadDeTrabajo(Conexion& cn, const std::function<bool()>& trabajo, int intentos,
                     const QString& titulo) {
    if (cn.profundidad > 0) return UnaVez(cn, trabajo);
    ContextoSesion& s = Sesion();
    const bool antes = cn.enUnidadDeTrabajo;
    cn.enUnidadDeTrabajo = true;
    bool confirmada = false;
    for (int intento = 1; !confirmada; ++intento) {
        confirmada = UnaVez(cn, trabajo);
        if (confirmada || !cn.conflicto || intento >= intentos) break;
        // The other workstation usually needs a moment to finish what collided with us.
        s.Port().Espera(s.EsperaBloqueoMs);
    }
    cn.enUnidadDeTrabajo = antes;
    if (!confirmada && cn.conflicto)
        s.Port().Mensaje(
            QStringLiteral("La operación chocó %1 veces seguidas con la de otra terminal y no se "
                           "grabó nada. Vuelva a intentarla.")
                .arg(intentos),
            Icono::Error, titulo.isEmpty() ? QStringLiteral("Transaccion") : titulo);
    return confirmada;
}
