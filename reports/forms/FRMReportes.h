#pragma once
#include "ui/forms/Formulario.h"

class CampoTexto;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

// "Reportes": the header of a report (code, name, sides, titles, column headings), then one row
// (description, months) and one sequence of it (codes and formulas, or row-sum signs) at a time.
// "&Aceptar" writes the panel in use and moves on to the next one.
class FRMReportes : public Formulario {
    Q_OBJECT
public:
    explicit FRMReportes(QWidget* parent = nullptr);
    ~FRMReportes() override;

    QGroupBox* FRAEncabezado;
    CampoTexto* TXTCodigo;
    CampoTexto* TXTNombre;
    QCheckBox* CHKContable;
    QCheckBox* CHKPresupuesto;
    CampoTexto* TXTTitulo[6]; // titles 1-4, description headings 1-2
    QTableWidget* TablaColumnas;
    QGroupBox* FRARenglon;
    CampoTexto* TXTRenglon;
    CampoTexto* TXTDescripcion;
    CampoTexto* TXTMeses;
    QGroupBox* FRASecuencia;
    CampoTexto* TXTSecuencia;
    CampoTexto* TXTCuenta;
    QLabel* LBLNombreCuenta;
    CampoTexto* TXTCCosto;
    QCheckBox* CHKCtaPres;
    CampoTexto* TXTSuma;
    CampoTexto* TXTFormula[10];
    CampoTexto* TXTCopia;
    QPushButton* CMDAceptar;
    QPushButton* CMDNuevoRenglon;
    QPushButton* CMDNuevaSecuencia;
    QPushButton* CMDEliminarRenglon;
    QPushButton* CMDEliminarSecuencia;
    QPushButton* CMDEliminar;
    QPushButton* CMDCopiar;
    QPushButton* CMDRenglones;
    QPushButton* CMDCancelar;

    enum class Panel { Encabezado, Renglon, Secuencia };
    Panel PanelActual() const { return panel_; }
    // The report's stored code, empty while the code typed is not valid.
    QString Codigo() const;

private:
    void Habilita(Panel p);
    void Aceptar();
    bool AceptarEncabezado();
    bool AceptarRenglon();
    bool AceptarSecuencia();
    void LeeEncabezado();
    void LeeRenglon();
    void LeeSecuencia();
    void CamposSecuencia();
    void EliminarRenglon();
    void EliminarSecuencia();
    void EliminarReporte();
    void Copiar();
    int Numero(const CampoTexto* campo) const;
    Panel panel_ = Panel::Encabezado;
};
