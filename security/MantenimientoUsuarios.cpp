/*
 * Keeps the user maintenance's working copy in memory and writes it back to the users file and to
 * the lock rows in TABLASC. CargaCopiaUsuarios fills the copy and adds a SUPER entry when the file
 * has none. AplicaUsuario, EliminaUsuario and FijaClaveAdmin check the panel input and change only
 * the copy. EscribeCopiaUsuarios rewrites the file under its lock, merging what other workstations
 * changed meanwhile, and then rewrites the lock rows of changed and removed users. Each entry's
 * leido record and claveAdminLeida are the baselines that decide which side wins in that merge.
 */
#include "security/MantenimientoUsuarios.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "data/Texto1252.h"
#include "data/UnidadDeTrabajo.h"
#include "security/Bloqueos.h"
#include "security/Claves.h"
#include "security/GruposOperaciones.h"
#include "security/Usuarios.h"

namespace {

const QString kSoloDigitos = QStringLiteral("La contraseña sólo puede contener dígitos.");

// An exact, case-sensitive match after trimming, so "super" is an ordinary user here.
bool EsSuper(const QString& nombre) {
    return nombre.trimmed() == UsuarioSuper;
}

// Trims, then pads with spaces or cuts to LargoNombreUsuario. Lock row keys hold the name in this
// form.
QString Nombre8(const QString& nombre) {
    return nombre.trimmed().leftJustified(LargoNombreUsuario, u' ', true);
}

// The hash of a typed password; empty for zero or text that is not a number.
QByteArray HashDe(const QString& tecleado) {
    const auto c = ClaveCanonica(tecleado);
    return c ? HashClave(*c) : QByteArray();
}

// Compares canonical forms rather than the typed text. Two inputs that both have no canonical form
// also count as equal.
bool MismoNumero(const QString& a, const QString& b) {
    return ClaveCanonica(a) == ClaveCanonica(b);
}

// The whole password history is dated with the creation date, and debeCambiar forces a change at
// the next login.
RegistroUsuario SuperNuevo() {
    RegistroUsuario s = NuevoRegistroUsuario(UsuarioSuper, QStringLiteral("9"));
    s.permisos = QByteArray(LargoPermisos, PermitidoPermiso);
    s.fechasHistoria.fill(s.fechaAlta);
    s.debeCambiar = true;
    return s;
}

// Each key must be 15 characters: positions 5 to 12 hold the padded user name and 13 to 14 the
// group code. Rows of another length, with an unknown group or with no user matching exactly are
// skipped. If the recordset cannot be opened, every user keeps its initial locks.
void LeeBloqueosDeTodos(CopiaUsuarios& c, Conexion& cn) {
    // One read of every lock row, matched to each user by the exact 8-character name.
    QString sql = QStringLiteral("SELECT TABLASC.CLAVE,TABLASC.FUNCION FROM TABLASC WHERE CLAVE>='CG051' AND "
                                 "CLAVE<'CG052' ORDER BY CLAVE");
    Recordset rs;
    if (!AbreRecordset(rs, sql, cn)) return;
    for (; !rs.Eof(); rs.Siguiente()) {
        const QString clave = rs.Texto(QStringLiteral("CLAVE"));
        const QString grupo = clave.mid(13, 2);
        if (clave.size() != 15 || !BuscaGrupo(grupo)) continue;
        const int i = c.Indice(clave.mid(5, 8));
        if (i < 0 || Nombre8(c.entradas[size_t(i)].registro.nombre) != clave.mid(5, 8)) continue;
        // The text is trimmed, then padded or cut to LargoBloqueos.
        c.entradas[size_t(i)].bloqueos[grupo] =
            rs.Texto(QStringLiteral("FUNCION")).trimmed().leftJustified(LargoBloqueos, u' ', true);
    }
}

// What another workstation wrote meanwhile wins over what this copy did not change.
void Combina(RegistroUsuario& nuevo, const RegistroUsuario& leido, const RegistroUsuario& actual) {
    // The copy's password counts as untouched when its hash and date still equal what was read. In
    // that case the file's current password, history and dates are kept, so a change made at
    // another workstation meanwhile survives. debeCambiar also follows the file unless the
    // administrator toggled it.
    if (nuevo.clave == leido.clave && nuevo.fechaClave == leido.fechaClave) {
        nuevo.clave = actual.clave;
        nuevo.fechaClave = actual.fechaClave;
        nuevo.historia = actual.historia;
        nuevo.fechasHistoria = actual.fechasHistoria;
        if (nuevo.debeCambiar == leido.debeCambiar) nuevo.debeCambiar = actual.debeCambiar;
    }
    // An administrator's enabling starts the failed-attempt count again.
    if (nuevo.inhabilitado == leido.inhabilitado) {
        // If the administrator left the flag alone, the file's current state and failed-attempt
        // count are kept, including any recorded meanwhile.
        nuevo.inhabilitado = actual.inhabilitado;
        nuevo.intentosFallidos = actual.intentosFallidos;
    } else {
        nuevo.intentosFallidos = 0;
    }
}

// Clears and rewrites each affected user's rows inside UnidadDeTrabajo; any failed GrabaTabla
// makes the work, and so GrabaBloqueos, return false. SUPER's rows are never rewritten. Only
// groups that BuscaGrupo knows and whose text contains an 'S' get a row.
bool GrabaBloqueos(const CopiaUsuarios& c, Conexion& cn) {
    return UnidadDeTrabajo(
        cn, SinTransaccion::Sigue,
        [&] {
            // The padded 13-character prefix: removing "ANA" leaves "ANABEL" alone.
            for (const QString& nombre : c.eliminados)
                if (!GrabaTabla(QStringLiteral("L"), ClaveBloqueos(nombre, {}), {}, cn)) return false;
            for (const EntradaUsuario& e : c.entradas) {
                if (!e.bloqueosCambiados || EsSuper(e.registro.nombre)) continue;
                if (!GrabaTabla(QStringLiteral("L"), ClaveBloqueos(e.registro.nombre, {}), {}, cn))
                    return false;
                for (const auto& [grupo, texto] : e.bloqueos)
                    if (texto.contains(u'S') && BuscaGrupo(grupo) &&
                        !GrabaTabla(QStringLiteral("I"), ClaveBloqueos(e.registro.nombre, grupo), texto, cn))
                        return false;
            }
            return true;
        },
        3, QStringLiteral("Usuarios"));
}

} // namespace

// Trims both sides and returns the first match in list order.
int CopiaUsuarios::Indice(const QString& nombre, Qt::CaseSensitivity mayusculas) const {
    const QString buscado = nombre.trimmed();
    for (size_t i = 0; i < entradas.size(); ++i)
        if (entradas[i].registro.nombre.trimmed().compare(buscado, mayusculas) == 0) return int(i);
    return -1;
}

// Length is checked after trimming. The round trip through code page 1252 changes any character it
// cannot encode, so a mismatch means the name would not be stored as typed.
QString RechazoNombreUsuario(const QString& nombre) {
    const QString n = nombre.trimmed();
    if (n.size() > LargoNombreUsuario)
        return QStringLiteral("El nombre del usuario no puede tener más de %1 caracteres.")
            .arg(LargoNombreUsuario);
    if (DeTexto1252(ATexto1252(n)) != n)
        return QStringLiteral("El nombre del usuario tiene caracteres que no se pueden grabar.");
    return {};
}

EstadoArchivo CargaCopiaUsuarios(const QString& ruta, Conexion& cn, CopiaUsuarios& c) {
    // Cleared first, so after a failed read the caller holds an empty copy along with the file's
    // status.
    c = CopiaUsuarios{};
    ArchivoUsuarios a;
    const EstadoArchivo estado = LeeArchivoUsuarios(ruta, a);
    if (estado != EstadoArchivo::Correcto) return estado;
    c.cabecera = a.cabecera;
    c.claveAdminLeida = a.cabecera.claveAdmin;
    for (const RegistroUsuario& r : a.registros) {
        // Free records are skipped. Once MaximoUsuarios entries are taken, the file's remaining
        // records are not loaded.
        if (r.Libre() || int(c.entradas.size()) >= MaximoUsuarios) continue;
        // registro and leido start equal and delArchivo is set, so a later write merges this entry
        // with the file's current record.
        EntradaUsuario e{r, r, true, BloqueosIniciales()};
        // SUPER always gets level 9 and every permission, whatever the file holds.
        if (EsSuper(r.nombre)) {
            e.registro.nivel = QStringLiteral("9");
            e.registro.permisos = QByteArray(LargoPermisos, PermitidoPermiso);
        }
        c.entradas.push_back(e);
    }
    if (c.Indice(UsuarioSuper) < 0) {
        // With the list full, the last loaded user makes way: 301 entries without SUPER become the
        // first 300 plus the new SUPER.
        if (int(c.entradas.size()) >= MaximoUsuarios) c.entradas.pop_back();
        // delArchivo is false because the file has no record to merge this entry with.
        c.entradas.push_back({SuperNuevo(), {}, false, BloqueosIniciales()});
    }
    LeeBloqueosDeTodos(c, cn);
    return EstadoArchivo::Correcto;
}

QString AplicaUsuario(CopiaUsuarios& c, ModoPanel modo, const PanelUsuario& p, const QString& minimoDigitos,
                      const std::vector<NodoPermiso>& arbol, const std::vector<bool>& estado) {
    const QString nombre = p.nombre.trimmed();
    if (nombre.isEmpty()) return QStringLiteral("Falta ingresar el nombre del usuario.");
    if (const QString rechazo = RechazoNombreUsuario(nombre); !rechazo.isEmpty()) return rechazo;
    if (p.nivel.trimmed().isEmpty()) return QStringLiteral("Falta ingresar el nivel.");
    // The checks run in a fixed order and the first failure is returned, so any refusal leaves the
    // copy unchanged.
    if (!ClaveDeDigitos(p.clave) || !ClaveDeDigitos(p.confirmacion)) return kSoloDigitos;
    if (!MismoNumero(p.clave.trimmed(), p.confirmacion.trimmed()))
        return QStringLiteral("La contraseña y su confirmación no coinciden, por favor reingrese ambas.");
    const QString clave = p.clave.trimmed();
    // A blank policy field gives toInt 0, which sets no minimum. A zero password is exempt from
    // the length check.
    if (!ClaveEnCero(clave) && DigitosClave(clave) < minimoDigitos.trimmed().toInt())
        return QStringLiteral("La contraseña no puede tener menos de") + minimoDigitos +
               QStringLiteral(" Dígitos.");
    int i = -1;
    if (modo == ModoPanel::Nuevo) {
        // "ADMIN" is built in and has no record: a record of that name would get its rights.
        if (c.Indice(nombre, Qt::CaseInsensitive) >= 0 ||
            nombre.compare(UsuarioAdmin, Qt::CaseInsensitive) == 0)
            return QStringLiteral("El usuario ") + nombre.toUpper() + QStringLiteral(" ya existe");
        if (int(c.entradas.size()) >= MaximoUsuarios)
            return QStringLiteral("No se pueden definir más de %1 usuarios.").arg(MaximoUsuarios);
        // Without a password a new user could never log in.
        const int origen = c.Indice(p.copiaDe);
        // A new user needs a password for which ClaveEnCero is false. The one exception is an
        // empty field with copiaDe naming an existing user, whose hash is then copied.
        if (ClaveEnCero(clave) && !(clave.isEmpty() && origen >= 0))
            return QStringLiteral("Falta ingresar la contraseña del usuario.");
        EntradaUsuario e;
        e.registro = NuevoRegistroUsuario(nombre, p.nivel);
        e.registro.fechaClave = e.registro.fechaAlta;
        e.registro.clave = HashDe(clave);
        if (clave.isEmpty()) e.registro.clave = c.entradas[size_t(origen)].registro.clave;
        e.bloqueos = BloqueosIniciales();
        c.entradas.push_back(e);
        i = int(c.entradas.size()) - 1;
    } else {
        i = c.Indice(nombre);
        if (i < 0) return QStringLiteral("No se encuentra usuario");
        RegistroUsuario& r = c.entradas[size_t(i)].registro;
        // CambiaClave runs only for a typed password. A zero yields an empty hash, which removes
        // the password.
        if (!clave.isEmpty()) CambiaClave(r, HashDe(clave), Ahora());
    }
    EntradaUsuario& e = c.entradas[size_t(i)];
    RegistroUsuario& r = e.registro;
    r.nombre = nombre;
    // Only the level's first character is kept, and SUPER stays at 9 whatever was typed.
    r.nivel = EsSuper(nombre) ? QStringLiteral("9") : p.nivel.trimmed().left(1);
    r.debeCambiar = p.debeCambiar;
    r.noPuedeCambiar = p.noPuedeCambiar;
    r.nuncaExpira = p.nuncaExpira;
    r.inhabilitado = p.inhabilitado;
    if (EsSuper(nombre)) {
        r.permisos = QByteArray(LargoPermisos, PermitidoPermiso);
    } else if (!arbol.empty()) {
        AplicaNodos(arbol, estado, r.permisos, e.bloqueos);
        e.bloqueosCambiados = true;
    }
    c.aplicada = true;
    return {};
}

// The password fields stay empty, so applying the panel unchanged keeps the stored password.
PanelUsuario PanelDe(const RegistroUsuario& r) {
    PanelUsuario p;
    p.nombre = r.nombre.trimmed();
    p.nivel = r.nivel;
    p.debeCambiar = r.debeCambiar;
    p.noPuedeCambiar = r.noPuedeCambiar;
    p.nuncaExpira = r.nuncaExpira;
    p.inhabilitado = r.inhabilitado;
    return p;
}

Eliminacion EliminaUsuario(CopiaUsuarios& c, const QString& nombre) {
    if (EsSuper(nombre)) return Eliminacion::EsSuper;
    const int i = c.Indice(nombre, Qt::CaseInsensitive);
    if (i < 0) return Eliminacion::NoExiste;
    // The stored name is remembered so that the write removes its lock rows, even though the entry
    // is gone.
    c.eliminados << c.entradas[size_t(i)].registro.nombre;
    c.entradas.erase(c.entradas.begin() + i);
    c.aplicada = true;
    return Eliminacion::Eliminado;
}

QString FijaClaveAdmin(CopiaUsuarios& c, const QString& clave, const QString& confirmacion) {
    if (!ClaveDeDigitos(clave) || !ClaveDeDigitos(confirmacion)) return kSoloDigitos;
    if (!MismoNumero(clave.trimmed(), confirmacion.trimmed()))
        return QStringLiteral(
            "La contraseña de Admin y su confirmación no coinciden, por favor reingrese ambas.");
    if (clave.trimmed().isEmpty()) return {};
    // Removing it opens the company to everyone: a zero alone is not enough.
    if (ClaveEnCero(clave) && c.cabecera.ContraseniasActivas() &&
        !Sesion().Port().Pregunta(
            QStringLiteral(
                "Sin contraseña de Admin no se pedirá contraseña al ingresar y todos los usuarios "
                "ingresarán como SUPER.\r\n¿Está seguro que desea eliminar la contraseña de Admin?"),
            QStringLiteral("Usuarios"), false))
        return QStringLiteral("La contraseña de Admin no fue eliminada.");
    c.cabecera.claveAdmin = HashDe(clave);
    c.cabecera.fechaClaveAdmin = Ahora();
    return {};
}

bool EscribeCopiaUsuarios(const QString& ruta, CopiaUsuarios& c, Conexion& cn) {
    std::vector<RegistroUsuario> escritos;
    const EstadoArchivo estado = ModificaArchivoUsuarios(ruta, [&](ArchivoUsuarios& a) {
        CabeceraUsuarios cabecera = c.cabecera;
        // If the admin hash has not changed since reading, the file's current admin password and
        // date are kept, so a change made at another workstation is not undone.
        if (cabecera.claveAdmin == c.claveAdminLeida) {
            cabecera.claveAdmin = a.cabecera.claveAdmin;
            cabecera.fechaClaveAdmin = a.cabecera.fechaClaveAdmin;
        }
        std::vector<RegistroUsuario> registros;
        const int super = c.Indice(UsuarioSuper);
        auto agrega = [&](const EntradaUsuario& e) {
            RegistroUsuario r = e.registro;
            if (e.delArchivo)
                if (const RegistroUsuario* actual = a.Busca(r.nombre)) Combina(r, e.leido, *actual);
            // Without a password SUPER would open with the master password alone.
            if (EsSuper(r.nombre) && r.clave.isEmpty()) r.debeCambiar = true;
            registros.push_back(r);
        };
        // SUPER is placed first and the rest follow in list order.
        if (super >= 0) agrega(c.entradas[size_t(super)]);
        for (size_t i = 0; i < c.entradas.size(); ++i)
            if (int(i) != super) agrega(c.entradas[i]);
        // Surplus records are zeroed whole: no password history stays behind.
        while (registros.size() < a.registros.size())
            registros.push_back(RegistroUsuario{});
        a.cabecera = cabecera;
        a.registros = registros;
        escritos = registros;
        return true;
    });
    if (estado != EstadoArchivo::Correcto) return false;
    // The admin hash just written becomes the baseline for the next write.
    c.claveAdminLeida = c.cabecera.claveAdmin;
    Sesion().ContraseniasActivas = c.cabecera.ContraseniasActivas();
    // Entries are refreshed from the written records by exact name, so the next write merges
    // against what was just stored.
    for (EntradaUsuario& e : c.entradas)
        for (const RegistroUsuario& r : escritos)
            if (!r.Libre() && r.nombre == e.registro.nombre) {
                e.registro = r;
                e.leido = r;
                e.delArchivo = true;
            }
    // The lock rows are written after the file. If they fail, eliminados and the changed flags are
    // kept, so a later write tries those rows again.
    if (!GrabaBloqueos(c, cn)) return false;
    c.eliminados.clear();
    for (EntradaUsuario& e : c.entradas)
        e.bloqueosCambiados = false;
    c.aplicada = false;
    return true;
}
