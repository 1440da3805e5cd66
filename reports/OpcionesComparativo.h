#pragma once
#include "data/Fecha.h"
#include <QString>

// The kinds of `OPTListado`: rows are budget accounts, cost centres or business areas.
enum class TipoComparativo { Cuentas = 1, CCostos, ANegocios };

// What the comparative form (or the command line) chose.
struct OpcionesComparativo {
    TipoComparativo tipo = TipoComparativo::Cuentas;
    bool extranjera = false;
    Fecha desde = 0;                      // 0: blank (01/01/1900)
    Fecha hasta = 0;                      // 0: blank (31/12/2099)
    Fecha finEjercicio = 0;               // 0: blank (31/12/2099)
    QString cuentaDesde, cuentaHasta;     // budget accounts; "/" first: a mask (kind 1)
    QString ccostoDesde, ccostoHasta;     // cost centres or business areas; "/" first: a mask (kinds 2, 3)
    QString grupo = QStringLiteral("00"); // kind 1: account selection, "00" all
    QString tipoCuenta;                   // kind 1: first CODMONEDA character, blank any
    int nivel = 1;                        // v; above the levels means the top one
    bool detalle = false;
    bool miles = false;
    bool separadores = true;
    int decimales = -1; // -1: DecimalesImporte
    QString fechaListado;
};

// The kind's caption without "&": "Listado por Cuentas", ...
QString NombreComparativo(TipoComparativo tipo);

// The order checks of "&Aceptar": the refusal's text, empty when the dates can run; `finEjercicio`
// says the refusal is about "Fin Ejercicio" (its field takes the focus).
QString ControlaComparativo(const OpcionesComparativo& o, bool* finEjercicio = nullptr);
