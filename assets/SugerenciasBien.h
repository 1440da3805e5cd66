#pragma once
#include "assets/RegistroBien.h"
#include "data/Fecha.h"
#include "data/Importe.h"
#include <QString>
#include <array>
#include <optional>

class Conexion;

// Values the asset form proposes while a new asset is entered, and its field locks; no widgets.

// The foreign-currency cost at the accounting rate 1 of `fecha`, two decimals; none when there is
// no rate (or it is 0).
std::optional<Importe> CostoMESugerido(const Importe& costoML, Fecha fecha, Conexion& cn);
// The updated value: the cost in the current currency (the origin currency's divisor) rounded once
// to the company's decimals; none when the currency does not exist or its divisor is 0 (then
// `error` receives the reason).
std::optional<Importe> ValorActualizadoSugerido(const Importe& costoML, const QString& moneda, Conexion& cn,
                                                QString* error = nullptr);
// The depreciation start for Paraguay ("P"): by criterion "M" the incorporation date when it is the
// 1st of a month, else the 1st of the next month; by "A" the date when it is 1 January, else 1
// January of the next year. 0 for any other country or criterion or a blank date.
Fecha ComienzoAmortizacionSugerido(Fecha incorporacion, const QString& pais, const QString& criterio);
// The first visit of the tax tab: every book value that has a tax twin is copied to it.
void CopiaContableAImpositivo(RegistroBien& r);

// The groups of fields that characters 6 to 13 of the "BI" lock text may lock, in that order.
enum class GrupoBien {
    Fechas,
    RevaluoTecnico,
    TipoVida,
    CostoOriginal,
    ValorActualizado,
    Metodo,
    Amortizaciones,
    EjercicioAnterior,
};
inline constexpr int kGruposBien = 8;
// Which groups the lock text locks ("S" at its position).
std::array<bool, kGruposBien> GruposBloqueados(const QString& bloqueos);

// The methods a life type admits, as "code;caption": "U" units, any other time.
QStringList MetodosParaVida(const QString& tipoVida);
// The characters "Vida Util" and "Transcurridos" admit for the life type.
int LargoVidaUtil(const QString& tipoVida);
