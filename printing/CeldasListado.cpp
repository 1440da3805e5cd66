/*
 * Builds the typed cells of listing rows and turns a row into one line of delimited text.
 * CeldaTexto, CeldaImporte, CeldaNumero and CeldaFecha each fill a CeldaTipada. TomaCeldas takes a
 * finished row out of a buffer whose index 0 is never used. FilaDelimitada writes each cell
 * through TextoCelda and then quotes it in Campo when needed. Numbers keep their text with "." as
 * decimal point, so TextoCelda only has to swap that point for the regional one.
 */
#include "printing/CeldasListado.h"

namespace {

// Trims the text and parses it. A text that does not parse becomes number 0 with text "0", so the
// text and the number always agree. Example: " 1.5 " gives texto "1.5" and numero 1.5; "abc" gives
// "0" and 0.
CeldaTipada Numero(const QString& escrito) {
    CeldaTipada c;
    c.tipo = CeldaTipada::Tipo::Numero;
    c.texto = escrito.trimmed();
    bool ok = false;
    c.numero = c.texto.toDouble(&ok);
    if (!ok) {
        c.numero = 0;
        c.texto = QStringLiteral("0");
    }
    return c;
}

// The quoting test runs on the cell's final regional text, against the separator the line uses.
// Example: with ";" and a double-quote quote, a;b"c becomes "a;b""c". A field quoted only because
// comillaSiempre is set gets the same doubling.
QString Campo(const CeldaTipada& c, const QString& separador, const FormatoRegional& formato) {
    QString texto = TextoCelda(c, formato);
    const QString& comilla = formato.comilla;
    if (formato.comillaSiempre || texto.contains(separador) || texto.contains(comilla) ||
        texto.contains(u'\r') || texto.contains(u'\n')) {
        texto.replace(comilla, comilla + comilla);
        texto = comilla + texto + comilla;
    }
    return texto;
}

} // namespace

// Numbers have every "." replaced, for example "1234.50" becomes "1234,50" with the default ",".
// An invalid date gives an empty text. Texto and Vacia cells return texto, which is empty for a
// Vacia cell.
QString TextoCelda(const CeldaTipada& c, const FormatoRegional& formato) {
    switch (c.tipo) {
    case CeldaTipada::Tipo::Numero: {
        QString texto = c.texto;
        return texto.replace(u'.', formato.separadorDecimal);
    }
    case CeldaTipada::Tipo::Fecha:
        return c.fecha.isValid() ? c.fecha.toString(formato.formatoFecha) : QString();
    default:
        return c.texto;
    }
}

// Only trailing blanks go; leading ones stay. A text left empty is still typed Texto, not Vacia,
// so TomaCeldas counts it when it finds the row's last cell.
CeldaTipada CeldaTexto(const QString& texto) {
    CeldaTipada c;
    c.tipo = CeldaTipada::Tipo::Texto;
    c.texto = texto;
    while (!c.texto.isEmpty() && c.texto.back() == u' ')
        c.texto.chop(1);
    return c;
}

// The amount is first rounded to `decimales`, and its text comes from the same Importe, so the
// written text and the number describe the same rounded value.
CeldaTipada CeldaImporte(const Importe& valor, int decimales) {
    const std::int64_t diezmilesimos = valor.Redondeado(decimales).Diezmilesimos();
    // Both terms are exact doubles below 2^53, so one division gives the nearest double of the
    // written decimal, as reading the text back would; a spreadsheet of a ledger has millions.
    constexpr std::int64_t kExacto = std::int64_t{1} << 53;
    // Beyond 2^53 the integer would not convert exactly, so the number is read back from the
    // written text instead.
    if (diezmilesimos <= -kExacto || diezmilesimos >= kExacto) return Numero(valor.Texto(decimales));
    CeldaTipada c;
    c.tipo = CeldaTipada::Tipo::Numero;
    c.texto = valor.Texto(decimales);
    c.numero = static_cast<double>(diezmilesimos) / static_cast<double>(Importe::kEscala);
    return c;
}

// The number goes through its fixed-decimal text, so texto and numero match the printed figure;
// for example 1.5 with 2 decimals gives "1.50".
CeldaTipada CeldaNumero(double valor, int decimales) {
    return Numero(QString::number(valor, 'f', decimales));
}

CeldaTipada CeldaFecha(const QDate& fecha) {
    CeldaTipada c;
    c.tipo = CeldaTipada::Tipo::Fecha;
    c.fecha = fecha;
    return c;
}

// Fecha 0 becomes an invalid QDate, which TextoCelda writes as an empty field but still types as a
// date cell.
CeldaTipada CeldaFecha(Fecha fecha) {
    return CeldaFecha(fecha != 0 ? FechaADate(fecha) : QDate());
}

// Scanning starts at 1, so index 0 never counts. Example: [x, A, Vacia, B, Vacia] gives ultima 3
// and the row [A, Vacia, B]; blanks between kept cells stay. The buffer is cleared whether or not
// a row comes out.
std::vector<CeldaTipada> TomaCeldas(std::vector<CeldaTipada>& celdas) {
    int ultima = 0;
    for (int i = 1; i < static_cast<int>(celdas.size()); ++i)
        if (celdas[i].tipo != CeldaTipada::Tipo::Vacia) ultima = i;
    std::vector<CeldaTipada> fila;
    if (ultima > 0) fila.assign(celdas.begin() + 1, celdas.begin() + ultima + 1);
    celdas.clear();
    return fila;
}

// The same separator decides quoting in Campo and joins the fields, so a TAB line quotes fields
// holding TAB but not ";".
QString FilaDelimitada(const std::vector<CeldaTipada>& celdas, bool tabulado,
                       const FormatoRegional& formato) {
    const QString separador = tabulado ? QStringLiteral("\t") : formato.separadorLista;
    QStringList campos;
    for (const CeldaTipada& c : celdas)
        campos << Campo(c, separador, formato);
    return campos.join(separador);
}

// The truncate flag cuts long text: "abcdef" in 4 gives "abcd", and "ab" in 4 gives "ab" plus two
// blanks.
QString Columna(const QString& texto, int ancho) {
    return texto.leftJustified(ancho, u' ', true);
}
