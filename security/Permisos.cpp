/*
 * Maps the captions of the checked menus to permission positions and option numbers through one
 * fixed table, and reads a user's permission bytes from the company users file. Busca finds a
 * menu's table entry; OrdinalesMenu numbers its items by the entry's counting rule; PosicionesMenu
 * turns those ordinals into positions; ItemsPermitidos tests each position's byte. A menu missing
 * from the table gets 0 for every item, and ItemsPermitidos leaves such items enabled.
 */
#include "security/Permisos.h"
#include "data/ContextoSesion.h"
#include "security/ArchivoUsuarios.h"
#include "security/Usuarios.h"

namespace {

// How a menu's items are numbered: Items counts every caption not starting with '-', ConCaption
// also skips blank captions and trims before testing, Titulo numbers no item because the title
// itself is the position.
enum class Conteo { Items, Titulo, ConCaption };

struct MenuConPermisos {
    const char* nombre;
    int base;
    int digito; // of the option numbers
    Conteo conteo;
};

// Complementos is loaded per company: only its captioned items count.
constexpr MenuConPermisos kMenus[] = {
    {"Cuentas", 1, 2, Conteo::Items},
    {"Asientos", 251, 3, Conteo::Items},
    {"Listados", 501, 4, Conteo::Items},
    {"Cierres", 751, 5, Conteo::Items},
    {"Ajte. por Inflación", 1001, 6, Conteo::Titulo},
    {"Activo Fijo", 1051, 9, Conteo::Items},
    {"Complementos", 1251, 7, Conteo::ConCaption},
    {"Opciones", 1501, 8, Conteo::Items},
};

// Exact, case-sensitive match against the table names decoded as UTF-8, so the accented name must
// arrive with its accent; the pointer is into the static table.
const MenuConPermisos* Busca(const QString& menu) {
    for (const MenuConPermisos& m : kMenus)
        if (menu == QString::fromUtf8(m.nombre)) return &m;
    return nullptr;
}

bool Cuenta(const MenuConPermisos& m, const QString& caption) {
    switch (m.conteo) {
    case Conteo::Items:
        // The raw caption is tested, so " -" with a leading blank counts here but not under
        // ConCaption.
        return !caption.startsWith(u'-');
    case Conteo::ConCaption:
        return !caption.trimmed().isEmpty() && !caption.trimmed().startsWith(u'-');
    case Conteo::Titulo:
        break;
    }
    return false;
}

} // namespace

std::optional<int> BasePermisos(const QString& menu) {
    const MenuConPermisos* m = Busca(menu);
    if (!m) return std::nullopt;
    return m->base;
}

std::optional<int> PosicionTitulo(const QString& menu) {
    const MenuConPermisos* m = Busca(menu);
    if (!m || m->conteo != Conteo::Titulo) return std::nullopt;
    return m->base;
}

std::vector<int> OrdinalesMenu(const QString& menu, const QStringList& captions) {
    // Example: Cuentas with captions {"Alta","-","Baja"} gives {1,0,2}.
    std::vector<int> ordinales(size_t(captions.size()), 0);
    const MenuConPermisos* m = Busca(menu);
    if (!m) return ordinales;
    int k = 0;
    for (qsizetype i = 0; i < captions.size(); ++i)
        if (Cuenta(*m, captions[i])) ordinales[size_t(i)] = ++k;
    return ordinales;
}

std::vector<int> PosicionesMenu(const QString& menu, const QStringList& captions) {
    std::vector<int> posiciones = OrdinalesMenu(menu, captions);
    const MenuConPermisos* m = Busca(menu);
    // m is non-null whenever a value is positive, because OrdinalesMenu gives all zeros for a menu
    // not in the table. Example: Asientos ordinals {1,0,2} become {251,0,261}.
    for (int& p : posiciones)
        if (p > 0) p = m->base + 10 * (p - 1);
    return posiciones;
}

int OpcionMenu(const QString& menu, int ordinal) {
    const MenuConPermisos* m = Busca(menu);
    // The 1 to 99 range keeps the ordinal in two digits. Example: Listados ordinal 7 gives 4 * 100
    // + 7 = 407.
    if (!m || ordinal < 1 || ordinal > 99) return 0;
    return m->digito * 100 + ordinal;
}

bool PosicionPermitida(const QByteArray& permisos, int posicion) {
    // A position past the end of a short string is not allowed.
    return posicion >= 1 && posicion <= permisos.size() && permisos[posicion - 1] == PermitidoPermiso;
}

std::vector<bool> ItemsPermitidos(const QByteArray& permisos, const QString& menu,
                                  const QStringList& captions) {
    std::vector<bool> permitidos;
    for (int p : PosicionesMenu(menu, captions))
        permitidos.push_back(p == 0 || PosicionPermitida(permisos, p));
    return permitidos;
}

PermisosDeUsuario PermisosUsuario(const QString& usuario) {
    const QString nombre = usuario.trimmed();
    PermisosDeUsuario r{QByteArray(LargoPermisos, 'A'), false};
    ArchivoUsuarios a;
    // Names are compared in exact case here.
    if (LeeArchivoUsuarios(RutaArchivoUsuarios(Sesion().DirectorioEmpresa), a) == EstadoArchivo::Correcto)
        if (const RegistroUsuario* u = a.Busca(nombre, Qt::CaseSensitive)) {
            // Pads a short stored string with 'A' (not allowed) and cuts a longer one, so the
            // result is always LargoPermisos bytes.
            r.menu = u->permisos.leftJustified(LargoPermisos, 'A', true);
            r.noPuedeCambiar = u->noPuedeCambiar;
        }
    // Only the built-in "SUPER" has this name: user maintenance reserves it.
    if (nombre == UsuarioSuper) r.menu = QByteArray(LargoPermisos, PermitidoPermiso);
    return r;
}
