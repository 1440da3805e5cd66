#pragma once
#include "cli/ArgumentosCli.h"

// ccostos and anegocio: the cost centres or the business areas as CSV, with the four balances
// from the entry lines.
extern const char ComandoCCostosUso[];
extern const char ComandoANegocioUso[];
int ComandoCCostos(const ArgumentosCli& a, QTextStream& salida);
int ComandoANegocio(const ArgumentosCli& a, QTextStream& salida);
