#include "printing/EditaImporte.h"
#include <algorithm>

QString EditaImporte(int decimales, const Importe& valor, int ancho, int maxSeparadores, bool muestraCero) {
    if (ancho <= 0) ancho = 16;
    decimales = qBound(0, decimales, 9);
    // Exact in ten-thousandths: no binary error on halves such as 2.675. Built digit by digit:
    // a ledger edits millions of figures.
    const std::int64_t diezmilesimos = valor.Diezmilesimos();
    const std::uint64_t absoluto = diezmilesimos < 0 ? 0 - static_cast<std::uint64_t>(diezmilesimos)
                                                     : static_cast<std::uint64_t>(diezmilesimos);
    std::uint64_t cifras = absoluto;
    int cerosFinales = 0;
    if (decimales <= Importe::kDecimales) {
        std::uint64_t divisor = 1;
        for (int i = decimales; i < Importe::kDecimales; ++i)
            divisor *= 10;
        cifras = (absoluto + divisor / 2) / divisor;
    } else {
        cerosFinales = decimales - Importe::kDecimales;
    }
    if (cifras == 0 && !muestraCero) return QString(ancho, u' ');
    const bool negativo = diezmilesimos < 0 && cifras != 0;
    // The digits, most significant first, with at least one before the decimals.
    char16_t digitos[32];
    int largo = 0;
    for (std::uint64_t v = cifras; v != 0; v /= 10)
        digitos[largo++] = static_cast<char16_t>(u'0' + v % 10);
    std::reverse(digitos, digitos + largo);
    for (int i = 0; i < cerosFinales; ++i)
        digitos[largo++] = u'0';
    const int relleno = qMax(0, decimales + 1 - largo);
    const int maximo = maxSeparadores == 0 ? 3 : maxSeparadores;
    const int entera = largo + relleno - decimales;
    QString texto;
    texto.reserve(entera + entera / 3 + decimales + 2);
    texto += negativo ? u'-' : u' ';
    for (int k = 0; k < entera; ++k) {
        const int desdeDerecha = entera - k;
        if (k > 0 && maxSeparadores >= 0 && desdeDerecha % 3 == 0 && desdeDerecha / 3 <= maximo)
            texto += u'.';
        texto += k < relleno ? u'0' : QChar(digitos[k - relleno]);
    }
    if (decimales > 0) {
        texto += u',';
        for (int k = entera; k < entera + decimales; ++k)
            texto += k < relleno ? u'0' : QChar(digitos[k - relleno]);
    }
    // A figure cut to fit would print a wrong amount in a legal book: fill the column instead.
    // A positive figure's sign position is only a blank: it may be given up.
    if (!negativo && texto.size() == ancho + 1) texto.remove(0, 1);
    if (texto.size() > ancho) return QString(ancho, u'*');
    return texto.size() == ancho ? texto : QString(ancho - texto.size(), u' ') + texto;
}

QString SinAcentos(const QString& texto) {
    QString r = texto;
    static const QString con = QStringLiteral("áéíóú");
    static const QString sin = QStringLiteral("aeiou");
    for (qsizetype i = 0; i < con.size(); ++i)
        r.replace(con[i], sin[i]);
    return r;
}

QString FechaTexto(Fecha f) {
    return f > 0 ? FechaDiaMesAnio(f) : QString(10, u' ');
}
