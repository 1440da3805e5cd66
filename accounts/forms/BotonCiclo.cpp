#include "accounts/forms/BotonCiclo.h"
#include "accounts/ReglasMaestro.h"

BotonCiclo::BotonCiclo(const QString& nombre, QStringList ciclo, QWidget* parent)
    : QPushButton(parent), ciclo_(std::move(ciclo)) {
    setObjectName(nombre);
    setAutoDefault(false);
    setFixedWidth(32);
    // Changed by clicking only: Enter walks past it.
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QPushButton::clicked, this, [this] { setText(CiclaValor(text(), ciclo_)); });
}
