#pragma once
#include "printing/TrabajoImpresion.h"
#include "processes/LadoCierres.h"
#include "processes/ReglasCierres.h"
#include "ui/forms/Formulario.h"
#include "ui/forms/ProcesoEnCurso.h"

class CampoFecha;
class GrupoOpciones;
class QLabel;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// "Cierres" (mode "CI", the books) and "Cierres de Presupuesto" (any other mode): the batch
// processes of the entries, run by "&Aceptar" after its checks; Escape or "&Cancelar" while one
// runs asks whether to interrupt it.
class FRMCierres : public Formulario {
    Q_OBJECT
public:
    explicit FRMCierres(QWidget* parent = nullptr);

    GrupoOpciones* OPTListado;
    CampoFecha* TXTFechaD;
    CampoFecha* TXTFechaH;
    QLineEdit* TXTArchivo;
    QPushButton* CMDExaminar;
    QComboBox* COMFormato;
    QCheckBox* CHKRenumera;
    QLineEdit* TXTNroD;
    QLineEdit* TXTNroH;
    CampoFecha* TXTFecGen;
    QLineEdit* TXTAstoI;
    // The year-end closing.
    QLineEdit* TXTCtaD;
    QLineEdit* TXTCCCont;
    CampoFecha* TXTFechaAp;
    QLineEdit* TXTNCCont;
    QComboBox* COMAjInf;
    // The translation.
    GrupoOpciones* OPTSalida;
    GrupoOpciones* OPTNivel;
    QLineEdit* TXTCotiz1;
    QLineEdit* TXTCotiz2;
    QPushButton* CMDCuentas;
    QLabel* LBLProceso;
    QLabel* LBLFecha;
    QLabel* LBLAsiento;
    QLabel* LBLRegistros;
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;

    bool Procesando() const { return proceso_.Procesando(); }

protected:
    void DobleClicFecha(CampoFecha& campo) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CamposHabilita();
    void Aceptar();
    void LimpiaAvance();
    void Enfoca(int campo);
    // Option 7: the output dialog, then the listing and the entries.
    FinProceso Traslada(const DatosCierres& d);
    LadoCierres lado_;
    ControlProceso control_;
    TrabajoImpresion plantilla_;
    ProcesoEnCurso proceso_{*this, control_.interrumpir, [this] { CamposHabilita(); }};
};
