#pragma once
#include "cli/ArgumentosCli.h"

// verifica: the stored balances against the sums of the lines; --repara rebuilds them.
extern const char ComandoVerificaUso[];
int ComandoVerifica(const ArgumentosCli& a, QTextStream& salida);
