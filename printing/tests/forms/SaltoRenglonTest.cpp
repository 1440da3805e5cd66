#include "printing/forms/SaltoRenglon.h"
#include <QFontDatabase>
#include <gtest/gtest.h>

namespace {

// A line of 6 lines per inch is 12 points high, of 8 lines 9 points: a font's line is a little
// taller than its size.
TEST(SaltoRenglon, ElTamanioSeComparaConElSaltoDeLaImpresora) {
    const QString fija = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    const struct {
        const char* familia; // null: the system's fixed-pitch font
        const char* tamanio;
        const char* lineasPulgada;
        bool excede;
    } casos[] = {
        {nullptr, "8", "6", false}, {nullptr, "14", "6", true}, {nullptr, "6", "8", false},
        {nullptr, "10", "8", true}, {nullptr, "14", "", true},  {nullptr, "", "6", false},
        {nullptr, "x", "6", false}, {nullptr, "0", "8", false}, {"", "72", "6", false},
    };
    for (const auto& c : casos) {
        const QString familia = c.familia ? QString::fromLatin1(c.familia) : fija;
        EXPECT_EQ(
            ExcedeSaltoRenglon(familia, QString::fromLatin1(c.tamanio), QString::fromLatin1(c.lineasPulgada)),
            c.excede)
            << c.tamanio << " at " << c.lineasPulgada;
    }
}

} // namespace
