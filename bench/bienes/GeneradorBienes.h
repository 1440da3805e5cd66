#pragma once
#include "data/Fecha.h"
#include <QtGlobal>

class Conexion;

// The asset register the asset benchmarks share, made again from its seed.

Fecha FechaBench(int a, int m, int d);
// A monthly index from January 2000 to the closing month, rising 1 % a month on both columns.
bool GrabaIndices(Conexion& cn, int anio);
// `cantidad` assets bought between 2000 and the year before, on the four methods, both tracks alike.
bool GeneraBienes(Conexion& cn, int cantidad, int anio, quint32 semilla);
