#pragma once
#include "assets/forms/FormListadoMaestroAF.h"

class CampoFecha;
class CampoTexto;
class GrupoOpciones;

// "Listado de Seguros" (Activo Fijo → "&Listado Seguros"): the kind (master, by policy, assets
// without a policy, policies to expire), the order and the ranges of asset, insurer, policy,
// responsible and final date.
class FRMListadosSeguros : public FormListadoMaestroAF {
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

private:
    void Habilita() override;
    void Aceptar() override;
};
