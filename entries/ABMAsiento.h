#pragma once
#include "data/Fecha.h"
#include "entries/RegistroAsiento.h"
#include <QString>

class Conexion;
class Recordset;

// The record routines of the entry tables. `operacion`: "L" clears the record's fields, "I"
// inserts, "U" updates, "R" reads into `rs` (true when the row exists), "D" deletes. The
// table must be one of the entry tables of the fixed map; anything else is refused.
bool ABMCabeceraAsiento(Conexion& cn, Recordset& rs, const QString& operacion, RegistroAsiento& r,
                        const QString& tablaCabecera);
// Refuses a DH other than "D"/"H" on "I" and "U": a stored line always posts what it shows.
bool ABMRenglonAsiento(Conexion& cn, Recordset& rs, const QString& operacion, RegistroAsiento& r,
                       const QString& tablaRenglones);

// The key condition " WHERE FECHA = <date> AND ASIENTO = '<number>'" (and the line).
QString CondicionAsiento(Fecha fecha, const QString& asiento, const Conexion& cn);
QString CondicionRenglon(Fecha fecha, const QString& asiento, const QString& rng, const Conexion& cn);

// The fields of the recordset's current row into the record (absent columns left blank).
void LeeCabeceraAsiento(const Recordset& rs, RegistroAsiento& r);
void LeeRenglonAsiento(const Recordset& rs, RegistroAsiento& r);
