/*
 * Names the comparative listing kinds and checks that the options' dates are in order before the
 * listing runs, telling the caller which field the refusal concerns.
 */
#include "reports/OpcionesComparativo.h"
#include <QDate>

QString NombreComparativo(TipoComparativo tipo) {
    switch (tipo) {
    case TipoComparativo::CCostos:
        return QStringLiteral("Listado por Centros de Costo");
    case TipoComparativo::ANegocios:
        return QStringLiteral("Listado por Areas de Negocio");
    case TipoComparativo::Cuentas:
        break;
    }
    return QStringLiteral("Listado por Cuentas");
}

QString ControlaComparativo(const OpcionesComparativo& o, bool* finEjercicio) {
    const Fecha sinFin = DateAFecha(QDate(2099, 12, 31));
    // A blank "Hasta" (0) becomes the far upper bound, so only a later "Desde" can be refused.
    const Fecha hasta = o.hasta > 0 ? o.hasta : sinFin;
    // Cleared first, so the flag is false on success and on the date-order refusal.
    if (finEjercicio) *finEjercicio = false;
    if (o.desde > hasta) return QStringLiteral("Fecha Desde Mayor a Hasta");
    // A blank fiscal year end is that same bound, so it never falls below "Hasta".
    if ((o.finEjercicio > 0 ? o.finEjercicio : sinFin) < hasta) {
        if (finEjercicio) *finEjercicio = true;
        return QStringLiteral("La fecha de Fin del Ejercicio debe ser Mayor o Igual a la fecha Hasta");
    }
    return {};
}
