#pragma once
#include "data/Fecha.h"
#include "data/Importe.h"
#include <QString>
#include <map>
#include <optional>

class Conexion;

struct SaldoAgrupado {
    Importe local;
    Importe extranjero;
};

// The balances of every account (`columna` "CUENTA"), cost centre ("CCOSTO") or business area
// ("ANEGOC") up to `hasta`, in one grouped read of the lines instead of one per code. Keyed by
// the trimmed code; codes without lines are absent. None when the lines could not be read whole.
std::optional<std::map<QString, SaldoAgrupado>> SaldosAgrupados(Conexion& cn, const QString& tablaRenglones,
                                                                const QString& columna, Fecha hasta);
