#pragma once
#include "assets/UnidadesAF.h"
#include "ui/forms/Formulario.h"
#include <vector>

class CampoTexto;
class QComboBox;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

// "Ingreso de Unidades": the units consumed in the period by the assets depreciated by units of
// production, entered a page of rows at a time.
class FRMUnidades : public Formulario {
    Q_OBJECT
public:
    explicit FRMUnidades(QWidget* parent = nullptr);

    CampoTexto* TXTDesde = nullptr;
    CampoTexto* TXTHasta = nullptr;
    QComboBox* CBOTipo = nullptr;
    QTableWidget* GRDUnidades = nullptr;
    QPushButton* CMDAceptar = nullptr;
    QPushButton* CMDProximos = nullptr;
    QPushButton* CMDGrabar = nullptr;
    QPushButton* CMDCancelar = nullptr;

private:
    void Aceptar();
    void CargaPagina();
    void Grabar();
    void Edita(QTableWidgetItem* item);
    void Bloquea(bool si);
    std::vector<FilaUnidades> filas_;
    size_t inicio_ = 0;     // first row of the shown page
    bool cargando_ = false; // the grid is being filled, not edited
};
