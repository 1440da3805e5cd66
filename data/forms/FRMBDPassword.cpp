/*
 * Asks for a database password twice and hands it back through two session fields.
 * PideClaveBaseDatos writes the application's name into ModoFormulario and clears Aceptado, then
 * runs the dialog modally. The constructor reads the name from ModoFormulario for its title.
 * Aceptar replaces the name with the typed password and sets Aceptado. Afterwards
 * PideClaveBaseDatos reads both fields and clears ModoFormulario.
 */
#include "data/forms/FRMBDPassword.h"
#include "data/CodificaClave.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "ui/forms/Controles.h"
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {
// The scramble stores Latin-1 codes of at most LargoMaximoClave characters.
QLineEdit* CampoClaveLatin1(QWidget* padre, const QString& nombre) {
    QLineEdit* campo = CampoClave(padre, nombre);
    // The length cap and the validator apply to both fields, so a password that passes the
    // comparison always fits the stored scramble.
    campo->setMaxLength(LargoMaximoClave);
    // Characters beyond Latin-1 have no code in the stored scramble.
    campo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\x{0}-\\x{FF}]*")), campo));
    return campo;
}
} // namespace

FRMBDPassword::FRMBDPassword(QWidget* parent) : Formulario(parent, SinCierre) {
    OmiteControlInhabilitacion();
    setObjectName(QStringLiteral("FRMBDPassword"));
    setModal(true);
    // This must run before Aceptar reuses ModoFormulario, because at this point the field still
    // holds the application name that PideClaveBaseDatos put there.
    setWindowTitle(QStringLiteral("Contraseña de la Base de Datos de ") + Sesion().ModoFormulario);

    TXTContrasenia = CampoClaveLatin1(this, QStringLiteral("TXTContrasenia"));
    TXTConfirma = CampoClaveLatin1(this, QStringLiteral("TXTConfirma"));
    const FilaBotones botones = FilaAceptarCancelar();
    CMDAceptar = botones.aceptar;
    CMDCancelar = botones.cancelar;

    auto* campos = new QFormLayout;
    campos->addRow(
        Etiqueta(this, QStringLiteral("LBLContrasenia"), QStringLiteral("&Contraseña"), TXTContrasenia),
        TXTContrasenia);
    campos->addRow(
        Etiqueta(this, QStringLiteral("LBLConfirma"), QStringLiteral("C&onfirmar Contraseña"), TXTConfirma),
        TXTConfirma);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(campos);
    principal->addLayout(botones.fila);

    connect(CMDAceptar, &QPushButton::clicked, this, &FRMBDPassword::Aceptar);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMBDPassword::reject);
    TXTContrasenia->setFocus();
}

// Enter moves on to the next field, as in every form; on the last one it accepts.
void FRMBDPassword::Enter(QWidget* control) {
    // Enter accepts only from the confirmation field. From the password field it goes on to the
    // confirmation field, so one Enter can't accept a password that was never confirmed.
    if (control == TXTConfirma)
        Aceptar();
    else
        Formulario::Enter(control);
}

void FRMBDPassword::Aceptar() {
    // When the two fields differ, the dialog stays open with the first field selected for
    // retyping. Two empty fields are equal and are accepted, which gives back an empty string
    // rather than nothing.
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
    Formulario::reject();
}

std::optional<QString> PideClaveBaseDatos(const QString& aplicacion) {
    Sesion().ModoFormulario = aplicacion;
    // Aceptado is cleared before the dialog opens so that a true value left from an earlier call
    // is never read as acceptance.
    Sesion().Aceptado = false;
    FRMBDPassword formulario;
    formulario.exec();
    std::optional<QString> clave;
    if (Sesion().Aceptado) clave = Sesion().ModoFormulario;
    Sesion().ModoFormulario.clear();
    return clave;
}
