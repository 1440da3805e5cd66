#pragma once
#include "cli/ArgumentosCli.h"

// bienes cierre: the asset period closing of one track.
int ComandoBienesCierre(const ArgumentosCli& a, QTextStream& salida);
