/*
 * Checks the date rules behind the date field. A date becomes its eight-digit day-month-year
 * content, and that content, with or without slashes, becomes a date again. Half-typed content is
 * told apart from full content, and a date moves by days within bounds.
 */
#include "ui/ReglasFecha.h"
#include <gtest/gtest.h>

namespace {

TEST(ReglasFecha, ContenidoDeOchoPosiciones) {
    EXPECT_EQ(ContenidoDeFecha(QDate(2024, 2, 9)), "09022024");
    EXPECT_EQ(ContenidoDeFecha(QDate()), FechaVacia);
    EXPECT_EQ(FechaDeContenido(QStringLiteral("29/02/2024")), QDate(2024, 2, 29));
    EXPECT_EQ(FechaDeContenido(QStringLiteral("01012000")), QDate(2000, 1, 1));
    // Each text here must give an invalid date: a day the month lacks, mask underscores, too few
    // digits, or letters.
    for (const char* malo :
         {"29/02/2023", "32/01/2024", "________", "1_/01/2024", "", "1/1/2024", "ab/cd/efgh"})
        EXPECT_FALSE(FechaDeContenido(QString::fromLatin1(malo)).isValid()) << malo;
    EXPECT_TRUE(ContenidoIncompleto(FechaVacia));
    EXPECT_TRUE(ContenidoIncompleto(QStringLiteral("1_/__/____")));
    EXPECT_FALSE(ContenidoIncompleto(QStringLiteral("01/01/2024")));
}

TEST(ReglasFecha, MasYMenosDentroDelRango) {
    const QDate min(2024, 1, 1), max(2024, 12, 31);
    const struct {
        QDate fecha;
        int dias;
        QDate resultado;
    } casos[] = {
        {QDate(2024, 12, 31), 1, QDate(2024, 12, 31)}, // at the maximum: unchanged
        {QDate(2024, 1, 1), -1, QDate(2024, 1, 1)},    // at the minimum: unchanged
        {QDate(2024, 2, 28), 1, QDate(2024, 2, 29)},   {QDate(2024, 3, 1), -1, QDate(2024, 2, 29)},
        {QDate(2024, 12, 30), 1, QDate(2024, 12, 31)}, {QDate(), 1, QDate()},
    };
    // The cases show the move stopping at either bound, crossing February 29 both ways, and
    // leaving an invalid date invalid.
    for (const auto& c : casos)
        EXPECT_EQ(MueveFecha(c.fecha, c.dias, min, max), c.resultado) << c.fecha.toString().toStdString();
    // With invalid bounds there is no limit, so the last day of 2024 moves into 2025.
    EXPECT_EQ(MueveFecha(QDate(2024, 12, 31), 1, QDate(), QDate()), QDate(2025, 1, 1));
}

} // namespace
