#pragma once
#include "accounts/RegistroCuenta.h"
#include <QString>

class Conexion;
class Recordset;
struct ConfiguracionBD;

// The record routines of the charts of accounts. Every value reaches SQL through the literal
// builders; account numbers are trimmed in every condition.

// The statement of ABMCuenta for "I", "U", "C", "A", "D" and "R"; empty for any other letter.
// `tipo` "AS" is CUENTAS with its four books-only columns, anything else CUENTAP.
QString SentenciaCuenta(const RegistroCuenta& r, const QString& tipo, const ConfiguracionBD& c);
// "L" clears the record; "R" reads the row into `rs` (true when it exists); the others run
// their statement (no transaction of their own: the caller holds it).
bool ABMCuenta(Recordset& rs, RegistroCuenta& r, const QString& tipo, Conexion& cn);

// " WHERE ..." for an account (up to 12 characters) or a range (1-12 from, 13 on to; the
// bounds trimmed, an empty lower bound left out); empty for an empty text.
QString CondicionCuentas(const QString& numeroORango, const ConfiguracionBD& c);
// The rows of CUENTAS (`reales`) or CUENTAP for that condition, with `sufijo` appended as is
// (an ORDER BY or a further condition of the caller's own). Returns the row count.
int LeeCuentas(Recordset& rs, const QString& numeroORango, const QString& sufijo, bool reales, Conexion& cn);
inline int LeeCuentasDao(Recordset& rs, const QString& numeroORango, const QString& sufijo, bool reales,
                         Conexion& cn) {
    return LeeCuentas(rs, numeroORango, sufijo, reales, cn);
}

// 0 when the account exists; while it does not, the person may retry or give up (2, and
// Aceptado cleared). `tipo` "CI" reads CUENTAS, anything else CUENTAP.
int ExisteCuenta(const QString& numero, const QString& tipo, Conexion& cn);
// NOMCUENTA of a books account in 30 characters, or empty; Aceptado tells whether it exists.
QString NombreCuenta(const QString& numero, Conexion& cn);
// The account a person typed: "=" and an equivalence code, or the number. On success `rs`
// holds the row and the number comes back; otherwise empty (after "La equivalencia no
// existe" for an equivalence). Aceptado tells which.
QString ResuelveCuenta(Recordset& rs, const QString& texto, const QString& tabla, Conexion& cn);
