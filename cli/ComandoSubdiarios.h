#pragma once
#include "cli/ArgumentosCli.h"

// subdiarios: the subledger accounts as CSV.
extern const char ComandoSubdiariosUso[];
int ComandoSubdiarios(const ArgumentosCli& a, QTextStream& salida);
