#pragma once
#include "data/Fecha.h"
#include "processes/LadoCierres.h"
#include <QString>

class Conexion;

// Options 5 and 6: every header of the range marked for reversal (REVERSION "S") or for
// repetition (REVERSION "R" with REPETICION above 0) gets a new entry at `fecha`, numbered from
// `asiento` on; the source loses its mark. A reversal swaps each line's side and keeps the
// source date as adjustment date; a repetition keeps the sides, takes the new date and carries
// one repetition less. Everything in one transaction, posted; an interruption, a failure or a
// generated number that already exists undoes it all.
struct GeneracionAsientos {
    bool repeticion = false;
    Fecha desde = 0; // source dates
    Fecha hasta = 0;
    QString asientoDesde; // source numbers, six characters ("zzzzzz": no upper bound)
    QString asientoHasta;
    Fecha fecha = 0; // of the generated entries
    QString asiento; // first generated number
};
FinProceso RevierteAsientos(Conexion& cn, const LadoCierres& lado, const GeneracionAsientos& g,
                            ControlProceso& control);
