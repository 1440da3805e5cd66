#pragma once
#include "entries/FamiliaAsiento.h"
#include "entries/OperacionesAsiento.h"
#include <vector>

class QWidget;

// Prints the entries `claves` of family `f`, `copias` times, after the output dialog; each copy
// is printed again until the person says it came out right.
void ListaAsientos(QWidget* padre, const FamiliaAsiento& f, const std::vector<ClaveAsiento>& claves,
                   int copias);
