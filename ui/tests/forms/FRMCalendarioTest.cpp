/*
 * Tests the modal calendar form through the session helpers. Each test queues an action with
 * AlAbrir, which runs on the form once it opens. MuestraCalendario then shows the form on a start
 * date and returns the date it ends with. Sesion().Aceptado records whether that date was
 * accepted.
 */
#include "ui/forms/FRMCalendario.h"
#include "data/ContextoSesion.h"
#include "data/tests/support/EntornoPrueba.h"
#include "ui/tests/support/RespuestaModal.h"
#include <QApplication>
#include <QCalendarWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

class FRMCalendarioTest : public PruebaSinBase {
protected:
    // Shows the calendar on `inicio`, acts on it from inside its event loop and returns the date.
    QDate Elige(const QDate& inicio, std::function<void(FRMCalendario*)> accion) {
        AlAbrir<FRMCalendario>([accion](FRMCalendario& c) { accion(&c); });
        return MuestraCalendario(inicio);
    }
};

TEST_F(FRMCalendarioTest, EnterAceptaLaFechaElegida) {
    QDate vista;
    const QDate elegida = Elige(QDate(2024, 2, 28), [&vista](FRMCalendario* c) {
        EXPECT_EQ(c->windowTitle(), "Calendario");
        EXPECT_TRUE(c->isModal());
        vista = c->Fecha();
        // Keys go to the calendar's focused inner widget when it has one, otherwise to the
        // calendar itself, so the arrow moves the selected day.
        QWidget* tabla = c->Calendario->focusWidget() ? c->Calendario->focusWidget() : c->Calendario;
        QTest::keyClick(tabla, Qt::Key_Right); // one day on: 2024 is a leap year
        QTest::keyClick(tabla, Qt::Key_Return);
    });
    EXPECT_EQ(vista, QDate(2024, 2, 28));
    EXPECT_EQ(elegida, QDate(2024, 2, 29));
    EXPECT_TRUE(Sesion().Aceptado);
}

TEST_F(FRMCalendarioTest, AceptarConElBoton) {
    const QDate elegida = Elige(QDate(2023, 12, 31), [](FRMCalendario* c) {
        c->Calendario->setSelectedDate(QDate(2024, 1, 15));
        QTest::mouseClick(c->CMDAceptar, Qt::LeftButton);
    });
    EXPECT_EQ(elegida, QDate(2024, 1, 15));
    EXPECT_TRUE(Sesion().Aceptado);
}

TEST_F(FRMCalendarioTest, EscapeYCancelarDejanLaFecha) {
    // Aceptado is set to true beforehand so the later EXPECT_FALSE proves that cancelling clears
    // it rather than leaving it as it was.
    Sesion().Aceptado = true;
    EXPECT_EQ(Elige(QDate(2023, 5, 10),
                    [](FRMCalendario* c) {
                        c->Calendario->setSelectedDate(QDate(2023, 5, 20));
                        // The selection moves to the 20th before Escape, yet the 10th comes back:
                        // a dismissed form returns its starting date, not the selection.
                        QTest::keyClick(c, Qt::Key_Escape);
                    }),
              QDate(2023, 5, 10));
    EXPECT_FALSE(Sesion().Aceptado);

    Sesion().Aceptado = true;
    EXPECT_EQ(Elige(QDate(2023, 5, 10),
                    [](FRMCalendario* c) { QTest::mouseClick(c->CMDCancelar, Qt::LeftButton); }),
              QDate(2023, 5, 10));
    EXPECT_FALSE(Sesion().Aceptado);
}

TEST_F(FRMCalendarioTest, SinFechaEmpiezaHoy) {
    QDate vista;
    // An invalid QDate opens on today; nothing is accepted, so Aceptado stays false.
    Elige(QDate(), [&vista](FRMCalendario* c) { vista = c->Fecha(); });
    EXPECT_EQ(vista, QDate::currentDate());
    EXPECT_FALSE(Sesion().Aceptado);
}

} // namespace
