#pragma once
#include "accounts/RegistroSubdiario.h"
#include "accounts/forms/FormularioMaestro.h"

class CampoTexto;
class QComboBox;
class QLabel;

// Subledger accounts ("SU", SUBDIARI): customers "V..." and suppliers "C..." with their VAT
// category and tax id.
class FRMSubdiarios : public FormularioMaestro {
    Q_OBJECT
public:
    explicit FRMSubdiarios(QWidget* parent = nullptr);

    CampoTexto* TXTNumero;
    CampoTexto* TXTNombre;
    QComboBox* COMImpuesto;
    CampoTexto* TXTCuit;
    QLabel* LBLCuit;

    // The fields from a subledger account, and the record as they hold it.
    void CamposPone(const RegistroSubdiario& r);
    RegistroSubdiario CamposLee() const;

protected:
    bool LeeRegistro(const QString& codigo) override;
    void CamposNuevos() override;
    QWidget* CampoCodigo() const override;
    QWidget* CampoNombre() const override;
    QString TextoCodigo() const override;
    QString TextoNombre() const override;
    void Elimina() override;
    bool Acepta() override;
    bool SaleDeCampo(QWidget* campo, QWidget* destino) override;
    void showEvent(QShowEvent* evento) override;

private:
    void ConstruyeDetalle();
    void Informa(const QString& texto, bool advertencia = false);
    // The check of the tax id, once per text typed: leaving the field and "&Aceptar" do not
    // ask twice about the same number.
    void VerificaCuitTipeado();

    RegistroSubdiario antesRegistro_;
    QString cuitVerificado_;
};
