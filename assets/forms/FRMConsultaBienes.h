#pragma once
#include "ui/forms/Formulario.h"

class Grilla;
class QPushButton;

// The asset query behind ElegirBien: every asset, with the policy and the repairs of the one
// under the cursor. "&Aceptar", a double click or Enter on the assets hand over the number in
// ModoFormulario and the description in TextoParametro; both stay empty when cancelled.
class FRMConsultaBienes : public Formulario {
    Q_OBJECT
public:
    explicit FRMConsultaBienes(QWidget* parent = nullptr);

    Grilla* Tabla;             // the assets
    Grilla* TablaSeguros;      // the policy of the current asset
    Grilla* TablaReparaciones; // its repairs
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;

    // The current asset's number, trimmed; empty without one.
    QString Numero() const;

protected:
    void showEvent(QShowEvent* evento) override;
    void done(int resultado) override;

private:
    void CambioDeFila();
    void Elige();

    bool cargado_ = false;
};
