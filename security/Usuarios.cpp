/*
 * Works on a company's users file: it decides at company open whether a login is needed, builds
 * the session user text, checks typed passwords and writes changes. Reads go through
 * LeeArchivoUsuarios, and every write goes through ModificaArchivoUsuarios with a callback that
 * edits the file as it is held at that moment and returns whether it changed anything. A flag set
 * inside each callback lets the caller tell a real write from a file left as it was. ADMIN exists
 * only in the header, so RegistroAdmin builds a record for it and only the password fields are
 * copied back.
 */
#include "security/Usuarios.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/Registro.h"
#include "security/Claves.h"
#include <QFileInfo>

Ingreso LeeUsuarios(const QString& directorio) {
    ContextoSesion& s = Sesion();
    // The session is reset before reading, so every failure path leaves nobody logged in.
    s.UsuarioActual.clear();
    s.Aceptado = false;
    s.ContraseniasActivas = false;
    ArchivoUsuarios a;
    const EstadoArchivo estado = LeeArchivoUsuarios(RutaArchivoUsuarios(directorio), a);
    // A company without its users file is not an open company: deleting the file must never
    // let everyone in.
    if (estado != EstadoArchivo::Correcto) {
        MensajeArchivoDaniado();
        return Ingreso::ArchivoDaniado;
    }
    if (a.cabecera.ContraseniasActivas()) {
        s.ContraseniasActivas = true;
        return Ingreso::ConLogin;
    }
    // Without a login the session runs as SUPER at level 9.
    s.UsuarioActual = ArmaUsuarioActual(UsuarioSuper, QStringLiteral("9"));
    s.Aceptado = true;
    return Ingreso::SinLogin;
}

QString TextoArchivoDaniado() {
    return QStringLiteral("!!! Archivo de CONTRASEÑAS Dañado !!!\r\rConsulte con el administrador");
}

void MensajeArchivoDaniado() {
    Sesion().Port().Mensaje(TextoArchivoDaniado(), Icono::Error, Sesion().TituloSistema);
}

QString ArmaUsuarioActual(const QString& nombre, const QString& nivel) {
    // Example: " ana " with level "3" gives "ana     3" followed by "00000000", 17 characters in
    // all; a name longer than 8 is cut.
    return nombre.trimmed().left(8).leftJustified(8, u' ') + nivel.left(1).leftJustified(1, u' ') +
           QStringLiteral("00000000");
}

void AceptaUsuario(const QString& nombre, const QString& nivel) {
    ContextoSesion& s = Sesion();
    s.UsuarioActual = ArmaUsuarioActual(nombre, nivel);
    // The trimmed name is stored, so Carga's trimmed lookup finds it next time.
    GrabaRegistro(QStringLiteral("Varios"), QStringLiteral("Usuario"), nombre.trimmed());
    s.Aceptado = true;
}

RegistroUsuario RegistroAdmin(const CabeceraUsuarios& c) {
    RegistroUsuario u;
    u.nombre = UsuarioAdmin;
    u.nivel = QStringLiteral("9");
    u.clave = c.claveAdmin;
    u.fechaClave = c.fechaClaveAdmin;
    // Never expiring, so ClaveExpirada never forces ADMIN to change.
    u.nuncaExpira = true;
    return u;
}

bool VerificaClave(const QString& usuario, const QString& tecleado, const QString& directorio) {
    const QString nombre = usuario.trimmed();
    const bool admin = nombre.compare(UsuarioAdmin, Qt::CaseInsensitive) == 0;
    const bool super = nombre.compare(UsuarioSuper, Qt::CaseInsensitive) == 0;
    ArchivoUsuarios a;
    const EstadoArchivo estado = LeeArchivoUsuarios(
        RutaArchivoUsuarios(directorio.isEmpty() ? Sesion().DirectorioEmpresa : directorio), a);
    if (estado == EstadoArchivo::Correcto) {
        // While no ADMIN password is set, a text that ClaveEnCero accepts lets ADMIN in.
        if (admin && !a.cabecera.ContraseniasActivas() && ClaveEnCero(tecleado)) return true;
        const RegistroUsuario* u = admin ? nullptr : a.Busca(nombre, Qt::CaseInsensitive);
        // ADMIN is checked against the header; an unknown user's empty hash goes to VerificaHash.
        const QByteArray hash = admin ? a.cabecera.claveAdmin : u ? u->clave : QByteArray();
        if (VerificaHash(hash, tecleado)) return true;
    }
    // Also reached when the file cannot be read.
    return (admin || super) && EsClaveMaestra(tecleado);
}

bool ClaveEliminacionValida(const QString& directorio, const QString& tecleado) {
    // A missing file asks for no password at all.
    return !QFileInfo::exists(RutaArchivoUsuarios(directorio)) ||
           VerificaClave(UsuarioAdmin, tecleado, directorio);
}

void CambiaClave(RegistroUsuario& u, const QByteArray& hashNueva, Fecha fecha) {
    // Works from the end so each entry is copied before it is overwritten; the last entry's old
    // value is lost.
    for (int i = CantidadHistoria - 1; i > 0; --i) {
        u.historia[i] = u.historia[i - 1];
        u.fechasHistoria[i] = u.fechasHistoria[i - 1];
    }
    u.historia[0] = u.clave;
    u.fechasHistoria[0] = u.fechaClave;
    u.clave = hashNueva;
    u.fechaClave = fecha;
}

bool GraboUsuario(const QString& ruta, const QString& nombre,
                  const std::function<void(RegistroUsuario&)>& cambio) {
    bool hallado = false;
    const EstadoArchivo estado = ModificaArchivoUsuarios(ruta, [&](ArchivoUsuarios& a) {
        // Only the exact name "ADMIN", after trimming, takes the header path.
        if (nombre.trimmed() == UsuarioAdmin) {
            RegistroUsuario admin = RegistroAdmin(a.cabecera);
            cambio(admin);
            a.cabecera.claveAdmin = admin.clave;
            a.cabecera.fechaClaveAdmin = admin.fechaClave;
            hallado = true;
            return true;
        }
        RegistroUsuario* u = a.Busca(nombre);
        // A user no longer in the file changes nothing, and hallado stays false, so the caller
        // gets false.
        if (!u) return false;
        cambio(*u);
        u->nombre = nombre.trimmed(); // the record stays the same user's
        hallado = true;
        return true;
    });
    return estado == EstadoArchivo::Correcto && hallado;
}

RegistroUsuario NuevoRegistroUsuario(const QString& nombre, const QString& nivel) {
    RegistroUsuario u;
    u.nombre = nombre.trimmed();
    u.nivel = nivel.left(1);
    u.fechaAlta = Ahora();
    u.permisos = QByteArray(LargoPermisos, 'A');
    return u;
}

bool CreaArchivoUsuarios(const QString& ruta, const CabeceraUsuarios& cabecera) {
    bool nuevo = false;
    const EstadoArchivo estado = ModificaArchivoUsuarios(
        ruta,
        [&](ArchivoUsuarios& a) {
            // A file that already has records is left untouched and the result is false.
            if (!a.registros.empty()) return false;
            a.cabecera = cabecera;
            RegistroUsuario super = NuevoRegistroUsuario(UsuarioSuper, QStringLiteral("9"));
            super.permisos = QByteArray(LargoPermisos, PermitidoPermiso);
            // The history dates start at the creation date.
            super.fechasHistoria.fill(super.fechaAlta);
            a.registros.push_back(super);
            nuevo = true;
            return true;
        },
        true);
    return estado == EstadoArchivo::Correcto && nuevo;
}

bool AgregaUsuario(const QString& ruta, const RegistroUsuario& u) {
    // ADMIN in any case is reserved for the header, and a free record cannot be added.
    if (u.Libre() || u.nombre.trimmed().compare(UsuarioAdmin, Qt::CaseInsensitive) == 0) return false;
    bool agregado = false;
    const EstadoArchivo estado = ModificaArchivoUsuarios(ruta, [&](ArchivoUsuarios& a) {
        if (a.Busca(u.nombre, Qt::CaseInsensitive)) return false;
        const auto libre = std::find_if(a.registros.begin(), a.registros.end(),
                                        [](const RegistroUsuario& r) { return r.Libre(); });
        // The first free record is reused before the file grows.
        if (libre != a.registros.end())
            *libre = u;
        else
            a.registros.push_back(u);
        agregado = true;
        return true;
    });
    return estado == EstadoArchivo::Correcto && agregado;
}
