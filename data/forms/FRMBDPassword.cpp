#include "data/forms/FRMBDPassword.h"
#include "data/CodificaClave.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {
QLineEdit* CampoClave(QWidget* padre, const QString& nombre) {
    auto* campo = new QLineEdit(padre);
    campo->setObjectName(nombre);
    campo->setEchoMode(QLineEdit::Password);
    campo->setMaxLength(LargoMaximoClave);
    // Characters beyond Latin-1 have no code in the stored scramble.
    campo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\x{0}-\\x{FF}]*")), campo));
    return campo;
}

QLabel* Etiqueta(QWidget* padre, const QString& nombre, const QString& texto, QLineEdit* campo) {
    auto* etiqueta = new QLabel(texto, padre);
    etiqueta->setObjectName(nombre);
    etiqueta->setBuddy(campo);
    return etiqueta;
}

QPushButton* Boton(QWidget* padre, const QString& nombre, const QString& texto) {
    auto* boton = new QPushButton(texto, padre);
    boton->setObjectName(nombre);
    boton->setAutoDefault(false);
    return boton;
}
} // namespace

FRMBDPassword::FRMBDPassword(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("FRMBDPassword"));
    setModal(true);
    setWindowTitle(QStringLiteral("Contraseña de la Base de Datos de ") + Sesion().ModoFormulario);

    TXTContrasenia = CampoClave(this, QStringLiteral("TXTContrasenia"));
    TXTConfirma = CampoClave(this, QStringLiteral("TXTConfirma"));
    CMDAceptar = Boton(this, QStringLiteral("CMDAceptar"), QStringLiteral("&Aceptar"));
    CMDCancelar = Boton(this, QStringLiteral("CMDCancelar"), QStringLiteral("&Cancelar"));

    auto* campos = new QFormLayout;
    campos->addRow(
        Etiqueta(this, QStringLiteral("LBLContrasenia"), QStringLiteral("&Contraseña"), TXTContrasenia),
        TXTContrasenia);
    campos->addRow(
        Etiqueta(this, QStringLiteral("LBLConfirma"), QStringLiteral("C&onfirmar Contraseña"), TXTConfirma),
        TXTConfirma);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CMDAceptar);
    botones->addWidget(CMDCancelar);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(campos);
    principal->addLayout(botones);

    // Enter moves on to the next field, as in every form; on the last one it accepts.
    connect(TXTContrasenia, &QLineEdit::returnPressed, TXTConfirma, [this] { TXTConfirma->setFocus(); });
    connect(TXTConfirma, &QLineEdit::returnPressed, this, &FRMBDPassword::Aceptar);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMBDPassword::Aceptar);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMBDPassword::reject);
    TXTContrasenia->setFocus();
}

void FRMBDPassword::Aceptar() {
    if (TXTContrasenia->text() != TXTConfirma->text()) {
        Sesion().Port().Mensaje(QStringLiteral("No coinciden las contraseñas"), Icono::Ninguno,
                                windowTitle());
        TXTContrasenia->setFocus();
        TXTContrasenia->selectAll();
        return;
    }
    Sesion().ModoFormulario = TXTContrasenia->text();
    Sesion().Aceptado = true;
    accept();
}

// Cancel, Escape and closing by the window manager all leave without a password.
void FRMBDPassword::reject() {
    Sesion().Aceptado = false;
    QDialog::reject();
}

std::optional<QString> PideClaveBaseDatos(const QString& aplicacion) {
    Sesion().ModoFormulario = aplicacion;
    Sesion().Aceptado = false;
    FRMBDPassword formulario;
    formulario.exec();
    std::optional<QString> clave;
    if (Sesion().Aceptado) clave = Sesion().ModoFormulario;
    Sesion().ModoFormulario.clear();
    return clave;
}
