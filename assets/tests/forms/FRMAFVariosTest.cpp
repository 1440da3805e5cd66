/*
 * Exercises the "Varios" tables form against a test database, once for each product. The fixture
 * only makes sure the tables exist. The one test seeds a single location row, then builds and
 * shows the form and drives the locations tab through its code and description fields and its
 * accept and delete buttons. After each step it reads the stored row back through LeeTabla, so
 * every check is on what the form wrote to the table rather than on what it shows.
 */
#include "assets/forms/FRMAFVarios.h"
#include "data/ContextoSesion.h"
#include "data/Esquema.h"
#include "data/Parametros.h"
#include "data/tests/support/EntornoPrueba.h"
#include "ui/forms/CampoTexto.h"
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

namespace {
class FormAFVarios : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        // The tables must exist before a form is built over them; a failed ASSERT here stops the
        // test before the form opens.
        ASSERT_TRUE(CreaFaltantes(cn()));
    }
    void TearDown() override {
        // The form is released before the base teardown runs, which undoes SetUp in reverse order.
        f.reset();
        PruebaConBase::TearDown();
    }
    std::unique_ptr<FRMAFVarios> f;
};

TEST_P(FormAFVarios, AltaCambioYBajaDeUnaUbicacion) {
    // "Casa Central" is 12 characters, and 30 spaces bring it to 42, so the X sits at position 42;
    // the change below must leave that X where it is.
    ASSERT_TRUE(GrabaClave(QStringLiteral("AF051000001"),
                           QStringLiteral("Casa Central") + QString(30, u' ') + u'X', cn()));
    f = std::make_unique<FRMAFVarios>();
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Varios"));
    EXPECT_EQ(f->TABTablas->tabText(5), QStringLiteral("Compañias"));
    // Index 3 is the locations tab. processEvents lets the tab change refill the list before its
    // rows are counted.
    f->TABTablas->setCurrentIndex(3);
    QApplication::processEvents();
    ASSERT_EQ(f->LSTTabla->count(), 1);
    // A list line drops the "AF051" prefix: the code 000001, six spaces and the description,
    // padded to 42.
    EXPECT_EQ(f->LSTTabla->item(0)->text(), QStringLiteral("000001      Casa Central").leftJustified(42));

    // A blank code writes nothing; a code as typed, with a quote, is its own key.
    f->CMDAceptar->click();
    // With a blank code the only possible key is the bare "AF051", and nothing may be stored
    // there.
    EXPECT_EQ(LeeTabla(QStringLiteral("AF051"), cn()), QString());
    QTest::keyClicks(f->TXTCodigo[3], QStringLiteral("D'01"));
    QTest::keyClicks(f->TXTDescripcion[3], QStringLiteral("Deposito"));
    f->CMDAceptar->click();
    EXPECT_EQ(LeeTabla(QStringLiteral("AF051D'01"), cn()).trimmed(), QStringLiteral("Deposito"));
    EXPECT_EQ(f->LSTTabla->count(), 2);

    // A change keeps the positions beyond the description.
    f->TXTCodigo[3]->setText(QStringLiteral("000001"));
    f->TXTDescripcion[3]->setText(QStringLiteral("Sede"));
    f->CMDAceptar->click();
    // Only the first 31 characters are rewritten: "Sede" padded to 30 and one space, while
    // position 42 still holds X.
    EXPECT_EQ(LeeTabla(QStringLiteral("AF051000001"), cn()).left(31),
              QStringLiteral("Sede").leftJustified(30) + u' ');
    EXPECT_EQ(LeeTabla(QStringLiteral("AF051000001"), cn()).mid(42, 1), QStringLiteral("X"));

    // The scripted Yes answers the delete confirmation, whose title must be the tab's name.
    port.respuestas = {true};
    f->TXTCodigo[3]->setText(QStringLiteral("D'01"));
    f->CMDEliminar->click();
    EXPECT_EQ(LeeTabla(QStringLiteral("AF051D'01"), cn()), QString());
    EXPECT_EQ(port.registros.back().titulo, QStringLiteral("Ubicaciones"));
}

// Instantiates every test of the fixture once per product.
QMT6_EN_TODOS_LOS_PRODUCTOS(FormAFVarios);
} // namespace
