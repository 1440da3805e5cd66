#include "data/UnidadDeTrabajo.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"

namespace {
// Runs the unit once; true when it was committed.
bool UnaVez(Conexion& cn, const std::function<bool()>& trabajo) {
    const int profundidad = cn.profundidad;
    if (!ManejaTransaccion(cn, QStringLiteral("B"), true)) {
        // A nested begin on a transaction already lost still counted its level: give it back, and
        // the outer unit learns it must roll back.
        if (cn.profundidad > profundidad) ManejaTransaccion(cn, QStringLiteral("R"), true);
        return false;
    }
    const bool ok = trabajo();
    return ManejaTransaccion(cn, ok ? QStringLiteral("C") : QStringLiteral("R"), true) && ok;
}

// The unit with its repetitions; the work runs with no transaction where none can be had.
bool Repite(Conexion& cn, const std::function<bool()>& trabajo, int intentos, const QString& titulo) {
    if (cn.profundidad > 0) return UnaVez(cn, trabajo);
    ContextoSesion& s = Sesion();
    Interaccion& port = s.Port();
    const QString t = titulo.isEmpty() ? QStringLiteral("Transaccion") : titulo;
    const bool antes = cn.enUnidadDeTrabajo;
    cn.enUnidadDeTrabajo = true;
    const qint64 inicio = port.Reloj();
    qint64 aviso = inicio;
    bool confirmada = false;
    bool esperaTerminada = false;
    for (int choques = 0;;) {
        confirmada = UnaVez(cn, trabajo);
        if (confirmada || !cn.conflicto) break;
        // A lock wait that cost the transaction is waited out as long as a single statement's
        // would be; it does not count as a collision.
        if (cn.esperaEnUnidad) {
            if (!SigueEsperandoBloqueo(inicio, aviso, t)) {
                esperaTerminada = true;
                break;
            }
        } else if (++choques >= intentos) {
            break;
        }
        // The other workstation usually needs a moment to finish what collided with us.
        port.Espera(s.EsperaBloqueoMs);
    }
    cn.enUnidadDeTrabajo = antes;
    if (!confirmada && cn.conflicto && !esperaTerminada)
        port.Mensaje(QStringLiteral("La operación chocó %1 veces seguidas con la de otra terminal y no se "
                                    "grabó nada. Vuelva a intentarla.")
                         .arg(intentos),
                     Icono::Error, t);
    return confirmada;
}
} // namespace

bool UnidadDeTrabajo(Conexion& cn, SinTransaccion sin, const std::function<bool()>& trabajo, int intentos,
                     const QString& titulo) {
    if (sin == SinTransaccion::Sigue) return Repite(cn, trabajo, intentos, titulo);
    bool disponible = true;
    const bool ok = Repite(
        cn,
        [&] {
            if (!EnTransaccionAbierta(cn)) {
                disponible = false;
                return false;
            }
            return trabajo();
        },
        intentos, titulo);
    if (!disponible)
        Sesion().Port().Mensaje(
            QStringLiteral("La Base de Datos no admite Transacciones: la operación no se realizó."),
            Icono::Error, QStringLiteral("Transaccion"));
    return ok;
}

bool EnTransaccionAbierta(const Conexion& cn) {
    return cn.profundidad > 0;
}

AltaDeMaestro::AltaDeMaestro(Conexion& cn) : cn_(cn), antes_(cn.altaDeMaestro) {
    cn.altaDeMaestro = true;
}

AltaDeMaestro::~AltaDeMaestro() {
    cn_.altaDeMaestro = antes_;
}
