#pragma once
#include "ui/forms/Formulario.h"
#include <array>

class CampoFecha;
class CampoNumero;
class CampoTexto;
class QCheckBox;
class QComboBox;
class QPushButton;

// The asset settings ("Datos Generales", Opciones → "Datos Activo &Fijo"): index decimals,
// depreciation units, criterion, cost-centre depreciation, procedure and closing dates, the bridge
// account and the two adjustment options. "&Aceptar" checks the dates, writes AF00101/AF00108 and
// closes.
class FRMDatosGeneralesAF : public Formulario {
    Q_OBJECT
public:
    explicit FRMDatosGeneralesAF(QWidget* parent = nullptr);

    std::array<CampoNumero*, 3> TXTDecimales{};
    CampoNumero* TXTUnidadesContable;
    CampoNumero* TXTUnidadesImpositivo;
    QComboBox* COMCriterio;
    QComboBox* COMCentroCostos;
    QCheckBox* CHKCopias;
    CampoFecha* TXTFechaAnterior;
    CampoFecha* TXTFechaActual;
    CampoTexto* TXTCuentaPuente;
    CampoFecha* TXTCierreContable;
    CampoFecha* TXTCierreImpositivo;
    QCheckBox* CHKNoAjusta;
    QCheckBox* CHKConAjuste;
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;

private:
    void Muestra();
    void Acepta();
};
