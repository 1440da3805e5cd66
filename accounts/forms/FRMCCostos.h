#pragma once
#include "accounts/ModoCCostos.h"
#include "accounts/OperacionesCCosto.h"
#include "accounts/RegistroCCosto.h"
#include "accounts/forms/FormularioMaestro.h"

class CampoImporte;
class CampoTexto;
class QCheckBox;

// Cost centres ("CC", CCOSTOS) or business areas ("AN", CCOSTO2), by the menu code found in
// ModoFormulario at construction (and cleared there).
class FRMCCostos : public FormularioMaestro {
    Q_OBJECT
public:
    explicit FRMCCostos(QWidget* parent = nullptr);

    CampoTexto* TXTCCosto;
    CampoTexto* TXTNombre;
    QCheckBox* CHKImputable;
    QCheckBox* CHKImputableO;
    QCheckBox* CHKContCta;
    CampoTexto* TXTCtaCont;
    QCheckBox* CHKContCtp;
    CampoTexto* TXTCtaPres;
    CampoImporte* TXTSaldoLocal;
    CampoImporte* TXTSaldoExtr;
    CampoImporte* TXTSaldoLocalP;
    CampoImporte* TXTSaldoExtrP;

    const ModoCCostos& Modo() const { return modo_; }
    // The fields from the record and the shown balances.
    void CamposPone(const RegistroCCosto& r);
    // The record as the fields hold it.
    RegistroCCosto CamposLee() const;

protected:
    bool LeeRegistro(const QString& codigo) override;
    void CamposNuevos() override;
    QWidget* CampoCodigo() const override;
    QWidget* CampoNombre() const override;
    QString TextoCodigo() const override;
    QString TextoNombre() const override;
    void AjustaHabilitacion() override;
    void Elimina() override;
    bool Acepta() override;
    bool SaleDeCampo(QWidget* campo, QWidget* destino) override;

private:
    FRMCCostos(const ModoCCostos& modo, QWidget* parent);
    void ConstruyeDetalle();
    void PickerTitulos();

    const ModoCCostos& modo_;
    SaldosCCosto saldos_;
    QString codigoLeido_; // the code of the row read, for delete and renumber
};
