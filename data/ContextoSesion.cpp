/*
 * Keeps one session object created on first use and chooses the interaction port. A port set for
 * the current thread by PortDelHilo comes first, then the session's own port, then a shared
 * scripted default. PortDelHilo objects nest, and each one restores the port that was active
 * before it.
 */
#include "data/ContextoSesion.h"
#include "data/Conexion.h"
#include "data/Interaccion.h"

namespace {
std::unique_ptr<ContextoSesion>& Instancia() {
    static std::unique_ptr<ContextoSesion> s = std::make_unique<ContextoSesion>();
    return s;
}
InteraccionGuionada& PortPorDefecto() {
    static InteraccionGuionada p;
    return p;
}
thread_local Interaccion* portDelHilo = nullptr;
} // namespace

ContextoSesion::ContextoSesion() = default;
ContextoSesion::~ContextoSesion() = default;

Interaccion& ContextoSesion::Port() {
    if (portDelHilo) return *portDelHilo;
    return interaccion ? *interaccion : PortPorDefecto();
}

PortDelHilo::PortDelHilo(Interaccion& port) : anterior_(portDelHilo) {
    portDelHilo = &port;
}

PortDelHilo::~PortDelHilo() {
    portDelHilo = anterior_;
}

bool PortDelHilo::Activo() {
    return portDelHilo != nullptr;
}

ContextoSesion& Sesion() {
    return *Instancia();
}

void ReiniciaSesion() {
    // The port is read before the reset because replacing the object destroys the old pointer
    // field, and setting it again keeps messages going to the same port.
    Interaccion* port = Instancia()->interaccion;
    Instancia() = std::make_unique<ContextoSesion>();
    Instancia()->interaccion = port;
}
