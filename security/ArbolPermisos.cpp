/*
 * Builds the permission editor's tree as a flat vector in which each node names its parent by
 * index, and converts between the tree's checked states and a user's permission string and lock
 * texts. Nodes are appended menu by menu, each menu followed by its items and each item by its
 * operations, so a parent always precedes its children. EstadoNodos relies on that order to find a
 * parent's state already computed. AplicaNodos reverses EstadoNodos, and Rama collects a subtree.
 */
#include "security/ArbolPermisos.h"
#include "data/Parametros.h"
#include "security/ArchivoUsuarios.h"
#include "security/Bloqueos.h"
#include "security/GruposOperaciones.h"
#include "security/Permisos.h"

namespace {

struct MenuDelArbol {
    const char* nombre;  // in the menu bar and the permission check
    const char* caption; // in the tree
    int digito;
};

// Fixed order of the menu nodes; digito makes the key, from "C2" for Cuentas to "C9" for Activo
// Fijo.
constexpr MenuDelArbol kMenus[] = {
    {"Cuentas", "Cuentas", 2},
    {"Asientos", "Asientos", 3},
    {"Listados", "Listados", 4},
    {"Cierres", "Cierres", 5},
    {"Ajte. por Inflación", "Ajuste por Inflación", 6},
    {"Complementos", "Complementos", 7},
    {"Opciones", "Opciones", 8},
    {"Activo Fijo", "Activo Fijo", 9},
};

// Zero-padded to two digits: 3 gives "03" and 12 gives "12".
QString Dos(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

void AgregaOperaciones(std::vector<NodoPermiso>& arbol, int item, int opcion) {
    for (const GrupoOperaciones& g : GruposOperaciones()) {
        if (g.opcion != opcion) continue;
        // The index still counts skipped empty places, so each operation keeps its position in the
        // group's lock text; for example, option 203, group "CC", index 1 gives "B203CC01".
        for (int i = 0; i < g.operaciones.size(); ++i) {
            if (g.operaciones[i].isEmpty()) continue; // a place without an operation
            arbol.push_back({NodoPermiso::Tipo::Operacion, u'B' + QString::number(opcion) + g.codigo + Dos(i),
                             g.operaciones[i], item, 0, g.codigo, i});
        }
    }
}

int ItemDe(const std::vector<NodoPermiso>& arbol, int nodo) {
    return arbol[size_t(nodo)].tipo == NodoPermiso::Tipo::Operacion ? arbol[size_t(nodo)].padre : nodo;
}

} // namespace

std::vector<NodoPermiso> ConstruyeArbolPermisos(const MenusVivos& menus) {
    std::vector<NodoPermiso> arbol;
    for (const MenuDelArbol& m : kMenus) {
        const QString nombre = QString::fromUtf8(m.nombre);
        const int raiz = int(arbol.size());
        arbol.push_back({NodoPermiso::Tipo::Menu,
                         u'C' + QString::number(m.digito),
                         QString::fromUtf8(m.caption),
                         -1,
                         0,
                         {},
                         0});
        // A menu with a title position becomes a single item at OpcionMenu(nombre, 1) under the
        // menu's own caption; its live captions are not read.
        if (const auto posicion = PosicionTitulo(nombre)) {
            const int opcion = OpcionMenu(nombre, 1);
            arbol.push_back({NodoPermiso::Tipo::Item,
                             u'M' + QString::number(opcion),
                             QString::fromUtf8(m.caption),
                             raiz,
                             *posicion,
                             {},
                             0});
            AgregaOperaciones(arbol, int(arbol.size()) - 1, opcion);
            continue;
        }
        // A menu missing from `menus` gives an empty list and so a menu node with no items;
        // ordinales and posiciones are indexed like captions.
        const QStringList captions = menus.value(nombre);
        const std::vector<int> ordinales = OrdinalesMenu(nombre, captions);
        const std::vector<int> posiciones = PosicionesMenu(nombre, captions);
        for (qsizetype i = 0; i < captions.size(); ++i) {
            const int k = ordinales[size_t(i)];
            // A caption with ordinal 0 gets no node.
            if (k == 0) continue;
            const int opcion = OpcionMenu(nombre, k);
            if (opcion == 0) continue; // past 99 items there is no option number
            arbol.push_back({NodoPermiso::Tipo::Item,
                             u'M' + QString::number(opcion),
                             QuitaAmpersand(captions[i]).trimmed(),
                             raiz,
                             posiciones[size_t(i)],
                             {},
                             0});
            AgregaOperaciones(arbol, int(arbol.size()) - 1, opcion);
        }
    }
    return arbol;
}

TextosBloqueo BloqueosIniciales() {
    TextosBloqueo t;
    for (const GrupoOperaciones& g : GruposOperaciones())
        t[g.codigo] = QString(g.operaciones.size(), u'N').leftJustified(LargoBloqueos);
    return t;
}

std::vector<bool> EstadoNodos(const std::vector<NodoPermiso>& arbol, const QByteArray& permisos,
                              const TextosBloqueo& bloqueos) {
    std::vector<bool> estado(arbol.size(), false);
    for (size_t i = 0; i < arbol.size(); ++i) {
        const NodoPermiso& n = arbol[i];
        if (n.tipo == NodoPermiso::Tipo::Item) estado[i] = PosicionPermitida(permisos, n.posicion);
        if (n.tipo != NodoPermiso::Tipo::Operacion) continue;
        const auto t = bloqueos.find(n.grupo);
        const bool bloqueada =
            t != bloqueos.end() && n.operacion < t->second.size() && t->second[n.operacion] == u'S';
        // An operation is checked only when its item is; a missing group text, or one too short
        // for the index, counts as not locked.
        estado[i] = estado[size_t(n.padre)] && !bloqueada;
    }
    return estado;
}

void AplicaNodos(const std::vector<NodoPermiso>& arbol, const std::vector<bool>& estado, QByteArray& permisos,
                 TextosBloqueo& bloqueos) {
    // The string is rebuilt from scratch: every position not set below ends as "A", and positions
    // outside 1..LargoPermisos are skipped.
    permisos = QByteArray(LargoPermisos, 'A');
    for (size_t i = 0; i < arbol.size(); ++i) {
        const NodoPermiso& n = arbol[i];
        if (n.tipo == NodoPermiso::Tipo::Item && estado[i] && n.posicion >= 1 && n.posicion <= LargoPermisos)
            permisos[n.posicion - 1] = PermitidoPermiso;
        if (n.tipo != NodoPermiso::Tipo::Operacion) continue;
        // operator[] creates a missing group text, which is then padded or cut to exactly
        // LargoBloqueos characters before the write.
        QString& t = bloqueos[n.grupo];
        t = t.leftJustified(LargoBloqueos, u' ', true);
        const bool itemPermitido = estado[size_t(ItemDe(arbol, int(i)))];
        // Under an unchecked item, EstadoNodos shows every operation as unchecked anyway, so only
        // an allowed item records its locked operations with "S".
        t[n.operacion] = itemPermitido && !estado[i] ? u'S' : u'N';
    }
}

std::vector<int> Rama(const std::vector<NodoPermiso>& arbol, int nodo) {
    // Breadth-first: r grows while it is walked, and each pass scans the whole array for children,
    // so a menu gives itself, then its items, then their operations.
    std::vector<int> r{nodo};
    for (size_t i = 0; i < r.size(); ++i)
        for (size_t j = 0; j < arbol.size(); ++j)
            if (arbol[j].padre == r[i]) r.push_back(int(j));
    return r;
}
