/*
 * Derives from a listing kind and its options which parts of the listing form are enabled, and
 * checks the options before a run; the kind's number `k` picks most switches by range.
 */
#include "reports/ReglasListado.h"

HabilitacionListado HabilitaListado(TipoListado tipo, const OpcionesListado& o, int niveles) {
    const int k = static_cast<int>(tipo);
    HabilitacionListado h;
    h.asientos = tipo == TipoListado::Diario;
    h.cuentas = k >= 2 && k <= 6;
    h.mayor = tipo == TipoListado::Mayor;
    h.conSaldo = h.mayor && o.totalMes;
    h.seleccion = k == 2 || k == 3 || k == 4 || k == 6;
    h.balance = tipo == TipoListado::Balance;
    // Conversion is offered on a balance except when a mode other than "CU" uses valuation 4.
    h.convierte = h.balance && !(o.modo != u"CU" && o.valuacion == 4);
    // The rate is needed when conversion is both offered and chosen, or whenever valuation 5 is
    // chosen, even with conversion off.
    h.cotizacion = h.balance && ((h.convierte && o.convierte) || o.valuacion == 5);
    h.nivel = k >= 1 && k <= 5;
    // Kinds 1 and 2 allow at most two levels; the others allow the structure's levels, with at
    // least 1 when `niveles` is 0.
    h.nivelMaximo = k <= 2 ? 2 : qMax(1, niveles);
    // A report is run in either currency: it chooses the decimals of its values.
    h.moneda = k == 1 || k == 2 || k == 4 || k == 6 || k == 7;
    h.reporte = tipo == TipoListado::Reportes;
    return h;
}

QString ControlaOpciones(const OpcionesListado& o) {
    // A blank bound (0) is never compared, so only two filled dates can be refused.
    if (o.desde > 0 && o.hasta > 0 && o.desde > o.hasta) return QStringLiteral("Fecha Desde Mayor a Hasta");
    if (o.tipo == TipoListado::Gestion && (o.grupo.trimmed().isEmpty() || o.grupo == u"00"))
        return QStringLiteral("Falta elegir Código de Selección");
    return {};
}
