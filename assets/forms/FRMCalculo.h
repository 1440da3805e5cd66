#pragma once
#include "ui/forms/Formulario.h"

class CampoFecha;
class CampoNumero;
class CampoTexto;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
struct OpcionesCalculo;

// The depreciation and revaluation run ("Procedimiento de Cálculo", Activo Fijo → "&Cálculo"):
// an asset range, the track, the procedure dates, the units of a period and the index column.
// While it runs the fields are locked, "En Proceso" shows the asset at hand and "&Cancelar" asks
// before stopping.
class FRMCalculo : public Formulario {
    Q_OBJECT
public:
    explicit FRMCalculo(QWidget* parent = nullptr);

    CampoTexto* TXTDesde;
    CampoTexto* TXTHasta;
    QComboBox* COMLibro;
    CampoFecha* TXTFechaAnterior;
    CampoFecha* TXTFechaActual;
    CampoNumero* TXTUnidades;
    QComboBox* COMIndice;
    QLabel* LBLProceso;
    QProgressBar* PRBAvance;
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;

    bool Procesando() const { return procesando_; }

protected:
    // A double click puts the date's default back.
    void DobleClicFecha(CampoFecha& campo) override;

private:
    void CambiaLibro();
    void Acepta();
    void Cancela();
    void Bloquea(bool bloqueado);

    bool procesando_ = false;
    bool interrumpir_ = false;
};
