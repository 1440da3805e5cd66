#pragma once
#include <QString>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The controls every form builds, named as the system names them (objectName), so tests and
// translation find them.

// A button that Enter never presses by default: Enter walks the fields.
QPushButton* Boton(QWidget* padre, const QString& nombre, const QString& texto);
// A label whose access key gives the focus to `campo`.
QLabel* Etiqueta(QWidget* padre, const QString& nombre, const QString& texto, QWidget* campo);
// A field whose text is never shown.
QLineEdit* CampoClave(QWidget* padre, const QString& nombre);

// "&Aceptar" (CMDAceptar) and "&Cancelar" (CMDCancelar) at the right of a row, in that order.
// Formulario::FilaAceptarCancelar also makes Escape press the cancel button.
struct FilaBotones {
    QHBoxLayout* fila = nullptr;
    QPushButton* aceptar = nullptr;
    QPushButton* cancelar = nullptr;
};
FilaBotones BotonesAceptarCancelar(QWidget* padre);
