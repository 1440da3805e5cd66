/*
 * Declares the insurance policy editor, a dependent editor whose overrides of the base hooks
 * (lists, reading by key, clearing, key checks, saving, deleting, renumbering, focus and
 * suggestions) work on the policy fields below. The insured amount and the premium each come as an
 * ML and an ME pair, and Campos yields the form's values as one RegistroSeguro.
 */
#pragma once
#include "assets/Seguros.h"
#include "assets/forms/EditorDependiente.h"

class CampoFecha;
class CampoImporte;
class CampoTexto;
class QComboBox;

// "Seguros": the insurance policies, keyed by policy number and insurer.
class FRMSeguros : public EditorDependiente {
    Q_OBJECT
public:
    explicit FRMSeguros(QWidget* parent = nullptr);

    CampoTexto* TXTPoliza;
    QComboBox* COMCompania;
    CampoFecha* TXTFechaContratacion;
    CampoFecha* TXTFechaInicio;
    CampoFecha* TXTFechaFinal;
    CampoImporte* TXTMontoAsegML;
    CampoImporte* TXTMontoAsegME;
    CampoImporte* TXTPrimaML;
    CampoImporte* TXTPrimaME;
    CampoTexto* TXTRiesgo;

protected:
    void CargaListas() override;
    bool LeeRegistro(const QVariantList& clave) override;
    void LimpiaDatos() override;
    void LimpiaClave(bool copia) override;
    bool ClaveLibre() override;
    bool Graba(bool nuevo) override;
    void Elimina() override;
    void Renumera() override;
    QWidget* PrimerCampoClave() const override;
    QWidget* PrimerCampoDatos() const override;
    void Sugiere(QWidget* campo) override;

private:
    RegistroSeguro Campos() const;
};
