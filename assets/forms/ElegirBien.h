#pragma once
#include <QString>

class CampoLinea;
class QLineEdit;
class QWidget;

// The asset query over `control`, which is disabled while it is open and gets the focus back;
// the chosen asset number, empty when the query was cancelled.
QString ElegirBien(QWidget* control);
// The right button on an asset-number field opens the query; a chosen number replaces the text
// when the field can be edited.
void ConectaElegirBien(QLineEdit* campo);
// The "Desde"/"Hasta" asset numbers of a process form: each normalised on leaving and with the
// query on the right button; a double click on "Hasta" copies "Desde".
void ConectaRangoBienes(CampoLinea* desde, CampoLinea* hasta);
