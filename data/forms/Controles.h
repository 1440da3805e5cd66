#pragma once
#include <QString>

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
