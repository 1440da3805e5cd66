/*
 * A text field where a maximum length of 0 means none was set. A negative length is stored as 0,
 * and the widget then gets 32767, QLineEdit's default limit.
 */
#include "ui/forms/CampoTexto.h"

CampoTexto::CampoTexto(int largoMaximo, QWidget* parent) : CampoLinea(parent) {
    FijaLargoMaximo(largoMaximo);
}

void CampoTexto::FijaLargoMaximo(int largo) {
    largo_ = largo > 0 ? largo : 0;
    setMaxLength(largo_ > 0 ? largo_ : 32767);
}
