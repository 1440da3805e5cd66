#pragma once
#include "reports/ReporteDefinicion.h"
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class Conexion;
class Interaccion;

// The writes of the report editors, each in one unit of work, and their checks. Codes come
// validated (CodigoReporte); every key is built from numbers and such a code.

// The header panel: name and sides, the six titles and the twenty columns' two heading lines.
struct DefinicionReporte {
    EncabezadoReporte encabezado;
    std::array<QString, 6> titulos; // titles 1 to 4, description headings 1 and 2
    std::array<std::array<QString, 2>, kColumnasReporte> columnas;
};
DefinicionReporte LeeDefinicionReporte(const QString& codigo, Conexion& cn);
// Rows "00000" to "00013": inserted or updated; a column-heading row left blank is deleted.
bool GrabaDefinicionReporte(const QString& codigo, const DefinicionReporte& d, Conexion& cn);

// The refusal of a sequence's code field, empty when it can be written: an "R" needs rows rrr
// and sss from 001 to 380, a "<" a report code at 2-3 and ">" at 4.
QString ControlaCodigoSecuencia(const QString& codigo);

// A sequence as the editors' fields give it: a row sum or a reference keeps its column signs in the
// formula positions; codes keep the second code and the ten formulas (upper case, five each).
SecuenciaReporte ArmaSecuencia(const QString& codigo, const QString& filtro, bool presupuesto,
                               const QStringList& formulas, const QString& signos);

bool GrabaRenglon(const QString& codigo, int renglon, const RenglonReporte& r, Conexion& cn);
bool GrabaSecuencia(const QString& codigo, int renglon, int secuencia, const SecuenciaReporte& s,
                    Conexion& cn);
// The row with all its sequences.
bool EliminaRenglon(const QString& codigo, int renglon, Conexion& cn);
bool EliminaSecuencia(const QString& codigo, int renglon, int secuencia, Conexion& cn);
// Every row of the report.
bool EliminaReporte(const QString& codigo, Conexion& cn);
// Every row of report `origen` under code `destino`; the refusal's text when `destino` exists
// ("El Reporte X ya existe."), empty once copied.
std::optional<QString> CopiaReporte(const QString& origen, const QString& destino, Conexion& cn);
// Row `desde` with its sequences as row `hacia`; the refusal's text when `hacia` is taken.
std::optional<QString> CopiaRenglon(const QString& codigo, int desde, int hacia, Conexion& cn);
// The highest sequence number of a row (0 when it has none).
int UltimaSecuencia(const QString& codigo, int renglon, Conexion& cn);
// "....": one sequence per account, numbered after the row's highest, each with the cost centre,
// budget mark and formulas of `modelo`. Numbers stop at 99: the accounts left over are not added
// and the person is told. The sequences written.
int GeneraSecuencias(const QString& codigo, int renglon, const QStringList& cuentas,
                     const SecuenciaReporte& modelo, Conexion& cn, Interaccion& port);
