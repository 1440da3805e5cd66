#pragma once
#include "printing/TrabajoImpresion.h"
#include "reports/OpcionesSubdiarios.h"
#include "ui/forms/Formulario.h"
#include "ui/forms/ProcesoEnCurso.h"

class CampoFecha;
class CampoNumero;
class GrupoOpciones;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// "Listados de Subdiarios" (mode "SU"): the listings by date, ledger, trial balance, summaries
// by voucher code and by account, and the two VAT books; with a cost-centre or business-area
// mode (FRMListCostos) the first five on the books or the budget. Escape or "&Cancelar"
// interrupts a running listing.
class FRMListSubd : public Formulario {
    Q_OBJECT
public:
    explicit FRMListSubd(QWidget* parent = nullptr, const QString& modo = QStringLiteral("SU"));

    GrupoOpciones* OPTListado;
    GrupoOpciones* OPTMoneda;
    CampoFecha* TXTFechaD;
    CampoFecha* TXTFechaH;
    QLineEdit* TXTOPD;
    QLineEdit* TXTOPH;
    QPushButton* CMDSelMul;
    QLineEdit* TXTCtaD;
    QLineEdit* TXTCtaH;
    QComboBox* COMCodD;
    QComboBox* COMCodH;
    QCheckBox* CHKDetalle;
    CampoNumero* TXTCotiz;
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;

    OpcionesSubdiarios Opciones() const;
    bool Procesando() const { return proceso_.Procesando(); }
    const QStringList& CodigosElegidos() const { return codigosElegidos_; }

private:
    void CamposHabilita();
    void EligeCodigos();
    void Aceptar();
    void Procesar(const OpcionesSubdiarios& o);
    const DimensionListado& d_;
    TrabajoImpresion plantilla_;
    bool interrumpir_ = false;
    ProcesoEnCurso proceso_{*this, interrumpir_, [this] { CamposHabilita(); }};
    QStringList codigosElegidos_;
};

// "Listados de Centros de Costo" and its business-area and budget variants, by the mode the menu
// leaves in ModoFormulario ("CC", "AN", "AP", any other the budget's cost centres).
class FRMListCostos : public FRMListSubd {
    Q_OBJECT
public:
    explicit FRMListCostos(QWidget* parent = nullptr);
};
