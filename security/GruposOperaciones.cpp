/*
 * Holds the fixed table of operation groups that the security code consults: each entry pairs a
 * two-letter code and a menu option number with the captions of its operations, numbered from 1.
 * Construye builds the table from shared caption lists, and Cambia derives variants that differ in
 * one caption, so groups with the same operations reuse one list. GruposOperaciones keeps the
 * built table in a function-local static, and BuscaGrupo searches it by code, so pointers and
 * references from either stay valid for the rest of the run.
 */
#include "security/GruposOperaciones.h"

namespace {

// Captions are read as UTF-8, so accented literals such as "Eliminación" keep their characters.
QStringList Lista(std::initializer_list<const char*> captions) {
    QStringList l;
    for (const char* c : captions)
        l << QString::fromUtf8(c);
    return l;
}

// Takes the list by value, so the caller's list stays as it was. The operation number is 1-based:
// Cambia(costos, 2, ...) replaces "Mayor de Centros de Costo", the second caption.
QStringList Cambia(QStringList l, int operacion, const char* caption) {
    l[operacion - 1] = QString::fromUtf8(caption);
    return l;
}

std::vector<GrupoOperaciones> Construye() {
    const QStringList abm = Lista({"Nuevo", "Eliminar", "Modificar", "Renumerar"});
    // Operation 13 here, "Para Uso Futuro", is the caption that "AT" replaces with "Autorizar";
    // "AS" and "AP" keep it.
    const QStringList asientos =
        Lista({"Nuevo", "Eliminar", "Modificar", "Renumerar", "Copiar", "Control de Fechas",
               "Eliminación Múltiple", "Eliminación Renglones en 0", "Cambiar Fecha del Día",
               "No Controlar Origen Asiento", "Cambiar Asiento Sugerido", "Listar", "Para Uso Futuro",
               "Renumerar Período", "Revertir", "Anular Renglones"});
    const QStringList movimientos =
        Lista({"Libro Diario", "Mayor de Cuentas", "Balance General", "Balance de Sumas y Saldos",
               "Listado de Ajuste por Inflación", "Listado de Gestión", "Reportes"});
    const QStringList costos =
        Lista({"Listado por Fecha", "Mayor de Centros de Costo", "Balance de Sumas y Saldos",
               "Resumen por Cód.Comprobante", "Listado por Cuenta"});
    // These are the same five listings as costos, with the second one renamed; "LA" and "LB" both
    // use this list.
    const QStringList areas = Cambia(costos, 2, "Mayor de Areas de Negocio");
    const QStringList cierres =
        Lista({"Depuración de Asientos", "Generación de Asientos", "Importación de Asientos",
               "Exportación de Asientos", "Reversión de Asientos", "Repetición de Asientos",
               "Generación de Traslación"});

    // "CU" names operations 1-4, 6 and 7; 5 is a place without one.
    return {
        {QStringLiteral("CU"), 201,
         Lista({"Nuevo", "Eliminar", "Modificar", "Renumerar", "", "Modificar Saldos",
                "Modificar Saldos Aj.por Inflación"})},
        {QStringLiteral("CC"), 203, abm},
        {QStringLiteral("AN"), 205, abm},
        {QStringLiteral("SU"), 207, abm},
        {QStringLiteral("CP"), 209, abm},
        {QStringLiteral("AS"), 301, asientos},
        {QStringLiteral("AP"), 302, asientos},
        {QStringLiteral("AT"), 303, Cambia(asientos, 13, "Autorizar")},
        {QStringLiteral("LM"), 401, movimientos},
        {QStringLiteral("LC"), 402, costos},
        {QStringLiteral("LA"), 403, areas},
        {QStringLiteral("LS"), 404,
         Lista({"Listado por Fecha", "Mayor de Subdiarios", "Balance de Sumas y Saldos",
                "Resumen por Cód.Comprobante", "Listado por Cuenta", "Subdiario de Ventas-I.V.A.",
                "Subdiario de Compras-I.V.A."})},
        {QStringLiteral("LP"), 405, movimientos},
        {QStringLiteral("LD"), 406, costos},
        {QStringLiteral("LB"), 407, areas},
        {QStringLiteral("LX"), 408, Lista({"Listado por Cuentas", "Listado por Centros de Costo"})},
        {QStringLiteral("CI"), 501, cierres},
        {QStringLiteral("CJ"), 502, cierres},
        {QStringLiteral("BI"), 901,
         Lista({"Nuevo", "Eliminar", "Modificar", "Copiar", "Renumerar", "Fechas", "Revaluo Técnico",
                "Tipo Vida Util", "Moneda/Costo Original", "Valor Actualizado", "Método de Amortización",
                "Amortizaciones", "Ejercicio Anterior"})},
        {QStringLiteral("RE"), 904, Lista({"Nuevo", "Eliminar", "Modificar", "Copiar"})},
        {QStringLiteral("SE"), 907, Lista({"Nuevo", "Eliminar", "Modificar", "Copiar", "Renumerar"})},
    };
}

} // namespace

const std::vector<GrupoOperaciones>& GruposOperaciones() {
    // Built on the first call only; C++ runs a local static's initialization once, even when first
    // calls race.
    static const std::vector<GrupoOperaciones> grupos = Construye();
    return grupos;
}

// A linear search with an exact, case-sensitive comparison, so "cu" finds nothing; the first group
// with the code wins.
const GrupoOperaciones* BuscaGrupo(const QString& codigo) {
    for (const GrupoOperaciones& g : GruposOperaciones())
        if (g.codigo == codigo) return &g;
    return nullptr;
}
