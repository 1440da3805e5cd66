/*
 * Checks at each form load whether the administrator has disabled logins in the users file, and
 * escalates through warnings counted in a process-wide counter. ControlInhabilitacion reads the
 * flag through FlagActivo, advances AdvertenciasInhabilitacion, and shows the notice that matches
 * the counter's previous value through the session's interaction port. At the last stage it blocks
 * on the password callback.
 */
#include "security/Inhabilitacion.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "security/ArchivoUsuarios.h"
#include "security/Usuarios.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// Indents the heading line of each notice by 19 spaces.
const QString kSangria(19, u' ');

QString Aviso(const QString& titular, const QString& cuerpo) {
    return kSangria + titular + kCrLf + kCrLf + cuerpo + kCrLf;
}

// Reads the users file on every call, so a flag the administrator clears takes effect at the next
// form. Any read result other than Correcto counts as clear.
bool FlagActivo() {
    ArchivoUsuarios a;
    return LeeArchivoUsuarios(RutaArchivoUsuarios(Sesion().DirectorioEmpresa), a) ==
               EstadoArchivo::Correcto &&
           a.cabecera.ingresoInhabilitado;
}

} // namespace

int& AdvertenciasInhabilitacion() {
    static int advertencias = 0;
    return advertencias;
}

void ControlInhabilitacion(const PideContrasenia& pide) {
    ContextoSesion& s = Sesion();
    if (!s.ContraseniasActivas) return;
    const QString usuario = s.UsuarioCorto();
    if (usuario.isEmpty() || usuario.compare(UsuarioAdmin, Qt::CaseInsensitive) == 0) return;

    int& contador = AdvertenciasInhabilitacion();
    if (!FlagActivo()) {
        contador = 0;
        return;
    }
    // c is the count before this form. Values 0 and 1 show warnings numbered 1 and 2, because
    // contador is already incremented; 2 shows the last warning; 3 and above show the final block.
    const int c = contador++;
    const QString titulo = QStringLiteral("Sistema Inhabilitado Momentáneamente");
    if (c <= 1) {
        s.Port().Mensaje(
            Aviso(QStringLiteral("!!! ADVERTENCIA Nº ") + QString::number(contador) + QStringLiteral(" !!!"),
                  QStringLiteral(
                      "El Sistema ha sido inhabilitado momentáneamente por el Administrador. Salga del "
                      "sistema lo antes posible, si no lo hace a la tercera advertencia el sistema se "
                      "bloqueará automáticamente.")),
            Icono::Informacion, titulo);
        return;
    }
    if (c == 2) {
        s.Port().Mensaje(
            Aviso(QStringLiteral("!!! ULTIMA ADVERTENCIA !!!"),
                  QStringLiteral(
                      "El Sistema ha sido inhabilitado momentáneamente por el Administrador. Salga del "
                      "sistema ya mismo, si no lo hace en el próximo mensaje de advertencia el sistema "
                      "se bloqueará automáticamente.")),
            Icono::Informacion, titulo);
        return;
    }
    s.Port().Mensaje(
        Aviso(QStringLiteral("!!! ADVERTENCIA FINAL !!!"),
              QStringLiteral("El Sistema ha sido inhabilitado momentáneamente por el Administrador y "
                             "será Bloqueado. Para desbloquearlo se deberá ingresar la Contraseña del "
                             "Administrador.")),
        Icono::Error, titulo);
    // The lock cannot be left without the ADMIN password.
    if (!pide) s.Port().FinPrograma(1);
    // The counter is not reset here, so every later form opened while the flag is still set comes
    // back to this loop.
    while (!pide(UsuarioAdmin)) {
    }
}
