/*
 * Drives the FRMContrasenia dialog, which asks for the password of the user named to it, with real
 * keys and clicks. Messages it shows are recorded by `port`, and acceptance is read from the
 * dialog's result and Sesion().Aceptado. SetUp gives ADMIN the password 4711 and ANA the password
 * 12.
 */
#include "security/forms/FRMContrasenia.h"
#include "data/tests/support/EntornoPrueba.h"
#include "security/tests/SoporteUsuarios.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class FRMContraseniaTest : public PruebaSinBase {
protected:
    void SetUp() override {
        PruebaSinBase::SetUp();
        a.Prepara();
        a.Crea(QStringLiteral("4711"));
        a.Agrega("ANA", "5", "12");
    }
    void TearDown() override {
        // The dialog is destroyed before the base fixture's teardown runs.
        f.reset();
        PruebaSinBase::TearDown();
    }
    // Replaces any earlier dialog and waits until it is on screen so key events reach it.
    void Abre(const QString& usuario) {
        f = std::make_unique<FRMContrasenia>(usuario);
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    }
    ArchivoDePrueba a;
    std::unique_ptr<FRMContrasenia> f;
};

TEST_F(FRMContraseniaTest, PideLaContraseniaDelUsuarioNombrado) {
    Sesion().Aceptado = true; // left over from before: the dialog starts unaccepted
    Abre("ana");
    EXPECT_FALSE(Sesion().Aceptado);
    EXPECT_EQ(f->windowTitle(), "Contraseña");
    EXPECT_EQ(f->LBLUsuario->text(), "Ingrese la Contraseña del Usuario ana");
    EXPECT_EQ(f->LBLContrasenia->text(), "&Contraseña");
    EXPECT_EQ(f->TXTContrasenia->echoMode(), QLineEdit::Password);

    // Return on an empty field shows the blank message; a wrong password then shows its own under
    // the dialog title, clears the field and keeps the dialog open.
    QTest::keyClick(f->TXTContrasenia, Qt::Key_Return);
    QTest::keyClicks(f->TXTContrasenia, "13");
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    ASSERT_EQ(port.Textos(),
              (QStringList{"La Contraseña no puede estar en blanco.", "Contraseña incorrecta"}));
    EXPECT_EQ(port.registros[1].titulo, "Contraseña");
    EXPECT_EQ(f->TXTContrasenia->text(), "");
    EXPECT_TRUE(f->isVisible());
    QTest::keyClicks(f->TXTContrasenia, "12");
    // Return with the right password accepts the dialog and the session.
    QTest::keyClick(f->TXTContrasenia, Qt::Key_Return);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_TRUE(Sesion().Aceptado);
}

// The name matches in any case; Cancelar rejects even after the right password is typed.
TEST_F(FRMContraseniaTest, AdminEnCualquierMayusculaYCancelar) {
    Abre("Admin");
    QTest::keyClicks(f->TXTContrasenia, "4711");
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    EXPECT_TRUE(Sesion().Aceptado);
    Abre("ADMIN");
    QTest::keyClicks(f->TXTContrasenia, "4711");
    QTest::mouseClick(f->CMDCancelar, Qt::LeftButton);
    EXPECT_EQ(f->result(), QDialog::Rejected);
    EXPECT_FALSE(Sesion().Aceptado);
}

} // namespace
