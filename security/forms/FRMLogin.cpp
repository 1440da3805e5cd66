/*
 * Builds a modal dialog with a user list and three numeric password fields, loads the users file
 * through reglas_, and passes each user action to reglas_: choosing a user, leaving the list, and
 * accepting. Each call returns a RespuestaLogin, which Aplica turns into cleared fields, a
 * message, the list's enabled state, and either closing the dialog or moving the focus.
 * MuestraLogin sets Sesion().AccionMenu before building the dialog, because the constructor hands
 * that value to reglas_, and then reports Sesion().Aceptado.
 */
#include "security/forms/FRMLogin.h"
#include "data/ContextoSesion.h"
#include "security/ArchivoUsuarios.h"
#include "ui/forms/Controles.h"
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// reglas_ reads Sesion().AccionMenu here, so the mode must already be in the session when the
// dialog is constructed.
FRMLogin::FRMLogin(QWidget* parent)
    : Formulario(parent, SinCierre),
      reglas_(RutaArchivoUsuarios(Sesion().DirectorioEmpresa), Sesion().AccionMenu) {
    OmiteControlInhabilitacion();
    setObjectName(QStringLiteral("FRMLogin"));
    setModal(true);
    setWindowTitle(reglas_.Titulo());

    COMUsuario = new QComboBox(this);
    COMUsuario->setObjectName(QStringLiteral("COMUsuario"));
    TXTAnterior = CampoClaveNumerica(this, QStringLiteral("TXTAnterior"));
    TXTContrasenia = CampoClaveNumerica(this, QStringLiteral("TXTContrasenia"));
    TXTConfirmacion = CampoClaveNumerica(this, QStringLiteral("TXTConfirmacion"));
    LBLUsuario = Etiqueta(this, QStringLiteral("LBLUsuario"), QStringLiteral("&Usuario"), COMUsuario);
    LBLAnterior =
        Etiqueta(this, QStringLiteral("LBLAnterior"), QStringLiteral("Contraseña &Anterior"), TXTAnterior);
    LBLContrasenia =
        Etiqueta(this, QStringLiteral("LBLContrasenia"), QStringLiteral("&Contraseña"), TXTContrasenia);
    LBLConfirmacion = Etiqueta(this, QStringLiteral("LBLConfirmacion"),
                               QStringLiteral("C&onfirmar Contraseña"), TXTConfirmacion);
    const FilaBotones botones = FilaAceptarCancelar();
    CMDAceptar = botones.aceptar;
    CMDCancelar = botones.cancelar;

    auto* campos = new QFormLayout;
    campos->addRow(LBLUsuario, COMUsuario);
    campos->addRow(LBLAnterior, TXTAnterior);
    campos->addRow(LBLContrasenia, TXTContrasenia);
    campos->addRow(LBLConfirmacion, TXTConfirmacion);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(campos);
    principal->addLayout(botones.fila);

    COMUsuario->installEventFilter(this);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMLogin::Aceptar);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMLogin::reject);

    RespuestaLogin error;
    cargado_ = reglas_.Carga(error);
    // On a failed load, Aplica shows the error and the list is never filled. cargado_ stays false,
    // so Aplica keeps COMUsuario disabled and MuestraLogin returns without running the dialog.
    if (!cargado_) {
        Aplica(error);
        return;
    }
    COMUsuario->addItems(reglas_.Nombres());
    COMUsuario->setCurrentIndex(reglas_.Seleccion());
    COMUsuario->setEnabled(!reglas_.ListaBloqueada());
    // Elige is called by hand because the signal is connected only on the next line, so setting
    // the index above did not reach it.
    Elige(reglas_.Seleccion());
    // After this, the focus goes to the list if it is enabled, otherwise to the old-password field
    // if enabled, otherwise to the password field.
    connect(COMUsuario, &QComboBox::currentIndexChanged, this, &FRMLogin::Elige);
    (COMUsuario->isEnabled()    ? static_cast<QWidget*>(COMUsuario)
     : TXTAnterior->isEnabled() ? TXTAnterior
                                : TXTContrasenia)
        ->setFocus();
}

// Clearing all three fields on every change keeps a password typed for one user from being
// submitted for another. The old-password and confirmation rows are enabled only when reglas_
// reports that a change is allowed.
void FRMLogin::Elige(int indice) {
    reglas_.Elige(indice);
    for (QLineEdit* campo : {TXTAnterior, TXTContrasenia, TXTConfirmacion})
        campo->clear();
    const bool cambio = reglas_.CambioHabilitado();
    for (QWidget* w : {static_cast<QWidget*>(LBLAnterior), static_cast<QWidget*>(TXTAnterior),
                       static_cast<QWidget*>(LBLConfirmacion), static_cast<QWidget*>(TXTConfirmacion)})
        w->setEnabled(cambio);
    LBLContrasenia->setText(reglas_.EtiquetaContrasenia());
}

void FRMLogin::SaleDeLista() {
    // A response with an empty message is dropped entirely, so leaving the list quietly causes no
    // clearing or focus change.
    const RespuestaLogin r = reglas_.SaleDeLista();
    if (!r.mensaje.isEmpty()) Aplica(r);
}

bool FRMLogin::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == COMUsuario && evento->type() == QEvent::FocusOut) {
        // The call is queued so it runs after this focus event is fully handled, not from inside
        // it.
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
        // Not when a message box or the list's own pop-up takes the focus, nor on the way out.
        if (razon != Qt::PopupFocusReason && razon != Qt::ActiveWindowFocusReason &&
            focusWidget() != CMDCancelar)
            QMetaObject::invokeMethod(this, &FRMLogin::SaleDeLista, Qt::QueuedConnection);
    }
    return Formulario::eventFilter(objeto, evento);
}

void FRMLogin::Enter(QWidget* control) {
    // Enter is routed through Siguiente, so pressing Enter in the last enabled field accepts the
    // dialog.
    Siguiente(control);
}

// Enter moves to the next field that is enabled; on the last one it accepts.
void FRMLogin::Siguiente(QWidget* desde) {
    // Example: from TXTContrasenia with TXTConfirmacion disabled, no later field qualifies and the
    // loop falls through to Aceptar.
    QWidget* const orden[] = {COMUsuario, TXTAnterior, TXTContrasenia, TXTConfirmacion};
    bool pasado = false;
    for (QWidget* w : orden) {
        if (pasado && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
        // pasado is updated after the check, so desde itself is never chosen. A widget outside
        // this list leaves pasado false and goes straight to Aceptar.
        pasado = pasado || w == desde;
    }
    Aceptar();
}

void FRMLogin::Aceptar() {
    // The arguments are passed in the order new password, confirmation, old password.
    Aplica(reglas_.Acepta(TXTContrasenia->text(), TXTConfirmacion->text(), TXTAnterior->text()));
}

QWidget* FRMLogin::Campo(CampoLogin c) const {
    switch (c) {
    case CampoLogin::Usuarios:
        return COMUsuario;
    case CampoLogin::Anterior:
        return TXTAnterior;
    case CampoLogin::Contrasenia:
        return TXTContrasenia;
    case CampoLogin::Confirmacion:
        return TXTConfirmacion;
    case CampoLogin::Cancelar:
        return CMDCancelar;
    case CampoLogin::Ninguno:
        // Ninguno yields nullptr, so Aplica leaves the focus where it is.
        break;
    }
    return nullptr;
}

void FRMLogin::Aplica(const RespuestaLogin& r) {
    if (r.limpiaAnterior) TXTAnterior->clear();
    if (r.limpiaContrasenia) TXTContrasenia->clear();
    if (r.limpiaConfirmacion) TXTConfirmacion->clear();
    if (!r.mensaje.isEmpty()) Sesion().Port().Mensaje(r.mensaje, r.icono, r.titulo);
    // The list is re-enabled after every response, but only when the file loaded and reglas_ does
    // not lock it.
    COMUsuario->setEnabled(cargado_ && !reglas_.ListaBloqueada());
    if (r.cierra) {
        // The dialog's result mirrors Sesion().Aceptado, which reglas_ is expected to have set
        // before asking to close.
        done(Sesion().Aceptado ? QDialog::Accepted : QDialog::Rejected);
        return;
    }
    if (QWidget* w = Campo(r.foco); w && w->isEnabled()) w->setFocus(Qt::OtherFocusReason);
}

void FRMLogin::reject() {
    // Clearing Aceptado here makes Cancel, Escape or closing the window count as not accepted in
    // MuestraLogin.
    Sesion().Aceptado = false;
    Formulario::reject();
}

bool MuestraLogin(int accionMenu, QWidget* parent) {
    Sesion().AccionMenu = accionMenu;
    FRMLogin f(parent);
    if (!f.Cargado()) return false;
    f.exec();
    return Sesion().Aceptado;
}
