#pragma once
#include "accounts/ModoCuentas.h"
#include "data/Importe.h"
#include <QString>
#include <vector>

// An account number's characters.
inline constexpr int LargoCuenta = 12;

class Conexion;

// The chart as the command line lists it: each account with its balance from the lines.
struct FilaListaCuentas {
    QString numero;
    QString nombre;
    QString imputable;
    QString moneda;
    QString ajuste;
    Importe saldo; // local currency, the sum of the signed lines of the same kind
};

// The accounts from `desde` to `hasta` (either may be empty), in number order.
std::vector<FilaListaCuentas> ListaCuentas(const QString& desde, const QString& hasta,
                                           const ModoCuentas& modo, Conexion& cn);
