#pragma once
#include "reports/OpcionesListado.h"
#include <QString>

// What the listing form enables for a kind and its current choices; no widgets here.
struct HabilitacionListado {
    bool asientos = false;   // "Sin Balanceo", "Renum.Astos" and the entry range
    bool cuentas = false;    // the account range
    bool mayor = false;      // "Cambio de Hoja", "Total por Cbio.Mes"
    bool conSaldo = false;   // "Imprimir Saldo"
    bool seleccion = false;  // group, account currency filter and voucher set
    bool balance = false;    // presentation format, valuation and conversion
    bool convierte = false;  // conversion (the budget's valuation 4 has none)
    bool cotizacion = false; // the rate
    bool nivel = false;      // the level spinner
    int nivelMaximo = 1;
    bool moneda = false;  // the currency choice
    bool reporte = false; // the configurable reports' frame
};
// `niveles`: the levels of the side's account structure.
HabilitacionListado HabilitaListado(TipoListado tipo, const OpcionesListado& o, int niveles);

// The checks of "&Aceptar" after the permission: the refusal's text, empty when the options
// can run.
QString ControlaOpciones(const OpcionesListado& o);
