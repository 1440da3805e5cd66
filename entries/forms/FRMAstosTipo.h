/*
 * Declares the template-entry dialog. Its controls are public and carry the system's names, and
 * its private actions save, delete, copy and generate on whichever tab is current.
 */
#pragma once
#include "entries/AsientosTipo.h"
#include "ui/forms/Formulario.h"

class CampoTexto;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

// "Asientos Tipo": the template entries, headers on one tab and the current template's lines on
// the other, each in a fixed-pitch list above its fields.
class FRMAstosTipo : public Formulario {
    Q_OBJECT
public:
    explicit FRMAstosTipo(QWidget* parent = nullptr);

    // Tab 0 holds the headers and tab 1 the lines; EnRenglones tests for tab 1.
    QTabWidget* TABAsientos;
    // Headers tab.
    QListWidget* LSTAsientos;
    CampoTexto* TXTGrupo;
    CampoTexto* TXTTexto;
    QCheckBox* CHKPresupuesto;
    CampoTexto* TXTNuevo;
    QPushButton* CMDCopiar;
    QPushButton* CMDCopiarAsiento;
    // Lines tab.
    QListWidget* LSTRenglones;
    CampoTexto* TXTGrupoR;
    CampoTexto* TXTRenglon;
    CampoTexto* TXTCuenta;
    CampoTexto* TXTDH;
    // A plain line edit rather than a CampoTexto, so it takes its own number-only validator.
    QLineEdit* TXTPorcentaje;
    QCheckBox* CHKConfirma;
    CampoTexto* TXTCCosto;
    CampoTexto* TXTANegocio;
    CampoTexto* TXTCuentaP;
    CampoTexto* TXTCCostoP;
    CampoTexto* TXTANegocioP;
    // Generates lines from several picked accounts.
    QPushButton* CMDVarias;

    QPushButton* CMDAceptar;
    QPushButton* CMDEliminar;
    QPushButton* CMDCancelar;

    // True while the lines tab is current.
    bool EnRenglones() const;

protected:
    void Enter(QWidget* control) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* PanelAsientos();
    QWidget* PanelRenglones();
    QListWidget* Lista() const;
    void Recarga();
    void Elige(int fila);
    void CambiaPestania();
    void LimpiaCampos();
    RenglonTipo Renglon() const;
    QString Titulo() const;

    void Aceptar();
    void Eliminar();
    void Copiar();
    void CopiarAsiento();
    void Varias();

    // True only inside Recarga, so row-change signals from rebuilding the list do not refill the
    // fields.
    bool cargando_ = false;
};
