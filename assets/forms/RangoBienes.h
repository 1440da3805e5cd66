#pragma once
#include <QString>

class CampoTexto;
class QComboBox;
class QFormLayout;
class QWidget;

// The "Número de Bien Desde" and "Hasta" rows of a process form over a range of assets.
void FilasRangoBienes(QWidget* padre, QFormLayout* filas, CampoTexto*& desde, CampoTexto*& hasta);
// The book a process works on, "Contable" or "Impositivo", starting on the company's usual one.
QComboBox* ComboLibro(QWidget* padre, const QString& nombre);
