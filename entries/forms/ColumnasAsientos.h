#pragma once
#include "ui/GrillaModelo.h"
#include <QString>
#include <vector>

// What the entry editor's grids show, by family ("AS" books, "AP" budget, "AT" pending).
struct VarianteAsientos {
    const char* caption;
    const char* layout;        // the list's saved grid layout
    const char* layoutRenglon; // the lines'
};
const VarianteAsientos& VarianteDe(const QString& tipo);

// The headers of the list and the lines of the open entry; stamp columns for users of level 8
// and above only.
std::vector<GrillaModelo::Columna> ColumnasCabecera();
std::vector<GrillaModelo::Columna> ColumnasRenglon(bool libros);
