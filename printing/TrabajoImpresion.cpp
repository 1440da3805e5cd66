/*
 * Setters for the job's option letters and listing cells, each ignoring positions below 1 and
 * growing its storage as needed.
 */
#include "printing/TrabajoImpresion.h"

void TrabajoImpresion::FijaOpcion(int n, QChar valor) {
    if (n < 1) return;
    Opciones = Opciones.leftJustified(qMax<qsizetype>(6, n), u' ');
    Opciones[n - 1] = valor;
}

void TrabajoImpresion::Celda(int i, const CeldaTipada& valor) {
    if (i < 1) return;
    if (static_cast<int>(CeldasListado.size()) <= i) CeldasListado.resize(i + 1);
    CeldasListado[i] = valor;
}
