#pragma once
#include <QFont>
#include <QString>
#include <QStringList>
#include <vector>

class QPrinter;

// What a grid prints: its columns' captions, widths (pixels on screen) and alignments, and the
// cells' texts as shown.
struct DatosImpresion {
    QString encabezado; // the layout name, in italics at the top of every page
    QStringList titulos;
    std::vector<int> columnas;
    std::vector<int> anchos;
    std::vector<Qt::Alignment> alineaciones;      // headings
    std::vector<Qt::Alignment> alineacionesFilas; // cells
    std::vector<QStringList> filas;
    QFont letraEncabezado;
    QFont letraFilas;
};

// Prints the pages: the header, the column headings repeated on every page, the rows, and the
// footer TAB + "Page: n" (the text centred). Columns wider than the page are narrowed to fit.
// Returns an error text ("Error Nº: ...") or an empty one.
QString ImprimeGrilla(QPrinter& impresora, const DatosImpresion& datos);
