/*
 * Form helpers shared by the application's dialogs: focus movement in tab order, centring and
 * one-time preparation of a form's controls, the date calendar, and keyboard shortcuts common to
 * every form. Focus and keys act on the logical control, which ControlDe finds by climbing from
 * the focused inner widget to an enclosing spin box, combo box, item view or option group.
 * TeclasComunes maps a key through AccionDeTecla and acts on that control, opening menus through
 * synthetic context-menu events and double-clicks by emitting the control's signals. Enlaces holds
 * process-wide callbacks created on first use.
 */
#include "ui/forms/RutinasGenerales.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/Registro.h"
#include "security/Inhabilitacion.h"
#include "ui/Recorrido.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/FRMCalendario.h"
#include "ui/forms/Formulario.h"
#include "ui/forms/GrupoOpciones.h"
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <algorithm>
#include <vector>

namespace {

// The controls of a form in tab order, each once.
std::vector<QWidget*> ControlesEnOrden(QWidget& formulario) {
    std::vector<QWidget*> controles;
    // The focus chain is circular, so the walk stops on returning to the form; widgets outside the
    // form are skipped, and inner widgets collapse into their control, which is kept once at its
    // first position.
    for (QWidget* w = formulario.nextInFocusChain(); w && w != &formulario; w = w->nextInFocusChain()) {
        if (!formulario.isAncestorOf(w)) continue;
        QWidget* c = ControlDe(w);
        if (std::find(controles.begin(), controles.end(), c) == controles.end()) controles.push_back(c);
    }
    return controles;
}

// A right-button press, delivered as the pop-up menu request the control answers to.
void PideMenu(QWidget* control, Qt::KeyboardModifiers modificadores) {
    // The menu opens at the control's centre; TeclasComunes sends Shift for the grid menu and no
    // modifier for the plain one.
    const QPoint centro = control->rect().center();
    QContextMenuEvent evento(QContextMenuEvent::Keyboard, centro, control->mapToGlobal(centro),
                             modificadores);
    QCoreApplication::sendEvent(control, &evento);
}

// F5: the control's double-click handler, then its click handler.
void DobleClicYClic(QWidget* control) {
    if (auto* campo = qobject_cast<CampoLinea*>(control)) {
        Q_EMIT campo->DobleClic();
    } else if (auto* vista = qobject_cast<QAbstractItemView*>(control)) {
        const QModelIndex actual = vista->currentIndex();
        // A view with no current index does nothing.
        if (!actual.isValid()) return;
        Q_EMIT vista->doubleClicked(actual);
        Q_EMIT vista->clicked(actual);
    } else if (auto* boton = qobject_cast<QPushButton*>(control)) {
        boton->click();
    }
}

// Group boxes and plain frames count as containers; labels and scroll areas, which are also
// QFrames, do not.
bool Contenedor(const QWidget* w) {
    if (qobject_cast<const QGroupBox*>(w)) return true;
    const auto* marco = qobject_cast<const QFrame*>(w);
    return marco && !qobject_cast<const QLabel*>(w) && !qobject_cast<const QAbstractScrollArea*>(w);
}

} // namespace

EnlacesFormulario& Enlaces() {
    // Created on the first call and shared by the whole process.
    static EnlacesFormulario enlaces;
    return enlaces;
}

bool PonerFoco(QWidget* control) {
    // A control takes the focus only if it would be visible in its window, is enabled and accepts
    // tab focus; otherwise false is returned and the focus stays put.
    if (!control || !control->isVisibleTo(control->window()) || !control->isEnabled() ||
        !(control->focusPolicy() & Qt::TabFocus))
        return false;
    control->setFocus(Qt::TabFocusReason);
    return true;
}

void PasaSiguienteControl(QWidget& formulario) {
    const std::vector<QWidget*> controles = ControlesEnOrden(formulario);
    QWidget* foco = formulario.focusWidget();
    const auto activo =
        foco ? std::find(controles.begin(), controles.end(), ControlDe(foco)) : controles.end();
    // PasaSiguiente gets the current position (-1 when the focus is on no listed control), the
    // count, and a callback that tries to focus the control at a given place.
    PasaSiguiente(activo == controles.end() ? -1 : int(activo - controles.begin()), int(controles.size()),
                  [&](int lugar) { return PonerFoco(controles[size_t(lugar)]); });
}

void CentrarFormulario(QWidget& formulario, Inhabilitacion inhabilitacion) {
    if (inhabilitacion == Inhabilitacion::Controla) ControlInhabilitacion(Enlaces().pideContrasenia);

    // Inside an MDI area the sub-window is centred in the viewport; a top-level form is centred on
    // its screen's available area. A form larger than the space is clamped to the top-left edge,
    // so a 900-wide sub-window in an 800-wide viewport goes to x = 0.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(formulario.parentWidget()); sub && sub->mdiArea()) {
        const QSize interior = sub->mdiArea()->viewport()->size();
        sub->move(std::max(0, (interior.width() - sub->width()) / 2),
                  std::max(0, (interior.height() - sub->height()) / 2));
    } else if (formulario.isWindow() && formulario.screen()) {
        const QRect pantalla = formulario.screen()->availableGeometry();
        formulario.move(pantalla.x() + std::max(0, (pantalla.width() - formulario.width()) / 2),
                        pantalla.y() + std::max(0, (pantalla.height() - formulario.height()) / 2));
    }
    PreparaControles(formulario);
}

void PreparaControles(QWidget& formulario) {
    const ContextoSesion& s = Sesion();
    const QColor grisClaro(0xC0, 0xC0, 0xC0);
    for (QWidget* w : formulario.findChildren<QWidget*>()) {
        // Pop-ups of its controls (a combo box's list) are windows of their own.
        if (w->window() != formulario.window()) continue;
        // Bold fonts are set back to normal on every control of the form.
        if (w->font().bold()) {
            QFont f = w->font();
            f.setBold(false);
            w->setFont(f);
        }
        // When the MaxLength setting starts with '1', each text field with a maximum length of 0
        // is reported, with one message per field.
        if (auto* texto = qobject_cast<CampoTexto*>(w);
            texto && texto->LargoMaximo() == 0 && s.MaxLength.startsWith(u'1'))
            Sesion().Port().Mensaje(QStringLiteral("El objeto ") + texto->objectName() +
                                        QStringLiteral(" tiene longitud = 0 "),
                                    Icono::Informacion, QStringLiteral("Error de Longitud"));
        if (auto* lista = qobject_cast<QListView*>(w))
            lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
        if (auto* giro = qobject_cast<QAbstractSpinBox*>(w)) {
            giro->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
            if (giro->toolTip() == u"CSSpin") giro->setToolTip({});
        }
        if (auto* grilla = qobject_cast<QTableView*>(w)) {
            grilla->setSelectionMode(QAbstractItemView::ExtendedSelection);
            grilla->horizontalHeader()->setSectionsMovable(true);
        }
        // Only an exact match of grisClaro on a container's background is replaced by the
        // application's button colour; any other shade is left as set.
        if (Contenedor(w) && w->palette().color(w->backgroundRole()) == grisClaro) {
            QPalette p = w->palette();
            p.setColor(w->backgroundRole(), QApplication::palette().color(QPalette::Button));
            w->setPalette(p);
        }
    }
}

void ElegirFecha(QWidget& formulario, CampoFecha& campo) {
    // The field is disabled while the calendar is open and gets back the focus afterwards; only
    // when Sesion().Aceptado is true does the chosen date replace the value and the focus move on.
    campo.setEnabled(false);
    const QDate inicio = campo.ValorFecha();
    // An invalid or empty current value opens the calendar on today's date.
    const QDate elegida = MuestraCalendario(inicio.isValid() ? inicio : QDate::currentDate(), &formulario);
    campo.setEnabled(true);
    PonerFoco(&campo);
    if (!Sesion().Aceptado) return;
    campo.FijaFecha(elegida);
    PasaSiguienteControl(formulario);
}

void ConectaCalendario(QWidget& formulario, CampoFecha& campo) {
    // A right-button menu request on the field opens the calendar instead of a context menu.
    campo.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&campo, &QWidget::customContextMenuRequested, &formulario,
                     [&formulario, &campo] { ElegirFecha(formulario, campo); });
}

void AbreCalculadora() {
    // The Varios/Calculadora setting is split like a command line and started detached; an empty
    // setting starts nothing.
    const QStringList orden =
        QProcess::splitCommand(LeeRegistro(QStringLiteral("Varios"), QStringLiteral("Calculadora")));
    if (!orden.isEmpty()) QProcess::startDetached(orden.first(), orden.mid(1));
}

bool FechasCompletas(std::initializer_list<CampoFecha*> campos, const QString& titulo) {
    // Only enabled fields are checked; the first incomplete one gets the message and the focus,
    // and false is returned.
    for (CampoFecha* campo : campos)
        if (campo->isEnabled() && campo->Incompleta()) {
            Sesion().Port().Mensaje(QStringLiteral("Fecha Inválida"), Icono::Exclamacion, titulo);
            campo->setFocus();
            return false;
        }
    return true;
}

bool TeclasComunes(QWidget* foco, QKeyEvent* evento) {
    QWidget* control = ControlDe(foco);
    // The action depends on the control's type, the key, its modifiers and the session's decimal
    // separator.
    const Tecla t =
        AccionDeTecla(TipoDe(control), evento->key(), evento->modifiers(), Sesion().SeparadorDecimal);
    auto* campo = qobject_cast<CampoLinea*>(control);
    auto* fecha = qobject_cast<CampoFecha*>(control);
    switch (t.accion) {
    case AccionTecla::Ninguna:
        return false;
    case AccionTecla::Limpia:
        if (campo)
            campo->Limpia();
        else if (auto* linea = qobject_cast<QLineEdit*>(control))
            linea->clear();
        return true;
    case AccionTecla::DiaAnterior:
    case AccionTecla::DiaSiguiente:
        // Moves the date field one day back or forward.
        fecha->Mueve(t.accion == AccionTecla::DiaAnterior ? -1 : 1);
        return true;
    case AccionTecla::ComaDecimal: {
        // A comma key press, without the keypad flag, is sent to the focused widget in place of
        // the original key.
        QKeyEvent coma(QEvent::KeyPress, Qt::Key_Comma, evento->modifiers() & ~Qt::KeypadModifier,
                       QStringLiteral(","));
        QCoreApplication::sendEvent(foco, &coma);
        return true;
    }
    case AccionTecla::Calendario:
        ElegirFecha(*FormularioDe(fecha), *fecha);
        return true;
    case AccionTecla::BuscaGrilla:
        // The grid framework's views answer to Buscar; a plain view lets F3 through.
        return QMetaObject::invokeMethod(control, "Buscar");
    case AccionTecla::MenuGrilla:
        PideMenu(control, Qt::ShiftModifier);
        return true;
    case AccionTecla::DobleClic:
        DobleClicYClic(control);
        return true;
    case AccionTecla::MenuContextual:
        PideMenu(control, Qt::NoModifier);
        return true;
    case AccionTecla::ComandoYMenu:
        // The key's command is left in the session before the menu request is sent.
        Sesion().ComandoTecla = t.comandoTecla;
        PideMenu(control, Qt::NoModifier);
        return true;
    }
    return false;
}

// The climb goes up to the window, so the outermost matching ancestor wins: a spin box's line edit
// inside a table view yields the table view.
QWidget* ControlDe(QWidget* foco) {
    QWidget* control = foco;
    for (QWidget* w = foco; w && !w->isWindow(); w = w->parentWidget()) {
        QWidget* p = w->parentWidget();
        if (qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QComboBox*>(p) ||
            qobject_cast<QAbstractItemView*>(p) || qobject_cast<GrupoOpciones*>(p))
            control = p;
    }
    return control;
}

// A CampoLinea reports its own type; the QListView test comes before the general item-view test,
// so lists are not taken for grids.
TipoControl TipoDe(const QWidget* control) {
    if (const auto* campo = qobject_cast<const CampoLinea*>(control)) return campo->Tipo();
    if (qobject_cast<const QLineEdit*>(control)) return TipoControl::Texto;
    if (qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control) ||
        qobject_cast<const GrupoOpciones*>(control))
        return TipoControl::Opcion;
    if (qobject_cast<const QListView*>(control)) return TipoControl::Lista;
    if (qobject_cast<const QAbstractSpinBox*>(control)) return TipoControl::Giro;
    if (qobject_cast<const QAbstractItemView*>(control)) return TipoControl::Grilla;
    return TipoControl::Desconocido;
}

// Returns the first ancestor that is a Formulario, a window, or a direct child of an MDI
// sub-window; since a parentless widget is a window, nullptr comes back only for a null control.
QWidget* FormularioDe(QWidget* control) {
    for (QWidget* w = control; w; w = w->parentWidget()) {
        if (qobject_cast<Formulario*>(w) || w->isWindow()) return w;
        // A window of the main window's area is a form, whatever its class.
        if (qobject_cast<QMdiSubWindow*>(w->parentWidget())) return w;
    }
    return nullptr;
}
