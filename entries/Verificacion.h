#pragma once
#include "data/Importe.h"
#include <QString>
#include <vector>

class Conexion;

// The integrity check of the stored balances: per account and per cost centre, books and budget
// apart, the stored balances must equal the sums of the signed line amounts.
struct DiferenciaSaldo {
    QString tabla;  // CUENTAS, CUENTAP, CCOSTOS (books) or CCOSTOS (budget columns)
    QString libro;  // "AS" books, "AP" budget
    QString codigo; // account or cost centre
    Importe guardadoLocal, guardadoExtranjero;
    Importe lineasLocal, lineasExtranjero;
    bool existe = true; // false: lines name a code the master table lacks
};

// Every difference, in table and code order. `ok` is false when a read failed.
std::vector<DiferenciaSaldo> VerificaSaldos(Conexion& cn, bool& ok);
// Sets every stored balance to the sums of its lines, in one transaction.
bool ReparaSaldos(Conexion& cn);
