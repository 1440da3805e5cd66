#pragma once
#include <QString>

class QLineEdit;
class QWidget;

// The asset query over `control`, which is disabled while it is open and gets the focus back;
// the chosen asset number, empty when the query was cancelled.
QString ElegirBien(QWidget* control);
// The right button on an asset-number field opens the query; a chosen number replaces the text
// when the field can be edited.
void ConectaElegirBien(QLineEdit* campo);
