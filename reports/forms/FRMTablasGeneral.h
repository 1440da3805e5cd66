#pragma once
#include "data/TablasGenerales.h"
#include "printing/TrabajoImpresion.h"
#include "ui/forms/Formulario.h"
#include "ui/forms/ProcesoEnCurso.h"
#include <vector>

class CampoTexto;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

// "Tablas Generales": any table of the parameter table. The tables tab keeps the headers, the
// arguments tab the rows of the table chosen there (the text in two halves of 50), the listing
// tab prints the tables picked in its list. "&Aceptar" and "&Eliminar" act on the current tab.
class FRMTablasGeneral : public Formulario {
    Q_OBJECT
public:
    explicit FRMTablasGeneral(QWidget* parent = nullptr);

    enum Pestania { kTablas = 0, kArgumentos = 1, kListado = 2 };

    QTabWidget* TABTablas;
    // Tables.
    QListWidget* LSTTablas;
    CampoTexto* TXTTabla;
    CampoTexto* TXTDescripcion;
    CampoTexto* TXTLongitud;
    // Arguments.
    QLabel* LBLTablaElegida;
    QListWidget* LSTArgumentos;
    CampoTexto* TXTArgumento;
    CampoTexto* TXTFuncion1;
    CampoTexto* TXTFuncion2;
    // Listing.
    QListWidget* LSTListado;

    QPushButton* CMDAceptar;
    QPushButton* CMDEliminar;
    QPushButton* CMDCancelar;

private:
    QWidget* PanelTablas();
    QWidget* PanelArgumentos();
    QWidget* PanelListado();
    void CargaTablas();
    void CargaArgumentos();
    void EligeTabla(int fila);
    void EligeArgumento(int fila);
    void CambiaPestania(int pestania);
    void LimpiaTabla();
    void LimpiaArgumento();
    void Aceptar();
    void Eliminar();
    void Listar();
    void Cancelar();
    // The header of the code in the tables tab, when it exists.
    const TablaGeneral* TablaActual() const;
    bool EsSuper() const;

    std::vector<TablaGeneral> tablas_;
    std::vector<ArgumentoTabla> argumentos_;
    TrabajoImpresion plantilla_;
    bool interrumpir_ = false;
    ProcesoEnCurso proceso_{*this, interrumpir_, [] {}};
};
