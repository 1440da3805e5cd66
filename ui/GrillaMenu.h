#pragma once
#include <QString>
#include <vector>

// The grid-function pop-up "PopUpGrilla": its items, and which of them a grid allows now.

struct ItemMenuGrilla {
    QString titulo;  // "-" for a separator
    QString comando; // left in ComandoMenu: "O", "B", ..., "14", "15"
};
// The eleven items of the pop-up and its separators, then the two added while it is open.
const std::vector<ItemMenuGrilla>& ItemsMenuGrilla();

struct EstadoGrilla {
    bool hayFilas = false; // an approximate row count other than 0
    bool filasSeleccionadas = false;
    bool enlazada = true;       // fed by a statement (not by an array)
    bool rangoColumnas = false; // a range of columns is selected
    bool barraFiltro = true;
    bool vistaGrupos = true;
    int divisiones = 1;
    bool conLayout = false;  // the grid has a layout name
    bool filaActual = false; // not at the end of the rows
    bool legible = false;    // its rows could be read
};

// Whether each command may run, by command letter; applied rule after rule, each later rule
// only disabling.
bool ComandoHabilitado(const EstadoGrilla& e, const QString& comando);
