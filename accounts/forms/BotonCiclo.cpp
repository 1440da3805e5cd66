/*
 * Implements the cycling button: the click signal advances the text one step with CiclaValor, and
 * the key handler maps the arrows onto the same steps.
 */
#include "accounts/forms/BotonCiclo.h"
#include "accounts/ReglasMaestro.h"
#include <QKeyEvent>

BotonCiclo::BotonCiclo(const QString& nombre, QStringList ciclo, QWidget* parent)
    : QToolButton(parent), ciclo_(std::move(ciclo)) {
    setObjectName(nombre);
    setFixedWidth(32);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QToolButton::clicked, this, [this] { setText(CiclaValor(text(), ciclo_)); });
}

void BotonCiclo::keyPressEvent(QKeyEvent* evento) {
    const int tecla = evento->key();
    if (tecla == Qt::Key_Up || tecla == Qt::Key_Right) {
        click();
    } else if (tecla == Qt::Key_Down || tecla == Qt::Key_Left) {
        // The previous value: as many steps forward as the cycle has, less one.
        QString valor = text();
        // With three values, two steps forward land on the previous one; a one-value cycle takes
        // no step.
        for (qsizetype i = 1; i < ciclo_.size(); ++i)
            valor = CiclaValor(valor, ciclo_);
        setText(valor);
    } else {
        // Other keys, Space included, keep the button's own handling and are not accepted here.
        QToolButton::keyPressEvent(evento);
        return;
    }
    evento->accept();
}
