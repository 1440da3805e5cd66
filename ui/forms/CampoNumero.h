#pragma once
#include "data/Importe.h"
#include "ui/forms/CampoLinea.h"

class QRegularExpressionValidator;

// Number and amount fields, with the session's separators: while the field has the focus its
// whole text is selected and shows no thousands separators (only digits, a sign and the
// decimal separator can be typed); when it leaves, the value is shown grouped.
class CampoNumero : public CampoLinea {
    Q_OBJECT
public:
    explicit CampoNumero(int decimales = 0, QWidget* parent = nullptr);

    int Decimales() const { return decimales_; }
    void FijaDecimales(int decimales);
    // ValorNumerico of the text.
    double Valor() const;
    void FijaValor(double valor);

    TipoControl Tipo() const override { return TipoControl::Numero; }
    void Limpia() override { FijaValor(0); }

protected:
    // The current value as text, grouped or not.
    virtual QString Formatea(bool agrupa) const;
    void Muestra();
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    QRegularExpressionValidator* validador_;
    int decimales_ = 0;
};

// An amount: the value is an exact Importe, with the open company's DecimalesImporte unless
// the form sets other decimals. No currency sign is shown.
class CampoImporte : public CampoNumero {
    Q_OBJECT
public:
    explicit CampoImporte(QWidget* parent = nullptr);

    // Rounded to the field's decimals; a text that cannot be read is 0.
    Importe ValorImporte() const;
    void FijaImporte(const Importe& valor);

    TipoControl Tipo() const override { return TipoControl::Importe; }
    void Limpia() override { FijaImporte({}); }

protected:
    QString Formatea(bool agrupa) const override;
};
