#pragma once
#include "data/Fecha.h"
#include "data/Parametros.h"
#include "data/RegistroFijo.h"
#include <QString>
#include <optional>
#include <vector>

class Conexion;
struct ParametrosGenerales;

// The code tables of the fixed-asset module, TABLASC rows "AF" + table + "1" + code, and the
// settings that the asset forms consult.

// The entries of a choice list over table "AF" + `tabla` ("01" ... "08"), in code order: the code
// (trimmed to `largoCodigo`) and the first `largoTexto` characters of FUNCION. AF01 offers only
// two-level codes, AF02 too unless cost-centre depreciation is off (CentroCostosAF "N"); AF03 the
// first row of each entry format, code only. When nothing is left the person is told which table
// or option lacks data.
std::vector<ItemCombo> CargaComboTablaAF(const QString& tabla, int largoCodigo, int largoTexto, Conexion& cn);

// A row of the asset tables edited by name alone (AF01, AF02, AF04, ...): the description.
struct RegistroDescripcionAF {
    QString descripcion;
};
inline constexpr CampoFijo<RegistroDescripcionAF> kCamposDescripcionAF[] = {
    {"Descripción", 1, 30, ClaseCampo::Texto, &RegistroDescripcionAF::descripcion},
};
// The key is the table's: "AF" + table + "1".
inline constexpr RegistroFijo<RegistroDescripcionAF> kRegistroDescripcionAF{"AF", kCamposDescripcionAF};

// A currency of table AF06: name, divisor to the current currency and its validity; a blank limit
// leaves that side of the range open.
struct MonedaAF {
    QString nombre;
    double divisor = 1;
    Fecha desde = 0;
    Fecha hasta = 0;
};
// Its row "AF061" + code as stored: the divisor is the text typed, dates "DDMMYYYY".
struct RegistroMonedaAF {
    QString nombre;
    QString divisor;
    Fecha desde = 0;
    Fecha hasta = 0;
};
inline constexpr CampoFijo<RegistroMonedaAF> kCamposMonedaAF[] = {
    {"Nombre", 1, 10, ClaseCampo::Texto, &RegistroMonedaAF::nombre},
    {"Divisor", 11, 20, ClaseCampo::Recortado, &RegistroMonedaAF::divisor},
    {"Desde", 31, 8, ClaseCampo::FechaDMA, &RegistroMonedaAF::desde},
    {"Hasta", 39, 8, ClaseCampo::FechaDMA, &RegistroMonedaAF::hasta},
};
inline constexpr RegistroFijo<RegistroMonedaAF> kRegistroMonedaAF{"AF061", kCamposMonedaAF};
std::optional<MonedaAF> LeeMonedaAF(const QString& codigo, Conexion& cn);
// The divisor of a currency's FUNCION: a blank field is 1, as the currencies form saves it; a field
// that is not a number gives 0. A divisor 0 is refused wherever it would divide.
double DivisorMonedaAF(const QString& funcion);
// The refusal of an asset (or, with a blank number, of a value) whose currency has divisor 0.
QString ErrorDivisorMonedaAF(const QString& moneda, const QString& numero);
// Writes a currency into AF06, keeping the positions it does not own.
bool GrabaMonedaAF(const QString& codigo, const MonedaAF& m, Conexion& cn);

// Whether `fecha` lies inside the validity of `moneda`. A blank date, an unknown currency or one
// without limits always does.
bool ControlaFechaIR(Fecha fecha, const QString& moneda, Conexion& cn);

// The track the asset forms start on: "I" when the last calculation was of the tax track.
QString LibroPorDefecto(const ParametrosGenerales& p);

// Asks before a purge (default No). Empty arguments give the standard warning under "Depuración".
bool ConfirmaDepuracion(const QString& pregunta = {}, const QString& titulo = {});
