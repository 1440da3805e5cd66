/*
 * Drives the printers form as a user would, against a test database, for each parameter the
 * instantiation macro supplies. SetUp creates any missing tables, sets the company and user,
 * clears the printers' registry key and shows the form, and Matricial fills in a new text printer.
 * One test adds a printer, refuses a duplicate, modifies, disables and deletes it. The other walks
 * the fiscal options by brand and model and checks what is stored.
 */
#include "printing/forms/FRMImpresoras.h"
#include "data/ContextoSesion.h"
#include "data/Esquema.h"
#include "data/Parametros.h"
#include "data/Registro.h"
#include "data/tests/support/EntornoPrueba.h"
#include "printing/ImpresorasRegistro.h"
#include "ui/forms/GrupoOpciones.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {

class FRMImpresorasTest : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
        Sesion().EmpresaActual = QStringLiteral("Prueba");
        Sesion().UsuarioActual = QStringLiteral("OPERADOR");
        BorraClaveRegistro(QStringLiteral("Impresoras"));
        f = std::make_unique<FRMImpresoras>(cn(), QStringList{});
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        port.registros.clear(); // "no printers installed" at load
    }
    void TearDown() override {
        f.reset();
        PruebaConBase::TearDown();
    }
    // Focus, select all and delete before typing, so the text replaces what the field held instead
    // of being appended to it.
    static void Escribe(QLineEdit* campo, const QString& texto) {
        campo->setFocus();
        campo->selectAll();
        QTest::keyClick(campo, Qt::Key_Delete);
        QTest::keyClicks(campo, texto);
    }
    void Matricial(const QString& lineas) {
        QTest::mouseClick(f->CMDNuevo, Qt::LeftButton);
        Escribe(f->TXTCodigo, "m");
        Escribe(f->TXTDescripcion, "MATRICIAL");
        f->OPTImpresora->Opcion(1)->click();
        f->OPTCarro->Opcion(1)->click();
        Escribe(f->TXTLineas, lineas);
        f->CHKSaltoAutomatico->setChecked(true);
        f->COMPort->setEditText("/dev/usb/lp0");
    }
    std::unique_ptr<FRMImpresoras> f;
};

TEST_P(FRMImpresorasTest, AltaModificacionYBaja) {
    // Zero lines is refused and focus goes back to the lines field; the printer is then saved as
    // not enabled here, with 66 lines.
    Matricial("0");
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    ASSERT_EQ(port.Textos(), QStringList{"Falta la cantidad de líneas"}); // a text printer needs its lines
    EXPECT_EQ(QApplication::focusWidget(), f->TXTLineas);
    f->CHKHabilitar->setChecked(false);
    Escribe(f->TXTLineas, "66");
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    // The code typed as m is stored under M, and the record starts with the description padded to
    // 30 characters (9 letters plus 21 spaces).
    EXPECT_EQ(LeeTabla("LPTS1M0", cn()).trimmed(),
              "MATRICIAL" + QString(21, u' ') + "MSL661" + QString(43, u' ') + "6");
    ASSERT_EQ(f->Tabla->rowCount(), 1);
    EXPECT_EQ(f->Tabla->item(0, 3)->text(), "No Habilitada");
    // After a save the form goes back to the list tab.
    EXPECT_EQ(f->TABImpresoras->currentIndex(), 0);

    // A second printer with the same code is refused.
    Matricial("66");
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    EXPECT_EQ(port.Textos().last(),
              "Ya existe una impresora con el código elegido.\nPor favor seleccione otro código");

    // Modify: enable it here and change the description.
    f->Elige(0);
    EXPECT_FALSE(f->TXTCodigo->isEnabled());
    EXPECT_EQ(f->TXTLineas->text(), "66");
    Escribe(f->TXTDescripcion, "MATRICIAL ANCHA");
    EXPECT_EQ(f->COMPort->currentText(), ""); // the port is a workstation value: it was not enabled here
    f->COMPort->setEditText("/dev/usb/lp0");
    f->CHKHabilitar->setChecked(true);
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    EXPECT_EQ(f->Tabla->item(0, 1)->text(), "MATRICIAL ANCHA");
    EXPECT_EQ(f->Tabla->item(0, 3)->text(), "Habilitada");
    // The port is kept per company and printer code in the workstation's registry, not in the
    // table.
    EXPECT_EQ(LeeImpresoraRegistro("Prueba", "M", "Port"), "/dev/usb/lp0");

    // Disable here, then delete: only the supervisor may.
    f->Tabla->setCurrentCell(0, 0);
    // respuestas answers the confirmation with yes.
    port.respuestas = {true};
    QTest::mouseClick(f->CMDInhabilitar, Qt::LeftButton);
    EXPECT_EQ(f->Tabla->item(0, 3)->text(), "No Habilitada");
    f->Tabla->setCurrentCell(0, 0);
    QTest::mouseClick(f->CMDEliminar, Qt::LeftButton);
    // With OPERADOR as user the row stays; after switching to SUPER the same confirmation removes
    // it from the table and the database.
    EXPECT_EQ(port.Textos().last(), "Esta opción solo esta habilitada para el Supervisor.");
    EXPECT_EQ(f->Tabla->rowCount(), 1);
    Sesion().UsuarioActual = QStringLiteral("SUPER");
    port.respuestas = {true};
    QTest::mouseClick(f->CMDEliminar, Qt::LeftButton);
    EXPECT_EQ(f->Tabla->rowCount(), 0);
    EXPECT_FALSE(ExisteImpresora("M", cn()));
}

TEST_P(FRMImpresorasTest, ImpresoraFiscal) {
    QTest::mouseClick(f->CMDNuevo, Qt::LeftButton);
    Escribe(f->TXTCodigo, "F");
    Escribe(f->TXTDescripcion, "CAJA");
    // Option 2 makes it fiscal; the fiscal frame and the logo button follow the brand and model.
    f->OPTImpresora->Opcion(2)->click();
    f->COMMarca->setCurrentText("HASAR");
    f->COMModelo->setCurrentText("SMH/P-320F");
    EXPECT_TRUE(f->FRAFiscal->isEnabled());
    EXPECT_TRUE(f->CMDCargarLogo->isEnabled());
    f->CHKRecuadro->setChecked(true);
    // Switching to 615F disables the frame and unchecks Recuadro, so it is checked again once back
    // on 320F.
    f->COMModelo->setCurrentText("SMH/P-615F");
    EXPECT_FALSE(f->FRAFiscal->isEnabled());
    EXPECT_FALSE(f->CHKRecuadro->isChecked());
    f->COMMarca->setCurrentText("EPSON");
    f->COMModelo->setCurrentText("LX-300F");
    EXPECT_TRUE(f->FRAFiscal->isEnabled());
    EXPECT_FALSE(f->CMDCargarLogo->isEnabled());
    f->COMMarca->setCurrentText("HASAR");
    f->COMModelo->setCurrentText("SMH/P-320F");
    f->CHKRecuadro->setChecked(true);
    Escribe(f->TXTPV, "7");
    f->COMPort->setEditText("/dev/ttyS0");
    // With no fiscal driver on the terminal the test only reports that; saving still goes ahead.
    QTest::mouseClick(f->CMDProbar, Qt::LeftButton);
    EXPECT_EQ(port.Textos().last(),
              "No hay un controlador de impresoras fiscales instalado en esta terminal.");
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    const QString r2 = LeeTabla("LPTS1F2", cn());
    EXPECT_EQ(r2.mid(60, 1), "1");
    // The brand is padded to 10 characters, then the point of sale 7 to four digits: HASAR, five
    // spaces, 0007.
    EXPECT_EQ(r2.mid(70, 14), "HASAR     0007");
    EXPECT_EQ(r2.mid(85, 15), "SMH/P-320F     ");
    EXPECT_EQ(LeeTabla("LPTS1F0", cn()).mid(30, 6), "MNA005");
    EXPECT_EQ(f->Tabla->item(0, 4)->text(), "HASAR / SMH/P-320F");
}

// Instantiates both TEST_P cases for each parameter the macro supplies.
QMT6_EN_TODOS_LOS_PRODUCTOS(FRMImpresorasTest);

} // namespace
