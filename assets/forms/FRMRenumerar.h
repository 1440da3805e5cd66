#pragma once
#include "ui/forms/Formulario.h"

class CampoTexto;
class QPushButton;

// Gives an asset a new number, its repairs with it, or a policy, the assets that carry it with it.
// In: TextoParametro the entity ("Bien" or "Seguro"), TextoParametro2 the current number,
// TextoParametro4 the policy's company. Out: TextoParametro3 the new number once it was
// committed (and audited), empty otherwise.
class FRMRenumerar : public Formulario {
    Q_OBJECT
public:
    explicit FRMRenumerar(QWidget* parent = nullptr);

    CampoTexto* TXTNumero; // "Nuevo Número"
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;

protected:
    void Enter(QWidget* control) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The number normalised; false, after the warning, when it is not a whole asset number or a
    // policy number of up to 8 digits.
    bool NumeroValido();
    void Acepta();

    bool seguro_ = false;
    QString compania_;
    QString anterior_;
    bool validando_ = false;
};
