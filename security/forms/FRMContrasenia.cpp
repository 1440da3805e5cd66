/*
 * A modal dialog that asks for one named user's password and leaves the decision to
 * ConfirmaContrasenia. PideContrasenia runs it and reads the outcome from Sesion().Aceptado, which
 * is cleared on construction and again on cancel, so it is true only after a check accepted the
 * password.
 */
#include "security/forms/FRMContrasenia.h"
#include "data/ContextoSesion.h"
#include "security/ReglasLogin.h"
#include "ui/forms/Controles.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FRMContrasenia::FRMContrasenia(const QString& usuario, QWidget* parent)
    : Formulario(parent, SinCierre), usuario_(usuario.trimmed()) {
    OmiteControlInhabilitacion();
    setObjectName(QStringLiteral("FRMContrasenia"));
    setModal(true);
    setWindowTitle(QStringLiteral("Contraseña"));
    // Cleared here so that closing without accepting reads as refused.
    Sesion().Aceptado = false;

    TXTContrasenia = CampoClaveNumerica(this, QStringLiteral("TXTContrasenia"));
    LBLUsuario = new QLabel(QStringLiteral("Ingrese la Contraseña del Usuario") + u' ' + usuario_, this);
    LBLUsuario->setObjectName(QStringLiteral("LBLUsuario"));
    LBLContrasenia =
        Etiqueta(this, QStringLiteral("LBLContrasenia"), QStringLiteral("&Contraseña"), TXTContrasenia);
    const FilaBotones botones = FilaAceptarCancelar();
    CMDAceptar = botones.aceptar;
    CMDCancelar = botones.cancelar;

    auto* campo = new QHBoxLayout;
    campo->addWidget(LBLContrasenia);
    campo->addWidget(TXTContrasenia);
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(LBLUsuario);
    principal->addLayout(campo);
    principal->addLayout(botones.fila);

    connect(CMDAceptar, &QPushButton::clicked, this, &FRMContrasenia::Aceptar);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMContrasenia::reject);
    TXTContrasenia->setFocus();
}

// Enter in the only field accepts.
void FRMContrasenia::Enter(QWidget* control) {
    if (control == TXTContrasenia)
        Aceptar();
    else
        Formulario::Enter(control);
}

void FRMContrasenia::Aceptar() {
    // The window title is passed so the messages carry the dialog's title.
    const RespuestaLogin r = ConfirmaContrasenia(usuario_, TXTContrasenia->text(), windowTitle());
    // The field is cleared before the message is shown.
    if (r.limpiaContrasenia) TXTContrasenia->clear();
    if (!r.mensaje.isEmpty()) Sesion().Port().Mensaje(r.mensaje, r.icono, r.titulo);
    if (r.cierra) {
        accept();
        return;
    }
    // On failure the dialog stays open with the focus back in the field.
    TXTContrasenia->setFocus();
}

void FRMContrasenia::reject() {
    // Cleared again so that cancelling after any earlier acceptance still reads as refused.
    Sesion().Aceptado = false;
    Formulario::reject();
}

bool PideContrasenia(const QString& usuario, QWidget* parent) {
    FRMContrasenia f(usuario, parent);
    f.exec();
    // The result comes from the session flag, not from exec's return value.
    return Sesion().Aceptado;
}
