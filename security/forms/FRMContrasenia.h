#pragma once
#include "ui/forms/Formulario.h"
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks one named user's password to confirm an action; result in Aceptado.
class FRMContrasenia : public Formulario {
    Q_OBJECT
public:
    explicit FRMContrasenia(const QString& usuario, QWidget* parent = nullptr);

    QLabel* LBLUsuario;
    QLabel* LBLContrasenia;
    QLineEdit* TXTContrasenia;
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;

public Q_SLOTS:
    void reject() override;

protected:
    void Enter(QWidget* control) override;

private:
    void Aceptar();
    QString usuario_;
};

// Runs the dialog modally; true when the password was right.
bool PideContrasenia(const QString& usuario, QWidget* parent = nullptr);
