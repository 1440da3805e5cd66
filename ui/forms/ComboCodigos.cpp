/*
 * Fills combos from ItemsCombo rows of the main connection, with the description as the shown text
 * and the code as item data. It reads the selected code, and selects an item by its code.
 */
#include "ui/forms/ComboCodigos.h"
#include "data/ContextoSesion.h"
#include "data/Parametros.h"
#include <QComboBox>

namespace {
QString SinBlancosFinales(QString t) {
    // Only trailing spaces are removed; leading blanks still count in the comparison.
    while (t.endsWith(u' '))
        t.chop(1);
    return t;
}
} // namespace

void CargaCombo(QComboBox& combo, const QString& tabla, int largoCodigo, int largoTexto,
                const QString& filtro) {
    combo.clear();
    for (const ItemCombo& item :
         ItemsCombo(tabla, largoCodigo, largoTexto, filtro, Sesion().ConexionPrincipal()))
        combo.addItem(item.descripcion, item.codigo);
    // An empty list leaves the index at -1, so CodigoCombo returns an empty string.
    if (combo.count() > 0) combo.setCurrentIndex(0);
}

QString CodigoCombo(const QComboBox& combo) {
    return combo.currentIndex() < 0 ? QString() : combo.currentData().toString();
}

bool SeleccionaCodigo(QComboBox& combo, const QString& codigo) {
    const QString buscado = SinBlancosFinales(codigo);
    for (int i = 0; i < combo.count(); ++i) {
        // Both sides are trimmed at the end, so "01  " matches "01"; the first matching item is
        // selected.
        if (SinBlancosFinales(combo.itemData(i).toString()) == buscado) {
            combo.setCurrentIndex(i);
            return true;
        }
    }
    return false;
}
