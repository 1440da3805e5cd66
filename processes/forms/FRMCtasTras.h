#pragma once
#include "ui/forms/Formulario.h"
#include <array>

class CampoTexto;
class QPushButton;

// "Cuentas de Balanceo - Traslación": the seven balancing accounts of each currency. A double
// click copies the field above; the right button looks accounts up; "&Aceptar" checks every
// account and writes both rows.
class FRMCtasTras : public Formulario {
    Q_OBJECT
public:
    explicit FRMCtasTras(bool presupuesto, QWidget* parent = nullptr);

    std::array<CampoTexto*, 7> TXTLocal;
    std::array<CampoTexto*, 7> TXTExtranjera;
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;

private:
    void Aceptar();
    bool presupuesto_;
};
