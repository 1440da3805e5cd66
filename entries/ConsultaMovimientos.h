#pragma once
#include "data/Fecha.h"
#include "data/Importe.h"
#include "ui/GrillaSentencia.h"
#include <QString>
#include <QStringList>
#include <optional>

class Conexion;
struct ConfiguracionBD;

// The master-code queries: books accounts, budget accounts, cost centres, business areas and
// subledger accounts, each browsed with the lines posted directly to the current code.
enum class TipoConsulta { Cuentas, CuentasP, CCostos, ANegocios, Subdiarios };

// One movement tab: the line table, the line column that holds the code, the period it covers.
// `porPresupuesto` lists the books lines of the accounts whose CTAPRESUP is the code.
struct TabMovimientos {
    QString caption;
    QString tablaRenglones; // ASIENTOI or ASIENTPI
    QString columna;        // CUENTA, CCOSTO, ANEGOC or SUBDIARIO
    bool libros = true;     // books period (IngresoDesde…IngresoHasta), else the budget one
    bool porPresupuesto = false;
    QString layout;
};

struct DefinicionConsulta {
    QString caption;
    QString tabla;        // the list's table
    QString campoCodigo;  // its first column
    QString captionLista; // the first tab
    QString layoutLista;
    bool filtraImputables = true; // "&Imputable "
    // The function-key grid codes the form answers.
    QStringList comandosTecla;
    std::vector<TabMovimientos> movimientos; // the second tab (Mayor) and the third (MayorP)
};

const DefinicionConsulta& Definicion(TipoConsulta tipo);

// The list grid: its table, only postable codes when asked, a subledger prefix range. The
// prefix compares in binary order, as every code column is stored.
PartesSentencia ArmaSQL1(TipoConsulta tipo, bool soloImputables, const QString& prefijo,
                         const ConfiguracionBD& c);

// Signed local amount of the lines of `tab` for `codigo` dated before `desde`: the balance the
// period opens with.
std::optional<Importe> SaldoInicial(Conexion& cn, const TabMovimientos& tab, const QString& codigo,
                                    Fecha desde);

// The movement grid of `tab` for `codigo` within desde…hasta, in date, entry and line order, with
// the running balance SALDO that starts from `saldoInicial`.
PartesSentencia SQLMovimientos(const TabMovimientos& tab, const QString& codigo, Fecha desde, Fecha hasta,
                               Importe saldoInicial, const ConfiguracionBD& c);

// The code in a 12-character slot, and the slots of a multiple selection back to codes.
QString SlotCodigo(const QString& codigo);
QStringList CodigosDeSlots(const QString& slots);
