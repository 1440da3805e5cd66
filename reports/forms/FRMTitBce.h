#pragma once
#include "ui/forms/Formulario.h"

class CampoTexto;
class QListWidget;
class QPushButton;
class QTabWidget;

// "Títulos de Balance": the titles of the account groups of the books and of the budget, and the
// balance texts, one table per tab; the row chosen in a tab's list fills the fields below.
class FRMTitBce : public Formulario {
    Q_OBJECT
public:
    explicit FRMTitBce(QWidget* parent = nullptr);

    QTabWidget* TABTablas;
    QListWidget* LSTTitulos[4];
    CampoTexto* TXTCodigo;
    CampoTexto* TXTNombre;
    CampoTexto* TXTSuma;
    CampoTexto* TXTImprime;
    CampoTexto* TXTBorra;
    QPushButton* CMDAceptar;
    QPushButton* CMDEliminar;
    QPushButton* CMDCancelar;

private:
    int Tabla() const;
    void Carga(int tabla, const QString& seleccion = {});
    void Muestra();
    void Aceptar();
    void Eliminar();
};
