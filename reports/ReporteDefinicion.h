#pragma once
#include "data/RegistroFijo.h"
#include <QString>
#include <optional>
#include <vector>

class Conexion;

// The user-designed reports: TABLASC rows "CGRE1" + report code (2) + a five-character suffix.
// Suffix "00000" is the header, "00001"-"00003" the titles, "00004"-"00013" the column headings
// (two columns a row), rrr + "00" a row, rrr + ss a sequence of that row.

inline constexpr int kRenglonesReporte = 380;
inline constexpr int kColumnasReporte = 20;
inline constexpr int kSecuenciasRenglon = 99;

struct EncabezadoReporte {
    QString nombre;
    bool libros = false;
    bool presupuesto = false;
};
inline constexpr CampoFijo<EncabezadoReporte> kCamposEncabezadoReporte[] = {
    {"Nombre", 1, 20, ClaseCampo::Recortado, &EncabezadoReporte::nombre},
    {"Contable", 25, 1, ClaseCampo::Marca, &EncabezadoReporte::libros},
    {"Presupuesto", 26, 1, ClaseCampo::Marca, &EncabezadoReporte::presupuesto},
};
inline constexpr RegistroFijo<EncabezadoReporte> kEncabezadoReporte{"CGRE1", kCamposEncabezadoReporte};

// Rows "00001" to "00003": two texts of 30 (titles 1-2, 3-4, the description column's headings).
struct TitulosReporte {
    QString primero;
    QString segundo;
};
inline constexpr CampoFijo<TitulosReporte> kCamposTitulosReporte[] = {
    {"Primero", 1, 30, ClaseCampo::Texto, &TitulosReporte::primero},
    {"Segundo", 31, 30, ClaseCampo::Texto, &TitulosReporte::segundo},
};
inline constexpr RegistroFijo<TitulosReporte> kTitulosReporte{"CGRE1", kCamposTitulosReporte};

// Rows "00004" to "00013": the two heading lines of two columns.
struct TitulosColumnas {
    QString linea1a, linea2a, linea1b, linea2b;
};
inline constexpr CampoFijo<TitulosColumnas> kCamposTitulosColumnas[] = {
    {"Columna 1 línea 1", 1, 15, ClaseCampo::Texto, &TitulosColumnas::linea1a},
    {"Columna 1 línea 2", 16, 15, ClaseCampo::Texto, &TitulosColumnas::linea2a},
    {"Columna 2 línea 1", 31, 15, ClaseCampo::Texto, &TitulosColumnas::linea1b},
    {"Columna 2 línea 2", 46, 15, ClaseCampo::Texto, &TitulosColumnas::linea2b},
};
inline constexpr RegistroFijo<TitulosColumnas> kTitulosColumnas{"CGRE1", kCamposTitulosColumnas};

// Row rrr + "00": description and up to 20 two-digit months.
struct RenglonReporte {
    QString descripcion;
    QString meses;
};
inline constexpr CampoFijo<RenglonReporte> kCamposRenglonReporte[] = {
    {"Descripción", 1, 30, ClaseCampo::Texto, &RenglonReporte::descripcion},
    {"Meses", 31, 40, ClaseCampo::Texto, &RenglonReporte::meses},
};
inline constexpr RegistroFijo<RenglonReporte> kRenglonReporte{"CGRE1", kCamposRenglonReporte};

// Sequence rrr + ss: the code, the second code, the budget mark and ten formulas of five; a row
// sum or a reference uses the first 20 formula positions as column signs.
struct SecuenciaReporte {
    QString codigo;
    QString filtro;
    bool presupuesto = false;
    QString formulas; // 50
    QString signos;   // the same positions' first 20
};
inline constexpr CampoFijo<SecuenciaReporte> kCamposSecuenciaReporte[] = {
    {"Código", 1, 12, ClaseCampo::Texto, &SecuenciaReporte::codigo},
    {"Segundo código", 13, 12, ClaseCampo::Texto, &SecuenciaReporte::filtro},
    {"Presupuesto", 30, 1, ClaseCampo::Marca, &SecuenciaReporte::presupuesto},
    {"Fórmulas", 31, 50, ClaseCampo::Texto, &SecuenciaReporte::formulas},
    {"Signos", 31, 20, ClaseCampo::Texto, &SecuenciaReporte::signos, {.soloLectura = true}},
};
inline constexpr RegistroFijo<SecuenciaReporte> kSecuenciaReporte{"CGRE1", kCamposSecuenciaReporte};

// The ten amount kinds, in the order of the formula fields.
inline constexpr int kClasesImporte = 10;
// Formula field `n` (1 to 10) of a sequence.
QString FormulaSecuencia(const SecuenciaReporte& s, int n);

// A report code as stored: letters and digits only, one or two of them, a single one right-aligned
// after a blank (" 5"); none for anything else, so that a code can never widen a key prefix.
std::optional<QString> CodigoReporte(const QString& tecleado);
// "CGRE1" + code + suffix.
QString ClaveReporte(const QString& codigo, const QString& sufijo = {});
// Suffix of row `renglon`, sequence `secuencia` (0: the row itself).
QString SufijoRenglon(int renglon, int secuencia = 0);

// One stored row of a report, by its key.
struct FilaReporte {
    int renglon = 0;   // 0 for the header rows
    int secuencia = 0; // 0 for the row itself
    QString sufijo;
    QString funcion; // padded to 100
};
// Every row of report `codigo` (already validated), in key order.
std::vector<FilaReporte> LeeFilasReporte(const QString& codigo, Conexion& cn);

// The kinds of sequence, by their code field.
enum class ClaseSecuencia { Codigos, SumaRenglones, OtroReporte };
ClaseSecuencia ClaseDeSecuencia(const QString& codigo);
// "R" + rrr + any + sss: the rows; false when a bound is not a row number (sss blank or 0 = rrr).
bool RangoSuma(const QString& codigo, int& desde, int& hasta);
// "<" + cc + ">" + rrr: the report and the row (0 when rrr is not a row number).
bool ReferenciaReporte(const QString& codigo, QString& reporte, int& renglon);

// The month list as the editors keep it: every non-blank two-character group a number 1 to 24,
// rewritten with two digits; none when a group is not.
std::optional<QString> NormalizaMeses(const QString& meses);
