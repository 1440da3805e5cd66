#pragma once
#include "cli/ArgumentosCli.h"

// cuentas: the chart of accounts as CSV, with each account's balance from its lines.
extern const char ComandoCuentasUso[];
int ComandoCuentas(const ArgumentosCli& a, QTextStream& salida);
