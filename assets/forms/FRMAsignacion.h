#pragma once
#include "ui/forms/Formulario.h"

class Grilla;
class QPushButton;

// "Asignación de Pólizas": the policy selected in one grid to every asset selected in the other,
// in one transaction.
class FRMAsignacion : public Formulario {
    Q_OBJECT
public:
    explicit FRMAsignacion(QWidget* parent = nullptr);

    Grilla* TablaSeguros;
    Grilla* TablaBienes;
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void Carga();
    void Aceptar();
    bool cargado_ = false;
};
