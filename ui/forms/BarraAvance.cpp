/*
 * Empties the bar and returns an Avance whose progress callback sets the maximum before the value,
 * so a value above the old maximum is not rejected.
 */
#include "ui/forms/BarraAvance.h"
#include <QProgressBar>

Avance AvanceEnBarra(QProgressBar* barra, std::function<void(const QString&)> mensaje) {
    barra->reset();
    return {std::move(mensaje), [barra](int valor, int maximo) {
                barra->setMaximum(maximo);
                barra->setValue(valor);
            }};
}
