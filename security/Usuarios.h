#pragma once
#include "security/ArchivoUsuarios.h"
#include <QString>
#include <functional>

// The users of the open company: who must log in, the session user and password checks.

inline const QString UsuarioAdmin = QStringLiteral("ADMIN");
inline const QString UsuarioSuper = QStringLiteral("SUPER");

enum class Ingreso {
    ArchivoDaniado, // reported; nobody is logged in
    SinLogin,       // no ADMIN password: the session user is "SUPER"
    ConLogin,       // the login dialog decides
};

// At company open: reads the users file of `directorio` and sets ContraseniasActivas. A file
// whose header holds no ADMIN password asks no login; a missing, empty or damaged one is
// reported as damaged and nobody is logged in.
Ingreso LeeUsuarios(const QString& directorio);

// "!!! Archivo de CONTRASEÑAS Dañado !!!", shown with the error icon, titled TituloSistema.
QString TextoArchivoDaniado();
void MensajeArchivoDaniado();

// The name in 8 characters, the level character and "00000000": the session never holds a
// password.
QString ArmaUsuarioActual(const QString& nombre, const QString& nivel);
// A login accepted: UsuarioActual, the workstation's last user ("Usuario" of "Varios") and
// Aceptado.
void AceptaUsuario(const QString& nombre, const QString& nivel);

// "ADMIN" as the login list shows it: the header's password, level "9", never expiring, never
// disabled.
RegistroUsuario RegistroAdmin(const CabeceraUsuarios& c);

// The one place a typed password is checked. "ADMIN" (any case) against the header, other
// users by name (any case); the master password is accepted for "ADMIN" and "SUPER". While the
// file has no ADMIN password, "ADMIN" needs none (an empty or zero text); a missing or damaged
// file accepts the master password only. `directorio` empty: the open company's.
bool VerificaClave(const QString& usuario, const QString& tecleado, const QString& directorio = {});

// Removing a company from the list: a company with a users file (its name in any letter case)
// asks for the ADMIN password (or the master one); one without it asks nothing.
bool ClaveEliminacionValida(const QString& directorio, const QString& tecleado);

// A new password: the history moves down one place (the tenth drops out), the old password and
// its date go first, the new one is dated `fecha`.
void CambiaClave(RegistroUsuario& u, const QByteArray& hashNueva, Fecha fecha);

// Writes one user back: `cambio` is applied to the user's record as the file holds it now, read
// again by name under the file lock, so that whatever other workstations wrote is kept. For
// "ADMIN" only the password and its date reach the header. False when the file could not be
// written or the user is no longer in it.
bool GraboUsuario(const QString& ruta, const QString& nombre,
                  const std::function<void(RegistroUsuario&)>& cambio);

// A new user: level, permissions of nobody (all "A"), created now, no password.
RegistroUsuario NuevoRegistroUsuario(const QString& nombre, const QString& nivel);
// Creates the users file of a company with its header and the built-in "SUPER" (level 9,
// every permission, no password). False when a file is already there or cannot be written.
bool CreaArchivoUsuarios(const QString& ruta, const CabeceraUsuarios& cabecera);
// Adds a user in the first free record or at the end; false when the name (any case) exists.
bool AgregaUsuario(const QString& ruta, const RegistroUsuario& u);
