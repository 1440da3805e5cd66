#pragma once
#include <QString>
#include <vector>

// The main window's menus as data: the window builds itself from it and the permission check
// counts positions over the same items, so both always agree.

struct ItemMenu {
    QString caption; // "&" marks the access key; a separator's caption begins with "-"
    QString atajo;   // portable key sequence text ("Ctrl+P"), empty when none
    // The form class the item opens, or the routine of an item that opens none.
    QString destino;
    // A routine of the program (the session's, the window's): always there. A form's item is
    // live only once the form is registered with the main window.
    bool rutina = false;
    QString modo; // put in ModoFormulario just before the form opens
    bool modal = false;
    bool relojArena = false; // hourglass pointer while the form loads

    bool EsSeparador() const { return caption.startsWith(u'-'); }
};

struct MenuPrincipal {
    QString nombre;  // "Ajte. por Inflación": the caption without its "&"
    QString caption; // "Ajte. por &Inflación"
    // Item n of the menu, counted from 1 as the system numbers them, is items[n - 1].
    std::vector<ItemMenu> items;
    // A title without items that opens a form itself (Ajte. por Inflación).
    bool tituloEsItem = false;
    ItemMenu titulo;
};

// The ten menus of the menu bar, in order. Complementos holds only its first item: the others
// are loaded per company.
const std::vector<MenuPrincipal>& ArbolMenu();
// nullptr for a name that is not a menu.
const MenuPrincipal* BuscaMenu(const QString& nombre);

// The two pop-up menus other forms show on a right click: "PopUpABM" and "PopUpGrilla".
struct ItemPopUp {
    QString caption; // "-" for a separator
    QString comando; // the letter left in ComandoMenu
};
const std::vector<ItemPopUp>& ItemsPopUp(const QString& popup);
// The command of item `indice` (from 1) of a pop-up: its letter, or the index as text for an
// item beyond the listed ones (forms add their own while the pop-up is open) or a separator.
QString ComandoPopUp(const QString& popup, int indice);
