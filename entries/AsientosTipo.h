#pragma once
#include "accounts/ListaTabla.h"
#include "data/Fecha.h"
#include "data/RegistroAsientoTipo.h"
#include <QString>
#include <vector>

class Conexion;

// Template entries ("Asientos Tipo"): their lists and writes. The entry editor turns one into
// lines of an entry.

// A line's percentage as a number; 0 when blank.
double PorcentajeTipo(const RenglonTipo& r);

// The list rows: every header ("01 text") or the lines of one template ("01001 record").
std::vector<FilaTabla> CabecerasTipo(Conexion& cn);
std::vector<FilaTabla> RenglonesTipo(const QString& codigo, Conexion& cn);
// The lines of a template as records, in line order, for the entry editor.
std::vector<RenglonTipo> LeeRenglonesTipo(const QString& codigo, Conexion& cn);

// "&Aceptar": read, modify, write; positions the form does not edit keep their content. A value
// too wide for its positions (a percentage of more than 10 characters) is refused under `titulo`.
Grabacion GrabaCabeceraTipo(const QString& codigo, const CabeceraTipo& c, const QString& titulo,
                            Conexion& cn);
Grabacion GrabaRenglonTipo(const QString& codigo, const QString& linea, const RenglonTipo& r,
                           const QString& titulo, Conexion& cn);

// "&Eliminar" after "Confirma la eliminación ?": the template with its lines (empty `linea`), or
// one line. True when the rows went.
bool EliminaTipo(const QString& codigo, const QString& linea, const QString& titulo, Conexion& cn);

// True when some key begins with "CG061" + code.
bool ExisteTipo(const QString& codigo, Conexion& cn);
// True when the template has lines.
bool TieneRenglones(const QString& codigo, Conexion& cn);

enum class Copia { Hecha, Nada, Existe, Fallida };
// "C&opiar": every row of `origen` under `nuevo`, all or nothing. An existing target is told
// ("El Asiento Tipo 02 ya existe.") under `titulo`.
Copia CopiaTipo(const QString& origen, const QString& nuevo, const QString& titulo, Conexion& cn);

// "C&opiar Asiento": the lines numbered up to 0999 of an entry (books, or budget for a budget
// template) become the template's lines, all or nothing. The caller has checked TieneRenglones.
bool CopiaRenglonesDeAsiento(const QString& codigo, bool presupuesto, Fecha fecha, const QString& asiento,
                             Conexion& cn);

// "....": one line per account of `cuentas` (12-character slots, up to the first blank one),
// numbered after the template's highest line, each from `base` with the account in the books
// (or, for a budget template, budget) account. All or nothing; the lines written, none on failure.
QStringList GeneraRenglones(const QString& codigo, const RenglonTipo& base, bool presupuesto,
                            const QString& cuentas, const QString& titulo, Conexion& cn);
