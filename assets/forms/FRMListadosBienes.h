#pragma once
#include "printing/TrabajoImpresion.h"
#include "ui/forms/Formulario.h"
#include "ui/forms/ProcesoEnCurso.h"

class CampoFecha;
class CampoTexto;
class GrupoOpciones;
class QCheckBox;
class QComboBox;
class QPushButton;

// "Listados de Bienes" (Activo Fijo → "&Listado Bienes"): the master listing, the inventory
// sheet or the labels of the assets, with their condition, order and ranges. "&Cancelar" as in the
// repairs' listing.
class FRMListadosBienes : public Formulario {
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
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;

private:
    void Habilita();
    void Aceptar();
    void Cancelar();
    TrabajoImpresion plantilla_;
    bool interrumpir_ = false;
    ProcesoEnCurso proceso_{*this, interrumpir_, [this] { Habilita(); }};
};
