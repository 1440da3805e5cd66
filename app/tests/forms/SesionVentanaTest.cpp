/*
 * Runs the main window's session handling from end to end and checks the results. Each test
 * chooses a company in the selection form, optionally logs in through the login form, and then
 * checks the status bar panels, the enabled menus and items, the background colour, the
 * permissions edited in the users' form, or the audit rows written when the user changes. Modal
 * forms are answered by callbacks registered with AlAbrirNombre or AlAbrir before the menu item
 * that opens them is triggered. The forms open during trigger(), so that order is required.
 * EmpresaConLogin builds a new company for each call, so the tests with logins never share a users
 * file.
 */
#include "app/forms/SesionVentana.h"
#include "app/AgregarEmpresa.h"
#include "app/tests/support/ApoyoVentanas.h"
#include "data/Auditoria.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Ini.h"
#include "data/Recordset.h"
#include "security/Claves.h"
#include "security/Usuarios.h"
#include "security/forms/FRMPassword.h"
#include "ui/forms/Grilla.h"
#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

namespace {
// Returns the text of the first status-bar label whose text starts with inicio, or an empty string
// when none does. Panels are found by their prefix ("Empresa:", "Usuario:"), not by their
// position.
QString Panel(MDIMenuPrincipal& v, const QString& inicio) {
    for (QLabel* l : v.statusBar()->findChildren<QLabel*>())
        if (l->text().startsWith(inicio)) return l->text();
    return {};
}

// Matches the caption exactly, including the '&' of its accelerator, and returns nullptr when no
// item of that menu has it.
QAction* ItemPorCaption(MDIMenuPrincipal& v, const QString& menu, const QString& caption) {
    for (QAction* a : v.Menu(menu)->actions())
        if (a->text() == caption) return a;
    return nullptr;
}

class SesionVentanaTest : public PruebaVentana {
protected:
    void SetUp() override {
        PruebaVentana::SetUp();
        // Called after the base SetUp, so it is in force for the whole test, including the
        // HashClave calls in EmpresaConLogin and every login.
        CosteMinimoDeHashEnPruebas(true);
    }
    // Registers a stand-in for the budget accounts form (permission position 81).
    QAction* Presupuesto(MDIMenuPrincipal& v) {
        // The form is registered under the action's "destino" property, with a factory that
        // returns an empty QWidget child of the given parent.
        QAction* a = ItemPorCaption(v, QStringLiteral("Cuentas"), QStringLiteral("Cuentas de &Presupuesto"));
        // EXPECT rather than ASSERT, because gtest's fatal assertions only compile in functions
        // returning void.
        EXPECT_NE(a, nullptr);
        v.RegistraFormulario(a->property("destino").toString(),
                             [](QWidget* padre) { return new QWidget(padre); });
        return a;
    }
};

TEST_F(SesionVentanaTest, LaEmpresaModeloAbreComoSuper) {
    MDIMenuPrincipal& v = Arranca();
    QAction* presupuesto = Presupuesto(v);
    // The baseline before any company is open: the Cuentas title is disabled.
    EXPECT_FALSE(v.TituloMenu(QStringLiteral("Cuentas"))->isEnabled());
    // Registered before item 1 is triggered, because the selection form opens during trigger() and
    // this callback answers it.
    AlAbrirNombre(QStringLiteral("FRMSeleccionEmpresa"),
                  [](QWidget& w) { EligeEmpresa(w, QStringLiteral("Empresa Modelo")); });
    v.Item(QStringLiteral("Archivo"), 1)->trigger();
    EXPECT_EQ(Sesion().UsuarioActual, QStringLiteral("SUPER   900000000"));
    EXPECT_TRUE(Panel(v, QStringLiteral("Empresa:")).contains(QStringLiteral("Empresa Modelo")));
    EXPECT_TRUE(Panel(v, QStringLiteral("Usuario:")).contains(QStringLiteral("SUPER")));
    // Every one of these titles must be enabled once the company is open; the streamed name tells
    // which one failed.
    for (const char* menu : {"Cuentas", "Asientos", "Listados", "Cierres", "Activo Fijo", "Opciones"})
        EXPECT_TRUE(v.TituloMenu(QString::fromUtf8(menu))->isEnabled()) << menu;
    EXPECT_TRUE(presupuesto->isEnabled());
    EXPECT_FALSE(v.Item(QStringLiteral("Archivo"), 2)->isEnabled());
    EXPECT_FALSE(v.Item(QStringLiteral("Archivo"), 3)->isEnabled());
    // No login in force: the users' form is open to the session, and the INI editor to anyone.
    EXPECT_TRUE(v.Item(QStringLiteral("Archivo"), 5)->isEnabled());
    EXPECT_TRUE(v.Item(QStringLiteral("Archivo"), 8)->isEnabled());
    EXPECT_FALSE(v.Area()->LogoVisible());

    // The user's colour, kept in the company's INI as red + 256 × green + 65536 × blue, so the
    // colours of INIs carried over stay as they were: read and applied to the background...
    auto* sesion = v.findChild<SesionVentana*>();
    ASSERT_NE(sesion, nullptr);
    // Worked with the rule above: 1193046 is 0x123456, so red = 0x56, green = 0x34 and blue =
    // 0x12, which is why the expected colour lists the bytes in reverse.
    const std::pair<const char*, QColor> colores[] = {{"255", QColor(255, 0, 0)},
                                                      {"65280", QColor(0, 255, 0)},
                                                      {"16711680", QColor(0, 0, 255)},
                                                      {"1193046", QColor(0x56, 0x34, 0x12)}};
    for (const auto& [guardado, color] : colores) {
        // Writes the stored value and then applies what ColorUsuario reads back, so each pair
        // checks only the reading path.
        GrabaColorUsuario(QString::fromLatin1(guardado));
        sesion->AplicaColor(ColorUsuario());
        EXPECT_EQ(v.Area()->background().color(), color) << guardado;
    }
    // ... and written so when the user picks one with a right click on the background.
    AlAbrir<QColorDialog>([](QColorDialog& d) {
        d.setCurrentColor(QColor(0x12, 0x34, 0x56));
        d.accept();
    });
    QTest::mouseClick(v.Area()->viewport(), Qt::RightButton);
    // Worked: 18 + 256 × 52 + 65536 × 86 = 18 + 13312 + 5636096 = 5649426, read back with
    // COLORDEFONDO and SUPER from the company's INI file.
    EXPECT_EQ(LeeIni(QStringLiteral("COLORDEFONDO"), QStringLiteral("SUPER"),
                     Sesion().DirectorioEmpresa + Sesion().ArchivoBaseIni),
              QStringLiteral("5649426"));
    EXPECT_EQ(v.Area()->background().color(), QColor(0x12, 0x34, 0x56));
    // The texture replaces the colour; turning it off must bring back the user's colour, not a
    // default one.
    sesion->FondoPais(true);
    EXPECT_FALSE(v.Area()->background().textureImage().isNull()) << "the Paraguay picture";
    sesion->FondoPais(false);
    EXPECT_EQ(v.Area()->background().color(), QColor(0x12, 0x34, 0x56));
    // A screenshot is taken only when the variable names a file: the window is resized to the
    // whole screen, given 200 ms to repaint, and then saved there.
    const QString destino = qEnvironmentVariable("QMT6_CAPTURA_SESION");
    if (!destino.isEmpty()) {
        v.setGeometry(v.screen()->geometry());
        QTest::qWait(200);
        EXPECT_TRUE(v.grab().save(destino));
    }
}

// A company of its own with logins in force: ADMIN "1234".
// Each call makes another: the system directory lives as long as the test program.
PedidoAgregar EmpresaConLogin() {
    // The counter keeps names and directories unique within one run, and the process id keeps two
    // test processes that share the system directory apart.
    static int numero = 0;
    ContextoSesion& s = Sesion();
    const QString sufijo = QString::number(++numero);
    // Worked: the first call asks for company "Acme1" in DirectorioSistema + "ACME" + pid + "_1",
    // made as an exact copy of Empresa Modelo from MODELO/.
    PedidoAgregar p{QStringLiteral("Acme") + sufijo,
                    s.DirectorioSistema + QStringLiteral("ACME") +
                        QString::number(QCoreApplication::applicationPid()) + u'_' + sufijo,
                    {QStringLiteral("Empresa Modelo"), QStringLiteral("MODELO/")},
                    OpcionAgregar::CopiaExacta};
    // Both calls return an optional error, and an empty one means success.
    EXPECT_FALSE(ValidaAgregar(p, s.DirectorioSistema).has_value());
    EXPECT_FALSE(AgregaEmpresa(p, s.DirectorioSistema, {}, {}).has_value());
    // The copy brought the model's users file; the administrator sets a password in it.
    EXPECT_EQ(ModificaArchivoUsuarios(RutaArchivoUsuarios(p.directorio),
                                      [](ArchivoUsuarios& a) {
                                          // The password is canonicalised before hashing; the
                                          // result of ClaveCanonica is dereferenced directly here.
                                          a.cabecera.claveAdmin =
                                              HashClave(*ClaveCanonica(QStringLiteral("1234")));
                                          return true;
                                      }),
              EstadoArchivo::Correcto);
    // Returns the whole request, because callers need the name for the selection list and the
    // directory for the users' file.
    return p;
}

void Ingresa(MDIMenuPrincipal& v, const QString& empresa, const QString& usuario, const QString& clave) {
    // The login callback is registered from inside the selection callback, so it only starts
    // waiting for FRMLogin once the company form is open. EligeEmpresa then accepts, and that
    // brings up the login form.
    AlAbrirNombre(QStringLiteral("FRMSeleccionEmpresa"), [=](QWidget& w) {
        AlAbrirNombre(QStringLiteral("FRMLogin"), [=](QWidget& login) {
            auto* usuarios = login.findChild<QComboBox*>(QStringLiteral("COMUsuario"));
            // When the user is not in the list, findText gives -1, which leaves the combo box with
            // no selection.
            usuarios->setCurrentIndex(usuarios->findText(usuario));
            login.findChild<QLineEdit*>(QStringLiteral("TXTContrasenia"))->setText(clave);
            login.findChild<QPushButton*>(QStringLiteral("CMDAceptar"))->click();
        });
        EligeEmpresa(w, empresa);
    });
    // Archivo item 1 opens the selection form, and both nested callbacks run inside this
    // trigger().
    v.Item(QStringLiteral("Archivo"), 1)->trigger();
}

TEST_F(SesionVentanaTest, UnUsuarioNegadoEnElEditorDePermisosNoVeElItem) {
    MDIMenuPrincipal& v = Arranca();
    QAction* presupuesto = Presupuesto(v);
    const QString acme = EmpresaConLogin().nombre;
    Ingresa(v, acme, QStringLiteral("ADMIN"), QStringLiteral("1234"));
    ASSERT_TRUE(v.Item(QStringLiteral("Archivo"), 5)->isEnabled());
    // Records that the callback ran, so a form that never opened fails the test instead of passing
    // without checking anything.
    bool abierto = false;
    AlAbrirNombre(QStringLiteral("FRMPassword"), [&](QWidget& w) {
        auto& f = static_cast<FRMPassword&>(w);
        abierto = true;
        // The grid's view takes focus first, so the key press reaches it.
        f.Tabla->Vista()->setFocus();
        QTest::keyClick(f.Tabla->Vista(), Qt::Key_Minus); // "N"
        QTest::keyClicks(f.TXTNombre, "ana");
        QTest::keyClicks(f.TXTClave, "55");
        QTest::keyClicks(f.TXTConfirmacion, "55");
        f.CHKDebeCambiar->setChecked(false);
        f.Arbol->setCurrentItem(f.Nodo(QStringLiteral("C2")));
        QTest::keyClick(f.Arbol, Qt::Key_Minus); // the whole Cuentas branch
        f.Nodo(QStringLiteral("M209"))->setCheckState(0, Qt::Unchecked);
        // A screenshot is taken only when the variable names a file, with the two branches
        // expanded first.
        if (const QString archivo = qEnvironmentVariable("QMT6_CAPTURA_USUARIOS"); !archivo.isEmpty()) {
            f.Arbol->expandItem(f.Nodo(QStringLiteral("C2")));
            f.Arbol->expandItem(f.Nodo(QStringLiteral("M203")));
            EXPECT_TRUE(f.grab().save(archivo));
        }
        // Applying saves the new user; the label then counts two users.
        QTest::mouseClick(f.CMDAplicar, Qt::LeftButton);
        EXPECT_EQ(f.LBLUsuarios->text(), QStringLiteral("Usuarios: 2"));
        QTest::mouseClick(f.CMDAceptar, Qt::LeftButton);
    });
    v.Item(QStringLiteral("Archivo"), 5)->trigger();
    ASSERT_TRUE(abierto);

    // Opening the company again with another user changes the session's user.
    Ingresa(v, acme, QStringLiteral("ANA"), QStringLiteral("55"));
    // Only the first 8 characters hold the name, padded with spaces: "ANA" followed by five
    // spaces.
    ASSERT_EQ(Sesion().UsuarioActual.left(8), QStringLiteral("ANA     "));
    EXPECT_TRUE(v.TituloMenu(QStringLiteral("Cuentas"))->isEnabled());
    // The same form behind an allowed item of the branch opens.
    EXPECT_TRUE(ItemPorCaption(v, QStringLiteral("Cuentas"), QStringLiteral("&Cuentas"))->isEnabled());
    EXPECT_FALSE(presupuesto->isEnabled());
    EXPECT_FALSE(v.Item(QStringLiteral("Archivo"), 5)->isEnabled()) << "only ADMIN";
}

// Removing the ADMIN password ("0", and Yes to its own question) ends the logins: the status bar
// names nobody any more.
TEST_F(SesionVentanaTest, SinContraseniaDeAdminLaBarraNoNombraUsuario) {
    MDIMenuPrincipal& v = Arranca();
    Ingresa(v, EmpresaConLogin().nombre, QStringLiteral("ADMIN"), QStringLiteral("1234"));
    ASSERT_TRUE(Panel(v, QStringLiteral("Usuario:")).contains(QStringLiteral("ADMIN")));
    AlAbrirNombre(QStringLiteral("FRMPassword"), [](QWidget& w) {
        auto& f = static_cast<FRMPassword&>(w);
        QTest::keyClicks(f.TXTClaveAdmin, "0");
        QTest::keyClicks(f.TXTConfAdmin, "0");
        QTest::mouseClick(f.CMDAceptar, Qt::LeftButton);
    });
    // The Yes answer is queued before the trigger, because the question is asked while the form is
    // being accepted during it.
    port.respuestas = {true};
    v.Item(QStringLiteral("Archivo"), 5)->trigger();
    EXPECT_FALSE(Sesion().ContraseniasActivas);
    // Exactly the label with nothing after it, so no user name remains.
    EXPECT_EQ(Panel(v, QStringLiteral("Usuario:")), QStringLiteral("Usuario:"));
}

TEST_F(SesionVentanaTest, UnUsuarioSinPermisoNoVeElItemYElCambioDeEmpresaSeAudita) {
    MDIMenuPrincipal& v = Arranca();
    QAction* presupuesto = Presupuesto(v);
    ContextoSesion& s = Sesion();
    // ANA "55" may do nothing.
    const PedidoAgregar p = EmpresaConLogin();
    RegistroUsuario ana = NuevoRegistroUsuario(QStringLiteral("ANA"), QStringLiteral("5"));
    // The record's password is replaced with the hash of canonical "55" before the record is added
    // to the file.
    ana.clave = HashClave(*ClaveCanonica(QStringLiteral("55")));
    ASSERT_TRUE(AgregaUsuario(RutaArchivoUsuarios(p.directorio), ana));

    Ingresa(v, p.nombre, QStringLiteral("ANA"), QStringLiteral("55"));
    ASSERT_EQ(s.UsuarioActual.left(8), QStringLiteral("ANA     "));
    EXPECT_TRUE(v.TituloMenu(QStringLiteral("Cuentas"))->isEnabled());
    EXPECT_FALSE(presupuesto->isEnabled());

    // Changing the user on the same company must leave an exit row for ANA before ADMIN's entry
    // row.
    Ingresa(v, p.nombre, QStringLiteral("ADMIN"), QStringLiteral("1234"));
    ASSERT_EQ(s.UsuarioActual.left(8), QStringLiteral("ADMIN   "));
    Recordset rs;
    // Ordered by SECUENCIA, so the list follows the order in which the rows were written.
    QString sql = QStringLiteral("SELECT USUARIO, OPERACION, CLAVE FROM AUDITC ORDER BY SECUENCIA");
    QStringList filas;
    for (AbreRecordset(rs, sql, *s.conexion); !rs.Eof(); rs.Siguiente())
        filas << rs.Texto(QStringLiteral("USUARIO")) + u'/' + rs.Texto(QStringLiteral("CLAVE"));
    // Worked: three rows are expected, in this order: ANA in, ANA out, ADMIN in.
    EXPECT_EQ(filas,
              (QStringList{QStringLiteral("ANA/Ingreso al Sistema"), QStringLiteral("ANA/Egreso del Sistema"),
                           QStringLiteral("ADMIN/Ingreso al Sistema")}));
}
} // namespace
