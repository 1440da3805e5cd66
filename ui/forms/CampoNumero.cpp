/*
 * Number and amount fields. The validator's pattern is built from the session's decimal separator
 * and the field's decimals. Muestra redraws the text through the virtual Formatea, ungrouped while
 * the field has the focus and grouped otherwise. CampoImporte overrides the reading and formatting
 * with Importe values.
 */
#include "ui/forms/CampoNumero.h"
#include "data/ContextoSesion.h"
#include "data/ValoresNumericos.h"
#include <QRegularExpressionValidator>
#include <QTimer>

CampoNumero::CampoNumero(int decimales, QWidget* parent)
    : CampoLinea(parent), validador_(new QRegularExpressionValidator(this)) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(validador_);
    FijaDecimales(decimales);
}

void CampoNumero::FijaDecimales(int decimales) {
    // Amounts stop at Importe's decimals; plain numbers (indices) may need more.
    decimales_ = qBound(0, decimales, Tipo() == TipoControl::Importe ? Importe::kDecimales : 9);
    const QString decimal = QRegularExpression::escape(Sesion().SeparadorDecimal);
    // The separator is escaped because "." is special in a pattern. With "," and 2 decimals the
    // pattern is "-?[0-9]*(,[0-9]{0,2})?": it accepts "-12,5" and rejects "1.000".
    const QString patron = decimales_ > 0
                               ? QStringLiteral("-?[0-9]*(%1[0-9]{0,%2})?").arg(decimal).arg(decimales_)
                               : QStringLiteral("-?[0-9]*");
    validador_->setRegularExpression(QRegularExpression(patron));
    // Redraws the current value with the new number of decimals.
    Muestra();
}

double CampoNumero::Valor() const {
    return ValorNumerico(text());
}

void CampoNumero::FijaValor(double valor) {
    // Grouped only while the field does not have the focus.
    setText(TextoNumero(valor, decimales_, !hasFocus()));
}

QString CampoNumero::Formatea(bool agrupa) const {
    return TextoNumero(Valor(), decimales_, agrupa);
}

void CampoNumero::Muestra() {
    setText(Formatea(!hasFocus()));
}

void CampoNumero::focusInEvent(QFocusEvent* evento) {
    CampoLinea::focusInEvent(evento);
    Muestra();
    selectAll();
    // Again once a click that gave the focus has placed the cursor.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

void CampoNumero::focusOutEvent(QFocusEvent* evento) {
    CampoLinea::focusOutEvent(evento);
    // Leaving the field redraws its value grouped.
    Muestra();
}

CampoImporte::CampoImporte(QWidget* parent) : CampoNumero(Sesion().Parametros.DecimalesImporte, parent) {
    // Again now that the field is an amount: the base applied a plain number's limit.
    FijaDecimales(Decimales());
}

Importe CampoImporte::ValorImporte() const {
    // Text that cannot be read becomes 0 before rounding.
    return ImporteDeTexto(text()).value_or(Importe()).Redondeado(Decimales());
}

void CampoImporte::FijaImporte(const Importe& valor) {
    setText(TextoImporte(valor, Decimales(), !hasFocus()));
}

QString CampoImporte::Formatea(bool agrupa) const {
    return TextoImporte(ValorImporte(), Decimales(), agrupa);
}
