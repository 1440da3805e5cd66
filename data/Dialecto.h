#pragma once
#include "data/ConfiguracionBD.h"
#include "data/Fecha.h"
#include "data/Importe.h"
#include <QString>
#include <QVariant>

// The house dialect: every value reaches SQL through these builders, and every statement
// is rewritten for the product by AdaptaSQL before it runs.

// Right-trimmed, quotes doubled ("\" doubled on MYSQL only); blank is NULL.
QString TextoSQL(const QString& valor, const ConfiguracionBD& c);
// The text a value is stored as (right-trimmed, NUL and 0xFF blanked), before any quoting.
QString TextoGuardado(const QString& valor);
// As TextoSQL but a blank value gives '' instead of NULL (range bounds, key prefixes).
QString CadenaSQL(const QString& valor, const ConfiguracionBD& c);
// "COLUMNA = 'valor'" with the value trimmed: trailing blanks count on some products.
QString IgualSQL(const QString& columna, const QString& valor, const ConfiguracionBD& c);
// Invariant numbers: "." as decimal point, no thousands separator, no exponent.
QString NumeroSQL(double valor);
QString NumeroSQL(qint64 valor);
inline QString NumeroSQL(int valor) {
    return NumeroSQL(static_cast<qint64>(valor));
}
QString ImporteSQL(const Importe& valor);
// "a + b" of two amount expressions, exact on every product (SQLite's REAL addition is not).
QString SumaImportesSQL(const QString& a, const QString& b, const QString& motorBase);
QString FechaSQL(Fecha f, const ConfiguracionBD& c);
QString FechaSQLDesde(Fecha f, const ConfiguracionBD& c);
QString FechaSQLDatos(Fecha f, const ConfiguracionBD& c);
QString FechaHoraSQL(Fecha f, const ConfiguracionBD& c);
QString FechaHoraActualSQL(const ConfiguracionBD& c);
// A value of any kind (text, number, date, date-time, null) as a literal.
QString LiteralSQL(const QVariant& valor, const ConfiguracionBD& c);
// " LIKE '<prefix>%' ESCAPE '!'" with "%", "_" and "!" of the prefix escaped: a code
// typed by a user or read from a file matches only itself as a prefix.
QString PrefijoLikeSQL(const QString& prefijo, const ConfiguracionBD& c);

QString AdaptaSQL(const QString& sentencia, const QString& motorBase);
QString RangoWhere(const QString& columna, const QString& desde, const QString& hasta,
                   const QString& whereExistente, const ConfiguracionBD& c);
