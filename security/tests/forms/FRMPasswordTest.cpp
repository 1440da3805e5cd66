/*
 * Tests the users-and-passwords form against a prepared session base. Each test starts from an
 * archive with an admin password and two users, opens the form with a fixed menu set, and drives
 * it through keys and clicks on its grid, fields and buttons. Modal answers are scripted in
 * `port.respuestas` before the action that asks, and the messages shown are read back from `port`.
 * The archive is inspected only after "&Aceptar", so each test can check that edits stay inside
 * the form until then. The parameterised suite is instantiated by the macro at the end.
 */
#include "security/forms/FRMPassword.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Esquema.h"
#include "data/Registro.h"
#include "data/tests/support/EntornoPrueba.h"
#include "printing/forms/FRMSalida.h"
#include "security/Bloqueos.h"
#include "security/tests/SoporteUsuarios.h"
#include "ui/GrillaConfiguracion.h"
#include "ui/forms/EncabezadoGrilla.h"
#include "ui/forms/Grilla.h"
#include "ui/tests/support/RespuestaModal.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

class FRMPasswordTest : public PruebaConBase {
protected:
    // Builds a fresh archive for each test: "4711" becomes the admin password that the first test
    // verifies by hash at the end, and the form's user count of 3 includes SUPER alongside the two
    // users added here.
    void SetUp() override {
        PruebaConBase::SetUp();
        // ASSERT_TRUE in SetUp stops the setup, so no test runs on a base that is missing its
        // tables.
        ASSERT_TRUE(CreaFaltantes(cn()));
        a.Prepara();
        a.Crea(QStringLiteral("4711"));
        a.Agrega(QStringLiteral("ANA"), QStringLiteral("5"), QStringLiteral("1212"));
        // ANABEL shares the "ANA" prefix on purpose: the deletion checks look both names up to
        // show that a user is matched by exact name.
        a.Agrega(QStringLiteral("ANABEL"), QStringLiteral("4"), QStringLiteral("3434"));
        // The settings file outlives each product.
        BorraClaveRegistro(
            SeccionLayout(QStringLiteral("Usuarios"), Sesion().UsuarioActual.left(8).trimmed()));
    }
    // The form is destroyed before the base teardown runs, so it never outlives the fixture's
    // session.
    void TearDown() override {
        f.reset();
        PruebaConBase::TearDown();
    }
    // Calling Abre again replaces `f` and destroys the previous form, which lets the tests that
    // reopen the form start from what was saved.
    void Abre() {
        MenusVivos menus;
        menus[QStringLiteral("Cuentas")] =
            QStringList{QStringLiteral("&Cuentas"), QStringLiteral("&Listado de Cuentas"),
                        QStringLiteral("-"), QStringLiteral("C&entros de Costo")};
        f = std::make_unique<FRMPassword>(menus);
        f->show();
        // A failed ASSERT inside a helper returns only from the helper, and the calling test keeps
        // running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    }
    // Scans every row and compares names exactly, so "ANA" never selects "ANABEL". Focus moves to
    // the grid view so that the following key clicks reach the grid's commands.
    void Elige(const QString& nombre) {
        const GrillaModelo& m = *f->Tabla->Modelo();
        for (int i = 0; i < m.rowCount(); ++i)
            if (m.Texto(i, 0) == nombre) f->Tabla->FijaFilaActual(i);
        f->Tabla->Vista()->setFocus();
    }
    // The test archive whose stored users and header the assertions read directly.
    ArchivoDePrueba a;
    std::unique_ptr<FRMPassword> f;
};

TEST_P(FRMPasswordTest, MuestraSinContraseniasYEditaConLosComandosDeLaGrilla) {
    Abre();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Definición de Usuarios y Contraseñas"));
    // Three users: SUPER plus the two added in SetUp.
    EXPECT_EQ(f->LBLUsuarios->text(), QStringLiteral("Usuarios: 3"));
    // All four password fields are masked and open blank.
    for (QLineEdit* clave : {f->TXTClaveAdmin, f->TXTConfAdmin, f->TXTClave, f->TXTConfirmacion}) {
        EXPECT_EQ(clave->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(clave->text().isEmpty());
    }
    Elige(QStringLiteral("ANA"));
    EXPECT_EQ(f->TXTNombre->text(), QStringLiteral("ANA"));
    EXPECT_EQ(f->TXTNivel->text(), QStringLiteral("5"));
    // The permission tree stays disabled while the user is only browsing.
    EXPECT_FALSE(f->Arbol->isEnabled());

    // Enter: modify, with the name locked; "Ca&ncelar" shows the user again.
    QTest::keyClick(f->Tabla->Vista(), Qt::Key_Return);
    EXPECT_FALSE(f->TXTNombre->isEnabled());
    EXPECT_TRUE(f->Arbol->isEnabled());
    // "&Aceptar" stays off while a user is being edited, so the form cannot close with a
    // half-edited user.
    EXPECT_FALSE(f->CMDAceptar->isEnabled());
    f->TXTNivel->setText(QStringLiteral("7"));
    QTest::mouseClick(f->CMDCancelarUsuario, Qt::LeftButton);
    EXPECT_EQ(f->TXTNivel->text(), QStringLiteral("5"));

    // "-": new; a short password is refused with the field's own text in the message.
    QTest::keyClick(f->Tabla->Vista(), Qt::Key_Minus);
    // A new user starts with the must-change box checked.
    EXPECT_TRUE(f->CHKDebeCambiar->isChecked());
    // A minimum of 4 makes the three-digit password below too short.
    f->TXTMinimo->setText(QStringLiteral("4"));
    QTest::keyClicks(f->TXTNombre, "pepe");
    // The name field turns typed letters to upper case.
    EXPECT_EQ(f->TXTNombre->text(), QStringLiteral("PEPE"));
    QTest::keyClicks(f->TXTClave, "123");
    QTest::keyClicks(f->TXTConfirmacion, "123");
    QTest::mouseClick(f->CMDAplicar, Qt::LeftButton);
    // The minimum is quoted from the field's own text ("4") inside the refusal.
    ASSERT_EQ(port.Textos(), QStringList{QStringLiteral("La contraseña no puede tener menos de4 Dígitos.")});
    // ASSERT here because the node is dereferenced on the next lines.
    ASSERT_NE(f->Nodo(QStringLiteral("B203CC01")), nullptr);
    f->Arbol->setCurrentItem(f->Nodo(QStringLiteral("M203")));
    // "-" on the branch node checks its children, as the next assertion shows for B203CC01.
    QTest::keyClick(f->Arbol, Qt::Key_Minus);
    EXPECT_EQ(f->Nodo(QStringLiteral("B203CC01"))->checkState(0), Qt::Checked);
    // That one child is unchecked again, and the saved permissions and CC locks checked at the end
    // reflect this.
    f->Nodo(QStringLiteral("B203CC01"))->setCheckState(0, Qt::Unchecked);
    f->TXTClave->setText(QStringLiteral("1234"));
    f->TXTConfirmacion->setText(QStringLiteral("1234"));
    QTest::mouseClick(f->CMDAplicar, Qt::LeftButton);
    // The count rises as soon as the user is applied, before anything is saved.
    EXPECT_EQ(f->LBLUsuarios->text(), QStringLiteral("Usuarios: 4"));

    // ".": SUPER cannot go; ANA goes after the question.
    port.registros.clear();
    Elige(QStringLiteral("SUPER"));
    // SUPER is refused outright: no question is asked and no scripted answer is used.
    QTest::keyClick(f->Tabla->Vista(), Qt::Key_Period);
    Elige(QStringLiteral("ANA"));
    // The single "yes" answers ANA's deletion question.
    port.respuestas = {true};
    QTest::keyClick(f->Tabla->Vista(), Qt::Key_Period);
    EXPECT_EQ(port.Textos(),
              (QStringList{QStringLiteral("No se puede borrar el usuario SUPER"),
                           QStringLiteral("Está seguro que desea\r\neliminar al Usuario ANA?")}));
    EXPECT_EQ(f->LBLUsuarios->text(), QStringLiteral("Usuarios: 3"));
    // Nothing is written before "&Aceptar".
    EXPECT_FALSE(a.Archivo().Busca(QStringLiteral("ANA")) == nullptr);

    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    // ANA is gone, and the next check shows that ANABEL survives the exact-name deletion.
    EXPECT_EQ(a.Archivo().Busca(QStringLiteral("ANA")), nullptr);
    EXPECT_NE(a.Archivo().Busca(QStringLiteral("ANABEL")), nullptr);
    EXPECT_TRUE(VerificaHash(a.Usuario(QStringLiteral("PEPE")).clave, QStringLiteral("1234")));
    EXPECT_EQ(a.Usuario(QStringLiteral("PEPE")).permisos[20], PermitidoPermiso);
    EXPECT_EQ(LeeBloqueos(QStringLiteral("PEPE"), QStringLiteral("CC"), cn()).left(4),
              QStringLiteral("NSNN"));
    // The admin fields were left empty, so the stored admin password stays unchanged.
    EXPECT_TRUE(VerificaHash(a.Archivo().cabecera.claveAdmin, QStringLiteral("4711")))
        << "vacía: sin cambios";
}

TEST_P(FRMPasswordTest, ClavesSoloDeDigitosYQuitarLaDeAdminSeConfirma) {
    Abre();
    // Letters never reach a password field.
    QTest::keyClicks(f->TXTClaveAdmin, "a0b");
    // Only the digit survives in each admin field, which leaves "0" in both.
    QTest::keyClicks(f->TXTConfAdmin, "x0");
    EXPECT_EQ(f->TXTClaveAdmin->text(), QStringLiteral("0"));
    // "No" declines the question about removing the admin password. The form stays open and shows
    // a notice instead.
    port.respuestas = {false};
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    EXPECT_NE(f->result(), QDialog::Accepted);
    ASSERT_EQ(port.registros.size(), 2u);
    EXPECT_EQ(port.registros[0].tipo, QStringLiteral("Pregunta"));
    EXPECT_EQ(port.registros[1].texto, QStringLiteral("La contraseña de Admin no fue eliminada."));
    // The declined removal leaves "4711" in place.
    EXPECT_TRUE(VerificaHash(a.Archivo().cabecera.claveAdmin, QStringLiteral("4711")));

    // A name the file cannot keep is refused, not turned into "??".
    QTest::keyClick(f->Tabla->Vista(), Qt::Key_Minus);
    // setText bypasses the keystroke filter, so the check on the name's characters is reached.
    f->TXTNombre->setText(QStringLiteral("ЖЖ"));
    // The letters are dropped as they are typed, which leaves "9876" to match the confirmation.
    QTest::keyClicks(f->TXTClave, "9z8y7x6");
    QTest::keyClicks(f->TXTConfirmacion, "9876");
    EXPECT_EQ(f->TXTClave->text(), QStringLiteral("9876"));
    port.registros.clear();
    QTest::mouseClick(f->CMDAplicar, Qt::LeftButton);
    EXPECT_EQ(port.Textos(),
              QStringList{QStringLiteral("El nombre del usuario tiene caracteres que no se pueden grabar.")});
    // Cancelling the user edit enables "&Aceptar" again for the final step.
    QTest::mouseClick(f->CMDCancelarUsuario, Qt::LeftButton);

    // Confirmed, the zero removes it: no login is asked any more.
    port.respuestas = {true};
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_FALSE(a.Archivo().cabecera.ContraseniasActivas());
}

// "5" lists the selected user, "6" every user, to the target the output dialog gives; the form
// comes back as it was.
TEST_P(FRMPasswordTest, ListaElUsuarioElegidoOTodos) {
    Abre();
    // Listing files go into a temporary directory that is removed with it.
    QTemporaryDir dir;
    // Each case gives the command, its output file, and whether ANABEL must appear in the listing.
    const struct {
        const char* comando;
        const char* archivo;
        bool anabel;
    } casos[] = {{"5", "uno.txt", false}, {"6", "todos.txt", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.comando);
        // ANA is selected again on each pass, because the listing must leave the selection usable.
        Elige(QStringLiteral("ANA"));
        const QString archivo = dir.filePath(QLatin1String(c.archivo));
        // Registers a handler that runs when the output dialog opens. It picks the printer entry
        // with data "AA", names the target file and accepts.
        AlAbrir<FRMSalida>([&](FRMSalida& s) {
            s.COMImpresoras->setCurrentIndex(s.COMImpresoras->findData(QStringLiteral("AA")));
            s.TXTArchivo->setText(archivo);
            QTest::mouseClick(s.CMDAceptar, Qt::LeftButton);
        });
        f->Comando(QLatin1String(c.comando));
        QFile texto(archivo);
        ASSERT_TRUE(texto.open(QIODevice::ReadOnly));
        const QByteArray listado = texto.readAll();
        // Listing lines end in CR LF.
        EXPECT_TRUE(listado.contains("Esquema de Seguridad para el Usuario ANA\r\n"));
        // Only "6" lists ANABEL as well as ANA.
        EXPECT_EQ(listado.contains("Esquema de Seguridad para el Usuario ANABEL"), c.anabel);
        EXPECT_TRUE(f->CMDAceptar->isVisible());
        EXPECT_FALSE(f->LBLListado->isVisible());
        EXPECT_TRUE(f->Tabla->isEnabled());
    }
}

TEST_P(FRMPasswordTest, CancelarConCambiosPreguntaYNoGraba) {
    Abre();
    Elige(QStringLiteral("ANABEL"));
    // Three answers in order: yes to deleting ANABEL, no to the first cancel question, yes to the
    // second.
    port.respuestas = {true, false, true};
    QTest::keyClick(f->Tabla->Vista(), Qt::Key_Period);
    // The first cancel is declined, so the form stays open.
    QTest::mouseClick(f->CMDCancelar, Qt::LeftButton);
    EXPECT_TRUE(f->isVisible());
    QTest::mouseClick(f->CMDCancelar, Qt::LeftButton);
    EXPECT_EQ(f->result(), QDialog::Rejected);
    EXPECT_FALSE(f->isVisible());
    // The confirmed cancel discards the deletion, and ANABEL remains in the archive.
    EXPECT_NE(a.Archivo().Busca(QStringLiteral("ANABEL")), nullptr);
    // The three records are the deletion question and the two cancel questions; the second record
    // is the first cancel question.
    ASSERT_EQ(port.registros.size(), 3u);
    EXPECT_TRUE(
        port.registros[1].texto.startsWith(QStringLiteral("Si confirma la opción de Cancelar NO SERAN")));

    // The ADMIN password and its confirmation must agree.
    Abre();
    // "1" with an empty confirmation does not match, so the form refuses to close.
    f->TXTClaveAdmin->setText(QStringLiteral("1"));
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    EXPECT_EQ(
        port.registros.back().texto,
        QStringLiteral("La contraseña de Admin y su confirmación no coinciden, por favor reingrese ambas."));
    EXPECT_TRUE(f->isVisible());
}

// The users grid is one of the system's grids: its layout is kept for the person under
// "Usuarios", and a double click modifies the user under the mouse.
TEST_P(FRMPasswordTest, LaGrillaGuardaSuDisposicionYEditaConDobleClic) {
    Abre();
    EXPECT_EQ(f->Tabla->layout, QStringLiteral("Usuarios"));
    // Twelve columns, the last titled "Cambio 10".
    ASSERT_EQ(f->Tabla->Modelo()->columnCount(), 12);
    EXPECT_EQ(f->Tabla->TituloColumna(11), QStringLiteral("Cambio 10"));
    EncabezadoGrilla& encabezado = *f->Tabla->Encabezado();
    // Column 1 is widened to 177 and moved to the first visual position, then saved. SetUp deleted
    // the layout key, so no earlier run interferes.
    encabezado.resizeSection(1, 177);
    encabezado.moveSection(encabezado.visualIndex(1), 0);
    f->Tabla->GuardaConfiguracionGrilla();

    // The reopened form reads back the saved width and order.
    Abre();
    EncabezadoGrilla& otro = *f->Tabla->Encabezado();
    EXPECT_EQ(otro.sectionSize(1), 177);
    EXPECT_EQ(otro.visualIndex(1), 0);

    Elige(QStringLiteral("ANABEL"));
    QTableView& vista = *f->Tabla->Vista();
    // The rectangle of column 0 in ANABEL's row gives the point to click.
    const QRect celda = vista.visualRect(f->Tabla->Modelo()->index(f->Tabla->FilaActual(), 0));
    // The first click of the pair, then the double click.
    QTest::mouseClick(vista.viewport(), Qt::LeftButton, {}, celda.center());
    QTest::mouseDClick(vista.viewport(), Qt::LeftButton, {}, celda.center());
    EXPECT_EQ(f->TXTNombre->text(), QStringLiteral("ANABEL"));
    // A double click opens the user for editing, just like Enter does.
    EXPECT_TRUE(f->TXTNivel->isEnabled());
    EXPECT_FALSE(f->CMDAceptar->isEnabled());
}

// Instantiates the parameterised suite through QMT6_EN_TODOS_LOS_PRODUCTOS.
QMT6_EN_TODOS_LOS_PRODUCTOS(FRMPasswordTest);

} // namespace
