#pragma once
#include "printing/TrabajoImpresion.h"
#include "ui/forms/Formulario.h"
#include "ui/forms/ProcesoEnCurso.h"

class CampoFecha;
class CampoTexto;
class GrupoOpciones;
class QPushButton;

// "Listado de Seguros" (Activo Fijo → "&Listado Seguros"): the kind (master, by policy, assets
// without a policy, policies to expire), the order and the ranges of asset, insurer, policy,
// responsible and final date. "&Cancelar" as in the repairs' listing.
class FRMListadosSeguros : public Formulario {
    Q_OBJECT
public:
    explicit FRMListadosSeguros(QWidget* parent = nullptr);
    GrupoOpciones* OPTListado;
    GrupoOpciones* OPTOrden;
    CampoTexto* TXTBienDesde;
    CampoTexto* TXTBienHasta;
    CampoTexto* TXTCompaniaDesde;
    CampoTexto* TXTCompaniaHasta;
    CampoTexto* TXTPolizaDesde;
    CampoTexto* TXTPolizaHasta;
    CampoTexto* TXTResponsableDesde;
    CampoTexto* TXTResponsableHasta;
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
