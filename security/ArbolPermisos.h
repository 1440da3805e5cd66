#pragma once
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

// The permission editor's tree: menu nodes "C2".."C9", item nodes "M" + option number (one
// per counted item of the live menus, at its permission position) and, under the item of
// their option, the operation nodes "B" + option + group + operation index from 0.

struct NodoPermiso {
    enum class Tipo { Menu, Item, Operacion };
    Tipo tipo = Tipo::Menu;
    QString clave;     // "C2", "M203", "B203CC01"
    QString caption;   // without "&"
    int padre = -1;    // index of the parent node
    int posicion = 0;  // item: its position in the permission string
    QString grupo;     // operation: its group code
    int operacion = 0; // operation: index from 0 in the group's lock text
};

// A user's lock texts by group code, LargoBloqueos characters each.
using TextosBloqueo = std::map<QString, QString>;

// The captions of each checked menu as the main window has them now, by menu name
// ("Cuentas", "Ajte. por Inflación", ...), separators included.
using MenusVivos = QMap<QString, QStringList>;

std::vector<NodoPermiso> ConstruyeArbolPermisos(const MenusVivos& menus);

// A new entry's lock texts: every operation of every group allowed ("N" for each operation,
// blanks up to LargoBloqueos).
TextosBloqueo BloqueosIniciales();

// Node state from a user's permission string and lock texts: an item is allowed when its
// position holds 0x80; an operation when its item is allowed and its character is not "S".
// Menu nodes keep no state (false).
std::vector<bool> EstadoNodos(const std::vector<NodoPermiso>& arbol, const QByteArray& permisos,
                              const TextosBloqueo& bloqueos);

// The inverse: a fresh permission string (all "A", 0x80 at each allowed item) and, in the lock
// texts, "S" for each forbidden operation of an allowed item and "N" for every other node.
void AplicaNodos(const std::vector<NodoPermiso>& arbol, const std::vector<bool>& estado, QByteArray& permisos,
                 TextosBloqueo& bloqueos);

// The nodes below `nodo` (itself included), for the branch commands.
std::vector<int> Rama(const std::vector<NodoPermiso>& arbol, int nodo);
