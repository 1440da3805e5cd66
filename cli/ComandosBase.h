#pragma once
#include "cli/ArgumentosCli.h"

// dialecto: a statement as AdaptaSQL rewrites it for a product.
extern const char ComandoDialectoUso[];
int ComandoDialecto(const ArgumentosCli& a, QTextStream& salida);

// sql: one read on a company's database, in a read-only transaction that is rolled back,
// printed as CSV; the session user needs the SQL console's permission.
extern const char ComandoSqlUso[];
int ComandoSql(const ArgumentosCli& a, QTextStream& salida);

// tablas-bd: the tables of a company's database, or one table's columns and indexes, as CSV;
// the session user needs the SQL console's permission.
extern const char ComandoTablasBDUso[];
int ComandoTablasBD(const ArgumentosCli& a, QTextStream& salida);
