#include "data/ValoresNumericos.h"
#include "data/ContextoSesion.h"
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace {

// The text with the session's separators turned into the invariant form: thousands
// separators dropped, the decimal separator as ".". Any other character is left for the
// invariant reader to refuse.
QString Invariante(const QString& texto) {
    const ContextoSesion& s = Sesion();
    QString t = texto.trimmed();
    if (!s.SeparadorMiles.isEmpty() && s.SeparadorMiles != s.SeparadorDecimal) t.remove(s.SeparadorMiles);
    // A "." already there is not the decimal point and must not become one.
    if (s.SeparadorDecimal != u".") {
        if (t.contains(u'.')) return QStringLiteral("x");
        t.replace(s.SeparadorDecimal, QStringLiteral("."));
    }
    return t;
}

QString Agrupa(const QString& invariante, bool agrupa) {
    const ContextoSesion& s = Sesion();
    const qsizetype punto = invariante.indexOf(u'.');
    QString enteros = punto < 0 ? invariante : invariante.left(punto);
    const QString decimales = punto < 0 ? QString() : invariante.mid(punto + 1);
    if (agrupa) {
        const qsizetype inicio = enteros.startsWith(u'-') ? 1 : 0;
        for (qsizetype i = enteros.size() - 3; i > inicio; i -= 3)
            enteros.insert(i, s.SeparadorMiles);
    }
    return decimales.isEmpty() ? enteros : enteros + s.SeparadorDecimal + decimales;
}

} // namespace

double ValorNumerico(const QString& texto) {
    const QString t = Invariante(texto);
    if (t.isEmpty()) return 0;
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = c.toDouble(t, &ok);
    return ok && std::isfinite(v) ? v : 0;
}

double ValorInvariante(const QString& texto) {
    // One pass: replacing "," first and "." afterwards would turn the separators into each other.
    const ContextoSesion& s = Sesion();
    QString t;
    for (const QChar c : texto) {
        if (c == u',')
            t += s.SeparadorMiles;
        else if (c == u'.')
            t += s.SeparadorDecimal;
        else
            t += c;
    }
    return ValorNumerico(t);
}

std::optional<Importe> ImporteDeTexto(const QString& texto) {
    return Importe::DeTexto(Invariante(texto));
}

QString TextoNumero(double valor, int decimales, bool agrupa) {
    QString t = QString::number(valor, 'f', decimales);
    // What rounds to zero shows no sign.
    if (t.startsWith(u'-') && !t.contains(QRegularExpression(QStringLiteral("[1-9]")))) t.remove(0, 1);
    return Agrupa(t, agrupa);
}

QString TextoImporte(const Importe& valor, int decimales, bool agrupa) {
    return Agrupa(valor.Texto(decimales), agrupa);
}
