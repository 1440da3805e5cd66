#pragma once
#include "data/Fecha.h"
#include "data/Importe.h"
#include <QString>
#include <vector>

class Conexion;

// The integrity check of the stored balances: per account and per cost centre, books and budget
// apart, the stored balances must equal the sums of the signed line amounts plus what the purges
// took away (the purges keep the balances: DEPURADOS records those amounts).
struct DiferenciaSaldo {
    QString tabla;  // CUENTAS, CUENTAP, CCOSTOS (books) or CCOSTOS (budget columns)
    QString libro;  // "AS" books, "AP" budget
    QString codigo; // account or cost centre
    Importe guardadoLocal, guardadoExtranjero;
    Importe lineasLocal, lineasExtranjero;
    Importe depuradoLocal, depuradoExtranjero;
    bool existe = true; // false: lines name a code the master table lacks
};

// Every difference, in table and code order. `ok` is false when a read failed.
std::vector<DiferenciaSaldo> VerificaSaldos(Conexion& cn, bool& ok);
// Sets every stored balance to the sums of its lines plus its purged amounts, in one unit that
// first locks every balance it rewrites: a posting of another workstation is either wholly in
// the sums or applied after the repair, never lost.
bool ReparaSaldos(Conexion& cn);

// Before the lines of `tablaRenglones` that `donde` selects are purged, in the purge's unit: their
// sums are added to what each balance keeps of purged entries.
bool GuardaDepurados(Conexion& cn, const QString& tablaRenglones, const QString& donde);

// An entry whose lines do not add up to zero.
struct AsientoDesbalanceado {
    QString libro; // "AS" books, "AP" budget
    Fecha fecha = 0;
    QString asiento;
    Importe diferencia; // debit minus credit, local currency
};
// Books and budget entries that do not balance, by date and number. `ok` is false when a read failed.
std::vector<AsientoDesbalanceado> AsientosDesbalanceados(Conexion& cn, bool& ok);
