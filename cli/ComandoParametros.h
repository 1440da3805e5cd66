#pragma once
#include "cli/ArgumentosCli.h"

// parametros: the general settings of a company, one "Nombre = valor" per line.
extern const char ComandoParametrosUso[];
int ComandoParametros(const ArgumentosCli& a, QTextStream& salida);
