#pragma once
#include "ui/GrillaModelo.h"
#include <QString>
#include <vector>

class Grilla;

// A grid of a query form: the right button alone opens the grid functions, since there is no
// record pop-up.
Grilla* NuevaGrillaConsulta(const QString& nombre, const QString& layout,
                            std::vector<GrillaModelo::Columna> columnas);
