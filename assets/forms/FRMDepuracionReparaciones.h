#pragma once
#include "ui/forms/Formulario.h"

class CampoFecha;
class CampoTexto;
class QPushButton;

// "Depuración de Reparaciones": deletes the repairs of a range of assets made between two dates.
class FRMDepuracionReparaciones : public Formulario {
    Q_OBJECT
public:
    explicit FRMDepuracionReparaciones(QWidget* parent = nullptr);

    CampoTexto* TXTDesde = nullptr;
    CampoTexto* TXTHasta = nullptr;
    CampoFecha* TXTFechaDesde = nullptr;
    CampoFecha* TXTFechaHasta = nullptr;
    QPushButton* CMDAceptar = nullptr;
    QPushButton* CMDCancelar = nullptr;

protected:
    // The asset period's dates come back instead of today's.
    void DobleClicFecha(CampoFecha& campo) override;

private:
    void Aceptar();
};
