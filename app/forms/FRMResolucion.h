#pragma once
#include "ui/forms/Formulario.h"

class QLabel;
class QPushButton;

// Tells why the regional settings do not let the system run; the program ends when it closes.
class FRMResolucion : public Formulario {
    Q_OBJECT
public:
    // `caso` as VerificaConfiguracionRegional gives it.
    explicit FRMResolucion(const QString& caso, QWidget* parent = nullptr);
    QLabel* LBLMensaje;
    QPushButton* CMDAceptar;
};
