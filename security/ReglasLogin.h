#pragma once
#include "data/Interaccion.h"
#include "security/ArchivoUsuarios.h"
#include <QString>
#include <QStringList>

// The rules of the login dialog without the dialog: it hands over what the person typed and
// shows what comes back, so every rule runs (and is tested) without widgets, and the command
// line applies the same ones.

enum class CampoLogin { Ninguno, Usuarios, Anterior, Contrasenia, Confirmacion, Cancelar };

struct RespuestaLogin {
    QString mensaje; // empty: no message
    Icono icono = Icono::Informacion;
    QString titulo;
    CampoLogin foco = CampoLogin::Ninguno;
    bool limpiaAnterior = false;
    bool limpiaContrasenia = false;
    bool limpiaConfirmacion = false;
    bool cierra = false; // Sesion().Aceptado tells whether the login was accepted
};

// AccionMenu of the login: 1 company open, 6 new login, 7 password change.
inline constexpr int LoginIngreso = 1;
inline constexpr int LoginNuevo = 6;
inline constexpr int LoginCambioClave = 7;

class ReglasLogin {
public:
    ReglasLogin(const QString& rutaArchivo, int accionMenu);

    QString Titulo() const;
    // CargaUsuarios: "ADMIN" first, then the file's users; preselects the session user (mode 7)
    // or the workstation's last one. False when the file is missing or damaged (the message is
    // in `error`, and the dialog closes).
    bool Carga(RespuestaLogin& error);
    const QStringList& Nombres() const { return nombres_; }
    int Seleccion() const { return seleccion_; }
    bool ListaBloqueada() const { return listaBloqueada_; }

    // Choosing a user: the form clears the three password fields.
    void Elige(int indice);
    // The previous-password and confirmation fields are enabled: the password is being changed.
    bool CambioHabilitado() const { return cambio_; }
    QString EtiquetaContrasenia() const;
    // Leaving the user list while the chosen user's password has expired.
    RespuestaLogin SaleDeLista() const;
    // "&Aceptar" with the three fields as typed.
    RespuestaLogin Acepta(const QString& contrasenia, const QString& confirmacion, const QString& anterior);

private:
    RespuestaLogin Mensaje(const QString& texto, CampoLogin foco) const;
    RespuestaLogin Fallido(const QString& nombre, const ArchivoUsuarios& a, const QString& texto,
                           CampoLogin campo);
    RespuestaLogin CambiaContrasenia(const QString& nombre, const RegistroUsuario& u,
                                     const ArchivoUsuarios& a, const QString& nueva,
                                     const QString& confirmacion, const QString& anterior);
    RespuestaLogin Ingresa(const QString& nombre, const RegistroUsuario& u);
    // Counts one more failed attempt in the user's record before the password is checked
    // (while the header limits attempts); false when it could not be written.
    bool CuentaIntento(const QString& nombre, const ArchivoUsuarios& a);
    // The password was right: the attempt counted for it is taken back.
    void ReiniciaIntentos(const QString& nombre);
    // Closes the dialog without a login: the users file could not record the attempt.
    RespuestaLogin SinRegistro() const;

    QString ruta_;
    int accion_;
    ArchivoUsuarios archivo_; // as loaded: what the dialog shows
    QStringList nombres_;
    int seleccion_ = -1;
    bool listaBloqueada_ = false;
    bool cambio_ = false;
    bool expirada_ = false;
    int intentos_ = 0; // the user's failed attempts, this one included, as counted in the file
};

// The password has expired: expiry days set, the user neither never-expiring nor already
// bound to change it, and the password date plus the days before today.
bool ClaveExpirada(const CabeceraUsuarios& c, const RegistroUsuario& u);

// FRMContrasenia's rule for one named user's password; Aceptado on success.
RespuestaLogin ConfirmaContrasenia(const QString& usuario, const QString& tecleado, const QString& titulo);
