/*
 * Tests the form with two tabs, entry formats and currencies. A format is stored as two rows keyed
 * by ClaveFormatoAF(code, row) and read back whole through LeeFormatoAF, while a currency is read
 * through LeeMonedaAF. Tests type into the fields, click "&Aceptar" or "&Eliminar" with scripted
 * answers, and check the stored rows, the list lines and the fields loaded on selection.
 */
#include "assets/forms/FRMAstosMonedas.h"
#include "assets/FormatosAsientoAF.h"
#include "assets/TablasAF.h"
#include "data/ContextoSesion.h"
#include "data/Esquema.h"
#include "data/Parametros.h"
#include "data/tests/support/EntornoPrueba.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoTexto.h"
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

namespace {
class FormAstosMonedas : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
    }
    void TearDown() override {
        f.reset();
        PruebaConBase::TearDown();
    }
    std::unique_ptr<FRMAstosMonedas> f;
};

// A format typed in: both rows written at their positions, each shown as a line of the list;
// choosing a line loads the whole format; "&Eliminar" asks and takes both rows.
TEST_P(FormAstosMonedas, FormatoAltaSeleccionYBaja) {
    // Only row 2 of F0 exists at first: 70 spaces and an X at position 70, which saving the format
    // must keep.
    ASSERT_TRUE(GrabaClave(ClaveFormatoAF(QStringLiteral("F0"), 2), QString(70, u' ') + u'X', cn()));
    f = std::make_unique<FRMAstosMonedas>();
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    EXPECT_EQ(f->TABTablas->tabText(0), QStringLiteral("Formato Asientos"));
    EXPECT_EQ(f->TABTablas->tabText(1), QStringLiteral("Monedas"));
    ASSERT_EQ(f->LSTTabla->count(), 1);

    f->CMDAceptar->click(); // blank code: nothing
    // A blank code must write nothing under the key of an empty code.
    EXPECT_EQ(LeeTabla(ClaveFormatoAF({}, 1), cn()), QString());
    QTest::keyClicks(f->TXTAsiento, QStringLiteral("F0"));
    // Account fields 0, 3 and 7 are read back below as VO, AE and AAAI.
    QTest::keyClicks(f->TXTCuenta[0], QStringLiteral("1100"));
    QTest::keyClicks(f->TXTCuenta[3], QStringLiteral("*001"));
    QTest::keyClicks(f->TXTCuenta[7], QStringLiteral("1390"));
    f->CMDAceptar->click();
    const std::optional<FormatoAsientoAF> leido = LeeFormatoAF(QStringLiteral("F0"), cn());
    ASSERT_TRUE(leido);
    EXPECT_EQ(leido->Cuenta(CuentaFormato::VO), QStringLiteral("1100"));
    EXPECT_EQ(leido->Cuenta(CuentaFormato::AE), QStringLiteral("*001"));
    EXPECT_EQ(leido->Cuenta(CuentaFormato::AAAI), QStringLiteral("1390"));
    EXPECT_EQ(LeeTabla(ClaveFormatoAF(QStringLiteral("F0"), 2), cn()).mid(70, 1), QStringLiteral("X"));
    // After a save the code field is cleared, and the list shows one line per stored row.
    EXPECT_TRUE(f->TXTAsiento->text().isEmpty());
    ASSERT_EQ(f->LSTTabla->count(), 2);
    // A line is the code padded to 6, the row number and a space, account 0 padded to 45, then
    // account 3.
    EXPECT_EQ(f->LSTTabla->item(0)->text(),
              QStringLiteral("F0    1 ") + QStringLiteral("1100").leftJustified(45) + QStringLiteral("*001"));

    // Picking the second line still loads the whole format, including account 7.
    f->LSTTabla->setCurrentRow(1);
    QApplication::processEvents();
    EXPECT_EQ(f->TXTAsiento->text(), QStringLiteral("F0"));
    EXPECT_EQ(f->TXTCuenta[0]->text(), QStringLiteral("1100"));
    EXPECT_EQ(f->TXTCuenta[7]->text(), QStringLiteral("1390"));
    // QMT6_CAPTURAS=dir leaves a picture of the form there (docs/formatos-asientos.png).
    if (qEnvironmentVariableIsSet("QMT6_CAPTURAS") && GetParam() == u"SQLITE")
        f->grab().save(qEnvironmentVariable("QMT6_CAPTURAS") + "/formatos-asientos.png");

    // No to the confirmation leaves the format stored.
    port.respuestas = {false};
    f->CMDEliminar->click();
    EXPECT_TRUE(LeeFormatoAF(QStringLiteral("F0"), cn()));
    f->LSTTabla->setCurrentRow(0);
    QApplication::processEvents();
    port.respuestas = {true};
    // Yes removes both rows of the format and empties the list.
    f->CMDEliminar->click();
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Confirma la eliminación ?"));
    EXPECT_EQ(port.registros.back().titulo, QStringLiteral("Formato Asientos"));
    EXPECT_FALSE(LeeFormatoAF(QStringLiteral("F0"), cn()));
    EXPECT_EQ(LeeTabla(ClaveFormatoAF(QStringLiteral("F0"), 2), cn()), QString());
    EXPECT_EQ(f->LSTTabla->count(), 0);
}

// The currencies tab writes AF06 as the asset costs read it; a divisor 0 is refused.
TEST_P(FormAstosMonedas, Monedas) {
    f = std::make_unique<FRMAstosMonedas>();
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    f->TABTablas->setCurrentIndex(FRMAstosMonedas::Monedas);
    QApplication::processEvents();
    QTest::keyClicks(f->TXTMoneda, QStringLiteral("D"));
    QTest::keyClicks(f->TXTNombre, QStringLiteral("Dolar"));
    // A divisor of 0 is refused with "Divisor Invalido", and nothing is stored.
    QTest::keyClicks(f->TXTDivisor, QStringLiteral("0"));
    f->CMDAceptar->click();
    EXPECT_FALSE(LeeMonedaAF(QStringLiteral("D"), cn()));
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Divisor Invalido"));
    f->TXTDivisor->setText(QStringLiteral("1250.5"));
    f->CMDAceptar->click();
    const std::optional<MonedaAF> m = LeeMonedaAF(QStringLiteral("D"), cn());
    ASSERT_TRUE(m);
    EXPECT_EQ(m->nombre, QStringLiteral("Dolar"));
    EXPECT_EQ(m->divisor, 1250.5);
    ASSERT_EQ(f->LSTTabla->count(), 1);
    EXPECT_TRUE(f->TXTDivisor->text().isEmpty());
    // Moving to no row first makes the selection change fire again for row 0, which reloads the
    // fields just cleared by the save.
    f->LSTTabla->setCurrentRow(-1);
    f->LSTTabla->setCurrentRow(0);
    QApplication::processEvents();
    EXPECT_EQ(f->TXTNombre->text(), QStringLiteral("Dolar"));
    EXPECT_EQ(f->TXTDivisor->text(), QStringLiteral("1250.5"));
}

QMT6_EN_TODOS_LOS_PRODUCTOS(FormAstosMonedas);
} // namespace
