/*
 * Declares the budget-comparison listing form, which exposes its controls as public pointers and
 * turns their state into an `OpcionesComparativo` through `Opciones()`. `plantilla_` holds the
 * output settings, and `interrumpir_` is the flag a running listing is stopped through. `proceso_`
 * tracks whether a listing is running, and `Procesando()` reports its state.
 */
#pragma once
#include "printing/TrabajoImpresion.h"
#include "reports/OpcionesComparativo.h"
#include "ui/forms/Formulario.h"
#include "ui/forms/GrupoOpciones.h"
#include "ui/forms/ProcesoEnCurso.h"

class CampoFecha;
class CampoTexto;
class GrupoOpciones;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "Listados Comparativos de Presupuesto": books against budget by budget account, cost centre or
// business area. Escape or "&Cancelar" interrupts a running listing.
class FRMListComp : public Formulario {
    Q_OBJECT
public:
    explicit FRMListComp(QWidget* parent = nullptr);

    GrupoOpciones* OPTListado;
    GrupoOpciones* OPTMoneda;
    CampoFecha* TXTFechaD;
    CampoFecha* TXTFechaH;
    CampoFecha* TXTFecEjercicio;
    CampoTexto* TXTCtaD;
    CampoTexto* TXTCtaH;
    CampoTexto* TXTCCD;
    CampoTexto* TXTCCH;
    QGroupBox* FRASeleccion;
    QComboBox* COMTabla;
    QLineEdit* TXTTipo;
    QSpinBox* SPNNivel;
    QCheckBox* CHKDetalle;
    QCheckBox* CHKMiles;
    QCheckBox* CHKSepMiles;
    QSpinBox* TXTDecimales;
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;

    OpcionesComparativo Opciones() const;
    bool Procesando() const { return proceso_.Procesando(); }

private:
    void DobleClicFecha(CampoFecha& campo) override;
    void CambiaTipo();
    void Aceptar();
    TrabajoImpresion plantilla_;
    // Declared before `proceso_` so it is already constructed when `proceso_` binds a reference to
    // it.
    bool interrumpir_ = false;
    // The callback enables the selection frame only while the first listing kind (value 0) is
    // chosen, and keeps it disabled for any other kind.
    ProcesoEnCurso proceso_{*this, interrumpir_,
                            [this] { FRASeleccion->setEnabled(OPTListado->Valor() == 0); }};
};
