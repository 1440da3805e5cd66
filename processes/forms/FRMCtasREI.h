#pragma once
#include "ui/forms/Formulario.h"
#include <array>

class QLineEdit;
class QPushButton;

// "Cuentas de R.E.I.": the seven accounts that receive the R.E.I. of the adjustment. "&Aceptar"
// saves them when every one filled in exists; double click copies the field above; the right
// button looks an account up.
class FRMCtasREI : public Formulario {
    Q_OBJECT
public:
    explicit FRMCtasREI(QWidget* parent = nullptr);

    std::array<QLineEdit*, 7> TXTCuenta;
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Aceptar();
};
