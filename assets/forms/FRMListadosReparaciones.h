#pragma once
#include "printing/TrabajoImpresion.h"
#include "ui/forms/Formulario.h"
#include "ui/forms/ProcesoEnCurso.h"

class CampoFecha;
class CampoTexto;
class GrupoOpciones;
class QPushButton;

// "Listado de Reparaciones" (Activo Fijo → "&Listado Reparaciones"): the order and the ranges of
// asset, supplier and date. "&Cancelar" closes the idle dialog; during a listing it asks the
// listing to stop, and the listing asks whether to cancel.
class FRMListadosReparaciones : public Formulario {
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
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;

private:
    void Aceptar();
    void Cancelar();
    TrabajoImpresion plantilla_;
    bool interrumpir_ = false;
    ProcesoEnCurso proceso_{*this, interrumpir_, {}};
};
