/*
 * Formats amounts for printed columns. EditaImporte rounds an Importe to the requested decimals
 * and renders it with '.' thousands separators, ',' decimals and a sign column, right-justified to
 * a fixed width. SinAcentos strips acute accents.
 */
#include "reports/EditaImporte.h"

QString EditaImporte(int decimales, const Importe& valor, int ancho, int maxSeparadores, bool muestraCero) {
    if (ancho <= 0) ancho = 16;
    decimales = qBound(0, decimales, 9);
    // Exact in ten-thousandths: no binary error on halves such as 2.675.
    const std::int64_t absoluto = valor.Diezmilesimos() < 0 ? -valor.Diezmilesimos() : valor.Diezmilesimos();
    QString digitos;
    if (decimales <= Importe::kDecimales) {
        std::int64_t divisor = 1;
        for (int i = decimales; i < Importe::kDecimales; ++i)
            divisor *= 10;
        // Rounds half up on the absolute value, so halves go away from zero: with a divisor of
        // 100, 12350 gives 124.
        digitos = QString::number((absoluto + divisor / 2) / divisor);
    } else {
        digitos = QString::number(absoluto) + QString(decimales - Importe::kDecimales, u'0');
    }
    if (digitos.toLongLong() == 0 && !muestraCero) return QString(ancho, u' ');
    // The sign is taken after rounding, so an amount that rounds to zero never prints as -0.
    const bool negativo = valor.Diezmilesimos() < 0 && digitos.toLongLong() != 0;
    // Padding keeps at least one integer digit: "5" with two decimals becomes "005" and prints as
    // 0,05.
    digitos = digitos.rightJustified(decimales + 1, u'0');
    QString entera = digitos.left(digitos.size() - decimales);
    const QString fraccion = digitos.right(decimales);
    const int maximo = maxSeparadores == 0 ? 3 : maxSeparadores;
    int puestos = 0;
    // A negative maxSeparadores puts none, 0 allows up to three, and any other count allows at
    // most that many: 1234567 becomes 1.234.567.
    for (qsizetype p = entera.size() - 3; p > 0 && maxSeparadores >= 0 && puestos < maximo; p -= 3, ++puestos)
        entera.insert(p, u'.');
    QString texto = (negativo ? QStringLiteral("-") : QStringLiteral(" ")) + entera;
    if (decimales > 0) texto += u',' + fraccion;
    // A figure cut to fit would print a wrong amount in a legal book: fill the column instead.
    return texto.size() > ancho ? QString(ancho, u'*') : texto.rightJustified(ancho, u' ');
}

// Only lowercase acute vowels are replaced.
QString SinAcentos(const QString& texto) {
    QString r = texto;
    static const QString con = QStringLiteral("áéíóú");
    static const QString sin = QStringLiteral("aeiou");
    for (qsizetype i = 0; i < con.size(); ++i)
        r.replace(con[i], sin[i]);
    return r;
}
