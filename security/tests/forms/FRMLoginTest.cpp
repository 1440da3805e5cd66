/*
 * Drives the FRMLogin dialog with keys and clicks through the same scenarios as the rules tests:
 * preselection, Return moving between fields, expiry, changes, failed attempts, Cancel and damaged
 * files. SetUp writes a policy of 30-day expiry and one allowed failure, with ANA at password 12
 * and VIEJA's password 31 days old. The dialog takes its mode from Sesion().AccionMenu, set before
 * it is built. Shown messages are recorded by `port`, and focus is read only after pending events
 * are processed.
 */
#include "security/forms/FRMLogin.h"
#include "data/tests/support/EntornoPrueba.h"
#include "security/tests/SoporteUsuarios.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class FRMLoginTest : public PruebaSinBase {
protected:
    void SetUp() override {
        PruebaSinBase::SetUp();
        a.Prepara();
        CabeceraUsuarios politica;
        politica.diasExpiracion = 30;
        politica.intentos = 1;
        a.Crea(QStringLiteral("4711"), politica);
        a.Agrega("ANA", "5", "12");
        a.Agrega("VIEJA", "2", "56", [](RegistroUsuario& u) { u.fechaClave = Hoy() - 31; });
    }
    void TearDown() override {
        f.reset();
        PruebaSinBase::TearDown();
    }
    // FRMLogin reads its mode from the session; Cargado must be true before the dialog is shown.
    void Abre(int accion) {
        Sesion().AccionMenu = accion;
        f = std::make_unique<FRMLogin>();
        ASSERT_TRUE(f->Cargado());
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    }
    // Home then Down until the name shows; the assertion stops the loop if the list ends without
    // it.
    void Elige(const QString& nombre) {
        f->COMUsuario->setFocus();
        // Down the list with the keyboard, as a person would.
        QTest::keyClick(f->COMUsuario, Qt::Key_Home);
        while (f->COMUsuario->currentText() != nombre) {
            const int antes = f->COMUsuario->currentIndex();
            QTest::keyClick(f->COMUsuario, Qt::Key_Down);
            ASSERT_NE(f->COMUsuario->currentIndex(), antes) << nombre.toStdString();
        }
    }
    void Teclea(QLineEdit* campo, const QString& texto) {
        campo->setFocus();
        QCoreApplication::processEvents(); // what leaving the list brings
        QTest::keyClicks(campo, texto);
    }
    // Focus changes arrive as events, so they are processed before asking.
    QWidget* Foco() {
        QCoreApplication::processEvents();
        return f->focusWidget();
    }
    ArchivoDePrueba a;
    std::unique_ptr<FRMLogin> f;
};

TEST_F(FRMLoginTest, ControlesYUsuarioPreseleccionado) {
    GrabaRegistro("Varios", "Usuario", "ANA");
    Abre(LoginIngreso);
    EXPECT_EQ(f->windowTitle(), "Login");
    EXPECT_TRUE(f->isModal());
    // Four entries: ADMIN, SUPER, ANA and VIEJA; ANA is preselected from the registry.
    EXPECT_EQ(f->COMUsuario->count(), 4);
    EXPECT_EQ(f->COMUsuario->itemText(0), "ADMIN");
    EXPECT_EQ(f->COMUsuario->currentText(), "ANA");
    EXPECT_TRUE(f->COMUsuario->isEnabled());
    EXPECT_EQ(f->LBLUsuario->text(), "&Usuario");
    EXPECT_EQ(f->LBLContrasenia->text(), "&Contraseña");
    EXPECT_EQ(f->LBLConfirmacion->text(), "C&onfirmar Contraseña");
    EXPECT_EQ(f->LBLAnterior->text(), "Contraseña &Anterior");
    // The previous-password and confirmation fields stay closed until a change is required.
    EXPECT_FALSE(f->TXTAnterior->isEnabled());
    EXPECT_FALSE(f->TXTConfirmacion->isEnabled());
    for (QLineEdit* c : {f->TXTAnterior, f->TXTContrasenia, f->TXTConfirmacion})
        EXPECT_EQ(c->echoMode(), QLineEdit::Password);
    EXPECT_EQ(f->findChild<QPushButton*>("CMDAceptar")->text(), "&Aceptar");
    EXPECT_EQ(f->findChild<QPushButton*>("CMDCancelar")->text(), "&Cancelar");
    EXPECT_EQ(Foco(), f->COMUsuario);
}

TEST_F(FRMLoginTest, EnterRecorreYAceptaConLaClaveCorrecta) {
    GrabaRegistro("Varios", "Usuario", "ANA");
    Abre(LoginNuevo);
    EXPECT_EQ(f->windowTitle(), "Nuevo Login");
    // Return on the list moves to the password field.
    QTest::keyClick(f->COMUsuario, Qt::Key_Return);
    EXPECT_EQ(Foco(), f->TXTContrasenia);
    QTest::keyClicks(f->TXTContrasenia, "13");
    QTest::keyClick(f->TXTContrasenia, Qt::Key_Return);
    // The wrong password shows one message titled after the dialog, clears the field and keeps
    // focus there.
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto, "Contraseña incorrecta");
    EXPECT_EQ(port.registros[0].titulo, "Nuevo Login");
    EXPECT_EQ(port.registros[0].icono, Icono::Informacion);
    EXPECT_EQ(f->TXTContrasenia->text(), "");
    EXPECT_EQ(Foco(), f->TXTContrasenia);
    EXPECT_FALSE(f->COMUsuario->isEnabled()); // an attempt was counted
    EXPECT_TRUE(f->isVisible());

    // 0012 counts as 12 and accepts, closing the dialog.
    QTest::keyClicks(f->TXTContrasenia, "0012");
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(Sesion().Aceptado);
    EXPECT_EQ(Sesion().UsuarioActual, "ANA     500000000");
}

TEST_F(FRMLoginTest, ContraseniaVencidaAvisaAlDejarLaLista) {
    Abre(LoginIngreso);
    // Choosing VIEJA opens the change fields silently; the expiry warning comes only when Return
    // leaves the list.
    Elige("VIEJA");
    EXPECT_TRUE(f->TXTAnterior->isEnabled());
    EXPECT_TRUE(f->TXTConfirmacion->isEnabled());
    EXPECT_EQ(f->LBLContrasenia->text(), "&Contraseña Nueva");
    EXPECT_TRUE(port.registros.empty());
    QTest::keyClick(f->COMUsuario, Qt::Key_Return);
    EXPECT_EQ(Foco(), f->TXTAnterior);
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto, "La Contraseña expiró, debe ingresar una nueva Contraseña.");

    // Choosing another user clears the fields and closes the change again.
    Teclea(f->TXTAnterior, "56");
    // Switching users clears the typed field and closes the change fields again.
    Elige("ANA");
    EXPECT_EQ(f->TXTAnterior->text(), "");
    EXPECT_FALSE(f->TXTAnterior->isEnabled());
    EXPECT_EQ(f->LBLContrasenia->text(), "&Contraseña");

    Elige("VIEJA");
    Teclea(f->TXTAnterior, "56");
    // Return moves previous, new and confirmation in turn, and on the last field accepts.
    QTest::keyClick(f->TXTAnterior, Qt::Key_Return);
    QTest::keyClicks(f->TXTContrasenia, "78");
    QTest::keyClick(f->TXTContrasenia, Qt::Key_Return);
    EXPECT_EQ(f->focusWidget(), f->TXTConfirmacion);
    QTest::keyClicks(f->TXTConfirmacion, "78");
    QTest::keyClick(f->TXTConfirmacion, Qt::Key_Return);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_TRUE(VerificaHash(a.Usuario("VIEJA").clave, "78"));
}

TEST_F(FRMLoginTest, CambiarContraseniaBloqueaLaLista) {
    Sesion().UsuarioActual = ArmaUsuarioActual("ANA", "5");
    // A menu change locks the list on the current user and starts on the previous password.
    Abre(LoginCambioClave);
    EXPECT_EQ(f->windowTitle(), "Cambiar Contraseña");
    EXPECT_EQ(f->COMUsuario->currentText(), "ANA");
    EXPECT_FALSE(f->COMUsuario->isEnabled());
    EXPECT_EQ(f->LBLContrasenia->text(), "&Contraseña Nueva");
    EXPECT_EQ(Foco(), f->TXTAnterior);
    QTest::keyClicks(f->TXTAnterior, "12");
    Teclea(f->TXTContrasenia, "34");
    Teclea(f->TXTConfirmacion, "35");
    // A mismatch clears both new fields, keeps the previous one and returns focus to the new
    // password.
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto,
              "La Contraseña y su Confirmación no coinciden, por favor reingrese ambas.");
    EXPECT_EQ(f->TXTContrasenia->text(), "");
    EXPECT_EQ(f->TXTConfirmacion->text(), "");
    EXPECT_EQ(f->TXTAnterior->text(), "12");
    EXPECT_EQ(Foco(), f->TXTContrasenia);
    QTest::keyClicks(f->TXTContrasenia, "34");
    Teclea(f->TXTConfirmacion, "34");
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_TRUE(VerificaHash(a.Usuario("ANA").clave, "34"));
}

// With one failure allowed the second disables ANA and closes the dialog rejected.
TEST_F(FRMLoginTest, IntentosSuperadosCierranSinAceptar) {
    GrabaRegistro("Varios", "Usuario", "ANA");
    Abre(LoginIngreso);
    for (const char* mala : {"1", "2"}) {
        Teclea(f->TXTContrasenia, mala);
        QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    }
    ASSERT_EQ(port.registros.size(), 2u);
    EXPECT_EQ(port.registros[1].texto, "El Usuario ANA ha superado la cantidad de intentos fallidos y será "
                                       "Inhabilitado, consulte con el administrador de contraseñas.");
    EXPECT_EQ(f->result(), QDialog::Rejected);
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(Sesion().Aceptado);
    EXPECT_TRUE(a.Usuario("ANA").inhabilitado);
}

TEST_F(FRMLoginTest, CancelarYEscapeNoAceptan) {
    Abre(LoginIngreso);
    // Cancelar rejects even with a correct password typed, and shows nothing.
    Teclea(f->TXTContrasenia, "4711");
    QTest::mouseClick(f->CMDCancelar, Qt::LeftButton);
    EXPECT_EQ(f->result(), QDialog::Rejected);
    EXPECT_FALSE(Sesion().Aceptado);
    EXPECT_TRUE(port.registros.empty());
    Abre(LoginIngreso);
    // Escape closes without accepting.
    QTest::keyClick(f->TXTContrasenia, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(Sesion().Aceptado);
}

TEST_F(FRMLoginTest, ArchivoDaniadoNoAbreElDialogo) {
    QFile archivo(a.ruta);
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.write("basura");
    archivo.close();
    // A damaged file keeps MuestraLogin from opening the dialog; the damage message appears once,
    // with an error icon.
    EXPECT_FALSE(MuestraLogin(LoginNuevo));
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto,
              "!!! Archivo de CONTRASEÑAS Dañado !!!\r\rConsulte con el administrador");
    EXPECT_EQ(port.registros[0].icono, Icono::Error);
}

} // namespace
