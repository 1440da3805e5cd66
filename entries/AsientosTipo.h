#pragma once
#include "accounts/ListaTabla.h"
#include "data/Fecha.h"
#include "data/RegistroFijo.h"
#include <QString>
#include <vector>

class Conexion;

// Template entries ("Asientos Tipo"): a header row "CG061" + code(2) + "000" and one row per line,
// "CG061" + code + line(3), in TABLASC. The entry editor turns one into lines of an entry.

struct CabeceraTipo {
    QString Texto;            // 1-50, becomes the entry's text
    bool Presupuesto = false; // 52 "S": for budget entries
};

struct RenglonTipo {
    QString Cuenta;     // 1-12 books account
    QString DH;         // 13 "D"/"H"; blank keeps the side typed in the editor
    QString Porcentaje; // 15-24 plain number, "." as decimal point; blank or 0 keeps the amounts
    bool Confirma = false;
    QString CCosto;    // 27-38
    QString CuentaP;   // 41-52 budget account
    QString CCostoP;   // 61-72
    QString ANegocio;  // 76-87
    QString ANegocioP; // 89-100

    // The percentage as a number; 0 when blank.
    double ValorPorcentaje() const;
};

extern const RegistroFijo<CabeceraTipo> kCabeceraTipo;
extern const RegistroFijo<RenglonTipo> kRenglonTipo;

inline const QString kPrefijoTipo = QStringLiteral("CG061");
inline const QString kLineaCabecera = QStringLiteral("000");

// Codes right-aligned with zeros: "1" → "01"; line numbers to 3: "7" → "007".
QString CodigoTipo(const QString& tecleado);
QString LineaTipo(const QString& tecleado);
QString ClaveTipo(const QString& codigo, const QString& linea);
// Key characters 6-7 and 8-10.
QString CodigoDeClave(const QString& clave);
QString LineaDeClave(const QString& clave);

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
