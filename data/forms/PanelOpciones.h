#pragma once
#include "data/ParametrosGenerales.h"
#include <QWidget>

class CampoTexto;
class GrupoOpciones;
class QCheckBox;
class QGroupBox;

// The entry and listing options of CG00101, the VAT rate and the audit options.
struct ControlesOpciones {
    CampoTexto* TXTDecimales = nullptr;
    GrupoOpciones* OPTNumeracion = nullptr; // "A" yearly, "M" monthly
    CampoTexto* TXTAjuste = nullptr;
    CampoTexto* TXTPrefijo = nullptr;
    CampoTexto* TXTLongitudCCosto = nullptr;
    QCheckBox* CHKDepuracion = nullptr;
    QCheckBox* CHKDepuracionP = nullptr;
    QCheckBox* CHKDiarioReducido = nullptr;
    QCheckBox* CHKControlKVT = nullptr;
    CampoTexto* TXTTitulo = nullptr;
    QCheckBox* CHKNoActualizaSaldos = nullptr;
    QGroupBox* FRAIva = nullptr;
    CampoTexto* TXTIva = nullptr;
    QCheckBox* CHKAuditoria = nullptr;
    QCheckBox* CHKDatos = nullptr;
};

// The audit options are enabled for SUPER only; clearing the audit clears its data option.
class PanelOpciones : public QWidget, public ControlesOpciones {
    Q_OBJECT
public:
    PanelOpciones(bool esSuper, QWidget* parent);
    void Muestra(const ParametrosGenerales& p);
    void Toma(ParametrosGenerales& p) const;
    // The VAT box's title for the country.
    void FijaPais(const QString& pais);
};
