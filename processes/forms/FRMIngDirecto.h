#pragma once
#include "data/Fecha.h"
#include "processes/CierreAjuste.h"
#include "ui/forms/Formulario.h"
#include <optional>

class CampoFecha;
class CampoNumero;
class QLabel;
class QLineEdit;
class QPushButton;

// "Ingreso Directo": the adjusted balance of one account coded IN or IA, with its valuation date
// (IA only), not after the closing date. For an R.E.I. account it tells that the procedure takes
// its historical balance instead.
class FRMIngDirecto : public Formulario {
    Q_OBJECT
public:
    FRMIngDirecto(const RegistroCuenta& cuenta, Fecha cierre, bool cuentaREI = false,
                  QWidget* parent = nullptr);

    QLineEdit* TXTCuenta;
    QLineEdit* TXTNombre;
    QLineEdit* TXTCodigo;
    CampoNumero* TXTSaldo;
    CampoFecha* TXTFecha;
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;
    QLabel* LBLNotaREI;

    // What was accepted; nothing when it was cancelled.
    const std::optional<IngresoDirecto>& Ingreso() const { return ingreso_; }

protected:
    void Enter(QWidget* control) override;

private:
    void Aceptar();
    Fecha cierre_;
    std::optional<IngresoDirecto> ingreso_;
};
