#pragma once
#include "cli/ArgumentosCli.h"

// cotizacion: the accounting rates in force on a date. indices: the accounting indices of a
// range of months. Both as CSV with a header line.
extern const char ComandoCotizacionUso[];
int ComandoCotizacion(const ArgumentosCli& a, QTextStream& salida);
extern const char ComandoIndicesUso[];
int ComandoIndices(const ArgumentosCli& a, QTextStream& salida);
