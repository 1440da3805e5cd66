/*
 * Builds the main window from the menu tree (ArbolMenu), tags every action it creates with its
 * menu, index and destination, and sends a triggered item through Elige to a session signal, a
 * complement, a text editor or a registered form factory. An item is enabled only when its
 * "permitido" flag, which the session sets through Habilita, and Implementado both agree. Because
 * of this, registering a factory later switches on the items that target it. A non-modal form
 * opens once per destination and mode, and a modal one runs as a dialog and is then deleted.
 * Closing is refused while other windows remain open, and the normal placement is stored as the
 * window closes.
 */
#include "app/forms/MDIMenuPrincipal.h"
#include "app/Arranque.h"
#include "app/Colocacion.h"
#include "app/forms/AbreArchivo.h"
#include "app/forms/AreaPrincipal.h"
#include "app/forms/FRMAbout.h"
#include "app/forms/FRMAgregarEmpresa.h"
#include "app/forms/FRMAyuda.h"
#include "app/forms/FRMConfigurarBaseIni.h"
#include "app/forms/FRMMailMain.h"
#include "app/forms/FRMNotas.h"
#include "app/forms/FRMSeleccionEmpresa.h"
#include "app/forms/FormulariosTablas.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "printing/forms/FRMImpresoras.h"
#include "reports/forms/FRMListComp.h"
#include "reports/forms/FRMListMov.h"
#include "reports/forms/FRMListSubd.h"
#include "reports/forms/FRMListadoMaestros.h"
#include "security/forms/FRMPassword.h"
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrinterInfo>
#include <QScreen>
#include <QStatusBar>

namespace {
// Compared with the tree's menu names, so they must match ArbolMenu's spelling exactly.
const QString MenuArchivo = QStringLiteral("Archivo");
const QString MenuComplementos = QStringLiteral("Complementos");
const QString MenuAyuda = QStringLiteral("Ayuda");
// Default size before any stored placement, clipped in Muestra to the screen's available area.
const QSize TamanioDisenio(1024, 700);

// The action phrase is appended and a full stop added: "salir del sistema" ends the message with
// "antes de salir del sistema.".
QString TextoOcupado(const QString& accion) {
    return QStringLiteral(
               "Hay Formularios o Procesos ejecutándose. Cierre los Formularios o termine los Procesos "
               "antes de ") +
           accion + u'.';
}
} // namespace

MDIMenuPrincipal::MDIMenuPrincipal(QWidget* parent) : QMainWindow(parent), area_(new AreaPrincipal(this)) {
    setObjectName(QStringLiteral("MDIMenuPrincipal"));
    setWindowTitle(CaptionSistema());
    setCentralWidget(area_);

    // Both panels get stretch factor 1, so they share the status bar's width equally.
    panelEmpresa_ = new QLabel(this);
    panelEmpresa_->setObjectName(QStringLiteral("PNLEmpresa"));
    panelUsuario_ = new QLabel(this);
    panelUsuario_->setObjectName(QStringLiteral("PNLUsuario"));
    for (QLabel* panel : {panelEmpresa_, panelUsuario_}) {
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setContentsMargins(4, 0, 4, 0);
        statusBar()->addWidget(panel, 1);
    }
    statusBar()->setSizeGripEnabled(true);
    // An empty string leaves just the bare labels "Empresa:" and "Usuario:".
    MuestraEmpresa({});
    MuestraUsuario({});

    // The menus must exist before any RegistraFormulario call, whose sweep looks for the items
    // that target each form. EstadoSinEmpresa runs last so that it sets the starting permissions
    // over every item.
    ConstruyeMenus();
    popUpABM_ = ConstruyePopUp(QStringLiteral("PopUpABM"));
    popUpGrilla_ = ConstruyePopUp(QStringLiteral("PopUpGrilla"));
    RegistraFormulariosPropios();
    RegistraFormulariosTablas(*this);
    EstadoSinEmpresa();
}

void MDIMenuPrincipal::ConstruyeMenus() {
    for (const MenuPrincipal& m : ArbolMenu()) {
        // A title that is itself an item goes straight onto the bar with index 0 and has no QMenu,
        // so Menu() returns nullptr for that name.
        if (m.tituloEsItem) {
            QAction* titulo = NuevoItem(nullptr, m.nombre, 0, m.titulo);
            menuBar()->addAction(titulo);
            titulos_.insert(m.nombre, titulo);
            continue;
        }
        QMenu* menu = menuBar()->addMenu(m.caption);
        // Spaces and dots are stripped, so "Activo Fijo" becomes "mnuActivoFijo".
        menu->setObjectName(QStringLiteral("mnu") + QString(m.nombre).remove(u' ').remove(u'.'));
        menus_.insert(m.nombre, menu);
        titulos_.insert(m.nombre, menu->menuAction());
        // Items are numbered from 1 with separators counted, so an item's "indice" equals its
        // position in menu->actions() plus one, which Item() relies on.
        for (size_t i = 0; i < m.items.size(); ++i)
            NuevoItem(menu, m.nombre, int(i + 1), m.items[i]);
    }
    // An empty Complementos item 1 is a place, not a choice.
    Item(MenuComplementos, 1)->setVisible(false);
}

QAction* MDIMenuPrincipal::NuevoItem(QMenu* menu, const QString& nombreMenu, int indice,
                                     const ItemMenu& item) {
    // Separators get no text and no handler. Their index still counts.
    auto* accion = new QAction(item.EsSeparador() ? QString() : item.caption, this);
    accion->setSeparator(item.EsSeparador());
    // For example, item 3 of "Activo Fijo" is named "mnuActivoFijo_3".
    accion->setObjectName(
        QStringLiteral("mnu%1_%2").arg(QString(nombreMenu).remove(u' ').remove(u'.')).arg(indice));
    if (!item.atajo.isEmpty()) accion->setShortcut(QKeySequence(item.atajo, QKeySequence::PortableText));
    // These properties are all that Elige, Implementado, EstadoSinEmpresa and HabilitaMenus read
    // back. "permitido" starts true until the session narrows it.
    accion->setProperty("menu", nombreMenu);
    accion->setProperty("indice", indice);
    accion->setProperty("destino", item.destino);
    accion->setProperty("rutina", item.rutina);
    accion->setProperty("permitido", true);
    // Title items pass nullptr here, and the caller adds them to the bar itself.
    if (menu) menu->addAction(accion);
    // The lambda captures the action itself, so Elige reads the action's properties as they stand
    // when it is triggered.
    if (!item.EsSeparador()) connect(accion, &QAction::triggered, this, [this, accion] { Elige(accion); });
    return accion;
}

QMenu* MDIMenuPrincipal::ConstruyePopUp(const QString& nombre) {
    auto* menu = new QMenu(this);
    menu->setObjectName(nombre);
    for (const ItemPopUp& i : ItemsPopUp(nombre)) {
        QAction* a = menu->addAction(i.caption);
        // Names count from 1 as each action is added: the first is "PopUpABM_1".
        a->setObjectName(nombre + u'_' + QString::number(menu->actions().size()));
        // A "-" caption becomes a hidden separator that still holds its place in the numbering.
        if (i.caption == u"-") {
            a->setSeparator(true);
            a->setVisible(false);
        }
    }
    // Forms add and recaption items while the pop-up is open: the place decides the command.
    connect(menu, &QMenu::triggered, this, [menu, nombre](QAction* a) {
        // indexOf is zero-based, so 1 is added to match the numbering given at build time.
        Sesion().ComandoMenu = ComandoPopUp(nombre, int(menu->actions().indexOf(a)) + 1);
    });
    return menu;
}

void MDIMenuPrincipal::RegistraFormulariosPropios() {
    // The company list's forms, with the action they serve.
    RegistraFormulario(QStringLiteral("FRMAgregarEmpresa"), [](QWidget* padre) {
        // The action number is stored in the session before construction, so it is already in
        // place while the form is built.
        Sesion().AccionMenu = 2;
        return new FRMAgregarEmpresa(padre);
    });
    RegistraFormulario(QStringLiteral("FRMSeleccionEmpresa"), [](QWidget* padre) {
        Sesion().AccionMenu = 3;
        return new FRMSeleccionEmpresa(3, padre);
    });
    RegistraFormulario(QStringLiteral("FRMAbout"), [](QWidget* padre) { return new FRMAbout(padre); });
    RegistraFormulario(QStringLiteral("FRMMailMain"), [](QWidget* padre) { return new FRMMailMain(padre); });
    RegistraFormulario(QStringLiteral("FRMAyuda"), [](QWidget* padre) { return new FRMAyuda(padre); });
    RegistraFormulario(QStringLiteral("FRMImpresoras"), [](QWidget* padre) {
        // The printer names are read each time the form is opened, together with the main
        // connection.
        return new FRMImpresoras(Sesion().ConexionPrincipal(), QPrinterInfo::availablePrinterNames(), padre);
    });
    // Books and budget: the mode the menu handed over tells them apart.
    RegistraFormulario(QStringLiteral("FRMListMov"), [](QWidget* padre) { return new FRMListMov(padre); });
    RegistraFormulario(QStringLiteral("FRMListSubd"), [](QWidget* padre) { return new FRMListSubd(padre); });
    RegistraFormulario(QStringLiteral("FRMListCostos"),
                       [](QWidget* padre) { return new FRMListCostos(padre); });
    RegistraFormulario(QStringLiteral("FRMListComp"), [](QWidget* padre) { return new FRMListComp(padre); });
    RegistraFormulario(QStringLiteral("FRMListadoCuentas"),
                       [](QWidget* padre) { return new FRMListadoCuentas(padre); });
    RegistraFormulario(QStringLiteral("FRMListadoCCostos"),
                       [](QWidget* padre) { return new FRMListadoCCostos(padre); });
    RegistraFormulario(QStringLiteral("FRMNotas"), [this](QWidget* padre) {
        // If no provider has been set, Mensajes gets an empty list.
        QStringList usuarios = UsuariosDelArchivo ? UsuariosDelArchivo() : QStringList();
        auto* f = new FRMNotas(usuarios, padre);
        // On acceptance, the file chosen in the form opens as text in the area.
        connect(f, &QDialog::accepted, this, [this, f] { AbreNotas(f->Archivo()); });
        return f;
    });
    RegistraFormulario(QStringLiteral("FRMConfigurarBaseIni"),
                       [](QWidget* padre) { return new FRMConfigurarBaseIni(padre); });
    // The permission tree follows the menus as they stand, this company's Complementos included.
    RegistraFormulario(QStringLiteral("FRMPassword"), [this](QWidget* padre) {
        // Keyed by menu name, with captions in action order and "-" for separators, so positions
        // line up with "indice". Title-only items are not in menus_ and are left out.
        MenusVivos menus;
        for (auto m = menus_.cbegin(); m != menus_.cend(); ++m)
            for (const QAction* a : m.value()->actions())
                menus[m.key()] << (a->isSeparator() ? QStringLiteral("-") : a->text());
        auto* f = new FRMPassword(menus, padre);
        // Without logins in force nobody is named in the status bar.
        connect(f, &QDialog::accepted, this, [this] {
            if (!Sesion().ContraseniasActivas) MuestraUsuario({});
        });
        return f;
    });
}

QMenu* MDIMenuPrincipal::Menu(const QString& nombre) const {
    return menus_.value(nombre);
}

QAction* MDIMenuPrincipal::TituloMenu(const QString& nombre) const {
    return titulos_.value(nombre);
}

QAction* MDIMenuPrincipal::Item(const QString& menu, int indice) const {
    QMenu* m = Menu(menu);
    // The valid range is 1 to the action count. Index 0 returns nullptr even where the title is an
    // item; use TituloMenu for that.
    if (!m || indice < 1 || indice > m->actions().size()) return nullptr;
    return m->actions().at(indice - 1);
}

bool MDIMenuPrincipal::Implementado(const QAction* accion) const {
    // A QMenu's own menu action carries no "destino" property, so it reads empty and counts as
    // implemented.
    const QString destino = accion->property("destino").toString();
    if (destino.isEmpty()) return true; // a menu's title
    // A Complementos item counts as implemented only when it has a caption, so the empty
    // placeholder stays disabled.
    if (accion->property("menu").toString() == MenuComplementos) return !accion->text().isEmpty();
    return accion->property("rutina").toBool() || fabricas_.contains(destino);
}

void MDIMenuPrincipal::ActualizaHabilitado(QAction* accion) {
    // Keeping the session's permission separate from implementation means a later registration
    // cannot enable an item the session denied.
    accion->setEnabled(accion->property("permitido").toBool() && Implementado(accion));
}

void MDIMenuPrincipal::Habilita(QAction* accion, bool permitido) {
    // Null is accepted because Item and TituloMenu return nullptr for unknown menus or indexes.
    if (!accion) return;
    accion->setProperty("permitido", permitido);
    ActualizaHabilitado(accion);
}

void MDIMenuPrincipal::EstadoSinEmpresa() {
    for (const MenuPrincipal& m : ArbolMenu()) {
        // Only Archivo and Ayuda stay open. The other titles are disabled, and their items keep
        // "permitido" true but cannot be reached.
        const bool abierto = m.nombre == MenuArchivo || m.nombre == MenuAyuda;
        Habilita(TituloMenu(m.nombre), abierto);
        if (QMenu* menu = Menu(m.nombre))
            for (QAction* a : menu->actions()) {
                const int i = a->property("indice").toInt();
                const QString destino = a->property("destino").toString();
                // In Archivo, items 5 to 7 are off: item 6 gives false, item 8 gives true. In
                // Ayuda, every item whose destination is FRMNotas is off.
                const bool permitido = m.nombre == MenuArchivo ? !(i >= 5 && i <= 7)
                                       : m.nombre == MenuAyuda ? destino != u"FRMNotas"
                                                               : true;
                Habilita(a, permitido);
            }
    }
}

void MDIMenuPrincipal::RegistraFormulario(const QString& formulario, FabricaFormulario fabrica) {
    // Registering the same name again replaces the earlier factory.
    fabricas_.insert(formulario, std::move(fabrica));
    // findChildren searches recursively, so it also reaches the menus' actions. Pop-up actions
    // carry no "destino" and never match.
    for (QAction* a : findChildren<QAction*>())
        if (a->property("destino").toString() == formulario) ActualizaHabilitado(a);
}

void MDIMenuPrincipal::MuestraEmpresa(const QString& empresa) {
    panelEmpresa_->setText(empresa.isEmpty() ? QStringLiteral("Empresa:")
                                             : QStringLiteral("Empresa: ") + empresa);
}

void MDIMenuPrincipal::MuestraUsuario(const QString& usuarioActual) {
    // The first 8 characters are taken and then trimmed: "Supervisor" shows as "Supervis", and "
    // ADMIN" shows as "ADMIN".
    const QString nombre = usuarioActual.left(8).trimmed();
    panelUsuario_->setText(nombre.isEmpty() ? QStringLiteral("Usuario:")
                                            : QStringLiteral("Usuario: ") + nombre);
}

void MDIMenuPrincipal::MuestraLogo(bool visible) {
    area_->MuestraLogo(visible);
}

void MDIMenuPrincipal::CargaComplementos(const std::vector<Complemento>& complementos) {
    QMenu* menu = Menu(MenuComplementos);
    // The list is copied before the deletions, because deleting an action removes it from the
    // menu's own list.
    const QList<QAction*> acciones = menu->actions();
    // Starting at 1 keeps the first action, the placeholder that ConstruyeMenus hid.
    for (qsizetype i = 1; i < acciones.size(); ++i)
        delete acciones[i];
    // The list is cut to MaximoComplementos. With 30 entries and a limit of 24, item 1 is
    // recaptioned and items 2 to 24 are created.
    complementos_.assign(complementos.begin(),
                         complementos.begin() + std::min<size_t>(complementos.size(), MaximoComplementos));

    const ItemMenu& plantilla = BuscaMenu(MenuComplementos)->items.front();
    QAction* primero = acciones.front();
    // With no complements, item 1 becomes captionless and hidden, and Implementado then disables
    // it.
    primero->setText(complementos_.empty() ? QString() : complementos_.front().caption);
    primero->setVisible(!complementos_.empty());
    ActualizaHabilitado(primero);
    for (size_t i = 1; i < complementos_.size(); ++i) {
        // New items copy the tree's item 1, so they share its destination and shortcut fields,
        // differ only in caption and index, and inherit item 1's current permission.
        ItemMenu item = plantilla;
        item.caption = complementos_[i].caption;
        QAction* a = NuevoItem(menu, MenuComplementos, int(i + 1), item);
        a->setProperty("permitido", primero->property("permitido"));
        ActualizaHabilitado(a);
    }
}

bool MDIMenuPrincipal::HayOtrasVentanas() const {
    // Area windows are checked first. Only those whose widget is not an outside program count.
    for (const QMdiSubWindow* sub : area_->subWindowList())
        if (!EsProgramaExterno(sub->widget())) return true;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == this || !w->isVisible() || EsProgramaExterno(w)) continue;
        const Qt::WindowType tipo = w->windowType();
        // Only visible windows and dialogs count, so hidden forms, tool windows and pop-ups do not
        // block.
        if (tipo == Qt::Window || tipo == Qt::Dialog) return true;
    }
    return false;
}

bool MDIMenuPrincipal::Ocupado(const QString& accion) {
    if (!HayOtrasVentanas()) return false;
    // The message is shown with this window's title, and the main window is then brought forward.
    Sesion().Port().Mensaje(TextoOcupado(accion), Icono::Informacion, windowTitle());
    activateWindow();
    return true;
}

void MDIMenuPrincipal::Elige(QAction* accion) {
    const QString menu = accion->property("menu").toString();
    const int indice = accion->property("indice").toInt();
    const MenuPrincipal* m = BuscaMenu(menu);
    // Index 0 means the title itself is the item.
    const ItemMenu& item = indice == 0 ? m->titulo : m->items[size_t(indice - 1)];
    if (menu == MenuArchivo) {
        // The busy guard applies only to Archivo. "Salir" still passes through closeEvent's own
        // check.
        if (Ocupado(QStringLiteral("seleccionar esta opción"))) return;
        if (item.destino == u"Salir")
            close();
        else if (item.rutina)
            Q_EMIT ArchivoElegido(indice);
        else
            AbreFormulario(item);
        return;
    }
    if (menu == MenuComplementos) {
        // The index is checked against the loaded list, so an index outside it does nothing.
        if (indice >= 1 && indice <= int(complementos_.size()))
            EjecutaComplemento(complementos_[size_t(indice - 1)]);
        return;
    }
    if (item.destino == u"EditarBaseIni") {
        // The company's ini file opens as text inside the area.
        AbreTexto(Sesion().DirectorioEmpresa + Sesion().ArchivoBaseIni, area_);
        return;
    }
    AbreFormulario(item);
}

void MDIMenuPrincipal::AbreFormulario(const ItemMenu& item) {
    // The key pairs destination and mode, so the same form opened in two modes gives two windows.
    const QString clave = item.destino + u'|' + item.modo;
    // A window already open comes forward rather than opening twice.
    for (QMdiSubWindow* sub : area_->subWindowList()) {
        if (sub->property("clave").toString() != clave) continue;
        if (sub->isMinimized()) sub->showNormal();
        area_->setActiveSubWindow(sub);
        return;
    }
    const FabricaFormulario fabrica = fabricas_.value(item.destino);
    // Without a factory nothing opens, although Implementado already keeps such items disabled.
    if (!fabrica) return;
    // The mode is stored in the session before the factory runs.
    Sesion().ModoFormulario = item.modo;
    // The hourglass covers only the form's construction.
    if (item.relojArena) Sesion().Port().RelojArena(true);
    // Modal forms are dialogs over this window; the others become windows of the area.
    QPointer<QWidget> formulario = fabrica(item.modal ? this : nullptr);
    if (item.relojArena) Sesion().Port().RelojArena(false);
    if (!formulario) return;

    // Only a QDialog from a modal item runs exec. It is deleted afterwards because nothing else
    // owns its lifetime.
    if (auto* dialogo = qobject_cast<QDialog*>(formulario.data()); dialogo && item.modal) {
        dialogo->exec();
        delete formulario.data();
        return;
    }
    // Delete-on-close removes the window from subWindowList, so its key can open a fresh window
    // later.
    formulario->setAttribute(Qt::WA_DeleteOnClose);
    // The key is stored on the sub-window, which is what the lookup above reads.
    AgregaVentana(area_, formulario)->setProperty("clave", clave);
}

void MDIMenuPrincipal::AbreNotas(const QString& archivo) {
    if (archivo.isEmpty()) return;
    // Editors differ on a missing file; an empty one opens everywhere.
    QFile f(archivo);
    // The file is created empty only when it is missing. If that creation fails, AbreTexto is
    // still called on the path.
    if (!f.exists() && f.open(QIODevice::WriteOnly)) f.close();
    AbreTexto(archivo, area_);
}

void MDIMenuPrincipal::Muestra() {
    const Colocacion c = LeeColocacion();
    // With no screen, the default stays at (0,0). Otherwise it is clipped to the available size
    // and centred.
    QRect g(QPoint(0, 0), TamanioDisenio);
    if (const QScreen* pantalla = screen()) {
        g.setSize(TamanioDisenio.boundedTo(pantalla->availableSize()));
        g.moveCenter(pantalla->availableGeometry().center());
    }
    // A stored width or height keeps the default's top-left corner, because setWidth and setHeight
    // do not recentre.
    if (c.width) g.setWidth(*c.width);
    if (c.height) g.setHeight(*c.height);
    QRect guardada = g;
    // Only the stored position is checked against the screens. For example, a left of 3000 on a
    // single 1920-wide screen misses every screen, so the rectangle stays at the default place
    // with the stored size.
    if (c.left) guardada.moveLeft(*c.left);
    if (c.top) guardada.moveTop(*c.top);
    // A place on a screen that is no longer there cannot be applied.
    for (const QScreen* pantalla : QGuiApplication::screens())
        if (pantalla->availableGeometry().intersects(guardada)) {
            g = guardada;
            break;
        }
    setGeometry(g);
    if (c.maximizado)
        showMaximized();
    else
        show();
}

void MDIMenuPrincipal::Activa() {
    showMaximized();
    raise();
    activateWindow();
}

void MDIMenuPrincipal::closeEvent(QCloseEvent* evento) {
    if (HayOtrasVentanas()) {
        Sesion().Port().Mensaje(TextoOcupado(QStringLiteral("salir del sistema")), Icono::Informacion,
                                windowTitle());
        evento->ignore();
        return;
    }
    // What stands for outside programs closes with the program; an editor whose changes the
    // user chose to keep editing keeps it open.
    area_->closeAllSubWindows();
    // A window that refused to close, such as an editor whose user chose to keep editing, leaves
    // the list non-empty and the close is cancelled.
    if (!area_->subWindowList().isEmpty()) {
        evento->ignore();
        return;
    }
    // Listeners end the session here, before the placement is written.
    Q_EMIT Cerrando();
    // The normal placement also when maximised or minimised: that is where the next start opens.
    const QRect g = windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)
                        ? normalGeometry()
                        : geometry();
    // Only position and size are written by this call.
    GrabaColocacion(g.x(), g.y(), g.width(), g.height());
    evento->accept();
}

void MDIMenuPrincipal::changeEvent(QEvent* evento) {
    QMainWindow::changeEvent(evento);
    // This runs only when the main window becomes active, not when it loses activation.
    if (evento->type() == QEvent::ActivationChange && isActiveWindow()) area_->Transicion();
}
