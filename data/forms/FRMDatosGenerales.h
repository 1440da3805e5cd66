#pragma once
#include "data/ParametrosGenerales.h"
#include "data/forms/PanelEmpresa.h"
#include "data/forms/PanelEstructuras.h"
#include "data/forms/PanelFechasCuentas.h"
#include "data/forms/PanelOpciones.h"
#include "data/forms/PanelTerminal.h"
#include "ui/forms/Formulario.h"

class QPushButton;
class QTabWidget;

// "Datos Generales": the company's general data, one panel per tab, and this workstation's values.
// "&Aceptar" checks, writes every row in one unit of work, writes the workstation's values,
// reloads the settings and closes.
class FRMDatosGenerales : public Formulario,
                          public ControlesEmpresa,
                          public ControlesEstructuras,
                          public ControlesFechasCuentas,
                          public ControlesOpciones,
                          public ControlesTerminal {
    Q_OBJECT
public:
    explicit FRMDatosGenerales(QWidget* parent = nullptr);

    enum Pestania { kEmpresa = 0, kEstructuras, kFechas, kOpciones, kTerminal };
    QTabWidget* TABDatos;
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;
    QPushButton* CMDPersonalizar;

protected:
    // Today's date, and on to the next field.
    void DobleClicFecha(CampoFecha& campo) override;

private:
    void Aceptar();
    PanelEmpresa* empresa_;
    PanelEstructuras* estructuras_;
    PanelFechasCuentas* fechas_;
    PanelOpciones* opciones_;
    PanelTerminal* terminal_;
    ParametrosGenerales leidos_;
};
