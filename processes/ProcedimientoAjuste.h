#pragma once
#include "data/Importe.h"
#include "processes/LadoCierres.h"
#include "processes/ReglasAjuste.h"
#include <functional>

class Conexion;
class ListadoAjuste;

// The running totals "Sum. de Movimientos", "Sum.Ajustados al Inicio", "Sum.Ajustados al Cierre".
struct SumasAjuste {
    Importe movimientos;
    Importe inicio;
    Importe cierre;
};

// Option 2: the adjusted balance and the R.E.I. of every account (or of the listed range),
// written unless the output is only the listing; the R.E.I. totals go to the accounts of
// "CG00110". Runs without a transaction: what was written before an interruption stays. An
// uninterrupted run that wrote the balances sets the state to 2.
FinProceso ProcedimientoAjuste(Conexion& cn, const DatosAjuste& d, ControlProceso& control,
                               ListadoAjuste* listado = nullptr,
                               const std::function<void(const SumasAjuste&)>& sumas = {});
