#pragma once
#include "printing/TrabajoImpresion.h"
#include "reports/OpcionesMaestros.h"
#include "ui/forms/Formulario.h"
#include "ui/forms/ProcesoEnCurso.h"
#include <QList>

class CampoTexto;
class GrupoOpciones;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// What the two master-data listing forms share: the order, the code and name ranges (`TXTCamp`
// pairs "Desde"/"Hasta"; a double click on "Hasta" copies "Desde"), "S&QL Adic." and the run.
// "&Cancelar" closes the idle form; during a listing it asks the listing to stop, and the listing
// asks whether to cancel before its next row.
class FormListadoMaestro : public Formulario {
    Q_OBJECT
public:
    GrupoOpciones* OPTOrden;
    QList<CampoTexto*> TXTCamp;
    QLineEdit* TXTSQL;
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;

    OpcionesMaestro Opciones() const;
    bool Procesando() const { return proceso_.Procesando(); }

protected:
    FormListadoMaestro(TipoMaestro tipo, QWidget* parent);
    // The kind's own choices.
    virtual void CompletaOpciones(OpcionesMaestro& o) const = 0;
    // The kind's enabling rules, put back after a run.
    virtual void Habilita() {}
    // Where the kind's own boxes go, under the order.
    QVBoxLayout* extras_;
    const TipoMaestro tipo_;

private:
    void Aceptar();
    void Cancelar();
    TrabajoImpresion plantilla_;
    bool interrumpir_ = false;
    ProcesoEnCurso proceso_{*this, interrumpir_, [this] { Habilita(); }};
};

// "Listado de Cuentas" (mode "CU") and "Listado de Cuentas de Presupuesto" (any other mode), by
// the mode the menu leaves in ModoFormulario.
class FRMListadoCuentas : public FormListadoMaestro {
    Q_OBJECT
public:
    explicit FRMListadoCuentas(QWidget* parent = nullptr);
    QCheckBox* CHKPlan;

private:
    void CompletaOpciones(OpcionesMaestro& o) const override;
};

// Cost centres ("CC"), business areas ("AN") or subledgers (any other mode).
class FRMListadoCCostos : public FormListadoMaestro {
    Q_OBJECT
public:
    explicit FRMListadoCCostos(QWidget* parent = nullptr);
    QCheckBox* CHKCtaImput;
    QCheckBox* CHKPresupuesto;

private:
    void CompletaOpciones(OpcionesMaestro& o) const override;
    void Habilita() override;
};
