#include "data/Fecha.h"
#include <gtest/gtest.h>

namespace {

// What a typed date reads as: a day, no date (blank), or refused.
TEST(LeeFechaDMA, UnaSolaLecturaEstricta) {
    const QDate refusal(1, 1, 1); // stands for nullopt in the table
    const struct {
        const char* texto;
        QDate esperada; // invalid: no date (0)
    } casos[] = {
        {"05/01/2026", QDate(2026, 1, 5)},
        {"31122007", QDate(2007, 12, 31)},
        {" 29/02/2024 ", QDate(2024, 2, 29)},
        {"29/02/2000", QDate(2000, 2, 29)}, // divisible by 400: leap
        {"29/02/2023", refusal},
        {"29/02/1900", refusal}, // divisible by 100 only: not leap
        {"29/02/2100", refusal},
        {"30/04/2024", QDate(2024, 4, 30)},
        {"31/04/2024", refusal},
        {"31/02/2024", refusal}, // never rolled into March
        {"00/01/2024", refusal},
        {"01/13/2024", refusal},
        {"01/01/0000", refusal},
        // Two-digit years: 50 and below are 20xx, above 19xx.
        {"31/12/50", QDate(2050, 12, 31)},
        {"01/01/51", QDate(1951, 1, 1)},
        {"010100", QDate(2000, 1, 1)},
        {"31/12/99", QDate(1999, 12, 31)},
        {"29/02/00", QDate(2000, 2, 29)},
        {"29/02/51", refusal},
        // Blanks are no date.
        {"", QDate()},
        {"   ", QDate()},
        {"________", QDate()},
        {"__/__/____", QDate()},
        // Garbage.
        {"0", refusal},
        {"00000000", refusal},
        {"1/2/2024", refusal},
        {"01-02-2024", refusal},
        {"01/022024", refusal},
        {"01/02/202", refusal},
        {"01/02/2024x", refusal},
        {"29/0_/2024", refusal},
        {"ab/cd/efgh", refusal},
        {"+1/02/2024", refusal},
    };
    for (const auto& c : casos) {
        const std::optional<Fecha> f = LeeFechaDMA(QString::fromLatin1(c.texto));
        if (c.esperada == refusal) {
            EXPECT_FALSE(f.has_value())
                << c.texto << " read as " << FechaDiaMesAnio(f.value_or(0)).toStdString();
        } else {
            ASSERT_TRUE(f.has_value()) << c.texto;
            EXPECT_EQ(*f, DateAFecha(c.esperada)) << c.texto;
        }
    }
}

TEST(AnioCompleto, ReglaDeSiglo) {
    const std::pair<int, int> casos[] = {{0, 2000}, {7, 2007}, {50, 2050}, {51, 1951}, {99, 1999}};
    for (const auto& [corto, anio] : casos)
        EXPECT_EQ(AnioCompleto(corto), anio) << corto;
}

TEST(FechaDiaMesAnio, UnSoloFormatoQueSeVuelveALeer) {
    EXPECT_EQ(FechaDiaMesAnio(Fecha(0)), QString());
    EXPECT_EQ(FechaDiaMesAnio(QDate()), QString());
    EXPECT_EQ(FechaDiaMesAnio(QDate(2024, 2, 9)), QStringLiteral("09/02/2024"));
    // A QDate is a real day even on the origin of the day count.
    EXPECT_EQ(FechaDiaMesAnio(QDate(1899, 12, 30)), QStringLiteral("30/12/1899"));
    for (const QDate d : {QDate(1, 1, 1), QDate(1951, 1, 1), QDate(2024, 2, 29), QDate(9999, 12, 31)}) {
        const Fecha f = DateAFecha(d);
        EXPECT_EQ(FechaDiaMesAnio(f), FechaDiaMesAnio(d));
        EXPECT_EQ(LeeFechaDMA(FechaDiaMesAnio(f)), std::optional<Fecha>(f)) << d.toString().toStdString();
    }
}

} // namespace
