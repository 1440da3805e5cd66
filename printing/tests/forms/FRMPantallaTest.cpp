/*
 * Exercises the screen preview form over three page files written in a temporary directory. SetUp
 * writes pages with accented text and CRLF endings, and marks the job as three pages that stop at
 * each page. Abre builds the form for a running or final preview and waits for it to show. The
 * tests cover navigation and continuing, the final view and cancel, and the colours and font kept
 * per user.
 */
#include "printing/forms/FRMPantalla.h"
#include "data/ContextoSesion.h"
#include "data/Registro.h"
#include "data/tests/support/EntornoPrueba.h"
#include "printing/SalidaPantalla.h"
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

class FRMPantallaTest : public PruebaSinBase {
protected:
    void SetUp() override {
        PruebaSinBase::SetUp();
        Sesion().UsuarioActual = QStringLiteral("ANA MARIA");
        t.Archivo = dir.filePath("13101520");
        for (int n = 1; n <= 3; ++n) {
            QFile f(ArchivoHoja(t.Archivo, n));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // The file is written as UTF-8 with CRLF endings; the form shows its lines joined by a
            // plain newline.
            f.write(QStringLiteral("Página %1 ñ\r\nrenglón 2\r\n").arg(n).toUtf8());
        }
        t.HojasPantalla = 3;
        t.PararPorHoja = 1;
    }
    std::unique_ptr<FRMPantalla> Abre(bool final) {
        auto f = std::make_unique<FRMPantalla>(t, final);
        f->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        return f;
    }
    QTemporaryDir dir;
    TrabajoImpresion t;
};

TEST_F(FRMPantallaTest, NavegaYContinua) {
    auto f = Abre(false);
    EXPECT_EQ(f->windowTitle(), "Listado por pantalla");
    EXPECT_EQ(f->LBLHojas->text(), "Hoja 3 de 3"); // stands on the last page while running
    EXPECT_EQ(f->TXTPantalla->toPlainText(), "Página 3 ñ\nrenglón 2");
    EXPECT_TRUE(f->CMDContinuar->isVisible());
    // A screenshot is saved at a fixed size only when QMT6_CAPTURAS is set.
    if (qEnvironmentVariableIsSet("QMT6_CAPTURAS")) { // docs/pantalla.png
        f->resize(760, 420);
        f->grab().save(qEnvironmentVariable("QMT6_CAPTURAS") + "/pantalla.png");
    }
    f->CSPHojas->setFocus();
    // Down on the spin box goes back one page, and the text follows the number.
    QTest::keyClick(f->CSPHojas, Qt::Key_Down);
    EXPECT_EQ(f->LBLHojas->text(), "Hoja 2 de 3");
    EXPECT_TRUE(f->TXTPantalla->toPlainText().startsWith("Página 2"));
    QTest::keyClick(f->CSPHojas, Qt::Key_Down);
    QTest::keyClick(f->CSPHojas, Qt::Key_Down); // stays on the first
    EXPECT_EQ(f->LBLHojas->text(), "Hoja 1 de 3");
    // Continuar answers C and also leaves it in the session.
    QTest::mouseClick(f->CMDContinuar, Qt::LeftButton);
    EXPECT_EQ(f->Respuesta(), "C");
    EXPECT_EQ(Sesion().ModoFormulario, "C");
}

TEST_F(FRMPantallaTest, VistaFinalYCancelar) {
    auto f = Abre(true);
    EXPECT_FALSE(f->CMDContinuar->isVisible());
    EXPECT_EQ(f->LBLHojas->text(), "Hoja 1 de 3");
    // Escape on the final view answers FIN and closes the form.
    QTest::keyClick(f.get(), Qt::Key_Escape);
    EXPECT_EQ(f->Respuesta(), "FIN");
    EXPECT_FALSE(f->isVisible());
}

TEST_F(FRMPantallaTest, AparienciaPorUsuario) {
    {
        auto f = Abre(true);
        QPalette p = f->TXTPantalla->palette();
        p.setColor(QPalette::Base, QColor(0x10, 0x20, 0x30));
        f->TXTPantalla->setPalette(p);
        QFont letra = f->TXTPantalla->font();
        letra.setPointSize(13);
        letra.setBold(true);
        f->TXTPantalla->setFont(letra);
        QTest::keyClick(f.get(), Qt::Key_Escape);
    }
    // The key holds the user's name cut to eight characters in title case, and BACK holds the
    // colour's RGB value written as a decimal number.
    EXPECT_EQ(LeeRegistro("Pantalla\\Ana Mari", "BACK"), QString::number(0x102030));
    EXPECT_EQ(LeeRegistro("Pantalla\\Ana Mari", "BOLD"), "1");
    auto f = Abre(true);
    EXPECT_EQ(f->TXTPantalla->palette().color(QPalette::Base), QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(f->TXTPantalla->font().pointSize(), 13);
    EXPECT_TRUE(f->TXTPantalla->font().bold());
}

} // namespace
