/*
 * Pages through a column-major text array as grid rows, starting one step past a numeric bookmark
 * (bookmark 5 read backwards starts at row 4) and stopping at the array's edge or the row limit.
 */
#include "ui/GrillaArreglo.h"
#include <algorithm>

std::vector<FilaArreglo> LeeFilasArreglo(const std::vector<QStringList>& arreglo, const QString& marcaInicio,
                                         bool haciaAtras, int maximo) {
    std::vector<FilaArreglo> filas;
    qsizetype cantidad = 0;
    for (const QStringList& columna : arreglo)
        cantidad = std::max(cantidad, columna.size());
    const int paso = haciaAtras ? -1 : 1;
    qsizetype fila = haciaAtras ? cantidad - 1 : 0;
    if (!marcaInicio.isEmpty()) {
        bool ok = false;
        const qsizetype marca = marcaInicio.toLongLong(&ok);
        // A bookmark that is not a number yields no rows.
        if (!ok) return filas;
        fila = marca + paso;
    }
    for (; fila >= 0 && fila < cantidad && int(filas.size()) < maximo; fila += paso) {
        FilaArreglo f;
        f.marca = QString::number(fila);
        for (const QStringList& columna : arreglo)
            f.valores << columna.value(fila);
        filas.push_back(f);
    }
    return filas;
}
