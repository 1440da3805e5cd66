#pragma once
#include "ui/forms/Formulario.h"

class CampoTexto;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

// "Cierre del Período": the asset period closing of one track, for the whole register, with the
// backup copy of the asset table when the company keeps copies.
class FRMCierrePeriodo : public Formulario {
    Q_OBJECT
public:
    explicit FRMCierrePeriodo(QWidget* parent = nullptr);

    QComboBox* CBOLibro = nullptr;
    CampoTexto* TXTCopia = nullptr;
    QPushButton* CMDCopias = nullptr; // "....": the existing copies to choose from
    QLabel* LBLNumero = nullptr;
    QLabel* LBLDescripcion = nullptr;
    QProgressBar* PRBAvance = nullptr;
    QPushButton* CMDAceptar = nullptr;
    QPushButton* CMDCancelar = nullptr;

private:
    void Aceptar();
    void Cancelar();
    bool ConCopias() const;
    bool procesando_ = false;
    bool cancelarPedido_ = false;
};
