#pragma once
#include "data/Fecha.h"
#include "data/Importe.h"
#include <QString>

// An amount as listings print it, whatever the regional settings: "-" or a blank as sign, "."
// between groups of thousands, "," before the decimals, right-aligned in `ancho` characters
// (0 = 16; a positive amount may fill the column to its first character; one whose digits, or
// a negative one whose "-" and digits, do not fit fills the column with "*" rather than lose them). Halves go
// away from zero. At most `maxSeparadores` separators counting from the right (0 = 3, negative = none). A
// value that rounds to zero gives blanks unless `muestraCero`.
QString EditaImporte(int decimales, const Importe& valor, int ancho, int maxSeparadores, bool muestraCero);

// Lower-case accented vowels to plain ones, for titles built from captions.
QString SinAcentos(const QString& texto);

// A date as listings print it, "dd/mm/aaaa", or 10 blanks for none.
QString FechaTexto(Fecha f);
