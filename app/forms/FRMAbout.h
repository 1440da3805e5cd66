#pragma once
#include "ui/forms/Formulario.h"

class QLabel;
class QPushButton;

// The about box: the system, its version and where this workstation keeps its data.
class FRMAbout : public Formulario {
    Q_OBJECT
public:
    explicit FRMAbout(QWidget* parent = nullptr);
    QLabel* LBLSistema;
    QLabel* LBLInformacion;
    QPushButton* CMDAceptar;
};
