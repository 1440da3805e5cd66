#include "security/forms/FRMContrasenia.h"
#include "data/ContextoSesion.h"
#include "data/forms/Controles.h"
#include "security/ReglasLogin.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FRMContrasenia::FRMContrasenia(const QString& usuario, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      usuario_(usuario.trimmed()) {
    setObjectName(QStringLiteral("FRMContrasenia"));
    setModal(true);
    setWindowTitle(QStringLiteral("Contraseña"));
    Sesion().Aceptado = false;

    TXTContrasenia = CampoClave(this, QStringLiteral("TXTContrasenia"));
    LBLUsuario = new QLabel(QStringLiteral("Ingrese la Contraseña del Usuario") + u' ' + usuario_, this);
    LBLUsuario->setObjectName(QStringLiteral("LBLUsuario"));
    LBLContrasenia =
        Etiqueta(this, QStringLiteral("LBLContrasenia"), QStringLiteral("&Contraseña"), TXTContrasenia);
    CMDAceptar = Boton(this, QStringLiteral("CMDAceptar"), QStringLiteral("&Aceptar"));
    CMDCancelar = Boton(this, QStringLiteral("CMDCancelar"), QStringLiteral("&Cancelar"));

    auto* campo = new QHBoxLayout;
    campo->addWidget(LBLContrasenia);
    campo->addWidget(TXTContrasenia);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CMDAceptar);
    botones->addWidget(CMDCancelar);
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(LBLUsuario);
    principal->addLayout(campo);
    principal->addLayout(botones);

    connect(TXTContrasenia, &QLineEdit::returnPressed, this, &FRMContrasenia::Aceptar);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMContrasenia::Aceptar);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMContrasenia::reject);
    TXTContrasenia->setFocus();
}

void FRMContrasenia::Aceptar() {
    const RespuestaLogin r = ConfirmaContrasenia(usuario_, TXTContrasenia->text(), windowTitle());
    if (r.limpiaContrasenia) TXTContrasenia->clear();
    if (!r.mensaje.isEmpty()) Sesion().Port().Mensaje(r.mensaje, r.icono, r.titulo);
    if (r.cierra) {
        accept();
        return;
    }
    TXTContrasenia->setFocus();
}

void FRMContrasenia::reject() {
    Sesion().Aceptado = false;
    QDialog::reject();
}

bool PideContrasenia(const QString& usuario, QWidget* parent) {
    FRMContrasenia f(usuario, parent);
    f.exec();
    return Sesion().Aceptado;
}
