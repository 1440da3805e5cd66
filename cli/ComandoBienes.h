#pragma once
#include "cli/ArgumentosCli.h"

// bienes: the fixed-asset register as CSV.
extern const char ComandoBienesUso[];
int ComandoBienes(const ArgumentosCli& a, QTextStream& salida);
