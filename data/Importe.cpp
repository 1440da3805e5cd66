/*
 * Implements the exact amount held as an int64 of ten-thousandths. An amount can be built from
 * long double or from text with half-up rounding, rounded to fewer decimals, and written back as
 * invariant text. DeDouble, DeTexto, Redondeado and the free rounding helpers share one rule: a
 * half moves toward plus infinity. Acota clamps each requested decimal count to 0..kDecimales, and
 * Potencia10 turns that count into a scale step. RedondeoImporte without a factor takes it from
 * the open session's parameters.
 */
#include "data/Importe.h"
#include "data/ContextoSesion.h"
#include <cmath>

namespace {
// n of zero or less gives 1.
std::int64_t Potencia10(int n) {
    std::int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}
int Acota(int decimales) {
    return decimales < 0 ? 0 : (decimales > Importe::kDecimales ? Importe::kDecimales : decimales);
}
} // namespace

Importe Importe::DeDouble(long double valor, int decimales) {
    const int d = Acota(decimales);
    const long double f = static_cast<long double>(Potencia10(d));
    // The tiny bias absorbs binary noise (2.675 stored as 2.67499...), as the system's own rounding does.
    const long double unidades = std::floor(valor * f + 0.5000001L);
    return Importe(static_cast<std::int64_t>(unidades) * Potencia10(kDecimales - d));
}

std::optional<Importe> Importe::DeTexto(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return Importe();
    int i = 0;
    bool negativo = false;
    if (t[0] == u'-' || t[0] == u'+') {
        negativo = t[0] == u'-';
        i = 1;
    }
    std::int64_t enteros = 0, fraccion = 0;
    int decimales = 0;
    bool hayDigito = false, enFraccion = false;
    int primeraSobrante = -1; // first digit past the kept decimals
    bool restoNoCero = false; // any non-zero digit after that one
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        // A second '.' fails this test, reaches the final else and refuses the text.
        if (c == u'.' && !enFraccion) {
            enFraccion = true;
        } else if (c.isDigit()) {
            hayDigito = true;
            const int dig = c.digitValue();
            if (!enFraccion) {
                // The bound keeps enteros * kEscala plus a four-digit fraction within int64.
                if (enteros > (INT64_MAX / kEscala - 9) / 10) return std::nullopt;
                enteros = enteros * 10 + dig;
            } else if (decimales < kDecimales) {
                fraccion = fraccion * 10 + dig;
                ++decimales;
            } else if (primeraSobrante < 0) {
                primeraSobrante = dig;
            } else if (dig != 0) {
                restoNoCero = true;
            }
        } else {
            return std::nullopt;
        }
    }
    if (!hayDigito) return std::nullopt;
    // "1.5" ends with fraccion 5 after one decimal; padding makes it 5000.
    for (int k = std::min(decimales, int(kDecimales)); k < kDecimales; ++k)
        fraccion *= 10;
    std::int64_t v = enteros * kEscala + fraccion;
    if (negativo) v = -v;
    // Half up toward +infinity, like DeDouble: a negative half rounds toward zero.
    if (primeraSobrante >= 0) {
        // e.g. "-1.00005": sobrante 5 with the rest zero stays -10000; "-1.000051" becomes -10001.
        const bool masDeMedio = primeraSobrante > 5 || (primeraSobrante == 5 && restoNoCero);
        if (!negativo && primeraSobrante >= 5) v += 1;
        if (negativo && masDeMedio) v -= 1;
    }
    return Importe(v);
}

Importe Importe::Redondeado(int decimales) const {
    const std::int64_t paso = Potencia10(kDecimales - Acota(decimales));
    if (paso == 1) return *this;
    // Floor division so that halves go up for negatives too.
    std::int64_t q = (valor_ + paso / 2);
    std::int64_t r = q % paso;
    if (r < 0) r += paso;
    return Importe(q - r);
}

Importe Importe::Por(long double factor, int decimales) const {
    return DeDouble(ADouble() * factor, decimales);
}

QString Importe::Texto(int decimales) const {
    const int d = Acota(decimales);
    const Importe r = Redondeado(d);
    // Built digit by digit from the right: spreadsheet rows write millions of amounts.
    const std::uint64_t absoluto =
        r.valor_ < 0 ? 0 - static_cast<std::uint64_t>(r.valor_) : static_cast<std::uint64_t>(r.valor_);
    // 32 characters hold the 19 digits of the largest magnitude, a sign, the point and four
    // decimals.
    char16_t texto[32];
    int desde = 32;
    // After rounding, the dropped digits are zero, so the division leaves exactly d digits: 1.2345
    // at 2 decimals is 12300, and 2300 / 100 = 23 gives "1.23".
    std::uint64_t fraccion = (absoluto % kEscala) / static_cast<std::uint64_t>(Potencia10(kDecimales - d));
    for (int k = 0; k < d; ++k, fraccion /= 10)
        texto[--desde] = static_cast<char16_t>(u'0' + fraccion % 10);
    if (d > 0) texto[--desde] = u'.';
    std::uint64_t enteros = absoluto / kEscala;
    do {
        texto[--desde] = static_cast<char16_t>(u'0' + enteros % 10);
        enteros /= 10;
    } while (enteros != 0);
    // The sign comes from the rounded value, so -0.00004 at 0 decimals prints "0", not "-0".
    if (r.valor_ < 0) texto[--desde] = u'-';
    return QString(reinterpret_cast<const QChar*>(texto + desde), 32 - desde);
}

Importe RedondeoDecimales(const Importe& x, int decimales) {
    return decimales >= Importe::kDecimales ? x : x.Redondeado(decimales);
}

double RedondeoDecimales(double x, int decimales) {
    const long double f = std::pow(10.0L, decimales);
    return static_cast<double>(std::floor(x * f + 0.5000001L) / f);
}

Importe RedondeoImporte(const Importe& x, int factorDecimales) {
    int decimales = 0;
    // e.g. factor 1000 divides down three times: 3 decimals.
    for (int f = factorDecimales; f >= 10; f /= 10)
        ++decimales;
    return RedondeoDecimales(x, decimales);
}

Importe RedondeoImporte(const Importe& x) {
    return RedondeoImporte(x, Sesion().Parametros.FactorDecimales);
}
