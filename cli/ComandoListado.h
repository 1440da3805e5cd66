#pragma once
#include "cli/ArgumentosCli.h"

// listado: a movement listing (journal, ledger, balance sheet, trial balance, inflation
// adjustment, management listing), a subledger or VAT listing, or a cost-centre or business-area
// listing, into a file whose suffix names the target.
extern const char ComandoListadoUso[];
int ComandoListado(const ArgumentosCli& a, QTextStream& salida);
