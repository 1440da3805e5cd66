#pragma once
#include "data/Fecha.h"
#include "data/Importe.h"
#include <QString>
#include <array>
#include <initializer_list>
#include <map>
#include <optional>

class Conexion;

// The inflation adjustment's shared pieces: the option's data as the form or the command line
// hands it over, the checks of "&Aceptar", the state, the parameter rows it owns and the
// coefficients.

enum class CampoAjuste { Ninguno, Anterior, Actual, Cancelar };

struct DatosAjuste {
    int opcion = 2;
    Fecha anterior = 0; // 0: blank
    Fecha actual = 0;
    int indice = 1; // index column, 1 to 3
    // Option 2: 'G' writes the balances, 'L' lists only, 'A' both.
    QChar salida = u'G';
    QString cuentaDesde; // only with 'L'
    QString cuentaHasta; // blank: up to the last account
    bool movimientos = true;
    bool reiMonetarias = false;
    // Option 3.
    bool final = true;
    bool Graba() const { return salida != u'L'; }
    bool Lista() const { return salida != u'G'; }
};

struct RespuestaAjuste {
    QString mensaje; // empty: the option may run
    CampoAjuste foco = CampoAjuste::Ninguno;
    bool Valida() const { return mensaje.isEmpty(); }
};

// The option's caption without "&": "Ingreso Directo", "Procedimiento de Ajuste", ...
QString TituloAjuste(int opcion);
// The adjustment cycle: 1 only from 0 or 1, 2 from 1 or 2, 3 only from 2; 4 always.
bool OpcionPermitida(int opcion, int estado);
// Dates and state; a blank previous date becomes 01/01/1900 in `d`.
RespuestaAjuste ControlaAjuste(DatosAjuste& d, int estado);
// "YYYYMM" of a date.
QString PeriodoDe(Fecha f);
// The first day of the month after the previous closing's month.
Fecha InicioPeriodo(Fecha anterior);
// The last day of the current closing's month: later lines are outside the adjustment.
Fecha FinPeriodo(Fecha actual);

// Writes the state (position 31 of "CG00101") and keeps it in the session.
bool ActTablas(Conexion& cn, QChar codigo);
// Inside a transaction: takes the lock of the state's row and reads the state as committed, so
// that two workstations cannot both start from the same state. None when the row cannot be locked.
std::optional<int> BloqueaEstadoAjuste(Conexion& cn);
// The state row alone, for a unit that sets the session's state only once it is committed.
bool GrabaEstadoAjuste(Conexion& cn, QChar codigo);
// SALAJUSACT of an account, through the account record routine.
bool ActSaldoAct(Conexion& cn, const QString& cuenta, const Importe& importe);
// The audit row of a balance the adjustment changed (MENU "ID", "IG" or "IC", TABLA "CUENTAS"),
// with the columns' "COLUMNA = antes - despues" details.
struct CambioAjuste {
    const char* columna;
    Importe antes;
    Importe despues;
};
void AuditaAjuste(Conexion& cn, const QString& menu, const QString& cuenta,
                  std::initializer_list<CambioAjuste> cambios);
// Both dates into "CG00107" 31-38 and 41-48 and the session, when either differs from the stored
// ones.
bool GuardaFechasAjuste(Conexion& cn, Fecha anterior, Fecha actual);

// The seven R.E.I. accounts of "CG00110", blank when the row is missing; `existe` tells which.
using CuentasREI = std::array<QString, 7>; // as SieteCuentas
CuentasREI LeeCuentasREI(Conexion& cn, bool* existe = nullptr);
// Checks each non-blank account in order (Retry/Cancel while one is missing): the index of the
// one given up, or -1 when they all exist.
int ControlaCuentasREI(Conexion& cn, const CuentasREI& cuentas);
// Writes the row, keeping whatever the stored text holds beyond the seven slots.
bool GrabaCuentasREI(Conexion& cn, const CuentasREI& cuentas);

// Iact / index of a month, read once per month. A coefficient is 0 ("Indice Inválido") whenever
// an index it needs is missing or not above 0; in Peru every coefficient is rounded to 3
// decimals before use.
class Coeficientes {
public:
    Coeficientes(Conexion& cn, int columna, Fecha actual, bool peru);
    double Iact() const { return iact_; }
    double Indice(const QString& periodo);
    double De(const QString& periodo);

private:
    Conexion& cn_;
    int columna_;
    bool peru_;
    double iact_;
    std::map<QString, double> indices_;
};

// An amount times a coefficient, rounded once to the company's decimals.
Importe Reexpresa(const Importe& monto, double coeficiente);
// The sum rounded at once, as every accumulation of the adjustment is.
Importe Suma(const Importe& a, const Importe& b);
