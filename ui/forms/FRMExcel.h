#pragma once
#include "ui/ExportaGrilla.h"
#include "ui/forms/Formulario.h"
#include <vector>

class GrupoOpciones;
class Grilla;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QWidget;

// "Exportación de datos a Microsoft Excel" ("Exportar a Excel" of a grid): the marked columns of
// the rows chosen, to a spreadsheet saved where the person says or to a csv, prn or txt file,
// remembered in CG00137. While it runs the choices are locked, the progress part shows, and
// "&Grabación Parcial" or "&Cancelar Grabación" (Escape too) stop it; the form closes afterwards.
class FRMExcel : public Formulario {
    Q_OBJECT
public:
    FRMExcel(Grilla& grilla, QWidget* parent = nullptr);

    GrupoOpciones* OPTRegistros;
    QListWidget* LSTColumnas;
    QPushButton* CMDMarcarTodas;
    QPushButton* CMDDesmarcarTodas;
    QPushButton* CMDMarcarSeleccionadas;
    GrupoOpciones* OPTSalida;
    QLineEdit* TXTArchivo;
    QWidget* PNLProgreso;
    QLabel* LBLProceso;
    QLabel* LBLRegistros;
    QProgressBar* PRBAvance;
    QPushButton* CMDGrabacionParcial;
    QPushButton* CMDCancelarGrabacion;
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;

    // The output letter chosen: "E", "C", "R" or "T".
    QChar Salida() const;

private:
    void CamposHabilita();
    void Marca(bool marcada);
    void MarcarSeleccionadas();
    std::vector<int> Marcadas() const;
    void Aceptar();
    void Ejecuta(const PedidoExcel& pedido);
    void CancelaGrabacion();

    Grilla& grilla_;
    GrillaExportada exportada_;
    QString salidas_; // the output letters, in the order offered
    Interrupcion pedido_ = Interrupcion::Ninguna;
};
