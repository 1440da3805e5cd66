/*
 * Checks Importe's rounding, exact sums, text parsing and rate products by comparing the text each
 * result prints at a given number of decimals. A tie moves toward the larger value, so negative
 * halves move toward zero.
 */
#include "data/Importe.h"
#include <gtest/gtest.h>

TEST(Importe, RedondeaMitadesHaciaArriba) {
    struct Caso {
        long double valor;
        int decimales;
        const char* esperado;
    };
    // Halves go up, toward positive infinity: -2.5 at 0 decimals gives -2 while -2.51 gives -3,
    // and -0.005 at 2 decimals gives 0.00 with no minus sign.
    const Caso casos[] = {
        {2.675L, 2, "2.68"},  {2.665L, 2, "2.67"},         {-2.5L, 0, "-2"},
        {-2.51L, 0, "-3"},    {0.125L, 2, "0.13"},         {1e12L, 2, "1000000000000.00"},
        {-0.005L, 2, "0.00"}, {123.45678L, 4, "123.4568"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Importe::DeDouble(c.valor, c.decimales).Texto(c.decimales), QString::fromLatin1(c.esperado))
            << static_cast<double>(c.valor);
}

TEST(Importe, SumasExactas) {
    // Ten additions of 0.1 must equal exactly one unit, which a running double total would miss.
    Importe total;
    for (int i = 0; i < 10; ++i)
        total += Importe::DeDouble(0.1);
    EXPECT_EQ(total, Importe::DeEntero(1));
    EXPECT_EQ(Importe::DeDouble(0.1) + Importe::DeDouble(0.2), Importe::DeDouble(0.3));
    EXPECT_EQ((Importe::DeDouble(1234567.89) - Importe::DeDouble(1234567.88)).Texto(2),
              QStringLiteral("0.01"));
}

TEST(Importe, LeeTextoInvariante) {
    struct Caso {
        const char* texto;
        std::optional<const char*> esperado;
    };
    // Text is kept at four decimals with the same half-up rule: -0.00005 becomes 0.0000 but
    // -0.00006 becomes -0.0001. Blank text reads as zero, while exponents, commas, a lone sign and
    // a second point are refused.
    const Caso casos[] = {
        {"1234.5", "1234.5000"}, {"-0.00005", "0.0000"}, {"-0.00006", "-0.0001"}, {"0.00005", "0.0001"},
        {"  12 ", "12.0000"},    {"", "0.0000"},         {"+3", "3.0000"},        {"1e3", std::nullopt},
        {"1,5", std::nullopt},   {"-", std::nullopt},    {"1.2.3", std::nullopt},
    };
    for (const Caso& c : casos) {
        const auto r = Importe::DeTexto(QString::fromLatin1(c.texto));
        ASSERT_EQ(r.has_value(), c.esperado.has_value()) << c.texto;
        if (r) {
            EXPECT_EQ(r->Texto(4), QString::fromLatin1(*c.esperado)) << c.texto;
        }
    }
}

TEST(Importe, ProductoConTasaRedondeaAlDestino) {
    // The product is rounded to the requested decimals: 100 × 1.23456 = 123.456 gives 123.46, -10
    // × 0.05 = -0.5 gives 0, and -10 × 0.15 = -1.5 gives -1.
    EXPECT_EQ(Importe::DeDouble(100.0).Por(1.23456L, 2).Texto(2), QStringLiteral("123.46"));
    EXPECT_EQ(Importe::DeDouble(-10.0).Por(0.05L, 0).Texto(0), QStringLiteral("0"));
    EXPECT_EQ(Importe::DeDouble(-10.0).Por(0.15L, 0).Texto(0), QStringLiteral("-1"));
}
