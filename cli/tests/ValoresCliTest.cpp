#include "cli/ValoresCli.h"
#include <gtest/gtest.h>

namespace {

// An option's date reads like any typed date; a blank one takes the command's own default.
TEST(LeeFechaCli, FechasDeLasOpciones) {
    const Fecha vacia = DateAFecha(QDate(2024, 12, 31));
    const struct {
        const char* texto;
        bool ok;
        QDate fecha;
    } casos[] = {
        {"05/01/2026", true, QDate(2026, 1, 5)},
        {" 29/02/2024", true, QDate(2024, 2, 29)},
        {"01/02/24", true, QDate(2024, 2, 1)},
        {"", true, QDate(2024, 12, 31)},
        {"31/02/2024", false, {}},
        {"29/02/2023", false, {}},
        {"2024-01-05", false, {}},
        {"ayer", false, {}},
    };
    for (const auto& c : casos) {
        Fecha f = -1;
        EXPECT_EQ(LeeFechaCli(QString::fromLatin1(c.texto), f, vacia), c.ok) << c.texto;
        if (c.ok) EXPECT_EQ(f, DateAFecha(c.fecha)) << c.texto;
    }
}

} // namespace
