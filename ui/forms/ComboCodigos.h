#pragma once
#include <QString>

class QComboBox;

// Combo boxes of parameter-table codes: each item shows its description and keeps its code
// as item data.

// Fills `combo` with the rows of table "CG" + `tabla` (see ItemsCombo) from the open
// company and selects the first; when there are none the person has been told why.
void CargaCombo(QComboBox& combo, const QString& tabla, int largoCodigo, int largoTexto,
                const QString& filtro = {});
// The code of the selected item; empty when none is selected.
QString CodigoCombo(const QComboBox& combo);
// Selects the item of `codigo` (compared without trailing blanks); false when there is none.
bool SeleccionaCodigo(QComboBox& combo, const QString& codigo);
