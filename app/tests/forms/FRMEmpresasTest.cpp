/*
 * Tests the company selection dialog in its selection (1) and deletion (3) modes, and the dialog
 * that adds a company. SetUp builds the same starting point for every test in a temporary system
 * directory: the session's system and model directories point there, two company directories
 * exist, and the list file holds three lines (model, beta, Alfa). beta is also recorded as the
 * last company used. Lista reads the list file back so a test can check what a dialog wrote.
 * Messages are read from port, and port.respuestas supplies the answers to confirmations.
 */
#include "app/forms/FRMAgregarEmpresa.h"
#include "app/forms/FRMSeleccionEmpresa.h"
#include "data/ContextoSesion.h"
#include "data/EmpresaModelo.h"
#include "data/Registro.h"
#include "data/tests/support/EntornoPrueba.h"
#include "security/Claves.h"
#include "security/Usuarios.h"
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

namespace {
class FRMEmpresas : public PruebaSinBase {
protected:
    QTemporaryDir dir;
    // The path always ends in '/', so the paths below are joined by plain concatenation.
    QString Sistema() const { return dir.path() + u'/'; }
    void SetUp() override {
        PruebaSinBase::SetUp();
        CosteMinimoDeHashEnPruebas(true);
        Sesion().DirectorioSistema = Sistema();
        // The model line in the list holds a relative name ending in a backslash, while beta and
        // Alfa hold absolute paths. Selecting the model still gives Sistema()+"MODELO/", as
        // OrdenarReescribeLaListaAlAceptar checks.
        Sesion().DirectorioModelo = Sistema() + "MODELO";
        QDir().mkpath(Sistema() + "beta");
        // The list shows "Alfa" but the directory is "alfa"; the directory is taken from the path
        // stored in the list, not from the name.
        QDir().mkpath(Sistema() + "alfa");
        QFile f(Sistema() + "Qmt6Emp.dat");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            QStringLiteral("Empresa Modelo,MODELO\\\nbeta,%1beta/\nAlfa,%1alfa/\n").arg(Sistema()).toUtf8());
        f.close();
        // The last company used is the one the selection dialog places first and makes current.
        GrabaRegistro(QStringLiteral("Varios"), QStringLiteral("Empresa"), QStringLiteral("beta"));
    }
    QByteArray Lista() {
        QFile f(Sistema() + "Qmt6Emp.dat");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(FRMEmpresas, SeleccionDeLaUltimaUsadaConEnter) {
    FRMSeleccionEmpresa f(1);
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Selección de Empresa"));
    auto* lista = f.findChild<QTreeWidget*>(QStringLiteral("LSTEmpresas"));
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->topLevelItem(0)->text(0), QStringLiteral("beta")) << "the last company used comes first";
    // Return accepts with the current item, which is beta because it was the last one used. That
    // also sets the session company and its directory.
    QTest::keyClick(lista, Qt::Key_Return);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(Sesion().EmpresaActual, QStringLiteral("beta"));
    EXPECT_EQ(Sesion().DirectorioEmpresa, Sistema() + "beta/");
}

TEST_F(FRMEmpresas, OrdenarReescribeLaListaAlAceptar) {
    FRMSeleccionEmpresa f(1);
    f.show();
    auto* lista = f.findChild<QTreeWidget*>(QStringLiteral("LSTEmpresas"));
    // The first header click sorts ascending: Alfa, beta, Empresa Modelo. The second reverses the
    // order, so Empresa Modelo leads. A case-sensitive order would put beta last on the first
    // click and first on the second, so these results show the sort ignores case.
    lista->header()->sectionClicked(0);
    EXPECT_EQ(lista->topLevelItem(0)->text(0), QStringLiteral("Alfa"));
    lista->header()->sectionClicked(0);
    EXPECT_EQ(lista->topLevelItem(0)->text(0), QStringLiteral("Empresa Modelo"));
    lista->setCurrentItem(lista->topLevelItem(0));
    QTest::mouseClick(f.findChild<QPushButton*>(QStringLiteral("CMDAceptar")), Qt::LeftButton);
    EXPECT_EQ(Sesion().DirectorioEmpresa, Sistema() + "MODELO/");
    EXPECT_EQ(LeeRegistro(QStringLiteral("Varios"), QStringLiteral("Empresa")),
              QStringLiteral("Empresa Modelo"));
    // Accepting writes the list back in the order shown (model, beta, Alfa), and keeps the model's
    // stored relative form.
    EXPECT_TRUE(Lista().startsWith("Empresa Modelo,MODELO\\\nbeta,"));
}

// Values set before the dialog opens are cleared by Escape as well, so a cancelled selection
// leaves no company at all.
TEST_F(FRMEmpresas, CancelarNoDejaEmpresa) {
    Sesion().EmpresaActual = QStringLiteral("x");
    Sesion().DirectorioEmpresa = QStringLiteral("/x/");
    FRMSeleccionEmpresa f(1);
    f.show();
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_TRUE(Sesion().EmpresaActual.isEmpty());
    EXPECT_TRUE(Sesion().DirectorioEmpresa.isEmpty());
}

TEST_F(FRMEmpresas, EliminarPideLaClaveDelAdminYQuitaSoloLaLinea) {
    CabeceraUsuarios c;
    // ClaveCanonica returns an optional, which is dereferenced here. The stored hash is of the
    // canonical form of "1234".
    c.claveAdmin = HashClave(*ClaveCanonica(QStringLiteral("1234")));
    ASSERT_TRUE(CreaArchivoUsuarios(Sistema() + "beta/" + Sesion().ArchivoContrasenias, c));
    FRMSeleccionEmpresa f(3);
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Eliminación de Empresa"));
    auto* clave = f.findChild<QLineEdit*>(QStringLiteral("TXTContrasenia"));
    auto* aceptar = f.findChild<QPushButton*>(QStringLiteral("CMDAceptar"));
    ASSERT_TRUE(clave->isVisible());
    QTest::keyClicks(clave, QStringLiteral("999"));
    QTest::mouseClick(aceptar, Qt::LeftButton);
    // A wrong password gives a single message and puts focus back on the password field.
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto, QStringLiteral("Contraseña incorrecta"));
    EXPECT_EQ(f.focusWidget(), clave);

    port.registros.clear();
    // These keys are typed after the refused "999". The test passes only if the refusal left the
    // field empty or its text selected, since keyClicks types at the cursor.
    QTest::keyClicks(clave, QStringLiteral("1234"));
    // A single true answer confirms the deletion question that follows.
    port.respuestas = {true};
    QTest::mouseClick(aceptar, Qt::LeftButton);
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto,
              QStringLiteral("Desea eliminar la empresa:\nbeta\n\nen el directorio:\n") + Sistema() +
                  QStringLiteral("beta/\n"));
    EXPECT_EQ(f.result(), QDialog::Accepted);
    // Only beta's line leaves the list. Its directory and users file stay on disk.
    EXPECT_FALSE(Lista().contains("beta"));
    EXPECT_TRUE(QFile::exists(Sistema() + "beta/" + Sesion().ArchivoContrasenias)) << "files stay on disk";
}

TEST_F(FRMEmpresas, ElModeloNoSeElimina) {
    FRMSeleccionEmpresa f(3);
    f.show();
    auto* lista = f.findChild<QTreeWidget*>(QStringLiteral("LSTEmpresas"));
    // The model is at index 1 because the last company used, beta, is listed first.
    lista->setCurrentItem(lista->topLevelItem(1));
    ASSERT_EQ(lista->currentItem()->text(0), QStringLiteral("Empresa Modelo"));
    QTest::mouseClick(f.findChild<QPushButton*>(QStringLiteral("CMDAceptar")), Qt::LeftButton);
    ASSERT_EQ(port.registros.size(), 1u);
    // The refusal names the model directory exactly as SetUp set it, with no trailing slash, and
    // the list keeps the model's line.
    EXPECT_EQ(port.registros[0].texto,
              QStringLiteral("No se puede eliminar el directorio ") + Sistema() + "MODELO");
    EXPECT_TRUE(Lista().contains("Empresa Modelo"));
}

TEST_F(FRMEmpresas, AgregarCreandoArchivosVacios) {
    // The model company's files are created before the add dialog is used.
    ASSERT_TRUE(CreaEmpresaModelo(Sistema() + "MODELO/"));
    FRMAgregarEmpresa f;
    f.show();
    // The name is filled in from the last part of the chosen path, so ".../Nueva" gives "Nueva".
    f.EligeDirectorio(Sistema() + "Nueva");
    EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("TXTNombre"))->text(), QStringLiteral("Nueva"));
    f.findChild<QRadioButton*>(QStringLiteral("OPTOpcion3"))->click();
    QTest::mouseClick(f.findChild<QPushButton*>(QStringLiteral("CMDAceptar")), Qt::LeftButton);
    // The add must finish without any message; if one appears, its text is printed.
    EXPECT_TRUE(port.registros.empty()) << port.Textos().join(u'|').toStdString();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(QFile::exists(Sistema() + "Nueva/Qmt6.db"));
    // The new line stores the absolute directory with a trailing slash, like the other absolute
    // lines.
    EXPECT_TRUE(Lista().contains(QStringLiteral("Nueva,%1Nueva/").arg(Sistema()).toUtf8()));

    FRMAgregarEmpresa otra;
    otra.show();
    otra.findChild<QLineEdit*>(QStringLiteral("TXTNombre"))->setText(QStringLiteral("X"));
    // A directory with a space is refused with one message, and focus goes to the directory field.
    otra.findChild<QLineEdit*>(QStringLiteral("TXTDirectorio"))->setText(QStringLiteral("con blanco"));
    QTest::mouseClick(otra.findChild<QPushButton*>(QStringLiteral("CMDAceptar")), Qt::LeftButton);
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto, QStringLiteral("No puede haber espacios en blanco"));
    EXPECT_EQ(otra.focusWidget(), otra.findChild<QLineEdit*>(QStringLiteral("TXTDirectorio")));
}
} // namespace
