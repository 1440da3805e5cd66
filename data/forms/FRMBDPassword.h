#pragma once
#include "ui/forms/Formulario.h"
#include <QString>
#include <optional>

class QLineEdit;
class QPushButton;

// Asks for the database password when the product refuses the stored one. Opened with the
// application's name in ModoFormulario; on acceptance hands the password back there and sets
// Aceptado. Fields take at most LargoMaximoClave Latin-1 characters: what the PWD key can hold.
class FRMBDPassword : public Formulario {
    Q_OBJECT
public:
    explicit FRMBDPassword(QWidget* parent = nullptr);

    QLineEdit* TXTContrasenia;
    QLineEdit* TXTConfirma;
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;

public Q_SLOTS:
    void reject() override;

protected:
    void Enter(QWidget* control) override;

private:
    void Aceptar();
};

// Shows the dialog for `aplicacion` and returns the typed password, or nothing when cancelled.
// ModoFormulario is cleared afterwards so that the password does not linger in the session.
std::optional<QString> PideClaveBaseDatos(const QString& aplicacion);
