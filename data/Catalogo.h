#pragma once
#include <QString>

class Conexion;

// True when the connection's catalogue lists the table (letter case ignored).
bool ExisteTabla(Conexion& cn, const QString& tabla);
// The table's name as the catalogue spells it (PostgreSQL folds to lower case); empty when absent.
QString NombreEnCatalogo(Conexion& cn, const QString& tabla);
// Narrows a listing's range to the values actually present in the column.
void LimitesRango(const QString& columna, const QString& tabla, QString& desde, QString& hasta, Conexion& cn);
