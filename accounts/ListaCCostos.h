#pragma once
#include "accounts/ModoCCostos.h"
#include "data/Importe.h"
#include <QString>
#include <vector>

class Conexion;

// Cost centres or business areas as the command line lists them, each with the four balances
// the form shows (sums of the lines that carry the code).
struct FilaListaCCostos {
    QString codigo;
    QString nombre;
    Importe local;
    Importe extranjero;
    Importe localPresupuesto;
    Importe extranjeroPresupuesto;
};

// The codes from `desde` to `hasta` (either may be empty), in code order.
std::vector<FilaListaCCostos> ListaCCostos(const QString& desde, const QString& hasta,
                                           const ModoCCostos& modo, Conexion& cn);
