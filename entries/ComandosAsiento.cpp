/*
 * Keeps the entry editor's commands in two static tables built on first call; lookups by enum
 * value and by menu code both scan them linearly. Every enum value must have a row, since Busca
 * dereferences the match with no end check. PorCodigo keeps the last matching row, so a repeated
 * code resolves to the later command.
 */
#include "entries/ComandosAsiento.h"
#include <algorithm>

namespace {

template <class Tabla, class Comando> const auto& Busca(const Tabla& t, Comando c) {
    return *std::find_if(t.begin(), t.end(), [c](const auto& d) { return d.comando == c; });
}

template <class Tabla> auto PorCodigo(const Tabla& t, const QString& codigo) {
    std::optional<decltype(t.front().comando)> r;
    for (const auto& d : t)
        if (codigo == QLatin1String(d.codigo)) r = d.comando;
    return r;
}

} // namespace

// The columns after the caption fill, in order, bloqueos, sobreFila, controlaOrigen, refusaCierre,
// otraClave, estado and soloTipo. Renumerar Período checks three locks. Only Autorizar is limited
// to one family, "AT", and it has no state caption.
const std::vector<DefinicionAsiento>& ComandosAsiento() {
    using C = ComandoAsiento;
    // clang-format off
    static const std::vector<DefinicionAsiento> tabla{
        //  command                   code  caption                   locks         row    origin closing newkey state
        {C::Nuevo,               "N",  "Nuevo",                  {1},          false, false, false, false, "NUEVO"},
        {C::Eliminar,            "E",  "Eliminar",               {2},          true,  true,  false, false},
        {C::Modificar,           "M",  "Modificar",              {3},          true,  true,  true,  false, "MODIFICAR"},
        {C::Renumerar,           "5",  "Renumerar",              {4},          true,  true,  true,  true,  "RENUMERAR"},
        {C::Copiar,              "6",  "Copiar",                 {5},          true,  true,  true,  true,  "COPIAR"},
        {C::EliminacionMultiple, "7",  "Eliminación Múltiple",   {7},          false, true,  false, false},
        {C::ListarMultiple,      "8",  "Listar (Múltiple)",      {12},         false, false, false, false},
        {C::RenumerarPeriodo,    "10", "Renumerar Período",      {14, 11, 6},  false, false, false, false},
        {C::Revertir,            "11", "Revertir",               {15},         true,  true,  false, true,  "REVERTIR"},
        {C::Autorizar,           "12", "Autorizar",              {13},         false, false, false, false, nullptr, "AT"},
    };
    // clang-format on
    return tabla;
}

const std::vector<DefinicionRenglon>& ComandosRenglon() {
    using C = ComandoRenglon;
    // Rows with empty braces check no lock. Only Cambiar Fechas de Ajuste sets soloLibros.
    static const std::vector<DefinicionRenglon> tabla{
        {C::Nuevo, "N", "Nuevo", {}},
        {C::Eliminar, "E", "Eliminar Renglón", {}},
        {C::Modificar, "M", "Modificar", {}},
        {C::EliminarTodo, "5", "Eliminar Todo", {2}},
        {C::EliminarEnCero, "6", "Eliminar Renglones en 0", {8}},
        {C::Ordenar, "7", "Ordenar Débitos-Créditos", {}},
        {C::CambiarFechasAjuste, "8", "Cambiar Fechas de Ajuste", {3}, true},
        {C::Anular, "9", "Anular Renglones", {16}},
    };
    return tabla;
}

const DefinicionAsiento& Definicion(ComandoAsiento comando) {
    return Busca(ComandosAsiento(), comando);
}

const DefinicionRenglon& Definicion(ComandoRenglon comando) {
    return Busca(ComandosRenglon(), comando);
}

std::optional<ComandoAsiento> ComandoAsientoDeCodigo(const QString& codigo) {
    return PorCodigo(ComandosAsiento(), codigo);
}

std::optional<ComandoRenglon> ComandoRenglonDeCodigo(const QString& codigo) {
    return PorCodigo(ComandosRenglon(), codigo);
}

bool Ofrece(const DefinicionAsiento& d, const QString& tipo) {
    // A null soloTipo offers the command in every family; otherwise the family must match exactly.
    return !d.soloTipo || tipo == QLatin1String(d.soloTipo);
}

bool Ofrece(const DefinicionRenglon& d, bool libros) {
    return !d.soloLibros || libros;
}
