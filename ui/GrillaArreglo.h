#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// Unbound grids are fed from a two-dimensional text array, arreglo[column][row]. The bookmark of
// a row is its index as text.
struct FilaArreglo {
    QString marca;
    QStringList valores; // one per column
};

// Up to `maximo` rows after the start bookmark (before it when reading backwards); without a
// bookmark forwards from row 0 and backwards from the last row. Stops at either end.
std::vector<FilaArreglo> LeeFilasArreglo(const std::vector<QStringList>& arreglo, const QString& marcaInicio,
                                         bool haciaAtras, int maximo);
