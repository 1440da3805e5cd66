#pragma once
#include "entries/EdicionAsiento.h"
#include "entries/RegistroAsiento.h"
#include <QWidget>
#include <optional>

class CampoFecha;
class CampoImporte;
class CampoNumero;
class FRMAsientos;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The line tab's controls, named as the system names them.
struct ControlesRenglon {
    QLineEdit* TXTRng = nullptr;
    QPushButton* CMDContinuarRng = nullptr;
    QLineEdit* TXTCuenta = nullptr;
    QLabel* LBLCuenta = nullptr;
    QLineEdit* TXTCCosto = nullptr;
    QLabel* LBLCCosto = nullptr;
    QLineEdit* TXTANegocio = nullptr;
    QLabel* LBLANegocio = nullptr;
    QRadioButton* OPTDebe = nullptr;
    QRadioButton* OPTHaber = nullptr;
    CampoImporte* TXTImporte = nullptr;
    CampoNumero* TXTCotizacion = nullptr;
    CampoImporte* TXTImporteExtr = nullptr;
    QLineEdit* TXTConcepto = nullptr;
    QComboBox* CMBCodigoRng = nullptr;
    QLineEdit* TXTNumeroRng = nullptr;
    QLineEdit* TXTLetra = nullptr;
    QLineEdit* TXTCasaRng = nullptr;
    CampoFecha* TXTFechaMov = nullptr;
    CampoFecha* TXTFAjuste = nullptr;
    CampoImporte* TXTImporteAdicional = nullptr;
    QLineEdit* TXTSubdiario = nullptr;
    QLabel* LBLSubdiario = nullptr;
    CampoFecha* TXTFecEmision = nullptr;
    QPushButton* CMDImportes = nullptr;
    QPushButton* CMDAceptarRng = nullptr;
    QPushButton* CMDCancelarRng = nullptr;
    QPushButton* CMDAsientosTipo = nullptr;
    QPushButton* CMDAsientosInst = nullptr;
    QPushButton* CMDComprobantes = nullptr;
};

// Tab 2 of the entry editor: one line of the open entry, new or opened for change, with its
// codes checked on the way, the amount proposals, the tax detail and the template entries.
class PanelRenglonAsiento : public QWidget, public ControlesRenglon {
    Q_OBJECT
public:
    explicit PanelRenglonAsiento(FRMAsientos& formulario);
    ~PanelRenglonAsiento() override;

    // The line command in progress (new or change); none while no line is open.
    std::optional<ComandoRenglon> Comando() const { return comando_; }
    // The line as it was before the change, while one is open for change.
    const RegistroAsiento* EnCambio() const {
        return comando_ == ComandoRenglon::Modificar ? &antes_ : nullptr;
    }
    // A new line: its number first, then "&Continuar".
    void Nuevo();
    // Line `r` (its key) opened for change.
    void Modifica(const RegistroAsiento& r);
    void CancelaRenglon();
    // Forgets the line command without touching the fields.
    void Suelta() { comando_.reset(); }
    // The date the double click (F5) of one of the line's date fields proposes: the last line's.
    Fecha FechaRecordada(const CampoFecha& campo) const;
    // Enter leaving `control`: false when the panel kept the focus or moved it itself.
    bool Enter(QWidget* control);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void LimpiaCampos();
    void MostrarRng();
    void ContinuarRng();
    bool SaleCuenta();
    bool SaleCentro(bool area);
    bool SaleSubdiario();
    bool SaleNumeroRng();
    void SaleCotizacion();
    void HabilitaSubdiario();
    RegistroAsiento RenglonDelPanel() const;
    void AceptaRenglon();
    void AsientosTipo();
    void AsientosInst();
    void Importes();
    void Comprobantes();
    void RecalculaImporte(QWidget* control);
    void DobleClic(QWidget* control);
    // Every control of the tab enabled.
    void HabilitaTodo();

    FRMAsientos& f_;
    std::optional<ComandoRenglon> comando_;
    RegistroAsiento antes_;     // the line opened for change
    RegistroAsiento recuerdo_;  // the last accepted line, for the double-click shortcuts
    RegistroAsiento impuestos_; // the tax detail and the related vouchers of the line
    CuentaRenglon cuenta_;
};
