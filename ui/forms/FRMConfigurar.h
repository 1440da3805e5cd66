#pragma once
#include "ui/forms/Formulario.h"

class Grilla;
class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;

// "Configurar Grilla [layout]": the alignment of the columns, and the fonts, colours, heading
// lines, dividers and alternating styles tried on a preview of the first two columns. "&Aplicar"
// changes the grid until its form closes; "&Guardar" saves the layout.
class FRMConfigurar : public Formulario {
    Q_OBJECT
public:
    FRMConfigurar(Grilla& grilla, QWidget* parent = nullptr);

    QTabWidget* Pestanias;
    // " Alinear Columnas"
    QListWidget* LSTColumnas;
    QPushButton* CMDMarcarTodas;
    QPushButton* CMDDesmarcarTodas;
    QPushButton* CMDMarcarSeleccionadas;
    QComboBox* COMAlineacion;
    QComboBox* COMSector;
    QPushButton* CMDAplicarAlineacion;
    // " Letras y Colores"
    QTableWidget* TablaMuestra;
    QPushButton* CMDLetraEncabezado;
    QPushButton* CMDLetraFilas;
    QPushButton* CMDColorFondo;
    QPushButton* CMDFilaSeleccionada;
    QSpinBox* SPNLineas;
    QComboBox* COMDivisor;
    QCheckBox* CHKAlternar;
    QPushButton* CMDAplicarAspecto;

    QPushButton* CMDGuardar;
    QPushButton* CMDCancelar;

private:
    void Marca(bool marcada);
    void MarcaSeleccionadas();
    void AplicaAlineacion();
    void ArmaMuestra();
    void EligeLetra(bool encabezado);
    void EligeColor(bool seleccion);
    void AplicaAspecto();
    void Cancela();
    Grilla& grilla_;
    QColor fondo_;
    QColor seleccion_;
    bool cambiada_ = false;
};
