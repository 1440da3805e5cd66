#pragma once
#include <QDialog>

class QLabel;

// The picture window: a produced picture, captioned with its file name.
class FRMImagen : public QDialog {
    Q_OBJECT
public:
    explicit FRMImagen(const QString& ruta, QWidget* parent = nullptr);
    QLabel* Imagen;
};
