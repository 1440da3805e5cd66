#pragma once
#include "data/Fecha.h"
#include "data/Importe.h"
#include "processes/AsientosArmados.h"
#include "processes/LadoCierres.h"
#include <QString>
#include <array>
#include <vector>

class Conexion;
class RutinasImpresion;
struct TrabajoImpresion;

// The translation: restates the balances of one currency in the other at the given rates, lists
// the differences and, when asked, books them against the balancing accounts.

// The balancing accounts 1 to 7 of each currency: TABLASC "CG00111"/"CG00112" (budget
// "CG00116"/"CG00117"), 12 characters at positions 1, 14, 27, 40, 53, 66 and 79.
struct CuentasBalanceo {
    std::array<QString, 7> local;
    std::array<QString, 7> extranjera;
};
QString ClaveBalanceo(bool presupuesto, bool extranjera);
// False when either row is missing.
bool LeeCuentasBalanceo(Conexion& cn, bool presupuesto, CuentasBalanceo& c);
// Both rows, inserted or updated, the rest of each FUNCION kept.
bool GrabaCuentasBalanceo(Conexion& cn, bool presupuesto, const CuentasBalanceo& c);

struct PedidoTraslacion {
    Fecha hasta = 0;
    QString asiento; // "Nro.Asto Cierre" as typed
    QString codigo;
    double cotizacion1 = 0;
    double cotizacion2 = 0;
    QChar nivel = u'L';  // "L" restates foreign-currency accounts in local, "E" the others, "A" both
    bool genera = false; // "G;Genera Asiento"
    QString fechaListado;
};

// One account of the listing. A foreign-currency account ("E") shows its foreign balance, that
// balance at the rate, its local balance and the local difference; any other its local balance,
// that balance in foreign currency, its foreign balance and the foreign difference.
struct DiferenciaCambio {
    QString cuenta;
    QString nombre;
    QString moneda;
    Importe saldo;
    Importe convertido;
    Importe otro;
    Importe diferencia;
    bool extranjera = false;
};
struct TotalBalanceo {
    QString cuenta;
    Importe suma;
    bool extranjera = false;
};
struct ResultadoTraslacion {
    std::vector<DiferenciaCambio> cuentas;
    std::vector<TotalBalanceo> totales;
    AsientoArmado local;      // "ASIENTO DE TRASLACION"
    AsientoArmado extranjero; // "ASIENTO DE TRASLACION MON.EXTR."
};

// "Listado de Diferencias de Cambio al 31/12/2007 (Cotiz.= 3.5 / 3.6)".
QString TituloTraslacion(Fecha hasta, double cotizacion1, double cotizacion2);
// The lines of a computed translation, into a listing already open. False when it was cancelled.
bool ListadoTraslacion(RutinasImpresion& motor, TrabajoImpresion& t, const PedidoTraslacion& p,
                       const ResultadoTraslacion& r);

// Refuses, with the message, when a balancing account is missing or an account of the run points
// to a blank one, or a number to write already exists; otherwise lists and, with `genera`, writes
// the entries in one transaction. The listing is opened and printed first: an output that cannot
// be opened or is cancelled books nothing, and a listing that fails to close after the entries
// were booked says so.
FinProceso Traslacion(Conexion& cn, const LadoCierres& lado, const PedidoTraslacion& p,
                      RutinasImpresion& motor, TrabajoImpresion& t, ControlProceso& control);
