#pragma once
#include "entries/RegistroAsiento.h"
#include "entries/ReglasAsiento.h"
#include <QString>
#include <QWidget>
#include <optional>

class CampoFecha;
class FRMAsientos;
class Grilla;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

// The open entry's tab controls, named as the system names them.
struct ControlesAsiento {
    CampoFecha* TXTFecha = nullptr;
    QPushButton* CMDLupa = nullptr;
    QLineEdit* TXTAsiento = nullptr;
    QComboBox* CMBCodigo = nullptr;
    QLineEdit* TXTCasa = nullptr;
    QLineEdit* TXTNumero = nullptr;
    QPushButton* CMDContinuar = nullptr;
    Grilla* TablaRenglones = nullptr;
    QLineEdit* TXTTexto = nullptr;
    QComboBox* CMBTexto = nullptr;
    QLineEdit* TXTReversion = nullptr;
    QLineEdit* TXTRepeticion = nullptr;
    CampoFecha* TXTFAjusteGral = nullptr;
    QLabel* LBLDiferencia = nullptr;
    QLabel* LBLDiferenciaExtr = nullptr;
    QLabel* LBLEstado = nullptr;
    QPushButton* CMDAceptar = nullptr;
    QPushButton* CMDCancelar = nullptr;
    QMenu* PopUpRenglones = nullptr;
};

// Tab 1 of the entry editor: the header of the open entry (a new key for the commands that take
// one, then "&Continuar"), its lines with the commands on them, and the closing fields.
class PanelAsiento : public QWidget, public ControlesAsiento {
    Q_OBJECT
public:
    explicit PanelAsiento(FRMAsientos& formulario);

    // The list's command `comando` on entry `a` (none for a new one): the header, and the
    // lines unless a new key comes first.
    void Abre(ComandoAsiento comando, const AsientoGrilla& a);
    // The command the entry was opened with; none while the list is shown.
    std::optional<ComandoAsiento> Comando() const { return comando_; }
    // A new entry whose header is written: its lines are being added.
    bool NuevoConLineas() const { return comando_ == ComandoAsiento::Nuevo && cabeceraGrabada_; }
    const RegistroAsiento& Abierto() const { return abierto_; }
    const Diferencias& DiferenciasActuales() const { return diferencias_; }
    // Enables the header or the closing fields, as the command allows, and shows its state.
    void HabilitaCampos();
    void HabilitaGrillaIN();
    void ActualizaDiferencias();
    void ProcesarRenglon(ComandoRenglon comando);
    // Back from the line tab to the lines.
    void VuelveARenglones();
    void CancelaAsiento();
    // Enter leaving `control`: false when the panel kept the focus or moved it itself.
    bool Enter(QWidget* control);
    // A voucher code leaving its combo: false after "Código No Existe".
    static bool SaleCodigo(QComboBox* combo);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Menu();
    bool SaleFecha();
    void SaleAsiento();
    void Continuar();
    void AceptaAsiento();
    void VuelveALista();
    void BuscaAsiento();
    void DobleClic(QWidget* control);

    FRMAsientos& f_;
    std::optional<ComandoAsiento> comando_;
    bool cabeceraGrabada_ = false;
    AsientoGrilla origen_;    // the entry the command started from
    RegistroAsiento abierto_; // the open entry's header
    Diferencias diferencias_;
    QString textoAnterior_, numeroAnterior_;
    int copias_ = 0;
};
