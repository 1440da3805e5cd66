#pragma once
#include "ui/forms/Formulario.h"

class CampoFecha;
class CampoTexto;
class QProgressBar;
class QPushButton;

// "Baja de Bienes": deletes the main assets of a range disposed of up to a date, with their
// sub-numbers and repairs.
class FRMBajaBienes : public Formulario {
    Q_OBJECT
public:
    explicit FRMBajaBienes(QWidget* parent = nullptr);

    CampoTexto* TXTDesde = nullptr;
    CampoTexto* TXTHasta = nullptr;
    CampoFecha* TXTFecha = nullptr;
    QProgressBar* PRBAvance = nullptr;
    QPushButton* CMDAceptar = nullptr;
    QPushButton* CMDCancelar = nullptr;

private:
    void Aceptar();
    void Cancelar();
    bool procesando_ = false;
    bool cancelarPedido_ = false;
};
