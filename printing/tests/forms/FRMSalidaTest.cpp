/*
 * Drives the output-options dialog FRMSalida through its real widgets, with keystrokes and clicks,
 * against a test database, once for each product the suite is instantiated for. SetUp creates the
 * missing tables, sets the session company to "Prueba" and deletes the "Impresoras" and "Varios"
 * registry keys, so each test starts with no remembered printer choice. The fixture's plantilla is
 * the job the dialog fills in when it accepts. The tests check what lands in plantilla, the name
 * remembered under CG00139, the "Varios/Impresora" registry value, and the messages recorded by
 * port, whose queued respuestas answer the yes/no prompts.
 */
#include "printing/forms/FRMSalida.h"
#include "data/ContextoSesion.h"
#include "data/Esquema.h"
#include "data/Parametros.h"
#include "data/Registro.h"
#include "data/tests/support/EntornoPrueba.h"
#include "printing/ImpresorasRegistro.h"
#include "ui/forms/CampoNumero.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class FRMSalidaTest : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        // A fatal assertion here stops the test before any dialog is built on a half-created
        // schema.
        ASSERT_TRUE(CreaFaltantes(cn()));
        Sesion().EmpresaActual = QStringLiteral("Prueba");
        BorraClaveRegistro(QStringLiteral("Impresoras"));
        BorraClaveRegistro(QStringLiteral("Varios"));
    }
    void TearDown() override {
        // The dialog was built on cn(), so it is destroyed before the base fixture's own teardown
        // runs.
        f.reset();
        PruebaConBase::TearDown();
    }
    void Abre(const QString& modo) {
        // Assigning a new dialog destroys the previous one, so each call starts from a fresh form
        // that reads the remembered values again.
        f = std::make_unique<FRMSalida>(plantilla, modo, cn(), QStringList{}, true);
        f->show();
        // Waiting for exposure lets focus and key events reach the widgets; a failure here returns
        // only from this helper, not from the test.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    }
    void Elige(const QString& valor) {
        // Looks the entry up by its item data (a code such as "CC"), not by its visible text.
        const int i = f->COMImpresoras->findData(valor);
        ASSERT_GE(i, 0) << valor.toStdString();
        f->COMImpresoras->setCurrentIndex(i);
    }
    static void Escribe(QLineEdit* campo, const QString& texto) {
        campo->setFocus();
        // Selecting all and deleting first replaces whatever the field already held, such as a
        // remembered file name, instead of appending to it.
        campo->selectAll();
        QTest::keyClick(campo, Qt::Key_Delete);
        QTest::keyClicks(campo, texto);
    }
    TrabajoImpresion plantilla;
    std::unique_ptr<FRMSalida> f;
};

TEST_P(FRMSalidaTest, ArchivoCsvParaExcel) {
    Abre({});
    EXPECT_EQ(f->windowTitle(), "Opciones de Salida");
    Elige("CC");
    EXPECT_EQ(f->COMImpresoras->currentText(), "Archivo csv para Excel");
    EXPECT_TRUE(f->CHKTotales->isEnabled());
    EXPECT_FALSE(f->CHKParar->isEnabled());
    EXPECT_FALSE(f->TXTDesplazamiento->isEnabled());
    // The ".old" extension is expected back as ".csv" in plantilla.Archivo and under CG00139.
    Escribe(f->TXTArchivo, "/x/listado.old");
    // QMT6_CAPTURAS=dir leaves a picture of the dialog there (docs/salida.png).
    if (qEnvironmentVariableIsSet("QMT6_CAPTURAS") && GetParam() == u"SQLITE")
        f->grab().save(qEnvironmentVariable("QMT6_CAPTURAS") + "/salida.png");
    // Hoja stays 1 while the typed 2 becomes DesdeHoja, as the checks after accepting show.
    Escribe(f->TXTNroHoja, "2");
    EXPECT_EQ(f->TXTHojaInicial->Valor(), 2); // "Hoja Inicial" carries into "Desde Hoja"
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    EXPECT_TRUE(f->Aceptado());
    // Accepting also leaves the session's form mode at "ACEPTAR".
    EXPECT_EQ(Sesion().ModoFormulario, "ACEPTAR");
    EXPECT_EQ(plantilla.Archivo, "/x/listado.csv");
    EXPECT_EQ(plantilla.TipoSalida, "C");
    EXPECT_EQ(plantilla.Hoja, 1);
    EXPECT_EQ(plantilla.DesdeHoja, 2);
    EXPECT_EQ(plantilla.ExportarTotales, 1);
    EXPECT_EQ(plantilla.PararPorHoja, 0);
    EXPECT_EQ(LeeFuncion("CG00139", cn()), "/x/listado.csv");
    EXPECT_EQ(LeeRegistro("Varios", "Impresora"), "CC");
    // A valid accept shows no message at all.
    EXPECT_TRUE(port.registros.empty());

    // The next time the last choice and the last file come back.
    Abre({});
    EXPECT_EQ(f->COMImpresoras->currentData().toString(), "CC");
    EXPECT_EQ(f->TXTArchivo->text(), "/x/listado.csv");
}

TEST_P(FRMSalidaTest, RangosDeHojaRechazados) {
    struct Caso {
        const char *nro, *desde, *hasta, *foco;
    };
    // Each case must be refused: desde 3 above hasta 2 puts focus on TXTHastaHoja, sheet number 0
    // on TXTNroHoja, and desde 2 below sheet 3 on TXTHojaInicial.
    const Caso casos[] = {
        {"1", "3", "2", "TXTHastaHoja"}, {"0", "1", "5", "TXTNroHoja"}, {"3", "2", "9", "TXTHojaInicial"}};
    for (const Caso& c : casos) {
        Abre("P");
        Escribe(f->TXTNroHoja, c.nro);
        Escribe(f->TXTHojaInicial, c.desde);
        Escribe(f->TXTHastaHoja, c.hasta);
        QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
        EXPECT_FALSE(f->Aceptado()) << c.foco;
        // A refused accept leaves the dialog open, so the same dialog can still be corrected.
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.foco);
    }
}

TEST_P(FRMSalidaTest, ArchivoExistenteYNombreSinArchivo) {
    QTemporaryDir dir;
    QFile existente(dir.filePath("libro.txt"));
    ASSERT_TRUE(existente.open(QIODevice::WriteOnly));
    existente.close();
    Abre("A");
    Elige("AA");
    // A bare directory with no file name is refused with the first recorded message.
    Escribe(f->TXTArchivo, dir.path() + "/");
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    // The typed "libro.viejo" is expected to become libro.txt for this choice, so the overwrite
    // question is about the file created above.
    Escribe(f->TXTArchivo, dir.filePath("libro.viejo"));
    // The queued answer goes to the next yes/no question; false keeps the dialog open.
    port.respuestas = {false};
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    EXPECT_FALSE(f->Aceptado());
    ASSERT_EQ(port.Textos(),
              (QStringList{"No se ha ingresado el nombre del archivo",
                           "El archivo " + dir.filePath("libro.txt") + " ya existe.\rDesea borrarlo ?."}));
    // registros[1] is the overwrite question, the second message recorded.
    EXPECT_EQ(port.registros[1].titulo, "Salida archivo para Excel");
    port.respuestas = {true};
    Escribe(f->TXTArchivo, dir.filePath("libro.viejo"));
    // Space on the focused button accepts just as a click does.
    QTest::keyClick(f->CMDAceptar, Qt::Key_Space);
    EXPECT_TRUE(f->Aceptado());
    EXPECT_EQ(plantilla.Archivo, dir.filePath("libro.txt"));
    EXPECT_EQ(LeeFuncion("CG00139", cn()), dir.filePath("libro.txt"));
}

// Any path is accepted; only the remembered last name has a limit, and a longer one is not kept.
TEST_P(FRMSalidaTest, RutaLargaAceptadaSinRecordarla) {
    // A previous name is stored first, so the check at the end shows it is left unchanged.
    ASSERT_TRUE(GrabaClave("CG00139", "/x/anterior.txt", cn()));
    // The path is 5 + 120 + 10 = 135 characters long.
    const QString largo = "/tmp/" + QString(120, u'x') + "/libro.csv";
    Abre("E");
    Elige("CC");
    Escribe(f->TXTArchivo, largo);
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    EXPECT_TRUE(f->Aceptado());
    EXPECT_EQ(plantilla.Archivo, largo);
    EXPECT_EQ(LeeFuncion("CG00139", cn()), "/x/anterior.txt");
    EXPECT_TRUE(port.registros.empty());
}

TEST_P(FRMSalidaTest, SoloImpresorasSePuedeCancelar) {
    Abre("X");
    // With no printers defined the combo stays empty, the options frame is disabled, and only
    // Cancel or Escape can close the dialog.
    EXPECT_EQ(f->COMImpresoras->count(), 0);
    ASSERT_EQ(port.Textos(), QStringList{"No existen impresoras definidas en la tabla de impresoras.\r"
                                         "Por favor cargue las impresoras y luego reintente"});
    EXPECT_FALSE(f->FRAOpciones->isEnabled());
    EXPECT_TRUE(f->CMDCancelar->isEnabled());
    QTest::keyClick(f.get(), Qt::Key_Escape);
    EXPECT_FALSE(f->Aceptado());
    EXPECT_FALSE(f->isVisible());

    // An enabled text printer is offered and chosen.
    ASSERT_TRUE(GrabaTabla("I", "LPTS1M0", "MATRICIAL" + QString(21, u' ') + "MSL661", cn()));
    GrabaImpresoraRegistro("Prueba", "M", "MATRICIAL", {});
    Abre("X");
    ASSERT_EQ(f->COMImpresoras->count(), 1);
    EXPECT_EQ(f->COMImpresoras->currentText(), "M D MATRICIAL");
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    EXPECT_EQ(plantilla.TipoSalida, "I");
    EXPECT_EQ(plantilla.Impresora, "M");
}

// Registers the parameterised tests for each product; the dialog capture above is taken only on
// the "SQLITE" run.
QMT6_EN_TODOS_LOS_PRODUCTOS(FRMSalidaTest);

} // namespace
