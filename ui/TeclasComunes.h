#pragma once
#include <QString>
#include <Qt>

// The keys every form shares, decided from the kind of the active control.

enum class TipoControl {
    Desconocido, // a control whose kind cannot be told
    Numero,
    Importe,
    Texto,
    Fecha,
    Opcion, // check boxes and option buttons
    Lista,
    Giro, // spin fields
    Grilla,
};

enum class AccionTecla {
    Ninguna,        // the key goes on to the control
    Limpia,         // Home: 0, empty text or eight "_"
    DiaAnterior,    // numpad -
    DiaSiguiente,   // numpad +
    ComaDecimal,    // numpad decimal point becomes ","
    Calendario,     // F2 in a date field
    BuscaGrilla,    // F3
    MenuGrilla,     // F4: the grid's menu, as a right-button press with Shift
    DobleClic,      // F5: a double click followed by a click
    MenuContextual, // F6: the control's pop-up menu
    ComandoYMenu,   // F7 to F12: ComandoTecla, then the pop-up menu
};

struct Tecla {
    AccionTecla accion = AccionTecla::Ninguna;
    QString comandoTecla; // for ComandoYMenu
};

// What a key pressed in a control of kind `tipo` does; `separadorDecimal` is the session's.
// Keys held with Ctrl, Alt or Meta are left to the control.
Tecla AccionDeTecla(TipoControl tipo, int tecla, Qt::KeyboardModifiers modificadores,
                    const QString& separadorDecimal);

// The pending grid command of F7 to F12: first letter F filters, B searches; the last names
// the column (E equivalence, N number, D description). Empty for any other key.
QString ComandoTeclaDe(int tecla);
