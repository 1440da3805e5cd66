#pragma once
#include "assets/OpcionesListadoBienes.h"
#include "printing/TrabajoImpresion.h"
#include "ui/forms/Formulario.h"
#include "ui/forms/ProcesoEnCurso.h"

class CampoFecha;
class CampoTexto;
class GrupoOpciones;
class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;

// "Listados" (Activo Fijo → "&Listados"): the six asset listings with the options each kind
// enables. The run goes to the target chosen in the output dialog; "&Cancelar" or Escape during it
// asks before stopping, and the end is told as "Proceso Terminado" or "Proceso Interrumpido".
class FRMListados : public Formulario {
    Q_OBJECT
public:
    explicit FRMListados(QWidget* parent = nullptr);

    GrupoOpciones* OPTListado;
    QComboBox* COMLibro;
    GrupoOpciones* OPTMoneda;
    GrupoOpciones* OPTEstado;
    CampoFecha* TXTFechaAnterior;
    CampoFecha* TXTFechaActual;
    CampoTexto* TXTDesde;
    CampoTexto* TXTHasta;
    QSpinBox* SPNFormato;
    QSpinBox* SPNIndice;
    QSpinBox* SPNNivel;
    QCheckBox* CHKCambioHoja;
    QCheckBox* CHKTodos;
    QCheckBox* CHKAnterior;
    GrupoOpciones* OPTOrden;
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;

    OpcionesListadoAF Opciones() const;
    bool Procesando() const { return proceso_.Procesando(); }

protected:
    // A double click puts the period's date back.
    void DobleClicFecha(CampoFecha& campo) override;

private:
    void Habilita();
    void Aceptar();
    void Cancelar();
    TipoListadoAF Tipo() const;

    TrabajoImpresion plantilla_;
    bool interrumpir_ = false;
    ProcesoEnCurso proceso_{*this, interrumpir_, [this] { Habilita(); }};
};
