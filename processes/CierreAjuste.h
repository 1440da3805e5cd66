#pragma once
#include "data/Fecha.h"
#include "data/Importe.h"
#include "processes/LadoCierres.h"
#include "processes/ReglasAjuste.h"
#include <functional>
#include <optional>
#include <vector>

class Conexion;
struct ConfiguracionBD;
struct RegistroCuenta;

// What "Ingreso Directo" returns for one account: the amount and, for IA, the valuation date.
struct IngresoDirecto {
    Importe saldo;
    Fecha valuacion = 0;
};
// The adjusted balance an amount typed for an account gives: IN as typed; IA re-expressed from
// its valuation month, or as typed when that month has no index.
Importe SaldoIngresoDirecto(const QString& codigo, const IngresoDirecto& ingreso, Coeficientes& coef);
// What "Ingreso Directo" accepts: for IA a non-zero amount needs a valuation date not after the
// closing date ("Fecha Mayor a la Fecha de Cierre o Inválida").
bool IngresoAceptable(const QString& codigo, const IngresoDirecto& ingreso, Fecha cierre);
// The accounts direct input asks for (coded IN or IA), in account order; none when they could not
// be read whole.
std::optional<std::vector<RegistroCuenta>> CuentasIngresoDirecto(Conexion& cn);

// Option 1: asks `pide` for each account coded IN or IA, in account order, and writes its
// adjusted balance at once; nothing returned stops the run as interrupted, leaving the accounts
// already written. A complete run moves state 0 to 1.
FinProceso IngresosDirectos(Conexion& cn, const DatosAjuste& d, ControlProceso& control,
                            const std::function<std::optional<IngresoDirecto>(const RegistroCuenta&)>& pide);

// The statement option 3 runs for one account.
QString SentenciaCierreAjuste(const QString& cuenta, const Importe& anterior, const Importe* ejercicio,
                              const ConfiguracionBD& c);
// Option 3: in one transaction rolls SALAJUSACT into SALAJUSANT (and SALEJERANT on a final
// closing, where the result accounts go to the unassigned-results account) and clears it. State 0
// after the commit.
FinProceso CierreAjuste(Conexion& cn, const DatosAjuste& d, ControlProceso& control);
