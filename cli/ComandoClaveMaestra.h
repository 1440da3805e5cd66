#pragma once
#include "cli/ArgumentosCli.h"

// clave-maestra: sets this workstation's master password (hashed) from QMT6_CLAVE_MAESTRA;
// an empty value removes it.
extern const char ComandoClaveMaestraUso[];
int ComandoClaveMaestra(const ArgumentosCli& a, QTextStream& salida);
