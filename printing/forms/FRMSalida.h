#pragma once
#include "printing/ImpresorasLogicas.h"
#include "printing/TrabajoImpresion.h"
#include "ui/forms/Formulario.h"
#include <QStringList>

class CampoFecha;
class CampoNumero;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class Conexion;

// "Opciones de Salida": where a listing goes and which pages. It fills the output template the
// listing copies; ModoFormulario holds "ACEPTAR" when it was accepted.
class FRMSalida : public Formulario {
    Q_OBJECT
public:
    // `modo`: the target letters offered (blank = "PEAWI", "X" printers only).
    // `instaladas`: the system printers of this workstation. `impresorasHabilitado`: the main
    // menu's printer item is enabled.
    FRMSalida(TrabajoImpresion& plantilla, const QString& modo, Conexion& cn, const QStringList& instaladas,
              bool impresorasHabilitado, QWidget* parent = nullptr);

    QComboBox* COMImpresoras;
    QCheckBox* CHKParar;
    QCheckBox* CHKFechaHoraUsuario;
    QCheckBox* CHKTotales;
    CampoFecha* TXTFechaListado;
    CampoNumero* TXTNroHoja;
    CampoNumero* TXTHojaInicial;
    CampoNumero* TXTHastaHoja;
    CampoNumero* TXTDesplazamiento;
    QLineEdit* TXTArchivo;
    QPushButton* CMDArchivo;
    QPushButton* CMDImpresoras;
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;
    QGroupBox* FRAOpciones;

    bool Aceptado() const { return aceptado_; }
    // The kind letter of the chosen entry.
    QChar Tipo() const;

Q_SIGNALS:
    // "&Impresoras": the printers' editor is asked for; the list is rebuilt afterwards.
    void EditarImpresoras();

private:
    void CargoCombo();
    void Habilita();
    void Aceptar();
    void Examinar();
    TrabajoImpresion& plantilla_;
    QString modo_;
    Conexion& cn_;
    QStringList instaladas_;
    bool aceptado_ = false;
};
