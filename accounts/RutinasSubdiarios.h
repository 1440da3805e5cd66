#pragma once
#include "accounts/RegistroSubdiario.h"
#include <QString>

class Conexion;
class Recordset;
struct ConfiguracionBD;

// The record routines of SUBDIARI. Every value reaches SQL through the literal builders;
// numbers are trimmed in every condition.

// The statement of ABMSubdiario for "I", "U", "D" and "R"; empty for any other letter.
QString SentenciaSubdiario(const RegistroSubdiario& r, const ConfiguracionBD& c);
// "L" clears the record; "R" reads the row into `rs` (true when it exists); "I", "U" and "D"
// run their statement (no transaction of their own: the caller holds it). False for any
// other letter.
bool ABMSubdiario(Recordset& rs, RegistroSubdiario& r, Conexion& cn);

// " WHERE ..." for a number (up to 12 characters) or a range (1-12 from, 13 on to; blank
// bounds left out); empty for an empty text.
QString CondicionSubdiarios(const QString& numeroORango, const ConfiguracionBD& c);
// The rows of SUBDIARI for that condition, with `sufijo` appended as is (an ORDER BY or a
// further condition of the caller's own). Returns the row count.
int LeeSubdiario(Recordset& rs, const QString& numeroORango, const QString& sufijo, Conexion& cn);
