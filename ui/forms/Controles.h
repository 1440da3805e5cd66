#pragma once
#include <QString>

class CampoTexto;
class QCheckBox;
class QHBoxLayout;
class QLayout;
class QVBoxLayout;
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
// A user's password field: passwords are numbers, so it takes digits only.
QLineEdit* CampoClaveNumerica(QWidget* padre, const QString& nombre);
// A plain field of at most `largo` characters.
QLineEdit* Linea(QWidget* padre, const QString& nombre, int largo);
// A field of at most `largo` characters with the system's keys (CampoTexto).
CampoTexto* Texto(QWidget* padre, const QString& nombre, int largo);
QCheckBox* Casilla(QWidget* padre, const QString& nombre, const QString& texto);
// "&Desde" (LBLFechaDesde) and "&Hasta" (LBLFechaHasta) before their fields, then a stretch:
// the period row of the query windows.
QHBoxLayout* FilaPeriodo(QWidget* padre, QWidget* desde, QWidget* hasta);
// Any other control, named.
template <class T> T* Nombrado(T* control, const QString& nombre) {
    control->setObjectName(nombre);
    return control;
}

// The form's own vertical layout, beginning with `izquierda` and `derecha` side by side; the rows
// below them (buttons, a condition) are the caller's.
QVBoxLayout* DosColumnas(QWidget* padre, QLayout* izquierda, QLayout* derecha);

// "&Aceptar" (CMDAceptar) and "&Cancelar" (CMDCancelar) at the right of a row, in that order.
// Formulario::FilaAceptarCancelar also makes Escape press the cancel button.
struct FilaBotones {
    QHBoxLayout* fila = nullptr;
    QPushButton* aceptar = nullptr;
    QPushButton* cancelar = nullptr;
};
FilaBotones BotonesAceptarCancelar(QWidget* padre);
