/*
 * Turns grid cell values into text for the screen, the clipboard and paper. FormatoNumero rounds
 * on the decimal digits of the value's text rather than on the double: MasUno carries a round-up
 * through the digits, and Agrupa inserts the thousands separator. FormatoPorTitulo picks a
 * column's format from its caption, and TextoValor chooses how to show a value by its type. The
 * remaining functions give the default alignment, the caption with its load time, and the
 * clipboard text.
 */
#include "ui/GrillaFormato.h"
#include "data/Dialecto.h"
#include "data/Fecha.h"
#include <QDate>
#include <QDateTime>
#include <algorithm>
#include <cmath>

namespace {

// Adds one unit at the last digit of a string of decimal digits.
QString MasUno(QString digitos) {
    // The carry runs from the right: "199" becomes "200", and "99" runs out of digits and becomes
    // "100".
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        if (digitos[i] != u'9') {
            digitos[i] = QChar(digitos[i].unicode() + 1);
            return digitos;
        }
        digitos[i] = u'0';
    }
    return u'1' + digitos;
}

QString Agrupa(const QString& entero, const QString& separador) {
    QString r;
    for (qsizetype i = 0; i < entero.size(); ++i) {
        // A separator goes before each digit that has a multiple of three digits after it:
        // "1234567" becomes "1.234.567".
        if (i > 0 && (entero.size() - i) % 3 == 0) r += separador;
        r += entero[i];
    }
    return r;
}

// These field names are checked before the caption, so their columns never take a number format.
const QStringList kSinFormato = {QStringLiteral("IMPUTACML"),  QStringLiteral("IMPUTACME"),
                                 QStringLiteral("CCOSTOSML"),  QStringLiteral("CCOSTOSME"),
                                 QStringLiteral("IMPCOMPRA"),  QStringLiteral("IMPVENTA"),
                                 QStringLiteral("CCCOMPRA"),   QStringLiteral("CCVENTAS"),
                                 QStringLiteral("IMPCOSTVTA"), QStringLiteral("COSCOSTVTA")};

} // namespace

QString FormatoNumero(double valor, const QString& formato, const Separadores& s) {
    const qsizetype punto = formato.indexOf(u'.');
    const QString parteEntera = punto < 0 ? formato : formato.left(punto);
    const QString parteDecimal = punto < 0 ? QString() : formato.mid(punto + 1);
    // A "#" after the point counts as a decimal place just as a "0" does: "0.0#" always shows two
    // decimals, padding with zeros.
    const qsizetype decimales = parteDecimal.count(u'0') + parteDecimal.count(u'#');
    const qsizetype minimoEntero = parteEntera.count(u'0');

    // The shortest decimal text of the value: an amount read as a double comes back as written.
    QString texto = NumeroSQL(valor);
    const bool negativo = texto.startsWith(u'-');
    if (negativo) texto.remove(0, 1);
    const qsizetype p = texto.indexOf(u'.');
    QString entero = p < 0 ? texto : texto.left(p);
    QString fraccion = p < 0 ? QString() : texto.mid(p + 1);
    // Example: 9.995 with two decimals keeps "99", and the next digit '5' rounds up. MasUno("999")
    // gives "1000", which splits into "10" and "00", giving 10,00.
    if (fraccion.size() > decimales) {
        const bool sube = fraccion[decimales] >= u'5';
        fraccion.truncate(decimales);
        if (sube) {
            const QString todo = MasUno(entero + fraccion);
            entero = todo.left(todo.size() - decimales);
            fraccion = todo.right(decimales);
        }
    }
    fraccion = fraccion.leftJustified(decimales, u'0');
    while (entero.size() > 1 && entero.startsWith(u'0'))
        entero.remove(0, 1);
    const QString digitos = entero + fraccion;
    // This check comes after rounding, so -0.001 with two decimals shows no minus sign.
    const bool cero = std::all_of(digitos.begin(), digitos.end(), [](QChar c) { return c == u'0'; });
    // When the whole part has no '0', a zero integer part disappears: 0.5 in "#.##" shows ",50".
    // With no decimals either, a zero comes back as an empty text.
    if (entero == u"0" && minimoEntero == 0) entero.clear();
    entero = entero.rightJustified(minimoEntero, u'0');
    if (parteEntera.contains(u',')) entero = Agrupa(entero, s.miles);
    if (entero.isEmpty() && fraccion.isEmpty()) return {};
    const QString r = decimales > 0 ? entero + s.decimal + fraccion : entero;
    return negativo && !cero ? u'-' + r : r;
}

QString FormatoPorTitulo(const QString& titulo, const QString& campo, const QString& formatoImporte) {
    if (kSinFormato.contains(campo.trimmed().toUpper())) return {};
    // The " ML" captions are tested before the " ME" ones, so a caption holding both takes the
    // company's amount format.
    if (titulo.contains(QStringLiteral(" ML")) || titulo.contains(QStringLiteral(" M.L.")) ||
        titulo.contains(QStringLiteral("M.Local")))
        return formatoImporte;
    if (titulo.contains(QStringLiteral(" ME")) || titulo.contains(QStringLiteral(" M.E.")) ||
        titulo.contains(QStringLiteral("M.Ext.")))
        return QStringLiteral("#########,##0.00");
    if (titulo.left(8).toUpper() == u"COTIZACI") return QStringLiteral("#######,##0.0000");
    return {};
}

QString TextoValor(const QVariant& valor, const QString& formato, const Separadores& s) {
    if (!valor.isValid() || valor.isNull()) return {};
    switch (valor.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        if (formato.isEmpty()) return QString::number(valor.toLongLong());
        return FormatoNumero(valor.toDouble(), formato, s);
    case QMetaType::Double:
        // With no format, the value keeps its shortest text, and only its decimal point is swapped
        // for the session's separator.
        if (formato.isEmpty()) return NumeroSQL(valor.toDouble()).replace(u'.', s.decimal);
        return FormatoNumero(valor.toDouble(), formato, s);
    case QMetaType::QDate:
        return FechaDiaMesAnio(valor.toDate());
    case QMetaType::QDateTime: {
        const QDateTime m = valor.toDateTime();
        // A timestamp at exactly midnight reads as a plain date.
        if (m.time() == QTime(0, 0)) return FechaDiaMesAnio(m.date());
        return m.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    default:
        return valor.toString();
    }
}

int AlineacionPorTipo(const InfoCampo* campo) {
    if (!campo) return AlineaIzquierda;
    switch (campo->tipo) {
    case TipoCampo::Fecha:
        return AlineaCentro;
    case TipoCampo::Texto:
        return AlineaIzquierda;
    case TipoCampo::Numero:
        return AlineaDerecha;
    }
    return AlineaIzquierda;
}

QString TituloConTiempo(const QString& titulo, double segundos) {
    QString t = titulo;
    const qsizetype marca = t.indexOf(u'[');
    // The text is cut one character before '[', which drops the blank that was added with the
    // mark. "Bienes [1.23]" with 0.504 seconds becomes "Bienes" and then gets the time rounded to
    // 50 hundredths, 0.5.
    if (marca >= 0) t = t.left(std::max<qsizetype>(marca - 1, 0)).trimmed();
    const double centesimas = std::floor(segundos * 100 + 0.5);
    return t + QStringLiteral(" [") + NumeroSQL(centesimas / 100) + u']';
}

QString TextoClipboard(const QStringList& titulos, const std::vector<QStringList>& filas) {
    QString texto;
    const auto linea = [&texto](const QStringList& campos) {
        for (const QString& c : campos)
            texto += c + u'\t';
        texto += QStringLiteral("\r\n");
    };
    linea(titulos);
    for (const QStringList& fila : filas)
        linea(fila);
    return texto;
}
