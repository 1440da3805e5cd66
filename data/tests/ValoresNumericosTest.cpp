/*
 * Checks how numbers are read from and written to text under the separators set in the shared
 * session. ValorNumerico and ImporteDeTexto follow the session's decimal and thousands marks,
 * while ValorInvariante always reads '.' as decimal and ',' as thousands. ImporteDeTexto gives an
 * exact amount in ten-thousandths, or nullopt for text it rejects. TextoImporte and TextoNumero
 * format values back. Each test calls Usa before any parse, because every function here reads the
 * separators from the session at the time of the call.
 */
#include "data/ValoresNumericos.h"
#include "data/ContextoSesion.h"
#include "data/tests/support/EntornoPrueba.h"

namespace {

struct Separadores {
    const char* decimal;
    const char* miles;
};
// kComa is the continental style, with a decimal comma and thousands dots; kPunto is the reverse.
constexpr Separadores kComa{",", "."};
constexpr Separadores kPunto{".", ","};

class ValoresNumericos : public PruebaSinBase {
protected:
    // Both separators are written to the session, so they stay in force for every later call in
    // the test until Usa runs again.
    void Usa(Separadores s) {
        Sesion().SeparadorDecimal = QString::fromLatin1(s.decimal);
        Sesion().SeparadorMiles = QString::fromLatin1(s.miles);
    }
};

TEST_F(ValoresNumericos, ValorNumericoConLosSeparadoresDeLaSesion) {
    // Blank, invalid, overflowing ("1e400") and non-finite text all read as 0, not as an error.
    // The thousands mark is dropped wherever it appears, so under kComa "1.2.3" reads 123. A
    // second decimal mark, as in "1,2,3", rejects the whole text. Under kPunto, "1.234,5" loses
    // its comma and reads 1.2345.
    const struct {
        Separadores s;
        const char* texto;
        double valor;
    } casos[] = {
        {kComa, "   ", 0},           {kComa, "", 0},
        {kComa, "abc", 0},           {kComa, "1.234,5", 1234.5},
        {kComa, " -12,25 ", -12.25}, {kComa, "1.2.3", 123},
        {kComa, "1,2,3", 0},         {kComa, "12abc", 0},
        {kComa, "1e400", 0},         {kPunto, "1,234.5", 1234.5},
        {kPunto, "1.234,5", 1.2345}, {kPunto, "+7", 7},
        {kPunto, "nan", 0},          {kPunto, "inf", 0},
    };
    for (const auto& c : casos) {
        Usa(c.s);
        EXPECT_DOUBLE_EQ(ValorNumerico(QString::fromLatin1(c.texto)), c.valor)
            << c.texto << " decimal " << c.s.decimal;
    }
}

TEST_F(ValoresNumericos, ValorInvarianteBajoCualquierSeparador) {
    const struct {
        const char* texto;
        double valor;
    } casos[] = {{"1,234.5", 1234.5}, {"12.5", 12.5}, {"-0.25", -0.25},
                 {"1,000,000", 1e6},  {"", 0},        {"1.2.3", 0}};
    // The third set uses a space for thousands, to show that the session's marks play no part
    // here. "1.2.3" gives 0 under every set, because '.' is always the decimal mark and appears
    // twice.
    for (Separadores s : {kComa, kPunto, Separadores{",", " "}}) {
        Usa(s);
        for (const auto& c : casos)
            EXPECT_DOUBLE_EQ(ValorInvariante(QString::fromLatin1(c.texto)), c.valor)
                << c.texto << " decimal " << s.decimal << " miles '" << s.miles << "'";
    }
}

TEST_F(ValoresNumericos, ImportesExactosYTextos) {
    Usa(kComa);
    // Four implied decimals: 1234567.8901 is 12345678901 ten-thousandths.
    EXPECT_EQ(ImporteDeTexto(QStringLiteral("1.234.567,8901")), Importe::DeDiezmilesimos(12345678901));
    // Blank text is a zero amount, while "1,2,3" and exponent notation give nullopt.
    EXPECT_EQ(ImporteDeTexto(QStringLiteral("  ")), Importe());
    EXPECT_EQ(ImporteDeTexto(QStringLiteral("1,2,3")), std::nullopt);
    EXPECT_EQ(ImporteDeTexto(QStringLiteral("1e3")), std::nullopt);
    // The arguments are the decimals shown and whether to group thousands. Here -1234567.8901 is
    // cut to two decimals, giving "-1.234.567,89".
    EXPECT_EQ(TextoImporte(Importe::DeDiezmilesimos(-12345678901), 2, true), "-1.234.567,89");
    EXPECT_EQ(TextoImporte(Importe::DeDiezmilesimos(1230000), 2, true), "123,00");
    // With no decimals and no grouping, 1234567.89 rounds up to 1234568.
    EXPECT_EQ(TextoImporte(Importe::DeDiezmilesimos(12345678900), 0, false), "1234568");
    EXPECT_EQ(TextoNumero(-1234.5, 2, true), "-1.234,50");
    // A value that rounds to zero prints without its minus sign.
    EXPECT_EQ(TextoNumero(-0.001, 2, true), "0,00");
    EXPECT_EQ(TextoNumero(999, 0, true), "999");

    // Under kPunto the same calls swap the marks. The loop after them checks that grouped output
    // from TextoNumero reads back through ValorNumerico as the same value.
    Usa(kPunto);
    EXPECT_EQ(ImporteDeTexto(QStringLiteral("-1,234.5")), Importe::DeDiezmilesimos(-12345000));
    EXPECT_EQ(TextoNumero(1234567.5, 1, true), "1,234,567.5");
    // What is shown reads back as the same value.
    for (double v : {0.0, -1.5, 1234567.25})
        EXPECT_DOUBLE_EQ(ValorNumerico(TextoNumero(v, 2, true)), v);
}

} // namespace
