/*
 * Turns a row of raw cells into typed cells and writes typed rows out as delimited text. The first
 * character of a cell picks its type: '#' makes a number, '|' a date, and anything else text, with
 * '$' as an optional text marker. TomaCeldas parses a row and empties the source strings.
 * FilaDelimitada then renders each cell in the regional format and joins the cells with a tab or
 * the list separator.
 */
#include "reports/CeldasListado.h"
#include "data/Fecha.h"
#include "data/ParametrosGenerales.h"
#include <algorithm>

namespace {

// Without the copy that trimming makes: every cell of a million rows is asked.
bool EnBlanco(const QString& celda) {
    return std::all_of(celda.begin(), celda.end(), [](QChar c) { return c.isSpace(); });
}

// A blank cell returns a default CeldaTipada. A number that does not parse keeps its type but
// becomes 0, so "#1x" prints as 0.
CeldaTipada Lee(const QString& celda) {
    CeldaTipada c;
    if (EnBlanco(celda)) return c;
    const QChar marca = celda[0];
    if (marca == u'#') {
        c.tipo = CeldaTipada::Tipo::Numero;
        c.texto = QStringView(celda).sliced(1).trimmed().toString();
        bool ok = false;
        c.numero = c.texto.toDouble(&ok);
        if (!ok) {
            c.numero = 0;
            c.texto = QStringLiteral("0");
        }
    } else if (marca == u'|') {
        c.tipo = CeldaTipada::Tipo::Fecha;
        if (const Fecha f = LeeFechaDMA(celda.sliced(1)).value_or(0); f != 0) c.fecha = FechaADate(f);
    } else {
        c.tipo = CeldaTipada::Tipo::Texto;
        QStringView texto = marca == u'$' ? QStringView(celda).sliced(1) : QStringView(celda);
        while (!texto.isEmpty() && texto.back() == u' ')
            texto.chop(1);
        // Only trailing plain spaces are dropped; leading spaces and tabs stay. When nothing was
        // cut, the original string is kept, sharing its data.
        c.texto = texto.size() == celda.size() ? celda : texto.toString();
    }
    return c;
}

QString Campo(const CeldaTipada& c, const QString& separador, const FormatoRegional& formato) {
    QString texto;
    switch (c.tipo) {
    case CeldaTipada::Tipo::Numero:
        // Numbers print as typed, with each '.' changed to the regional decimal separator and no
        // grouping added.
        texto = c.texto;
        texto.replace(u'.', formato.separadorDecimal);
        break;
    case CeldaTipada::Tipo::Fecha:
        texto = c.fecha.isValid() ? c.fecha.toString(formato.formatoFecha) : QString();
        break;
    default:
        texto = c.texto;
    }
    // Inner quotes are doubled, so a"b becomes "a""b".
    if (texto.contains(separador) || texto.contains(u'"') || texto.contains(u'\r') || texto.contains(u'\n')) {
        texto.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        texto = u'"' + texto + u'"';
    }
    return texto;
}

} // namespace

// Index 0 is not a cell. Trailing blank cells are dropped, but inner blanks stay as empty cells.
// For {x, #5, "", "  "}, ultima is 1 and one cell is returned. Every source string, index 0
// included, is cleared afterwards.
std::vector<CeldaTipada> TomaCeldas(std::vector<QString>& celdas) {
    int ultima = 0;
    for (int i = 1; i < static_cast<int>(celdas.size()); ++i)
        if (!EnBlanco(celdas[i])) ultima = i;
    std::vector<CeldaTipada> fila;
    fila.reserve(static_cast<std::size_t>(ultima));
    for (int i = 1; i <= ultima; ++i)
        fila.push_back(Lee(celdas[i]));
    for (QString& c : celdas)
        c.clear();
    return fila;
}

QString FilaDelimitada(const std::vector<CeldaTipada>& celdas, bool tabulado,
                       const FormatoRegional& formato) {
    const QString separador = tabulado ? QStringLiteral("\t") : formato.separadorLista;
    QStringList campos;
    for (const CeldaTipada& c : celdas)
        campos << Campo(c, separador, formato);
    return campos.join(separador);
}
