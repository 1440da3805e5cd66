/*
 * Tries places from the one after the active control, wrapping to 0. Example: with 3 places and
 * active 2, the target is 0, and if 0 refuses, 1 is tried.
 */
#include "ui/Recorrido.h"

int PasaSiguiente(int activo, int cantidad, const std::function<bool(int lugar)>& ponerFoco) {
    int objetivo = activo + 1 > cantidad - 1 ? 0 : activo + 1;
    for (int vuelta = 0; vuelta < 2; ++vuelta)
        for (int lugar = 0; lugar < cantidad; ++lugar) {
            if (lugar != objetivo) continue;
            if (ponerFoco(lugar)) return lugar;
            if (++objetivo > cantidad - 1) objetivo = 0;
        }
    return -1;
}
