#pragma once
#include "printing/TrabajoImpresion.h"
#include "reports/OpcionesListado.h"
#include "ui/forms/Formulario.h"
#include "ui/forms/ProcesoEnCurso.h"

class CampoFecha;
class CampoNumero;
class CampoTexto;
class GrupoOpciones;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

// "Listados de Movimientos" (mode "CU") and its budget variant (any other mode): the journal,
// the ledger, the balance sheet, the trial balance, the inflation-adjustment and management
// listings, through the output dialog. Escape or "&Cancelar" interrupts a running listing.
class FRMListMov : public Formulario {
    Q_OBJECT
public:
    explicit FRMListMov(QWidget* parent = nullptr);

    GrupoOpciones* OPTListado;
    GrupoOpciones* OPTMoneda;
    QComboBox* COMValuacion;
    CampoFecha* TXTFechaD;
    CampoFecha* TXTFechaH;
    CampoTexto* TXTCtaD;
    CampoTexto* TXTCtaH;
    QPushButton* CMDSelMul;
    CampoTexto* TXTOPD;
    CampoTexto* TXTOPH;
    QComboBox* COMTabla;
    QLineEdit* TXTTipo;
    QSpinBox* SPNSet;
    QSpinBox* SPNNivel;
    QCheckBox* CHKBalanceo;
    QCheckBox* CHKRenum;
    CampoNumero* TXTAsiento;
    QCheckBox* CHKCbioH;
    QCheckBox* CHKTotMes;
    QCheckBox* CHKConSal;
    QCheckBox* CHKDetalle;
    QCheckBox* CHKConvert;
    CampoNumero* TXTCotiz;
    QGroupBox* FRAReporte;
    QComboBox* COMReporte;
    GrupoOpciones* OPTValPor;
    GrupoOpciones* OPTImpGra;
    QProgressBar* PRGAvance; // the report's rows while it is evaluated
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;

    // The choices as the listing takes them.
    OpcionesListado Opciones() const;
    // A listing is running.
    bool Procesando() const { return proceso_.Procesando(); }

protected:
    // Double click in a date field: the side's entry period.
    void DobleClicFecha(CampoFecha& campo) override;

private:
    void CamposHabilita();
    void Aceptar();
    void Procesar(const OpcionesListado& o);
    // Kind 7: the configurable report chosen, through the output dialog unless only the file is due.
    void Reporte(const OpcionesListado& o);
    void CargaReportes();
    QString modo_;
    TrabajoImpresion plantilla_;
    bool interrumpir_ = false;
    ProcesoEnCurso proceso_{*this, interrumpir_, [this] { CamposHabilita(); }};
    QStringList cuentasElegidas_; // "....", the ledger only
    bool reportesCargados_ = false;
};
