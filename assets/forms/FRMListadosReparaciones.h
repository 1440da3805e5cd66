#pragma once
#include "assets/forms/FormListadoMaestroAF.h"

class CampoFecha;
class CampoTexto;
class GrupoOpciones;

// "Listado de Reparaciones" (Activo Fijo → "&Listado Reparaciones"): the order and the ranges of
// asset, supplier and date.
class FRMListadosReparaciones : public FormListadoMaestroAF {
    Q_OBJECT
public:
    explicit FRMListadosReparaciones(QWidget* parent = nullptr);
    GrupoOpciones* OPTOrden;
    CampoTexto* TXTBienDesde;
    CampoTexto* TXTBienHasta;
    CampoTexto* TXTProveedorDesde;
    CampoTexto* TXTProveedorHasta;
    CampoFecha* TXTFechaDesde;
    CampoFecha* TXTFechaHasta;

private:
    void Aceptar() override;
};
