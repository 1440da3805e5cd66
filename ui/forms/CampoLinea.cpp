/*
 * Emits DobleClic after the line edit has handled the double click itself.
 */
#include "ui/forms/CampoLinea.h"

void CampoLinea::mouseDoubleClickEvent(QMouseEvent* evento) {
    QLineEdit::mouseDoubleClickEvent(evento);
    Q_EMIT DobleClic();
}
