#pragma once
#include "entries/EdicionAsiento.h"
#include "entries/FamiliaAsiento.h"
#include "entries/ReglasAsiento.h"
#include "ui/forms/Formulario.h"
#include <QString>

class CampoFecha;
class CampoImporte;
class CampoNumero;
class Grilla;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;

// The entry editor of one kind, handed over in ModoFormulario: "AS" books, "AP" budget, "AT"
// pending. Tab 0 lists the entries of the date boxes, tab 1 is the open entry (header, lines,
// closing fields), tab 2 the line being written. Keyboard first: Enter walks the fields and
// presses a focused button; on the grids Enter changes, Insert adds, Delete deletes; F6 opens
// a code field's picker, F5 (or a double click) its shortcut, F8 recomputes an amount.
class FRMAsientos : public Formulario {
    Q_OBJECT
public:
    explicit FRMAsientos(QWidget* parent = nullptr);
    ~FRMAsientos() override;

    QTabWidget* TABAsientos;
    // Tab 0.
    CampoFecha* TXTFechaDesde;
    CampoFecha* TXTFechaHasta;
    Grilla* Tabla;
    QPushButton* CMDCerrar;
    // Tab 1.
    CampoFecha* TXTFecha;
    QPushButton* CMDLupa;
    QLineEdit* TXTAsiento;
    QComboBox* CMBCodigo;
    QLineEdit* TXTCasa;
    QLineEdit* TXTNumero;
    QPushButton* CMDContinuar;
    Grilla* TablaRenglones;
    QLineEdit* TXTTexto;
    QComboBox* CMBTexto;
    QLineEdit* TXTReversion;
    QLineEdit* TXTRepeticion;
    CampoFecha* TXTFAjusteGral;
    QLabel* LBLDiferencia;
    QLabel* LBLDiferenciaExtr;
    QLabel* LBLEstado;
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;
    // Tab 2.
    QLineEdit* TXTRng;
    QPushButton* CMDContinuarRng;
    QLineEdit* TXTCuenta;
    QLabel* LBLCuenta;
    QLineEdit* TXTCCosto;
    QLabel* LBLCCosto;
    QLineEdit* TXTANegocio;
    QLabel* LBLANegocio;
    QRadioButton* OPTDebe;
    QRadioButton* OPTHaber;
    CampoImporte* TXTImporte;
    CampoNumero* TXTCotizacion;
    CampoImporte* TXTImporteExtr;
    QLineEdit* TXTConcepto;
    QComboBox* CMBCodigoRng;
    QLineEdit* TXTNumeroRng;
    QLineEdit* TXTLetra;
    QLineEdit* TXTCasaRng;
    CampoFecha* TXTFechaMov;
    CampoFecha* TXTFAjuste;
    CampoImporte* TXTImporteAdicional;
    QLineEdit* TXTSubdiario;
    QLabel* LBLSubdiario;
    CampoFecha* TXTFecEmision;
    QPushButton* CMDImportes;
    QPushButton* CMDAceptarRng;
    QPushButton* CMDCancelarRng;
    QPushButton* CMDAsientosTipo;
    QPushButton* CMDAsientosInst;
    QPushButton* CMDComprobantes;
    QMenu* PopUpAsientos;
    QMenu* PopUpRenglones;

    const FamiliaAsiento& Familia() const { return familia_; }
    const QString& ComandoAsiento() const { return comando_; }
    const QString& ComandoRenglon() const { return comandoRenglon_; }
    Diferencias DiferenciasActuales() const { return diferencias_; }

    void HabilitaGrilla();
    void HabilitaGrillaIN();
    void LimpiaCampos();
    // "S" the open entry as many times as its voucher's copies, "M" the selected entries.
    void ListaAsiento(const QString& tipo);
    void MostrarRng();
    void Procesar(const QString& comando);
    void ProcesarRenglon(const QString& comando);

protected:
    void showEvent(QShowEvent* evento) override;
    void Enter(QWidget* control) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void done(int resultado) override;

private:
    void ConstruyeLista();
    void ConstruyeAsiento();
    void ConstruyeRenglon();
    void ConectaPickers();
    void MenuAsientos();
    void MenuRenglones();
    void HabilitaPaneles();

    // Header.
    bool SaleFecha();
    void SaleAsiento();
    bool SaleCodigo(QComboBox* combo);
    void Continuar();
    void AceptaAsiento();
    void CancelaAsiento();
    void VuelveALista();
    // Line.
    void ContinuarRng();
    bool SaleCuenta();
    bool SaleCentro(bool area);
    bool SaleSubdiario();
    bool SaleNumeroRng();
    void AceptaRenglon();
    void CancelaRenglon();
    void AsientosTipo();
    void AsientosInst();
    void DobleClic(QWidget* control);
    void DobleClicFecha(CampoFecha& campo) override;
    void BuscaAsiento();
    void Comprobantes();
    void SaleCotizacion();
    void RecalculaImporte(QWidget* control);
    void HabilitaSubdiario();
    void Importes();
    void ActualizaDiferencias();
    RegistroAsiento RenglonDelPanel() const;
    // The grid's current entry; false when there is none.
    bool AsientoActual(AsientoGrilla& a) const;
    std::vector<AsientoGrilla> Seleccionados() const;
    PeriodoAsientos Periodo() const;
    Fecha FechaDe(const CampoFecha* c) const;
    void Avisa(const QString& texto, const QString& titulo = {});
    bool Pregunta(const QString& texto, const QString& titulo = {});

    FamiliaAsiento familia_;
    QString comando_;
    QString comandoRenglon_;
    AsientoGrilla origen_;      // the entry a command started from
    RegistroAsiento abierto_;   // the open entry's header
    RegistroAsiento antes_;     // the line opened for change
    RegistroAsiento recuerdo_;  // the last accepted line, for the double-click shortcuts
    RegistroAsiento impuestos_; // the tax detail and the related vouchers of the line
    QString textoAnterior_, numeroAnterior_;
    CuentaRenglon cuenta_;
    Diferencias diferencias_;
    QString claseComprobante_, ajusteComprobante_;
    int copias_ = 0;
    bool cargado_ = false;
    bool cerrando_ = false;
};
