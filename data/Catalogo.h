#pragma once
#include <QString>
#include <QStringList>
#include <vector>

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

// A column of a table as the catalogue describes it; `tipo` is the type's text for people
// ("Entero", "Alfanumerico", ...), `longitud` its defined size, blank when none.
struct ColumnaCatalogo {
    QString nombre;
    QString tipo;
    QString longitud;
};
// One column of an index, in index then column order.
struct ColumnaIndice {
    QString indice;
    QString campo;
    bool primaria = false;
};

// The text for people of a product's type name ("character varying", "NUMERIC(19,4)", "bigint").
QString TextoTipoCampo(const QString& tipoProducto);
// The table's columns and indexes from the product's catalogue (`tabla` as TablasDelCatalogo
// spells it). False when the catalogue could not be read; the error is shown and the program
// goes on.
bool ColumnasDelCatalogo(Conexion& cn, const QString& tabla, std::vector<ColumnaCatalogo>& columnas);
bool IndicesDelCatalogo(Conexion& cn, const QString& tabla, std::vector<ColumnaIndice>& indices);
// The server's version as it tells it; empty when it cannot be read.
QString VersionServidor(Conexion& cn);
