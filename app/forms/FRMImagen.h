#pragma once
#include "ui/forms/Formulario.h"

class QLabel;

// The picture window: a produced picture, captioned with its file name.
class FRMImagen : public Formulario {
    Q_OBJECT
public:
    explicit FRMImagen(const QString& ruta, QWidget* parent = nullptr);
    QLabel* Imagen;
};
