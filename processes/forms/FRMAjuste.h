#pragma once
#include "printing/TrabajoImpresion.h"
#include "processes/LadoCierres.h"
#include "processes/ReglasAjuste.h"
#include "ui/forms/Formulario.h"
#include "ui/forms/ProcesoEnCurso.h"

class CampoFecha;
class GrupoOpciones;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Ajuste por Inflación": direct input, the adjustment procedure, the closing of the adjustment
// and the list of indices, one at a time, in the cycle the adjustment state allows. Escape or
// "&Cancelar" while an option runs asks whether to interrupt it.
class FRMAjuste : public Formulario {
    Q_OBJECT
public:
    explicit FRMAjuste(QWidget* parent = nullptr);

    GrupoOpciones* OPTOpciones;
    CampoFecha* TXTFechaAnt;
    CampoFecha* TXTFechaAct;
    QComboBox* COMIndice;
    QGroupBox* FRAProcedimiento;
    GrupoOpciones* OPTSalida;
    QLineEdit* TXTCuentaD;
    QLineEdit* TXTCuentaH;
    QCheckBox* CHKMovimientos;
    QCheckBox* CHKMonetarias;
    QPushButton* CMDCuentasREI;
    QGroupBox* FRACierre;
    QCheckBox* CHKFinal;
    QPushButton* CMDCuentasREICierre;
    QLabel* LBLProceso;
    QLabel* LBLCuenta;
    QLabel* LBLMovimientos;
    QLabel* LBLInicio;
    QLabel* LBLCierre;
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;

    bool Procesando() const { return proceso_.Procesando(); }

protected:
    void DobleClicFecha(CampoFecha& campo) override;
    // While an option runs Enter does not move between fields.
    void Enter(QWidget* control) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CamposHabilita();
    void Aceptar();
    bool Salida(int opcion, const DatosAjuste& d);
    FinProceso Ejecuta(const DatosAjuste& d);
    void CuentasREI();
    ControlProceso control_;
    TrabajoImpresion plantilla_;
    ProcesoEnCurso proceso_{*this, control_.interrumpir, [this] { CamposHabilita(); }};
};
