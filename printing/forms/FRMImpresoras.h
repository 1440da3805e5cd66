/*
 * Declares the form for the company's logical printers, with a tab widget that pairs a printer
 * grid with a data tab of edit controls. The public methods stand for choosing a grid row and for
 * the command buttons. The form keeps a reference to the caller's Conexion and its own copy of the
 * installed-printer list.
 */
#pragma once
#include "printing/DefinicionImpresora.h"
#include "ui/forms/Formulario.h"
#include <QStringList>
#include <map>
#include <memory>

class Conexion;
class GrupoOpciones;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

// "Impresoras Lógicas": the company's logical printers and their state on this workstation.
class FRMImpresoras : public Formulario {
    Q_OBJECT
public:
    // `instaladas`: the system printers of this workstation.
    FRMImpresoras(Conexion& cn, const QStringList& instaladas, QWidget* parent = nullptr);
    ~FRMImpresoras() override;

    QTabWidget* TABImpresoras;
    QTableWidget* Tabla; // "Grilla Impresoras"
    QLineEdit* TXTCodigo;
    QLineEdit* TXTDescripcion;
    GrupoOpciones* OPTImpresora;
    QComboBox* COMImpresora;
    QComboBox* COMAlimentacion;
    QComboBox* COMTamanos;
    QComboBox* COMFontNormal;
    QComboBox* COMFontComprimida;
    QComboBox* COMSizeNormal;
    QComboBox* COMSizeComprimida;
    GrupoOpciones* OPTTipo;
    GrupoOpciones* OPTOrientacion;
    GrupoOpciones* OPTCarro;
    GrupoOpciones* OPTSalto;
    QLineEdit* TXTLineas;
    QCheckBox* CHKSaltoAutomatico;
    QComboBox* COMPort;
    QLineEdit* TXTReducidaOn;
    QLineEdit* TXTReducidaOff;
    QLineEdit* TXTResaltadaOn;
    QLineEdit* TXTResaltadaOff;
    QLineEdit* TXTSalto8;
    QLineEdit* TXTSalto6;
    QComboBox* COMMarca;
    QComboBox* COMModelo;
    QLineEdit* TXTPV;
    QCheckBox* CHKRecuadro;
    QGroupBox* FRAFiscal;
    QCheckBox* CHKHabilitar;
    QPushButton* CMDNuevo;
    QPushButton* CMDAceptar;
    QPushButton* CMDInhabilitar;
    QPushButton* CMDEliminar;
    QPushButton* CMDProbar;
    QPushButton* CMDCargarLogo;
    QPushButton* CMDBorrarLogo;
    QPushButton* CMDSalir;

    void CargaGrilla();
    // Fills the data tab with the printer of grid row `fila`.
    void Elige(int fila);
    void Nuevo();
    void Aceptar();
    void Inhabilitar();
    void Eliminar();
    void Probar();
    void Logo(bool carga);

private:
    // Declared const, so building the printer definition cannot change the form's state.
    ImpresoraLogica Definicion() const;
    void HabilitaClase();
    void HabilitaModelo();
    void CargaListasImpresora();
    bool VerificaCodigo();
    void Foco(const QString& control);
    // Held by reference, so the Conexion passed to the constructor must outlive the form.
    Conexion& cn_;
    QStringList instaladas_;
    // Starts true when the form is constructed.
    bool nueva_ = true;
    // Owned by the form and deleted with it; it is null until something assigns it.
    std::unique_ptr<ImpresoraFiscal> fiscal_;
};
