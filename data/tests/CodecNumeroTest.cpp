/*
 * Tests the number codec for fixed-width text fields. NumeroEnCampo writes a value right-aligned
 * in a given width, or refuses it. LeeNumero reads a slice of a record, whatever the session's
 * separators are. PoneNumero writes a number into one slice of a longer string. Each test runs a
 * table of inputs against their expected results.
 */
#include "data/CodecNumero.h"
#include "data/ContextoSesion.h"
#include "data/Parametros.h"
#include "data/tests/support/EntornoPrueba.h"
#include <cmath>
#include <limits>

namespace {

// Values are written with at most 15 significant digits and never with an exponent. They are
// refused rather than cut when they do not fit the width or are not finite.
TEST(CodecNumero, EscribeTextoLlanoAlineadoADerecha) {
    const struct {
        double valor;
        int largo;
        const char* campo; // nullptr: refused
    } casos[] = {
        {3.1, 10, "       3.1"},
        {3.25, 10, "      3.25"},
        {1.234568, 20, "            1.234568"},
        {0, 10, "         0"},
        {0.5, 10, "       0.5"}, // the zero before the point is kept
        {-0.5, 10, "      -0.5"},
        {-2, 10, "        -2"},
        {100, 10, "       100"},
        {1e-5, 10, "   0.00001"},                        // never an exponent
        {123456789012345.0, 20, "     123456789012345"}, // 15 digits, no exponent
        {1e15, 20, "    1000000000000000"},
        {0.1 + 0.2, 10, "       0.3"}, // 15 significant digits hide the binary noise
        {2.0 / 3.0, 20, "   0.666666666666667"},
        {9999.9999, 10, " 9999.9999"},
        {12345678.5, 10, nullptr}, // " 12345678.5" is 11 characters: refused, never cut
        {-999999999, 10, "-999999999"},
        {-9999999999.0, 10, nullptr},
        {1e20, 20, nullptr},
        {std::numeric_limits<double>::quiet_NaN(), 20, nullptr},
        {std::numeric_limits<double>::infinity(), 20, nullptr},
    };
    for (const auto& c : casos) {
        const std::optional<QString> r = NumeroEnCampo(c.valor, c.largo);
        if (c.campo)
            EXPECT_EQ(r.value_or(QStringLiteral("(rechazado)")), QString::fromLatin1(c.campo)) << c.valor;
        else
            EXPECT_FALSE(r.has_value()) << c.valor << " -> " << r.value_or(QString()).toStdString();
    }
}

// Both separator pairs are tried to show they have no effect. A thousands comma is skipped, and
// blank, empty or non-numeric text reads as 0.
TEST_F(PruebaSinBase, CodecNumeroLeeConPuntoDecimalYComaDeMiles) {
    // Whatever the session's separators, the record is read with "." and ",".
    for (const char* decimal : {",", "."}) {
        Sesion().SeparadorDecimal = QString::fromLatin1(decimal);
        // The thousands separator is always the one that is not the decimal separator.
        Sesion().SeparadorMiles = QString::fromLatin1(decimal[0] == ',' ? "." : ",");
        const struct {
            const char* campo;
            double valor;
        } casos[] = {
            {"       3.1", 3.1},
            {"  1,234.5 ", 1234.5},
            {"      -0.5", -0.5},
            {"        .5", 0.5},
            {"          ", 0},
            {"   abc    ", 0},
            {"", 0},
            {" 1.234568", 1.234568},
        };
        for (const auto& c : casos)
            EXPECT_DOUBLE_EQ(LeeNumero(QString::fromLatin1(c.campo), 1, 10), c.valor)
                << c.campo << " " << decimal;
    }
}

// Positions are 1-based: position 16 with width 10 covers indexes 15 to 24, so "A" to "O" and the
// final "Z" must stay as they were.
TEST(CodecNumero, PoneNumeroSoloTocaSuCampoYNoCortaNunca) {
    QString f = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    ASSERT_TRUE(PoneNumero(f, 16, 10, 3.25));
    EXPECT_EQ(f.size(), kLargoFuncion);
    EXPECT_EQ(f.left(15), QStringLiteral("ABCDEFGHIJKLMNO"));
    EXPECT_EQ(f.mid(15, 10), QStringLiteral("      3.25"));
    EXPECT_EQ(f.mid(25, 1), QStringLiteral("Z"));
    const QString antes = f;
    // 123456789.25 needs 12 characters, more than the width of 10, so it is refused and the string
    // is not changed.
    EXPECT_FALSE(PoneNumero(f, 1, 10, 123456789.25));
    EXPECT_EQ(f, antes);
    EXPECT_DOUBLE_EQ(LeeNumero(f, 16, 10), 3.25);
}

} // namespace
