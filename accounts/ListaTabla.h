#pragma once
#include "data/RegistroFijo.h"
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class Conexion;

// The rules of the parameter-table list editors (voucher codes and groupings, rates and
// indices): the rows of one key prefix in a list, a row read, changed and written back with
// every position the editor does not own kept, and deletion after a question. No widgets here.

// One row of the list. The key and FUNCION travel with the row: choosing it never reads the
// text shown.
struct FilaTabla {
    QString clave;   // right-trimmed, as stored
    QString funcion; // padded to 100
    QString texto;   // the line shown
};

// The rows whose key begins with `prefijo`, in key order; `texto` is made by `muestra`.
std::vector<FilaTabla> LeeFilasTabla(const QString& prefijo,
                                     const std::function<QString(const FilaTabla&)>& muestra, Conexion& cn);

// The line to select after a reload: the same position, the last line when the list became
// shorter, the first when nothing was selected; -1 for an empty list.
int IndiceTrasRecarga(int anterior, int cantidad);

// Changes the positions an editor owns in a record padded to 100 characters; the text of the
// refusal when a value does not fit its field (nothing is then written).
using EscrituraFila = std::function<std::optional<QString>(QString& funcion)>;

// A record of a declared layout read from FUNCION.
template <class R> R LeeRegistro(const RegistroFijo<R>& formato, const QString& funcion) {
    R r;
    LeeRegistroFijo(formato, funcion, r);
    return r;
}

// The refusal of a value too wide for its field: "<field>: el valor no cabe en <n> caracteres".
QString NoCabe(const FormatoCampo& campo);
// The writer of a declared layout: every field of `r` into its positions.
template <class R> EscrituraFila EscrituraRegistro(const RegistroFijo<R>& formato, const R& r) {
    return [formato, r](QString& funcion) -> std::optional<QString> {
        if (const FormatoCampo* c = CampoQueNoCabe(formato, r)) return NoCabe(*c);
        EscribeRegistroFijo(formato, r, funcion);
        return std::nullopt;
    };
}
enum class Grabacion { Insertada, Actualizada, Rechazada, Fallida };
// Read, modify, write: the row of the right-trimmed key is read; a missing one starts from 100
// blanks and is inserted, an existing one is updated from its stored text. A refusal is shown
// with an exclamation icon under `titulo`.
Grabacion GrabaFilaTabla(const QString& clave, const EscrituraFila& escribe, const QString& titulo,
                         Conexion& cn);

// "&Eliminar": asks "Confirma la eliminación ?" naming what goes (No preselected, error icon,
// under `titulo`), then deletes the right-trimmed key. True when it was deleted.
bool EliminaFilaTabla(const QString& clave, const QString& nombreMostrado, const QString& titulo,
                      Conexion& cn);
