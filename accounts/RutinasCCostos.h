#pragma once
#include "accounts/ModoCCostos.h"
#include "accounts/RegistroCCosto.h"
#include <QString>

class Conexion;
class Recordset;
struct ConfiguracionBD;

// The record routines of cost centres and business areas. Every value reaches SQL through the
// literal builders; codes are trimmed in every condition.

// The statement of ABMCCosto for "I", "U", "D" and "R"; empty for any other letter. Menu code
// "CC" is CCOSTOS, anything else CCOSTO2.
QString SentenciaCCosto(const RegistroCCosto& r, const QString& menu, const ConfiguracionBD& c);
// "L" clears the record; "R" reads the row into `rs` (true when it exists); the others run
// their statement (no transaction of their own: the caller holds it).
bool ABMCCosto(Recordset& rs, RegistroCCosto& r, const QString& menu, Conexion& cn);

// " WHERE ..." for a code (up to 12 characters) or a range (1-12 from, 13 on to; the bounds
// trimmed, an empty lower bound and an upper bound of only "Z" left out); empty for an empty
// text.
QString CondicionCCostos(const QString& codigoORango, const ConfiguracionBD& c);
// The rows of the mode's table for that condition, with `sufijo` appended as is (an ORDER BY
// of the caller's own). Returns the row count.
int LeeCCostos(Recordset& rs, const QString& codigoORango, const QString& sufijo, const ModoCCostos& modo,
               Conexion& cn);

// NOMBRE of the cost centre (business area) in 30 characters, or empty; Aceptado tells whether
// it exists.
QString NombreCCosto(const QString& codigo, Conexion& cn);
QString NombreANegocio(const QString& codigo, Conexion& cn);
