/*
 * Drives the dialog that asks for a database password, with Qt's test tools. The form builds its
 * caption from Sesion().ModoFormulario. On acceptance it writes the typed password back into that
 * same field and sets Sesion().Aceptado. Messages it raises are collected in port.registros.
 * PideClaveBaseDatos runs the dialog modally and returns the password, or nullopt.
 */
#include "data/forms/FRMBDPassword.h"
#include "data/ContextoSesion.h"
#include "data/tests/support/EntornoPrueba.h"
#include "ui/tests/support/RespuestaModal.h"
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Typed key by key, also the characters QTest::keyClicks has no key for.
void Teclea(QWidget* campo, const QString& texto) {
    // Each character goes out as its own key event with Key_unknown and the character as its text,
    // so the field receives exactly that character whatever the keyboard layout.
    for (const QChar c : texto)
        QTest::sendKeyEvent(QTest::Click, campo, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

class FRMBDPasswordTest : public PruebaSinBase {
protected:
    void SetUp() override {
        PruebaSinBase::SetUp();
        // This must be set before the form is built, because the expected caption is taken from
        // it.
        Sesion().ModoFormulario = QStringLiteral("Contabilidad");
        formulario = std::make_unique<FRMBDPassword>();
        formulario->show();
        // Waiting until the window is exposed lets later focus changes and clicks land on a shown
        // window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(formulario.get()));
    }
    void TearDown() override {
        formulario.reset();
        PruebaSinBase::TearDown();
    }
    // Looks the child up by object name; a missing one records a failure naming it and returns
    // null.
    template <class T> T* Control(const char* nombre) {
        T* c = formulario->findChild<T*>(QString::fromLatin1(nombre));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    std::unique_ptr<FRMBDPassword> formulario;
};

TEST_F(FRMBDPasswordTest, CaptionControlesYSinBotonDeCierre) {
    EXPECT_EQ(formulario->windowTitle(), "Contraseña de la Base de Datos de Contabilidad");
    EXPECT_FALSE(formulario->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(formulario->isModal());
    EXPECT_EQ(Control<QLabel>("LBLContrasenia")->text(), "&Contraseña");
    EXPECT_EQ(Control<QLabel>("LBLConfirma")->text(), "C&onfirmar Contraseña");
    EXPECT_EQ(Control<QPushButton>("CMDAceptar")->text(), "&Aceptar");
    EXPECT_EQ(Control<QPushButton>("CMDCancelar")->text(), "&Cancelar");
    for (const char* campo : {"TXTContrasenia", "TXTConfirma"})
        EXPECT_EQ(Control<QLineEdit>(campo)->echoMode(), QLineEdit::Password) << campo;
}

TEST_F(FRMBDPasswordTest, ContraseniasDistintasAvisanYVuelvenAlPrimerCampo) {
    QTest::keyClicks(formulario->TXTContrasenia, "secreto");
    QTest::keyClicks(formulario->TXTConfirma, "secret0");
    // Focus is left on the confirmation field, so the move back to the first field can only come
    // from the form.
    formulario->TXTConfirma->setFocus();
    QTest::mouseClick(formulario->CMDAceptar, Qt::LeftButton);

    // "secreto" against "secret0": exactly one warning, titled with the caption. The dialog stays
    // open, and the session is left untouched.
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto, "No coinciden las contraseñas");
    EXPECT_EQ(port.registros[0].titulo, formulario->windowTitle());
    EXPECT_TRUE(formulario->isVisible());
    EXPECT_EQ(formulario->focusWidget(), formulario->TXTContrasenia);
    EXPECT_FALSE(Sesion().Aceptado);
    EXPECT_EQ(Sesion().ModoFormulario, "Contabilidad");
}

TEST_F(FRMBDPasswordTest, AceptarDevuelveLaContraseniaEnModoFormulario) {
    // Enter moves on to the confirmation and there accepts.
    formulario->TXTContrasenia->setFocus();
    QTest::keyClicks(formulario->TXTContrasenia, "Clave 1");
    QTest::keyClick(formulario->TXTContrasenia, Qt::Key_Return);
    EXPECT_EQ(formulario->focusWidget(), formulario->TXTConfirma);
    EXPECT_TRUE(formulario->isVisible());
    QTest::keyClicks(formulario->TXTConfirma, "Clave 1");
    QTest::keyClick(formulario->TXTConfirma, Qt::Key_Return);

    // The password, space included, replaces the company name in ModoFormulario.
    EXPECT_TRUE(port.registros.empty());
    EXPECT_EQ(formulario->result(), QDialog::Accepted);
    EXPECT_TRUE(Sesion().Aceptado);
    EXPECT_EQ(Sesion().ModoFormulario, "Clave 1");
}

TEST_F(FRMBDPasswordTest, CancelarYEscapeNoAceptan) {
    // Aceptado is preset to true, so the check below shows that cancelling clears it.
    Sesion().Aceptado = true;
    QTest::keyClicks(formulario->TXTContrasenia, "x");
    QTest::mouseClick(formulario->CMDCancelar, Qt::LeftButton);
    EXPECT_EQ(formulario->result(), QDialog::Rejected);
    EXPECT_FALSE(formulario->isVisible());
    EXPECT_FALSE(Sesion().Aceptado);

    // The form is shown again to test Escape on the same instance.
    Sesion().Aceptado = true;
    formulario->show();
    QTest::keyClick(formulario->TXTContrasenia, Qt::Key_Escape);
    EXPECT_FALSE(formulario->isVisible());
    EXPECT_FALSE(Sesion().Aceptado);
}

TEST_F(FRMBDPasswordTest, SoloAdmiteLoQueElArchivoPuedeGuardar) {
    // Of 70 characters typed, only 63 are kept.
    QTest::keyClicks(formulario->TXTContrasenia, QString(70, u'k'));
    EXPECT_EQ(formulario->TXTContrasenia->text().size(), 63);
    // 'ñ' is accepted and '€' is dropped, so the field reads "año1".
    Teclea(formulario->TXTConfirma, QStringLiteral("año€1"));
    EXPECT_EQ(formulario->TXTConfirma->text(), "año1");
}

// The modal run as the company open uses it: answered from inside its own event loop.
void Responde(const QString& clave, const QString& confirma, bool acepta) {
    // AlAbrir registers a handler for the next FRMBDPassword that opens, and runs it inside that
    // dialog's modal loop. It must therefore be called before PideClaveBaseDatos.
    AlAbrir<FRMBDPassword>([=](FRMBDPassword& f) {
        EXPECT_EQ(f.windowTitle(), "Contraseña de la Base de Datos de Contabilidad");
        QTest::keyClicks(f.TXTContrasenia, clave);
        QTest::keyClicks(f.TXTConfirma, confirma);
        QTest::mouseClick(acepta ? f.CMDAceptar : f.CMDCancelar, Qt::LeftButton);
    });
}

TEST_F(FRMBDPasswordTest, PideClaveBaseDatos) {
    // The fixture's dialog is destroyed first, so only the dialog that PideClaveBaseDatos opens is
    // present.
    formulario.reset();
    Responde("s3cr3t", "s3cr3t", true);
    EXPECT_EQ(PideClaveBaseDatos("Contabilidad"), std::optional<QString>("s3cr3t"));
    // After returning the password, the session field holds an empty string rather than the
    // password.
    EXPECT_EQ(Sesion().ModoFormulario, ""); // the password does not linger

    Responde("s3cr3t", "s3cr3t", false);
    EXPECT_EQ(PideClaveBaseDatos("Contabilidad"), std::nullopt);

    // Mismatched passwords followed by Aceptar return nullopt, with the mismatch warning as the
    // only message.
    Responde("uno", "otro", true);
    EXPECT_EQ(PideClaveBaseDatos("Contabilidad"), std::nullopt);
    EXPECT_EQ(port.Textos(), QStringList{"No coinciden las contraseñas"});
}

} // namespace
