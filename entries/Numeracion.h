#pragma once
#include "data/Fecha.h"
#include <QString>

class Conexion;
class Recordset;

// Increments the trailing digits of a code as a decimal counter, keeping its width:
// "000009" → "000010", "A000" → "A001". An all-nines counter rolls over to zeros.
QString& Sequence(QString& codigo);

// The next entry number for a date, with the company's prefix.
QString ProximoAsiento(Conexion& cn, Fecha fecha, const QString& tablaCabecera);
// The same, taking as prefix the first characters of `asiento` (as many as the company's prefix).
QString ProximoNumero(Conexion& cn, Fecha fecha, const QString& asiento, const QString& tablaCabecera);

// Inside a transaction, locks the numbering until it ends: two workstations never read the same last
// number, nor both take a free one. Outside one it does nothing. False when the lock was not had.
bool BloqueaNumeracion(Conexion& cn);
// Whether a new header may take `asiento`: always, unless ControlKVT is "S", where a number
// identifies an entry whatever its date. Then the numbering is locked and a number in use anywhere
// is refused with its message.
bool NumeroLibre(Conexion& cn, Fecha fecha, const QString& asiento, const QString& tablaCabecera);

// True for the numbers the closing processes make ("(" or "{" first): never renumbered and
// never continued by the numbering.
bool EsNumeroDeCierre(const QString& asiento);

// "SELECT * FROM <header> WHERE ASIENTO = '<n>'" and, unless ControlKVT is "S", the date.
QString SqlAsiento(Fecha fecha, const QString& asiento, const QString& tablaCabecera, const Conexion& cn);
bool ExisteAsiento(Conexion& cn, Fecha fecha, const QString& asiento, const QString& tablaCabecera,
                   Recordset& rs);
// TEXTO of a books entry, or empty.
QString TextoAsiento(Conexion& cn, Fecha fecha, const QString& asiento);
