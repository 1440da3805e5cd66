#pragma once
#include <QString>
#include <vector>

class Conexion;

// One figure of a table on both sides: its row count ("FILAS") or the sum of an amount column.
struct DatoComparado {
    QString tabla;
    QString dato;
    QString origen;
    QString destino;
    bool Igual() const { return origen == destino; }
};

// The row count and the sum of every amount column of each table of the company schema, read
// from both databases, for checking a copy.
std::vector<DatoComparado> ComparaEmpresas(Conexion& origen, Conexion& destino);
