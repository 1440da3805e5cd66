#pragma once
#include "data/Fecha.h"
#include "data/Importe.h"
#include <QDate>
#include <QString>
#include <vector>

// A cell of a listing row, for the spreadsheet and delimited targets: each writes a text, a
// number and a date its own way. A listing builds its cells with the functions below.
struct CeldaTipada {
    enum class Tipo { Vacia, Texto, Numero, Fecha }; // Vacia: a cell the listing did not give
    Tipo tipo = Tipo::Vacia;
    QString texto; // the text, or the number as written with "." as decimal point
    double numero = 0;
    QDate fecha; // invalid for a blank date
};

// Text without its trailing blanks. Even blank, it is a cell: the row reaches it.
CeldaTipada CeldaTexto(const QString& texto);
// An amount or a number with that many decimals.
CeldaTipada CeldaImporte(const Importe& valor, int decimales);
CeldaTipada CeldaNumero(double valor, int decimales);
// A date; 0 or an invalid date is a blank date (still a cell: the row reaches it).
CeldaTipada CeldaFecha(Fecha fecha);
CeldaTipada CeldaFecha(const QDate& fecha);

// The row of cells 1 up to the highest non-blank one; all of them are emptied. Empty when every
// cell is blank: no row is written then.
std::vector<CeldaTipada> TomaCeldas(std::vector<CeldaTipada>& celdas);

// The separators of delimited files: the list separator, the quote, and the regional number and
// date forms.
struct FormatoRegional {
    QString separadorDecimal = QStringLiteral(",");
    QString separadorLista = QStringLiteral(";");
    QString formatoFecha = QStringLiteral("dd/MM/yyyy");
    QString comilla = QStringLiteral("\"");
    // Every field quoted, not only those that need it.
    bool comillaSiempre = false;
};

// A cell as the text targets write it: numbers with the regional decimal separator, dates in the
// regional form, a blank date empty.
QString TextoCelda(const CeldaTipada& c, const FormatoRegional& formato);

// One line of a delimited file, without its line end: fields joined by the list separator, or
// by TAB when `tabulado`; a field holding that separator, the quote, CR or LF is quoted (the quote
// doubled inside).
QString FilaDelimitada(const std::vector<CeldaTipada>& celdas, bool tabulado, const FormatoRegional& formato);

// Left-justified in exactly `ancho` characters: cut when longer. The one padding of listing columns.
QString Columna(const QString& texto, int ancho);
