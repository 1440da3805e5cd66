/*
 * Builds the table keys of operation locks, reads a user's lock text for a group through LeeTabla,
 * and refuses an operation with a message when its character is "S".
 */
#include "security/Bloqueos.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "security/Usuarios.h"

namespace {
QString Nombre8(const QString& nombre) {
    return nombre.leftJustified(8, u' ', true);
}
} // namespace

QString ClaveBloqueos(const QString& usuario, const QString& grupo) {
    return QStringLiteral("CG051") + Nombre8(usuario) + grupo;
}

QString LeeBloqueos(const QString& usuario, const QString& grupo, Conexion& cn) {
    QString nombre = Nombre8(usuario);
    // A blank user means the session user, cut to 8 characters and padded like any other name.
    if (nombre.trimmed().isEmpty()) nombre = Nombre8(Sesion().UsuarioActual.left(8));
    const QString libres(LargoBloqueos, u'N');
    // Only the built-in "SUPER" has this name: user maintenance reserves it.
    if (nombre.trimmed() == UsuarioSuper) return libres;
    // LeeTabla passes the key through the literal builders.
    const QString funcion = LeeTabla(ClaveBloqueos(nombre, grupo), cn);
    if (funcion.isEmpty()) return libres;
    // The stored text is trimmed and then filled with "N" up to LargoBloqueos, so "NS" becomes
    // "NS" plus 98 "N"; a longer text is cut.
    return (funcion.trimmed() + libres).left(LargoBloqueos);
}

bool VerificaBloqueo(int posicion, const QString& bloqueos) {
    // Positions count from 1, and a position outside the text is not locked.
    if (posicion < 1 || posicion > bloqueos.size() || bloqueos[posicion - 1] != u'S') return false;
    Sesion().Port().Mensaje(QStringLiteral("Ud. no está habilitado para efectuar esta operación\r\n"
                                           "Consulte con el ADMINISTRADOR."),
                            Icono::Informacion, QStringLiteral("Inhabilitación del usuario"));
    return true;
}
