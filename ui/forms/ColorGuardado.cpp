/*
 * Converts between QColor and the stored decimal colour number through the grid configuration's
 * component helpers.
 */
#include "ui/forms/ColorGuardado.h"
#include "ui/GrillaConfiguracion.h"

QColor ColorDeNumero(int numero) {
    int r = 0, g = 0, b = 0;
    ComponentesDeColor(numero, r, g, b);
    return QColor(r, g, b);
}

int NumeroColor(const QColor& color) {
    return NumeroDeColor(color.red(), color.green(), color.blue());
}
