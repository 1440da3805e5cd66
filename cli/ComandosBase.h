#pragma once
#include "cli/ArgumentosCli.h"

// dialecto: a statement as AdaptaSQL rewrites it for a product.
extern const char ComandoDialectoUso[];
int ComandoDialecto(const ArgumentosCli& a, QTextStream& salida);

// sql: one SELECT on a company's database, printed as CSV.
extern const char ComandoSqlUso[];
int ComandoSql(const ArgumentosCli& a, QTextStream& salida);
// True for a single SELECT (or WITH ... SELECT): a ";" outside quotes would let a second statement through.
bool EsUnaSolaConsulta(const QString& sql);
