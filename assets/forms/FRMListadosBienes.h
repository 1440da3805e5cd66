#pragma once
#include "assets/forms/FormListadoMaestroAF.h"

class CampoFecha;
class CampoTexto;
class GrupoOpciones;
class QCheckBox;
class QComboBox;

// "Listados de Bienes" (Activo Fijo → "&Listado Bienes"): the master listing, the inventory
// sheet or the labels of the assets, with their condition, order and ranges.
class FRMListadosBienes : public FormListadoMaestroAF {
    Q_OBJECT
public:
    explicit FRMListadosBienes(QWidget* parent = nullptr);
    GrupoOpciones* OPTListado;
    GrupoOpciones* OPTCondicion;
    GrupoOpciones* OPTOrden;
    GrupoOpciones* OPTLineas;
    GrupoOpciones* OPTEtiqueta;
    QCheckBox* CHKMejoras;
    QComboBox* COMLibro;
    CampoTexto* TXTBienDesde;
    CampoTexto* TXTBienHasta;
    CampoTexto* TXTDescripcionDesde;
    CampoTexto* TXTDescripcionHasta;
    CampoTexto* TXTResponsableDesde;
    CampoTexto* TXTResponsableHasta;
    CampoTexto* TXTCCostoDesde;
    CampoTexto* TXTCCostoHasta;
    CampoTexto* TXTUbicacionDesde;
    CampoTexto* TXTUbicacionHasta;
    CampoFecha* TXTFechaDesde;
    CampoFecha* TXTFechaHasta;

private:
    void Habilita() override;
    void Aceptar() override;
};
