#pragma once
#include "data/Fecha.h"
#include <QString>

// Values typed on the command line.

// A blank option is `vacia` (no date unless told); anything else must be DD/MM/AAAA. False when
// it is not.
bool LeeFechaCli(const QString& texto, Fecha& fecha, Fecha vacia = 0);
// The target letter of a file's suffix (.txt "A", .csv "C", .xlsx "E", .odt "W", .pdf "F"); empty when the
// command line cannot write it.
QString TipoSalidaDeArchivo(const QString& archivo);
