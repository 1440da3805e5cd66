/*
 * Tests the main MDI window: its caption, the menu tree, which items are live with and without a
 * company, how registered forms open, the guard that refuses Archivo items and closing while other
 * windows are open, the saved placement, the commands of its popups, the Complementos menu, the
 * notes and messages editors, the logo transition and a capture. Most tests start the window with
 * Arranca. SinSesion removes the window's SesionVentana, so an Archivo item only emits
 * ArchivoElegido. Habilitados gives the 1-based numbers of the items that can be chosen, which
 * tests compare with the expected lists.
 */
#include "app/forms/AbreArchivo.h"
#include "app/forms/AreaPrincipal.h"
#include "app/forms/FRMEditorTexto.h"
#include "app/forms/FRMNotas.h"
#include "app/forms/FRMSeleccionEmpresa.h"
#include "app/forms/SesionVentana.h"
#include "app/tests/support/ApoyoVentanas.h"
#include "app/tests/support/ProgramaEspia.h"
#include "data/ContextoSesion.h"
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

QString SinAcceso(QString s) {
    // Removes every '&' so captions compare without their access-key marks. A doubled "&&" loses
    // both characters.
    return s.remove(u'&');
}

// The items of a menu that can be chosen now, by their number.
std::vector<int> Habilitados(const MDIMenuPrincipal& v, const QString& menu) {
    // Numbers are 1-based positions among all actions, so a separator still takes a number. Hidden
    // and disabled items are left out.
    std::vector<int> r;
    const QList<QAction*> acciones = v.Menu(menu)->actions();
    for (int i = 0; i < acciones.size(); ++i)
        if (!acciones[i]->isSeparator() && acciones[i]->isVisible() && acciones[i]->isEnabled())
            r.push_back(i + 1);
    return r;
}

QMdiSubWindow* AbreVentanaCualquiera(MDIMenuPrincipal& v) {
    // An empty widget in a sub window is enough to count as another open window for the guards.
    QMdiSubWindow* sub = v.Area()->addSubWindow(new QWidget);
    sub->show();
    return sub;
}

class MDIMenuPrincipalTest : public PruebaVentana {
protected:
    // Only the window: the Archivo items signal, and no session answers them with its dialogs.
    static void SinSesion(MDIMenuPrincipal& v) { delete v.findChild<SesionVentana*>(); }
};

TEST_F(MDIMenuPrincipalTest, CaptionMenusYBarraDeEstado) {
    MDIMenuPrincipal& v = Arranca();
    EXPECT_EQ(v.windowTitle(), " MORVALEN SOFTWARE - Sistema de Contabilidad Versión 6.0.32");

    QStringList menus;
    for (QAction* a : v.menuBar()->actions())
        menus << SinAcceso(a->text());
    EXPECT_EQ(menus,
              (QStringList{"Archivo", "Cuentas", "Asientos", "Listados", "Cierres", "Ajte. por Inflación",
                           "Activo Fijo", "Complementos", "Opciones", "Ayuda"}));
    EXPECT_EQ(v.TituloMenu("Ajte. por Inflación")->text(), "Ajte. por &Inflación");
    EXPECT_EQ(v.TituloMenu("Ajte. por Inflación")->menu(), nullptr); // the title itself opens its form

    // Every item of the tree, in its place, with its caption, separator and shortcut.
    for (const MenuPrincipal& m : ArbolMenu()) {
        // Menus whose title is itself the item have no item list to check. Every other menu must
        // hold exactly its tree's items, in order, and each item's "indice" property must equal
        // the 1-based number that Item uses.
        if (m.tituloEsItem) continue;
        ASSERT_EQ(v.Menu(m.nombre)->actions().size(), qsizetype(m.items.size())) << m.nombre.toStdString();
        for (size_t i = 0; i < m.items.size(); ++i) {
            const QAction* a = v.Item(m.nombre, int(i + 1));
            EXPECT_EQ(a->isSeparator(), m.items[i].EsSeparador());
            if (!a->isSeparator()) {
                EXPECT_EQ(a->text(), m.items[i].caption);
            }
            EXPECT_EQ(a->shortcut(), QKeySequence(m.items[i].atajo));
            EXPECT_EQ(a->property("indice").toInt(), int(i + 1));
        }
    }
    EXPECT_EQ(v.Item("Archivo", 8)->text(), "Configurar &Qmt6Base.ini");
    EXPECT_EQ(v.Item("Opciones", 15)->text(), "&Editar Qmt6Base.ini");
    EXPECT_EQ(v.Item("Archivo", 10)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
    // Archivo has 10 items, so asking for item 11 gives null.
    EXPECT_EQ(v.Item("Archivo", 11), nullptr);

    EXPECT_EQ(v.findChild<QLabel*>("PNLEmpresa")->text(), "Empresa:");
    EXPECT_EQ(v.findChild<QLabel*>("PNLUsuario")->text(), "Usuario:");
    EXPECT_TRUE(v.Area()->LogoVisible());
    v.MuestraEmpresa("Empresa Modelo");
    // The user value is padded and followed by digits, but the status bar shows only the name,
    // "SUPER".
    v.MuestraUsuario("SUPER   900000000");
    EXPECT_EQ(v.findChild<QLabel*>("PNLEmpresa")->text(), "Empresa: Empresa Modelo");
    EXPECT_EQ(v.findChild<QLabel*>("PNLUsuario")->text(), "Usuario: SUPER");
}

TEST_F(MDIMenuPrincipalTest, SinEmpresaSoloArchivoYAyuda) {
    MDIMenuPrincipal& v = Arranca();
    // With no company, Archivo allows 1, 2, 3, 8 and 10 and Ayuda allows 1 and 2. Every other menu
    // title is off.
    EXPECT_EQ(Habilitados(v, "Archivo"), (std::vector<int>{1, 2, 3, 8, 10}));
    EXPECT_EQ(Habilitados(v, "Ayuda"), (std::vector<int>{1, 2}));
    for (const MenuPrincipal& m : ArbolMenu()) {
        const bool abierto = m.nombre == u"Archivo" || m.nombre == u"Ayuda";
        EXPECT_EQ(v.TituloMenu(m.nombre)->isEnabled(), abierto) << m.nombre.toStdString();
    }
    // With no complements loaded, Complementos item 1 is hidden.
    EXPECT_FALSE(v.Item("Complementos", 1)->isVisible());
}

TEST_F(MDIMenuPrincipalTest, UnFormularioRegistradoAbreConSuModo) {
    MDIMenuPrincipal& v = Arranca();
    QStringList modos;
    // Each factory records ModoFormulario when it is called, which shows the mode the item set
    // before building its form.
    v.RegistraFormulario("FRMCuentas", [&modos](QWidget* padre) {
        modos << Sesion().ModoFormulario;
        auto* w = new QWidget(padre);
        w->setObjectName("FRMCuentas");
        w->resize(420, 310);
        return w;
    });
    v.RegistraFormulario("FRMListadoCuentas", [&modos](QWidget* padre) {
        modos << Sesion().ModoFormulario;
        return new QDialog(padre);
    });
    // Registered items follow the session; the others stay off whatever it allows.
    v.Habilita(v.TituloMenu("Cuentas"), true);
    EXPECT_EQ(Habilitados(v, "Cuentas"), (std::vector<int>{1, 2, 5, 8, 11, 13, 14}));
    v.Habilita(v.Item("Cuentas", 4), true);
    EXPECT_FALSE(v.Item("Cuentas", 4)->isEnabled()); // FRMCCostos is not registered here
    // Habilita on a registered item follows the value it is given: false turns it off and true
    // turns it on again.
    v.Habilita(v.Item("Cuentas", 13), false);
    EXPECT_FALSE(v.Item("Cuentas", 13)->isEnabled());
    v.Habilita(v.Item("Cuentas", 13), true);

    v.Item("Cuentas", 1)->trigger();
    v.Item("Cuentas", 1)->trigger(); // comes forward, no second window
    v.Item("Cuentas", 13)->trigger();
    // Item 1 opened FRMCuentas and item 13 opened it again in another mode, which gives a second
    // window. The repeated trigger of item 1 opened nothing.
    ASSERT_EQ(v.Area()->subWindowList().size(), 2);
    EXPECT_EQ(v.Area()->activeSubWindow()->widget()->objectName(), "FRMCuentas");
    EXPECT_EQ(v.Area()->activeSubWindow()->widget()->size(), QSize(420, 310)); // the size it asked for
    v.Area()->subWindowList().front()->showMinimized();
    // The first sub window opened is the minimized one. Triggering its item again restores it and
    // makes it active.
    v.Item("Cuentas", 1)->trigger();
    EXPECT_FALSE(v.Area()->subWindowList().front()->isMinimized());
    EXPECT_EQ(v.Area()->activeSubWindow(), v.Area()->subWindowList().front());

    bool modal = false;
    // The flag is set when item 2's QDialog opens. A dialog is not a sub window, so the count
    // stays 2.
    AlAbrir<QDialog>([&modal](QDialog&) { modal = true; });
    v.Item("Cuentas", 2)->trigger();
    EXPECT_TRUE(modal);
    EXPECT_EQ(v.Area()->subWindowList().size(), 2);
    // Three factory calls: item 1 (CU), item 13 (CP) and item 2 (CU). The repeated triggers of
    // item 1 made none.
    EXPECT_EQ(modos, (QStringList{"CU", "CP", "CU"}));
}

// Archivo items that are forms are live only once their form is registered, and then open it
// as any item does; the users' form and the configuration editor are the window's own.
TEST_F(MDIMenuPrincipalTest, LosItemsDeArchivoQueSonFormulariosLosAbren) {
    MDIMenuPrincipal& v = Arranca();
    const std::pair<int, QString> items[] = {{5, "FRMPassword"}, {8, "FRMConfigurarBaseIni"}};
    for (const auto& [indice, formulario] : items) {
        QAction* item = v.Item("Archivo", indice);
        // Each of these items carries its form's name in the "destino" property.
        ASSERT_EQ(item->property("destino").toString(), formulario);
        v.Habilita(item, false);
        EXPECT_FALSE(item->isEnabled()) << formulario.toStdString();
        v.Habilita(item, true); // as a session that allows it
        EXPECT_TRUE(item->isEnabled()) << formulario.toStdString();
        // A stand-in registered over the window's own form is what the item opens.
        v.RegistraFormulario(formulario, [nombre = formulario](QWidget* padre) {
            auto* d = new QDialog(padre);
            d->setObjectName(nombre + QStringLiteral("Prueba"));
            return d;
        });
        QString abierto;
        AlAbrir<QDialog>([&abierto](QDialog& d) { abierto = d.objectName(); });
        item->trigger();
        // The item opens the form registered last for its name, here recognisable by the suffix on
        // its object name.
        EXPECT_EQ(abierto, formulario + QStringLiteral("Prueba"));
    }
    EXPECT_TRUE(port.registros.empty());
}

TEST_F(MDIMenuPrincipalTest, ArchivoEsperaQueNoHayaOtrasVentanas) {
    MDIMenuPrincipal& v = Arranca();
    SinSesion(v);
    QSignalSpy elegido(&v, &MDIMenuPrincipal::ArchivoElegido);
    QMdiSubWindow* otra = AbreVentanaCualquiera(v);
    // Items 1, 3 and 10 are each refused while a sub window is open. No signal is emitted, the
    // window stays, and three information messages appear, titled with the window's caption.
    for (int i : {1, 3, 10})
        v.Item("Archivo", i)->trigger();
    EXPECT_EQ(elegido.count(), 0);
    EXPECT_TRUE(v.isVisible());
    ASSERT_EQ(port.registros.size(), 3u);
    for (const auto& r : port.registros) {
        EXPECT_EQ(r.texto,
                  "Hay Formularios o Procesos ejecutándose. Cierre los Formularios o termine los Procesos "
                  "antes de seleccionar esta opción.");
        EXPECT_EQ(r.titulo, v.windowTitle());
        EXPECT_EQ(r.icono, Icono::Informacion);
    }

    delete otra;
    v.Item("Archivo", 1)->trigger();
    bool eliminar = false;
    AlAbrir<FRMSeleccionEmpresa>([&eliminar](FRMSeleccionEmpresa&) { eliminar = true; });
    // Item 3 does not go through ArchivoElegido. It opens the selection dialog itself and leaves
    // AccionMenu at 3, so the signal count stays 1 with the argument 1 from item 1.
    v.Item("Archivo", 3)->trigger();
    ASSERT_EQ(elegido.count(), 1);
    EXPECT_EQ(elegido[0][0].toInt(), 1);
    EXPECT_TRUE(eliminar);
    EXPECT_EQ(Sesion().AccionMenu, 3);
    EXPECT_EQ(port.registros.size(), 3u);
}

// The own text editor (notes, the company's INI) and the help stand for outside programs: they
// keep neither the Archivo items nor the closing back, and close with the program.
TEST_F(MDIMenuPrincipalTest, ElEditorYLaAyudaNoOcupanElPrograma) {
    MDIMenuPrincipal& v = Arranca();
    SinSesion(v);
    QSignalSpy elegido(&v, &MDIMenuPrincipal::ArchivoElegido);
    QTemporaryDir directorio;
    // The notes editor and the help make two sub windows, but HayOtrasVentanas still reports none.
    // So Archivo 1 goes ahead, and closing the window closes them without a message.
    ASSERT_TRUE(AbreTexto(directorio.path() + "/JUAN.NOT", v.Area()));
    v.Item("Ayuda", 1)->trigger();
    ASSERT_EQ(v.Area()->subWindowList().size(), 2);
    EXPECT_FALSE(v.HayOtrasVentanas());
    v.Item("Archivo", 1)->trigger();
    EXPECT_EQ(elegido.count(), 1);
    EXPECT_TRUE(port.registros.empty());
    EXPECT_TRUE(v.close());
    EXPECT_TRUE(v.Area()->subWindowList().isEmpty());
    EXPECT_TRUE(port.registros.empty());
}

TEST_F(MDIMenuPrincipalTest, ConElTeclado) {
    MDIMenuPrincipal& v = Arranca();
    SinSesion(v);
    v.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    QSignalSpy elegido(&v, &MDIMenuPrincipal::ArchivoElegido);

    // Alt and the menu's access key open it; the item's access key chooses.
    QTest::keyClick(&v, Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY_WITH_TIMEOUT(v.Menu("Archivo")->isVisible(), 2000);
    QTest::keyClick(v.Menu("Archivo"), Qt::Key_S);
    ASSERT_EQ(elegido.count(), 1);
    EXPECT_EQ(elegido[0][0].toInt(), 1); // "&Seleccionar Empresa"
    QTRY_VERIFY_WITH_TIMEOUT(!v.Menu("Archivo")->isVisible(), 2000);

    // Ctrl+X leaves, but not while another window is open.
    v.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    QMdiSubWindow* otra = AbreVentanaCualquiera(v);
    // With a sub window open, Ctrl+X is refused with one message. Once that window is deleted, the
    // same key hides the main window.
    QTest::keyClick(&v, Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(port.registros.size(), 1u);
    delete otra;
    QTest::keyClick(&v, Qt::Key_X, Qt::ControlModifier);
    EXPECT_FALSE(v.isVisible());
}

TEST_F(MDIMenuPrincipalTest, CierreRechazadoConVentanasAbiertas) {
    MDIMenuPrincipal& v = Arranca();
    QSignalSpy cerrando(&v, &MDIMenuPrincipal::Cerrando);
    QMdiSubWindow* otra = AbreVentanaCualquiera(v);
    // A refused close shows the message, emits no Cerrando and writes no placement, so the Left
    // key stays empty.
    EXPECT_FALSE(v.close());
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(port.Textos(),
              QStringList{"Hay Formularios o Procesos ejecutándose. Cierre los Formularios o termine "
                          "los Procesos antes de salir del sistema."});
    EXPECT_EQ(cerrando.count(), 0);
    EXPECT_EQ(LeeRegistro("Varios", "Left"), "");

    // A dialog of its own counts as well.
    delete otra;
    // A visible top-level dialog also blocks closing. Once it is hidden, the close succeeds and
    // Cerrando fires once.
    QDialog suelto;
    suelto.show();
    EXPECT_FALSE(v.close());
    suelto.hide();
    EXPECT_TRUE(v.close());
    EXPECT_EQ(cerrando.count(), 1);
}

TEST_F(MDIMenuPrincipalTest, ColocacionGuardadaYRecuperada) {
    EXPECT_TRUE(Arranca().isMaximized()); // "Maximizado" missing
    // Resetting the window destroys it, so the next Arranca builds a new one that reads the
    // registry again.
    inicio.ventana.reset();

    GrabaRegistro("Varios", "Maximizado", "N");
    MDIMenuPrincipal& v = Arranca();
    EXPECT_FALSE(v.isMaximized());
    // The designed size, 1024x700, limited to the screen's available size.
    EXPECT_EQ(v.size(), QSize(1024, 700).boundedTo(v.screen()->availableSize())); // designed size

    v.setGeometry(50, 60, 700, 500);
    // Closing writes the geometry to the Left, Top, Width and Height keys.
    ASSERT_TRUE(v.close());
    EXPECT_EQ(LeeRegistro("Varios", "Left"), "50");
    EXPECT_EQ(LeeRegistro("Varios", "Top"), "60");
    EXPECT_EQ(LeeRegistro("Varios", "Width"), "700");
    EXPECT_EQ(LeeRegistro("Varios", "Height"), "500");
    inicio.ventana.reset();

    MDIMenuPrincipal& otra = Arranca();
    EXPECT_EQ(otra.geometry(), QRect(50, 60, 700, 500));
    // Maximised at close: the normal placement is what is kept.
    otra.showMaximized();
    // The window is closed while maximized, yet Width stays 700: the normal geometry is what gets
    // saved.
    ASSERT_TRUE(otra.close());
    EXPECT_EQ(LeeRegistro("Varios", "Width"), "700");
    inicio.ventana.reset();

    // A place on no screen and sizes no window can take are skipped.
    GrabaRegistro("Varios", "Left", "90000");
    GrabaRegistro("Varios", "Width", "-5");
    MDIMenuPrincipal& lejos = Arranca();
    EXPECT_TRUE(lejos.screen()->availableGeometry().intersects(lejos.geometry()));
    EXPECT_EQ(lejos.height(), 500);
    EXPECT_GT(lejos.width(), 0);
}

TEST_F(MDIMenuPrincipalTest, PopUpsDejanSuComando) {
    Arranca();
    QMenu* grilla = nullptr;
    QMenu* abm = nullptr;
    // As other forms reach them: by name, from the main window.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"MDIMenuPrincipal") {
            grilla = w->findChild<QMenu*>("PopUpGrilla");
            abm = w->findChild<QMenu*>("PopUpABM");
        }
    ASSERT_TRUE(grilla && abm);
    // Triggers every action with the given caption and returns the session's ComandoMenu.
    const auto Elige = [](QMenu* m, const QString& caption) {
        for (QAction* a : m->actions())
            if (a->text() == caption) a->trigger();
        return Sesion().ComandoMenu;
    };
    EXPECT_EQ(Elige(grilla, "Exportar a Archivo"), "T");
    EXPECT_EQ(Elige(grilla, "Ordenar"), "O");
    EXPECT_EQ(Elige(abm, "Modificar"), "M");

    grilla->addAction("Exportar al Clipboard");
    // An item with no letter command reports its 1-based position: the added action is number 14,
    // and abm's fourth action, made a normal item, reports 4.
    EXPECT_EQ(Elige(grilla, "Exportar al Clipboard"), "14");
    QAction* cuarto = abm->actions().at(3);
    // abm's fourth action starts out as a hidden separator.
    EXPECT_FALSE(cuarto->isVisible());
    cuarto->setSeparator(false);
    cuarto->setText("Copiar");
    EXPECT_EQ(Elige(abm, "Copiar"), "4");
}

TEST_F(MDIMenuPrincipalTest, Complementos) {
    MDIMenuPrincipal& v = Arranca();
    v.Habilita(v.TituloMenu("Complementos"), true);
    // "%P%" in a command line is replaced by the company directory: "/no/existe/calc %P%" with
    // "/emp/" becomes "/no/existe/calc /emp/". That text appears in the failure message and in the
    // stored lineaComando.
    v.CargaComplementos({{"Calculadora", "/no/existe/calc %P%"}, {"Planilla", "/no/existe/hoja"}});
    EXPECT_EQ(Habilitados(v, "Complementos"), (std::vector<int>{1, 2}));
    EXPECT_EQ(v.Item("Complementos", 2)->text(), "Planilla");

    Sesion().DirectorioEmpresa = "/emp/";
    v.Item("Complementos", 1)->trigger();
    EXPECT_EQ(port.Textos(),
              QStringList{"Aplicación /no/existe/calc /emp/ Inexistente.\nVerifique el Path o el nombre."});
    EXPECT_EQ(v.Complementos().front().lineaComando, "/no/existe/calc /emp/");

    std::vector<Complemento> muchos;
    for (int i = 1; i <= 25; ++i)
        muchos.push_back({QString("P%1").arg(i), "prog"});
    v.CargaComplementos(muchos);
    // Loading 25 complements leaves 24 actions in the menu. Loading none leaves one action, and
    // nothing can be chosen.
    EXPECT_EQ(v.Menu("Complementos")->actions().size(), 24);
    v.CargaComplementos({});
    EXPECT_EQ(v.Menu("Complementos")->actions().size(), 1);
    EXPECT_TRUE(Habilitados(v, "Complementos").empty());
}

class NotasTest : public MDIMenuPrincipalTest {
protected:
    void SetUp() override {
        MDIMenuPrincipalTest::SetUp();
        // The company directory is a temporary one, and the user value is padded with digits after
        // the name. Ayuda items 4 and 5 are enabled for the notes tests.
        Sesion().DirectorioEmpresa = empresa.path() + "/";
        Sesion().UsuarioActual = "JUAN    512345678";
        MDIMenuPrincipal& v = Arranca();
        for (int i : {4, 5})
            v.Habilita(v.Item("Ayuda", i), true);
    }
    QTemporaryDir empresa;
};

TEST_F(NotasTest, NotasDelUsuarioEnElEditorPropio) {
    MDIMenuPrincipal& v = *inicio.ventana;
    AlAbrir<FRMNotas>([](FRMNotas& f) {
        EXPECT_EQ(f.windowTitle(), "Notas");
        EXPECT_FALSE(f.LSTUsuarios->isEnabled());
        ASSERT_EQ(f.LSTUsuarios->count(), 1);
        EXPECT_EQ(f.LSTUsuarios->item(0)->text(), "JUAN");
        QTest::mouseClick(f.CMDAceptar, Qt::LeftButton);
    });
    v.Item("Ayuda", 4)->trigger();
    // Opening the notes leaves ModoFormulario empty.
    EXPECT_EQ(Sesion().ModoFormulario, "");
    // The notes file takes the user's name part plus ".NOT", is created in the company directory
    // and opens in the program's own editor.
    const QString archivo = Sesion().DirectorioEmpresa + "JUAN.NOT";
    EXPECT_TRUE(QFile::exists(archivo));
    ASSERT_EQ(v.Area()->subWindowList().size(), 1);
    auto* editor = qobject_cast<FRMEditorTexto*>(v.Area()->subWindowList().front()->widget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Ruta(), archivo);

    // Escape leaves the list without opening anything.
    AlAbrir<FRMNotas>([](FRMNotas& f) {
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    });
    v.Item("Ayuda", 4)->trigger();
    EXPECT_EQ(v.Area()->subWindowList().size(), 1);

    // Opening it again brings the same window forward.
    AlAbrir<FRMNotas>([](FRMNotas& f) { QTest::mouseClick(f.CMDAceptar, Qt::LeftButton); });
    v.Item("Ayuda", 4)->trigger();
    EXPECT_EQ(v.Area()->subWindowList().size(), 1);
}

TEST_F(NotasTest, MensajesParaOtroUsuarioConElEditorConfigurado) {
    MDIMenuPrincipal& v = *inicio.ventana;
    ProgramaEspia editor;
    GrabaRegistro("Varios", "Editor", ArgumentoEnLinea(editor.Ruta()) + " --nueva");
    // The user list comes from this function instead of a users file. The current row starts at
    // the session user, JUAN, and row 1 selects PEDRO.
    v.UsuariosDelArchivo = [] { return QStringList{"JUAN", "PEDRO", "ADMIN"}; };
    AlAbrir<FRMNotas>([](FRMNotas& f) {
        EXPECT_EQ(f.windowTitle(), "Mensajes");
        ASSERT_EQ(f.LSTUsuarios->count(), 3);
        EXPECT_EQ(f.LSTUsuarios->currentItem()->text(), "JUAN");
        f.LSTUsuarios->setCurrentRow(1);
        QTest::mouseClick(f.CMDAceptar, Qt::LeftButton);
    });
    v.Item("Ayuda", 5)->trigger();
    const QString archivo = Sesion().DirectorioEmpresa + "PEDRO.MSG";
    // The configured editor gets its own "--nueva" argument followed by the message file, and
    // opens no sub window.
    EXPECT_EQ(editor.Argumentos(), (QStringList{"--nueva", archivo}));
    EXPECT_TRUE(QFile::exists(archivo)); // created for editors that do not create it
    EXPECT_TRUE(v.Area()->subWindowList().isEmpty());
}

TEST_F(NotasTest, EditarElIniDeLaEmpresa) {
    MDIMenuPrincipal& v = *inicio.ventana;
    v.Habilita(v.TituloMenu("Opciones"), true);
    ASSERT_TRUE(v.Item("Opciones", 15)->isEnabled());
    v.Item("Opciones", 15)->trigger();
    ASSERT_EQ(v.Area()->subWindowList().size(), 1);
    auto* editor = qobject_cast<FRMEditorTexto*>(v.Area()->subWindowList().front()->widget());
    ASSERT_NE(editor, nullptr);
    // Opciones item 15 opens the company's INI from the company directory in the program's own
    // editor.
    EXPECT_EQ(editor->Ruta(), Sesion().DirectorioEmpresa + "Qmt6Base.ini");
}

TEST_F(MDIMenuPrincipalTest, LogoConTransicion) {
    MDIMenuPrincipal& v = Arranca();
    AreaPrincipal* area = v.Area();
    // A double-click on the logo starts a transition: progress drops below 1, one of the listed
    // effects is chosen, and progress reaches 1 within 3 s.
    QTest::mouseDClick(area->viewport(), Qt::LeftButton, {}, area->RectanguloLogo().center());
    EXPECT_LT(area->Progreso(), 1.0);
    EXPECT_TRUE(QList<int>({6, 7, 8, 13, 14, 17, 18}).contains(area->Efecto()));
    QTRY_COMPARE_WITH_TIMEOUT(area->Progreso(), 1.0, 3000);

    v.MuestraLogo(false);
    EXPECT_FALSE(area->LogoVisible());
    // With the logo hidden, a double-click starts nothing and progress stays at 1.
    QTest::mouseDClick(area->viewport(), Qt::LeftButton, {}, area->RectanguloLogo().center());
    EXPECT_EQ(area->Progreso(), 1.0);
}

// Also writes the picture of the window as a user sees it when QMT6_CAPTURA names a file.
TEST_F(MDIMenuPrincipalTest, Captura) {
    // The window starts unmaximized, so the setGeometry to the full screen takes effect.
    GrabaRegistro("Varios", "Maximizado", "N");
    MDIMenuPrincipal& v = Arranca();
    v.setGeometry(v.screen()->geometry());
    QTRY_COMPARE_WITH_TIMEOUT(v.Area()->Progreso(), 1.0, 3000);
    const QImage imagen = v.grab().toImage();
    // grab gives a picture in device pixels, so its size is the window size scaled by the pixel
    // ratio.
    EXPECT_EQ(imagen.size(), v.size() * v.devicePixelRatio());
    // The logo is drawn in the middle of the area.
    const QPoint centro = v.Area()->mapTo(&v, v.Area()->RectanguloLogo().center() + QPoint(0, 60));
    // A point 60 px below the logo's centre must differ in colour from the corner at (5, 5) of the
    // area.
    EXPECT_NE(imagen.pixelColor(centro), imagen.pixelColor(v.Area()->mapTo(&v, QPoint(5, 5))));
    const QString destino = qEnvironmentVariable("QMT6_CAPTURA");
    if (!destino.isEmpty()) {
        EXPECT_TRUE(imagen.save(destino));
    }
}

} // namespace
