#pragma once
#include "ui/ExportaGrilla.h"
#include "ui/forms/Formulario.h"

class GrupoOpciones;
class Grilla;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Exportación de datos a Archivo" ("Exportar a Archivo" of a grid): the visible columns as
// shown, of the rows chosen, to a delimited .DAT file (separator, quote, heading line) or an HTML
// .HTM table (its name); the file is remembered in CG00138. The form closes after the export.
class FRMExportar : public Formulario {
    Q_OBJECT
public:
    FRMExportar(Grilla& grilla, QWidget* parent = nullptr);

    GrupoOpciones* OPTTipo;
    QLineEdit* TXTArchivo;
    QLineEdit* TXTSeparador;
    QLineEdit* TXTComilla;
    QCheckBox* CHKEncabezado;
    QLineEdit* TXTTag;
    GrupoOpciones* OPTRegistros;
    QLabel* LBLProceso;
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;

private:
    void CamposHabilita();
    void Aceptar();
    // Runs the export of the request.
    void Proceso(const PedidoArchivo& pedido);

    GrillaExportada exportada_;
};
