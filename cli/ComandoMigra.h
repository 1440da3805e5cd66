#pragma once
#include "cli/ArgumentosCli.h"

// migra: copies the open company into another database (any product) and compares both.
extern const char ComandoMigraUso[];
int ComandoMigra(const ArgumentosCli& a, QTextStream& salida);
