#include "ui/forms/CampoFecha.h"
#include <QTest>
#include <gtest/gtest.h>

namespace {

// What is typed into an empty field, key by key, and the date it then holds.
TEST(CampoFecha, FechaDeLoTecleado) {
    const struct {
        const char* teclas;
        QDate fecha; // invalid: the field holds no date
        bool incompleta;
    } casos[] = {
        {"29022024", QDate(2024, 2, 29), false},
        {"31122007", QDate(2007, 12, 31), false},
        {"31022024", QDate(), true}, // refused, not rolled into March
        {"29022023", QDate(), true},
        {"31042024", QDate(), true},
        {"0101", QDate(), true},
        {"", QDate(), false},
    };
    CampoFecha campo;
    campo.show();
    for (const auto& c : casos) {
        campo.Limpia();
        campo.setFocus();
        QTest::keyClicks(&campo, QString::fromLatin1(c.teclas));
        EXPECT_EQ(campo.Fecha(), DateAFecha(c.fecha)) << c.teclas;
        EXPECT_EQ(campo.Incompleta(), c.incompleta) << c.teclas;
    }
}

TEST(CampoFecha, FijaFechaMuestraDiaMesAnioYCeroVacia) {
    CampoFecha campo;
    campo.show();
    for (const QDate d : {QDate(2024, 2, 29), QDate(1951, 1, 1), QDate(2099, 12, 31)}) {
        campo.FijaFecha(DateAFecha(d));
        EXPECT_EQ(campo.displayText(), FechaDiaMesAnio(d));
        EXPECT_EQ(campo.Fecha(), DateAFecha(d));
    }
    campo.FijaFecha(Fecha(0));
    EXPECT_EQ(campo.Contenido(), QStringLiteral("________"));
    EXPECT_EQ(campo.Fecha(), 0);
    EXPECT_FALSE(campo.Incompleta());
    // What is set can be typed over, and the field reads the new day.
    campo.FijaFecha(DateAFecha(QDate(2024, 1, 5)));
    campo.setFocus();
    campo.setCursorPosition(0);
    QTest::keyClicks(&campo, QStringLiteral("07"));
    EXPECT_EQ(campo.Fecha(), DateAFecha(QDate(2024, 1, 7)));
}

} // namespace
