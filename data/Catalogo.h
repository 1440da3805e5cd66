#pragma once
#include <QString>
#include <QStringList>

class Conexion;
struct ErrorBD;

// The tables of the connection's catalogue (no views, no system tables) as it spells them.
// When it cannot be read the list is empty and `error`, when given, receives why.
QStringList TablasDelCatalogo(Conexion& cn, ErrorBD* error = nullptr);

// True when the connection's catalogue lists the table (letter case ignored).
bool ExisteTabla(Conexion& cn, const QString& tabla);
// The table's name as the catalogue spells it (PostgreSQL folds to lower case); empty when absent.
QString NombreEnCatalogo(Conexion& cn, const QString& tabla);
// Narrows a listing's range to the values actually present in the column.
void LimitesRango(const QString& columna, const QString& tabla, QString& desde, QString& hasta, Conexion& cn);
