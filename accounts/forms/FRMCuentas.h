#pragma once
#include "accounts/ModoCuentas.h"
#include "accounts/OperacionesCuenta.h"
#include "accounts/RegistroCuenta.h"
#include "accounts/forms/FormularioMaestro.h"

class BotonCiclo;
class CampoImporte;
class CampoTexto;
class GrupoOpciones;
class QCheckBox;
class QComboBox;

// The chart of accounts: the books ("CU", CUENTAS) or the budget ("CP", CUENTAP), by the
// menu code found in ModoFormulario at construction (and cleared there).
class FRMCuentas : public FormularioMaestro {
    Q_OBJECT
public:
    explicit FRMCuentas(QWidget* parent = nullptr);

    CampoTexto* TXTCuenta;
    CampoTexto* TXTNombre;
    CampoTexto* TXTEquivalencia;
    CampoImporte* TXTSaldoLocal;
    CampoImporte* TXTSaldoExtr;
    GrupoOpciones* OPTMoneda;
    BotonCiclo* CMDGrupoTras;
    BotonCiclo* CMDCotizTras;
    QCheckBox* CHKImputable;
    QCheckBox* CHKImputableO;
    QCheckBox* CHKGeneraCC;
    CampoTexto* TXTCCosto;
    QCheckBox* CHKGeneraAN;
    CampoTexto* TXTANegocio;
    CampoTexto* TXTCtaPresup;
    QComboBox* COMAjuste;
    CampoTexto* TXTCtaAjuste;
    CampoImporte* TXTSalAjusAnt;
    CampoImporte* TXTSalAjusAct;
    CampoImporte* TXTSalEjerAnt;
    BotonCiclo* CMDGrupoREI;
    BotonCiclo* CMDSubdiario;

    const ModoCuentas& Modo() const { return modo_; }
    // The working row's fields from the account and its shown balances.
    void CamposPone(const RegistroCuenta& r);
    // The record as the fields hold it.
    RegistroCuenta CamposLee() const;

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
    FRMCuentas(const ModoCuentas& modo, QWidget* parent);
    void ConstruyeDetalle();
    void Informa(const QString& texto, bool advertencia = false);
    bool GrupoExiste(const QString& clave, const QString& codigo, const QString& longitud);
    void PickerTitulos();

    const ModoCuentas& modo_;
    SaldosCuenta saldos_;
    RegistroCuenta antesRegistro_;
};
