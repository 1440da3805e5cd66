#pragma once
#include <QDate>
#include <QString>
#include <vector>

// A cell of a listing row with its type marker read: "$" text, "#" number written with "." as
// decimal point, "|" date as dd/mm/yyyy or ddmmyyyy.
struct CeldaTipada {
    enum class Tipo { Vacia, Texto, Numero, Fecha };
    Tipo tipo = Tipo::Vacia;
    QString texto; // text without its marker (numbers as written)
    double numero = 0;
    QDate fecha; // invalid for a blank date
};

// Reads cells 1 up to the highest non-blank one and empties them all. Empty when every cell is
// blank: no row is written then.
std::vector<CeldaTipada> TomaCeldas(std::vector<QString>& celdas);

// The separators of delimited files: the list separator and the regional number and date forms.
struct FormatoRegional {
    QString separadorDecimal = QStringLiteral(",");
    QString separadorLista = QStringLiteral(";");
    QString formatoFecha = QStringLiteral("dd/MM/yyyy");
};

// One line of a delimited file, without its line end: fields joined by the list separator, or
// by TAB when `tabulado`; a field holding the separator, a quote, CR or LF is quoted (quotes doubled).
QString FilaDelimitada(const std::vector<CeldaTipada>& celdas, bool tabulado, const FormatoRegional& formato);
