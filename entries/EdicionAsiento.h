#pragma once
#include "entries/FamiliaAsiento.h"
#include "entries/OperacionesAsiento.h"
#include "entries/ReglasAsiento.h"
#include <QString>
#include <vector>

class Conexion;

// The entry editor's work on the database, without widgets: the checks of the line's codes,
// the running differences, the balancing, the header's steps and the commands on whole
// entries. Messages go through the session's port; the functions that answer with a text
// leave showing it to the caller.

// The account of a line as its checks need it.
struct CuentaRenglon {
    QString numero, nombre, imputable, genCCosto, ccosto, genANegoc, anegoc, subdiario, moneda;
    bool NecesitaCCosto() const { return genCCosto == u"S"; }
    bool NecesitaANegocio() const { return genANegoc == u"S"; }
};

// The typed account ("=" and an equivalence allowed) into `c`. The refusal text ("Falta
// ingresar la Cuenta", "La Cuenta No Existe", "Cuenta No Imputable"), or empty.
QString ValidaCuenta(Conexion& cn, const FamiliaAsiento& f, const QString& texto, CuentaRenglon& c);
// A cost centre (`area` false) or business area of a line of account `c`; its name into `nombre`.
QString ValidaCentro(Conexion& cn, const FamiliaAsiento& f, const CuentaRenglon& c, const QString& codigo,
                     bool area, QString& nombre);
// A subledger account of a line of account `c`; its name into `nombre`.
QString ValidaSubdiario(Conexion& cn, const CuentaRenglon& c, const QString& codigo, QString& nombre);

// The signed sums of the entry's saved lines: local rounded to the company's decimals, foreign
// to 2.
Diferencias DiferenciasAsiento(Conexion& cn, const FamiliaAsiento& f, Fecha fecha, const QString& asiento);

// The suggested number of a new line: the highest RNG + 1, "0001" for the first.
QString ProximoRenglon(Conexion& cn, const FamiliaAsiento& f, Fecha fecha, const QString& asiento);

// "&Continuar" of the header, steps 3 and 4: the refusal text or empty. The source entry is no
// obstacle to its own move ("5") under the same number.
QString ControlNumeracion(Conexion& cn, const FamiliaAsiento& f, const QString& comando,
                          const ClaveAsiento& origen, const ClaveAsiento& nueva);
// A new entry's header, "ASIENTO EN PROCESO DE ALTA", in its own transaction.
bool CreaCabecera(Conexion& cn, const FamiliaAsiento& f, RegistroAsiento& r);

// "&Aceptar" of the entry: the automatic balancing within `DiferenciaBalanceo`, the balance gate
// ("El Asiento No Balancea") and the header update, audited with the command ("R" for "5").
// `r` holds the header fields of the form.
bool AceptaAsiento(Conexion& cn, const FamiliaAsiento& f, RegistroAsiento& r, const QString& comando);
// The automatic balancing alone: true when it changed the last line.
bool BalanceaAsiento(Conexion& cn, const FamiliaAsiento& f, Fecha fecha, const QString& asiento);

// Line "E": un-posts and deletes the line, audited "E".
bool EliminaRenglon(Conexion& cn, const FamiliaAsiento& f, const RegistroAsiento& r);
// Line "6": the lines whose two amounts are 0, each audited; all or nothing.
bool EliminaRenglonesEnCero(Conexion& cn, const FamiliaAsiento& f, Fecha fecha, const QString& asiento);
// Line "8": every line's adjustment date, audited "M" on the header.
bool CambiaFechasAjuste(Conexion& cn, const FamiliaAsiento& f, Fecha fecha, const QString& asiento,
                        Fecha ajuste);
// Line "5" (with the header) and "9" (the header stays): all the lines, audited "E".
bool EliminaTodo(Conexion& cn, const FamiliaAsiento& f, Fecha fecha, const QString& asiento, bool cabecera);

// "7": the selected entries, each after the checks before a command, in one transaction.
bool EliminaAsientos(Conexion& cn, const FamiliaAsiento& f, const std::vector<AsientoGrilla>& asientos,
                     const QString& bloqueos, const PeriodoAsientos& periodo);
// "12": the date check on every selected pending entry before any passes to the books.
bool AutorizaSeleccion(Conexion& cn, const std::vector<AsientoGrilla>& asientos, const QString& bloqueos,
                       const PeriodoAsientos& periodo);
