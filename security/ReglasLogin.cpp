/*
 * Carries the login dialog's state and its decisions: Carga reads the users file and builds the
 * name list, Elige sets the change and expiry flags for the chosen name, and Acepta rereads the
 * file and runs its checks in a fixed order, ending in Ingresa, CambiaContrasenia or Fallido. A
 * failed attempt is written to the user's record before the password is checked (CuentaIntento)
 * and taken back when the password proves right (ReiniciaIntentos); once the count passes the
 * header's limit, Fallido disables the user. Carga must run before Elige or Acepta.
 * ConfirmaContrasenia is a separate check of one password.
 */
#include "security/ReglasLogin.h"
#include "data/Auditoria.h"
#include "data/ContextoSesion.h"
#include "data/Registro.h"
#include "security/Claves.h"
#include "security/Usuarios.h"

namespace {
// Exact case; only these two names may also use the master password.
bool Integrado(const QString& nombre) {
    return nombre == UsuarioAdmin || nombre == UsuarioSuper;
}

// Titled with the system title rather than the dialog's, and it always closes the dialog.
RespuestaLogin Daniado() {
    RespuestaLogin r;
    r.mensaje = TextoArchivoDaniado();
    r.icono = Icono::Error;
    r.titulo = Sesion().TituloSistema;
    r.cierra = true;
    return r;
}

// Also the user whose record was removed while the dialog was open: no password matches.
RegistroUsuario UsuarioDe(ArchivoUsuarios& a, const QString& nombre) {
    // ADMIN has no record: it is built from the header, so the header alone decides its password
    // and date.
    if (nombre == UsuarioAdmin) return RegistroAdmin(a.cabecera);
    const RegistroUsuario* u = a.Busca(nombre);
    return u ? *u : RegistroUsuario{};
}
} // namespace

bool ClaveExpirada(const CabeceraUsuarios& c, const RegistroUsuario& u) {
    // Example: with 30 days and a password dated January 1, January 1 + 30 is January 31, so the
    // password counts as expired from February 1.
    return c.diasExpiracion != 0 && !u.nuncaExpira && !u.debeCambiar &&
           FechaADate(u.fechaClave).addDays(c.diasExpiracion) < QDate::currentDate();
}

ReglasLogin::ReglasLogin(const QString& rutaArchivo, int accionMenu)
    : ruta_(rutaArchivo), accion_(accionMenu) {}

QString ReglasLogin::Titulo() const {
    if (accion_ == LoginNuevo) return QStringLiteral("Nuevo Login");
    if (accion_ == LoginCambioClave) return QStringLiteral("Cambiar Contraseña");
    return QStringLiteral("Login");
}

bool ReglasLogin::Carga(RespuestaLogin& error) {
    // Cleared first so that a failed load never leaves an earlier acceptance standing.
    Sesion().Aceptado = false;
    nombres_.clear();
    seleccion_ = -1;
    listaBloqueada_ = false;
    if (LeeArchivoUsuarios(ruta_, archivo_) != EstadoArchivo::Correcto) {
        error = Daniado();
        return false;
    }
    // ADMIN is always index 0, and free records are skipped, so list indexes do not match record
    // indexes.
    nombres_ << UsuarioAdmin;
    for (const RegistroUsuario& u : archivo_.registros)
        if (!u.Libre()) nombres_ << u.nombre;
    if (accion_ == LoginCambioClave) {
        listaBloqueada_ = true;
        // If the session user is not in the list, indexOf gives -1 and nothing is selected.
        Elige(nombres_.indexOf(Sesion().UsuarioCorto()));
    } else {
        // The last user stored by AceptaUsuario; a name that is not found falls back to index 0,
        // ADMIN.
        Elige(std::max<int>(
            0, nombres_.indexOf(LeeRegistro(QStringLiteral("Varios"), QStringLiteral("Usuario")).trimmed())));
    }
    return true;
}

void ReglasLogin::Elige(int indice) {
    seleccion_ = indice >= 0 && indice < nombres_.size() ? indice : -1;
    cambio_ = expirada_ = false;
    if (seleccion_ < 0) return;
    const RegistroUsuario u = UsuarioDe(archivo_, nombres_[seleccion_]);
    // Mode 7 forces a change whatever the record says. Expiry is checked only when no change is
    // already forced, so expirada_ marks the one case that SaleDeLista announces.
    const bool debeCambiar = u.debeCambiar || accion_ == LoginCambioClave;
    expirada_ = !debeCambiar && ClaveExpirada(archivo_.cabecera, u);
    cambio_ = debeCambiar || expirada_;
}

QString ReglasLogin::EtiquetaContrasenia() const {
    return cambio_ ? QStringLiteral("&Contraseña Nueva") : QStringLiteral("&Contraseña");
}

RespuestaLogin ReglasLogin::Mensaje(const QString& texto, CampoLogin foco) const {
    RespuestaLogin r;
    r.mensaje = texto;
    r.titulo = Titulo();
    r.foco = foco;
    return r;
}

RespuestaLogin ReglasLogin::SaleDeLista() const {
    // An empty response means nothing to show.
    if (!expirada_) return {};
    return Mensaje(QStringLiteral("La Contraseña expiró, debe ingresar una nueva Contraseña."),
                   CampoLogin::Anterior);
}

RespuestaLogin ReglasLogin::Acepta(const QString& contrasenia, const QString& confirmacion,
                                   const QString& anterior) {
    // No selection: an empty message that only moves the focus to the list.
    if (seleccion_ < 0) return Mensaje({}, CampoLogin::Usuarios);
    const QString nombre = nombres_[seleccion_];
    // Decided on the file as it is now: another workstation may have disabled the user or
    // counted failed attempts since the dialog opened.
    ArchivoUsuarios a;
    if (LeeArchivoUsuarios(ruta_, a) != EstadoArchivo::Correcto) {
        Sesion().Aceptado = false;
        return Daniado();
    }
    const RegistroUsuario u = UsuarioDe(a, nombre);
    // The disabled, blocked-entry and blank-password checks come before CuentaIntento, so none of
    // them counts as an attempt.
    if (u.inhabilitado)
        return Mensaje(
            QStringLiteral("El Usuario ") + nombre +
                QStringLiteral(" está Inhabilitado, consulte con el administrador de contraseñas."),
            CampoLogin::Usuarios);
    if (a.cabecera.ingresoInhabilitado && nombre != UsuarioAdmin)
        return Mensaje(
            QStringLiteral("El ingreso al sistema está momentaneamente inhabilitado, consulte con el "
                           "administrador de contraseñas."),
            CampoLogin::Cancelar);
    if (contrasenia.trimmed().isEmpty())
        return Mensaje(QStringLiteral("La Contraseña no puede estar en blanco."), CampoLogin::Contrasenia);
    // An attempt that cannot be counted is not checked at all: a locked or read-only users file
    // must not lift the limit of failed attempts.
    if (!u.Libre() && !CuentaIntento(nombre, a)) return SinRegistro();
    // Past the limit already (its disabling could not be written then): no password opens it.
    if (intentos_ > a.cabecera.intentos + 1)
        return Fallido(nombre, a, QStringLiteral("Contraseña incorrecta"), CampoLogin::Contrasenia);
    // In change mode the first field holds the new password; the old one is checked inside
    // CambiaContrasenia against the reread record.
    if (cambio_) return CambiaContrasenia(nombre, u, a, contrasenia, confirmacion, anterior);
    // u is the record as just reread, not as loaded into archivo_.
    if (VerificaHash(u.clave, contrasenia) || (Integrado(nombre) && EsClaveMaestra(contrasenia)))
        return Ingresa(nombre, u);
    return Fallido(nombre, a, QStringLiteral("Contraseña incorrecta"), CampoLogin::Contrasenia);
}

bool ReglasLogin::CuentaIntento(const QString& nombre, const ArchivoUsuarios& a) {
    intentos_ = 0;
    // With no limit, or for ADMIN, nothing is written and intentos_ stays 0, so Fallido never
    // disables and ReiniciaIntentos writes nothing.
    if (a.cabecera.intentos <= 0 || nombre == UsuarioAdmin) return true;
    // intentos_ takes the count as written, which includes failures from other workstations.
    // Example: a record holding 2 becomes 3.
    return GraboUsuario(ruta_, nombre, [&](RegistroUsuario& r) { intentos_ = ++r.intentosFallidos; });
}

void ReglasLogin::ReiniciaIntentos(const QString& nombre) {
    // Failing leaves the count higher than it should be: the safe side.
    if (intentos_ > 0) GraboUsuario(ruta_, nombre, [](RegistroUsuario& r) { r.intentosFallidos = 0; });
    // Reset even when the write failed, so a second call in the same attempt writes nothing.
    intentos_ = 0;
}

RespuestaLogin ReglasLogin::SinRegistro() const {
    Sesion().Aceptado = false;
    RespuestaLogin r;
    r.mensaje = QStringLiteral("No se pudo registrar el intento de ingreso en el archivo de CONTRASEÑAS, "
                               "consulte con el administrador de contraseñas.");
    r.icono = Icono::Error;
    r.titulo = Titulo();
    r.cierra = true;
    return r;
}

RespuestaLogin ReglasLogin::CambiaContrasenia(const QString& nombre, const RegistroUsuario& u,
                                              const ArchivoUsuarios& a, const QString& nueva,
                                              const QString& confirmacion, const QString& anterior) {
    // A wrong old password counts as a failure and clears the old-password field.
    if (!VerificaHash(u.clave, anterior) && !(Integrado(nombre) && EsClaveMaestra(anterior)))
        return Fallido(nombre, a, QStringLiteral("Contraseña anterior incorrecta"), CampoLogin::Anterior);
    // The attempt is taken back once the old password is right, so mistakes in the new password
    // are not counted.
    ReiniciaIntentos(nombre);
    auto reingresa = [&](const QString& texto) {
        RespuestaLogin r = Mensaje(texto, CampoLogin::Contrasenia);
        r.limpiaContrasenia = r.limpiaConfirmacion = true;
        return r;
    };
    const auto canonica = ClaveCanonica(nueva);
    if (!canonica) return reingresa(QStringLiteral("La Contraseña debe ser un número distinto de cero."));
    const int minimo = a.cabecera.minimoDigitos;
    // Unlike the other errors here, a password below the minimum keeps what was typed.
    if (canonica->size() < minimo)
        return Mensaje(QStringLiteral("La Contraseña no puede tener menos de ") + QString::number(minimo) +
                           QStringLiteral(" Dígitos."),
                       CampoLogin::Contrasenia);
    // The confirmation is compared in canonical form, not as typed.
    if (ClaveCanonica(confirmacion) != canonica)
        return reingresa(
            QStringLiteral("La Contraseña y su Confirmación no coinciden, por favor reingrese ambas."));
    // The clamp keeps the loop inside historia; a negative header value checks nothing.
    const int n = std::clamp(a.cabecera.historia, 0, CantidadHistoria);
    for (int i = 0; i < n; ++i)
        if (VerificaHash(u.historia[i], nueva))
            return reingresa(
                QStringLiteral("La Contraseña coincide entre las ultimas ") + QString::number(n) +
                QStringLiteral("\rcontraseñas ingresadas anteriormente,\rpor favor reingrese ambas."));
    const QByteArray hash = HashClave(*canonica);
    // An empty hash counts as a failed write. The change is applied to the record as the file
    // holds it under the lock, and CambiaClave moves the old password into the history.
    const bool grabado = !hash.isEmpty() && GraboUsuario(ruta_, nombre, [&](RegistroUsuario& r) {
        CambiaClave(r, hash, Ahora());
        r.debeCambiar = false;
        r.intentosFallidos = 0;
    });
    if (!grabado) {
        RespuestaLogin r =
            Mensaje(QStringLiteral("No se pudo grabar la Contraseña en el archivo de CONTRASEÑAS, "
                                   "consulte con el administrador."),
                    CampoLogin::Contrasenia);
        r.icono = Icono::Error;
        return r;
    }
    RespuestaLogin r;
    r.cierra = true;
    // The level comes from the reread record.
    AceptaUsuario(nombre, u.nivel);
    return r;
}

RespuestaLogin ReglasLogin::Ingresa(const QString& nombre, const RegistroUsuario& u) {
    ReiniciaIntentos(nombre);
    AceptaUsuario(nombre, u.nivel);
    RespuestaLogin r;
    r.cierra = true;
    return r;
}

RespuestaLogin ReglasLogin::Fallido(const QString& nombre, const ArchivoUsuarios& a, const QString& texto,
                                    CampoLogin campo) {
    RespuestaLogin r = Mensaje(texto, campo);
    (campo == CampoLogin::Anterior ? r.limpiaAnterior : r.limpiaContrasenia) = true;
    const int limite = a.cabecera.intentos;
    if (limite <= 0 || nombre == UsuarioAdmin) return r;
    // Locking the list keeps the person from switching to another user after a failure.
    listaBloqueada_ = true;
    // Counted in the record before the check, so that closing and reopening the dialog starts
    // nothing anew.
    if (intentos_ <= limite) return r;
    // Example: with a limit of 3, the fourth failed attempt is counted as 4 > 3 and disables the
    // user, resetting the record's counter to 0.
    const bool inhabilitado = GraboUsuario(ruta_, nombre, [](RegistroUsuario& u) {
        u.inhabilitado = true;
        u.debeCambiar = false;
        u.intentosFallidos = 0;
    });
    // If the disabling cannot be written, the dialog closes without a login; the count stays above
    // the limit, so a later attempt reaches Acepta's over-limit check.
    if (!inhabilitado) return SinRegistro();
    GrabaAuditoriaUsuario(nombre, QStringLiteral("LG"), QStringLiteral("I"),
                          QStringLiteral("Inhabilitacion de Usuario"), {}, {});
    Sesion().Aceptado = false;
    RespuestaLogin fin =
        Mensaje(QStringLiteral("El Usuario ") + nombre +
                    QStringLiteral(" ha superado la cantidad de intentos fallidos y será "
                                   "Inhabilitado, consulte con el administrador de contraseñas."),
                CampoLogin::Ninguno);
    fin.cierra = true;
    return fin;
}

// Counts no attempts and disables nobody; VerificaClave decides against the open company's file,
// and only a non-blank text reaches it.
RespuestaLogin ConfirmaContrasenia(const QString& usuario, const QString& tecleado, const QString& titulo) {
    RespuestaLogin r;
    r.titulo = titulo;
    r.foco = CampoLogin::Contrasenia;
    if (tecleado.trimmed().isEmpty()) {
        r.mensaje = QStringLiteral("La Contraseña no puede estar en blanco.");
        return r;
    }
    if (VerificaClave(usuario, tecleado)) {
        Sesion().Aceptado = true;
        r.cierra = true;
        return r;
    }
    r.mensaje = QStringLiteral("Contraseña incorrecta");
    r.limpiaContrasenia = true;
    return r;
}
