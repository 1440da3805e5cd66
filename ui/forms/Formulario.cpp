#include "ui/forms/Formulario.h"
#include "data/ContextoSesion.h"
#include "security/Bloqueos.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/RutinasGenerales.h"
#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>

namespace {

// Keys go to the focused control first; the form must see them before (Home, for one, would
// otherwise move the cursor). One filter on the application hands each key to the form of
// the focused widget.
class FiltroFormularios : public QObject {
public:
    using QObject::QObject;

protected:
    // Only key presses sent to widgets are examined; returning true stops delivery, so the control
    // never receives a key the form used up.
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress || !objeto->isWidgetType()) return false;
        auto* receptor = static_cast<QWidget*>(objeto);
        // While a key climbs from the focused widget to its parents the decision stays the
        // focused widget's.
        QWidget* foco = receptor->window()->focusWidget();
        // When the receiving widget is neither the focus nor one of its ancestors, or nothing has
        // focus, the receiver itself decides. A key climbing from a line edit to its group box is
        // still judged as the line edit's.
        if (!foco || !(foco == receptor || receptor->isAncestorOf(foco))) foco = receptor;
        auto* formulario = qobject_cast<Formulario*>(FormularioDe(foco));
        // Widgets that are not inside a Formulario keep normal key handling.
        if (!formulario || !formulario->TeclaPrevia(foco, static_cast<QKeyEvent*>(evento))) return false;
        evento->accept();
        return true;
    }
};

// The static QPointer makes this run once per application: if the filter object is destroyed the
// pointer turns null and the next form installs a new one. Without a QApplication nothing is
// installed.
void InstalaFiltro() {
    static QPointer<FiltroFormularios> filtro;
    if (filtro || !qApp) return;
    filtro = new FiltroFormularios(qApp);
    qApp->installEventFilter(filtro);
}

// Multi-line texts take Enter as a new line, grids for their own use.
bool EnterPropio(const QWidget* control) {
    // For these controls the filter returns false, so they receive Enter themselves.
    return qobject_cast<const QPlainTextEdit*>(control) || qobject_cast<const QTextEdit*>(control) ||
           TipoDe(control) == TipoControl::Grilla;
}

} // namespace

Formulario::Formulario(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {
    InstalaFiltro();
}

void Formulario::CargaBloqueos(const QString& grupo) {
    bloqueos_ = LeeBloqueos({}, grupo, Sesion().ConexionPrincipal());
}

bool Formulario::Bloqueado(int operacion) const {
    // Operation n is the n-th character of the lock text, counting from 1, and 'S' means locked.
    // Numbers outside 1..length, and every number when the text is empty, are unlocked. For
    // example, with "NSN", operation 2 is locked and 3 and 4 are not.
    return operacion >= 1 && operacion <= bloqueos_.size() && bloqueos_[operacion - 1] == u'S';
}

bool Formulario::VerificaBloqueo(int operacion) const {
    return ::VerificaBloqueo(operacion, bloqueos_);
}

bool Formulario::TeclaPrevia(QWidget* foco, QKeyEvent* evento) {
    const int tecla = evento->key();
    // The keypad flag is masked off so keypad Enter and keypad keys compare like the main ones.
    const Qt::KeyboardModifiers mod = evento->modifiers() & ~Qt::KeypadModifier;
    QWidget* control = ControlDe(foco);
    // Ctrl+Enter and Alt+Enter skip this branch and go to the common keys.
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) &&
        !(mod & (Qt::ControlModifier | Qt::AltModifier))) {
        if (EnterPropio(control)) return false;
        if (auto* boton = qobject_cast<QPushButton*>(control))
            boton->click();
        else
            Enter(control);
        // Enter is consumed in both branches, so QDialog's default-button handling never sees it.
        return true;
    }
    if (tecla == Qt::Key_I && mod == Qt::ControlModifier && !Sesion().Parametros.Idioma.isEmpty() &&
        Enlaces().grabaTextos) {
        Enlaces().grabaTextos(*this);
        return true;
    }
    return TeclasComunes(foco, evento);
}

FilaBotones Formulario::FilaAceptarCancelar() {
    FilaBotones f = BotonesAceptarCancelar(this);
    FijaBotonCancelar(f.cancelar);
    return f;
}

void Formulario::Enter(QWidget*) {
    PasaSiguienteControl(*this);
}

void Formulario::DobleClicFecha(CampoFecha& campo) {
    ElegirFecha(*this, campo);
}

// The preparation runs on the first show only; later shows just call the base. A form without an
// object name is named after its class.
void Formulario::showEvent(QShowEvent* evento) {
    if (!cargado_) {
        cargado_ = true;
        if (objectName().isEmpty()) setObjectName(QString::fromLatin1(metaObject()->className()));
        CentrarFormulario(*this, controlInhabilitacion_ ? Inhabilitacion::Controla : Inhabilitacion::Omite);
        // Only date fields that exist at the first show are connected; fields created later get no
        // double-click calendar.
        for (CampoFecha* campo : findChildren<CampoFecha*>())
            connect(campo, &CampoLinea::DobleClic, this, [this, campo] { DobleClicFecha(*campo); });
        if (!Sesion().Parametros.Idioma.isEmpty() && Enlaces().traduce) Enlaces().traduce(*this);
    }
    QDialog::showEvent(evento);
}

void Formulario::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() != Qt::Key_Escape) {
        QDialog::keyPressEvent(evento);
        return;
    }
    // A hidden or disabled cancel button swallows Escape without acting, and a form that has a
    // cancel button never rejects directly. The event is accepted in every case, so QDialog's own
    // Escape handling does not run.
    if (cancelar_ && cancelar_->isVisible() && cancelar_->isEnabled())
        cancelar_->click();
    else if (!cancelar_ && escapeCierra_)
        reject();
    evento->accept();
}

// After the base records the result, a form hosted in an MDI sub-window also closes that window.
void Formulario::done(int resultado) {
    QDialog::done(resultado);
    // Queued: a form closed through close() is still closing here, and its window would refuse.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        QMetaObject::invokeMethod(sub, &QWidget::close, Qt::QueuedConnection);
}
