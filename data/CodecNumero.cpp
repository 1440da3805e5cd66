/*
 * Converts doubles to and from fixed-width text fields in a parameter record. TextoNumeroFuncion
 * builds the plain text, NumeroEnCampo right-aligns it and refuses overflow, and PoneNumero writes
 * it with PoneCampo. LeeNumero reads a field back through TomaCampo and LeeTextoNumero.
 */
#include "data/CodecNumero.h"
#include "data/Parametros.h"
#include <cmath>
#include <cstdio>

std::optional<QString> TextoNumeroFuncion(double valor) {
    if (!std::isfinite(valor)) return std::nullopt;
    // -0.0 also compares equal to zero and gives " 0".
    if (valor == 0) return QStringLiteral(" 0");
    // Fifteen significant digits as mantissa and exponent, then placed without the exponent.
    char buf[40];
    // "%.14e" rounds to 15 significant digits. For example, 3.1 gives "3.10000000000000e+00",
    // which becomes digits "31" and exponent 0, giving "3.1".
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(valor));
    const QString t = QString::fromLatin1(buf);
    const qsizetype e = t.indexOf(u'e');
    QString digitos = t.left(e).remove(u'.');
    const int exponente = t.mid(e + 1).toInt();
    while (digitos.size() > 1 && digitos.endsWith(u'0'))
        digitos.chop(1);
    QString texto;
    if (exponente >= 0) {
        // For 1500, digits "15" with exponent 3 are padded to "1500"; for 1234.5, digits "12345"
        // with exponent 3 give "1234.5".
        if (digitos.size() <= exponente + 1)
            texto = digitos + QString(exponente + 1 - digitos.size(), u'0');
        else
            texto = digitos.left(exponente + 1) + u'.' + digitos.mid(exponente + 1);
    } else {
        // For 0.05, exponent -2 gives "0." plus one zero plus "5".
        texto = QStringLiteral("0.") + QString(-exponente - 1, u'0') + digitos;
    }
    return (valor < 0 ? u'-' : u' ') + texto;
}

std::optional<QString> NumeroEnCampo(double valor, int largo) {
    const std::optional<QString> texto = TextoNumeroFuncion(valor);
    // For example, " 1234.5" has 7 characters, so it does not fit a field of 6.
    if (!texto || texto->size() > largo) return std::nullopt;
    return texto->rightJustified(largo);
}

bool PoneNumero(QString& funcion, int desde, int largo, double valor) {
    const std::optional<QString> campo = NumeroEnCampo(valor, largo);
    if (!campo) return false;
    PoneCampo(funcion, desde, largo, *campo);
    return true;
}

double LeeTextoNumero(const QString& texto) {
    QString t = texto;
    // Commas are dropped wherever they appear, so "1,234.5" reads as 1234.5.
    t.remove(u',');
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

double LeeNumero(const QString& funcion, int desde, int largo) {
    return LeeTextoNumero(TomaCampo(funcion, desde, largo));
}
