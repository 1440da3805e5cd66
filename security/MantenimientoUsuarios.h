#pragma once
#include "security/ArbolPermisos.h"
#include "security/ArchivoUsuarios.h"
#include <QString>
#include <vector>

class Conexion;

// The user maintenance's working copy: everything the administrator changes stays here until
// it is written as a whole.

inline constexpr int MaximoUsuarios = 301;

struct EntradaUsuario {
    RegistroUsuario registro;
    // The record as it was read: what the administrator did not touch is taken from the file
    // as it stands when writing, so that logins on other workstations are not undone.
    RegistroUsuario leido;
    bool delArchivo = false;
    TextosBloqueo bloqueos;
    bool bloqueosCambiados = false;
};

struct CopiaUsuarios {
    CabeceraUsuarios cabecera;
    QByteArray claveAdminLeida;
    std::vector<EntradaUsuario> entradas;
    QStringList eliminados; // whose lock rows go
    bool aplicada = false;  // a change was applied since opening

    // By trimmed name; -1 when there is none.
    int Indice(const QString& nombre, Qt::CaseSensitivity mayusculas = Qt::CaseSensitive) const;
};

// Reads the users file and every user's lock rows. A file without "SUPER" gets one (level 9,
// every permission, no password and therefore bound to change it).
EstadoArchivo CargaCopiaUsuarios(const QString& ruta, Conexion& cn, CopiaUsuarios& c);

enum class ModoPanel { Navegando, Nuevo, Cambio };

// The user panel as typed. An empty password field leaves the password as it is; a zero
// removes it (nobody can log in with it).
struct PanelUsuario {
    QString nombre;
    QString nivel;
    QString clave;
    QString confirmacion;
    bool debeCambiar = false;
    bool noPuedeCambiar = false;
    bool nuncaExpira = false;
    bool inhabilitado = false;
    // "Copiar": the user whose password a new user takes while its password field is empty.
    QString copiaDe;
};

// The panel showing a stored user (its password fields empty).
PanelUsuario PanelDe(const RegistroUsuario& r);

// The refusal of a user name the users file cannot keep as typed (longer than its field, or a
// character outside its code page); empty when it can.
QString RechazoNombreUsuario(const QString& nombre);

// "A&plicar": the refusal message, or empty when the entry was stored. `minimoDigitos` is the
// policy field's text; the tree state gives the permissions and the locks. Without a tree (the
// command line) a changed user keeps them and a new one has none.
QString AplicaUsuario(CopiaUsuarios& c, ModoPanel modo, const PanelUsuario& p, const QString& minimoDigitos,
                      const std::vector<NodoPermiso>& arbol, const std::vector<bool>& estado);

enum class Eliminacion { Eliminado, EsSuper, NoExiste };
Eliminacion EliminaUsuario(CopiaUsuarios& c, const QString& nombre);

// The ADMIN password fields: empty leaves the password; zero removes it (no login is asked, everyone
// enters as SUPER) only when the person confirms it through the interaction port. The refusal
// message, or empty.
QString FijaClaveAdmin(CopiaUsuarios& c, const QString& clave, const QString& confirmacion);

// "&Aceptar": the users file (re-read under its lock, "SUPER" at record 2, the others in list
// order, surplus records zeroed, never shorter), then every lock row change in one
// transaction. The session's login flag follows the ADMIN password. False when something
// could not be written.
bool EscribeCopiaUsuarios(const QString& ruta, CopiaUsuarios& c, Conexion& cn);
