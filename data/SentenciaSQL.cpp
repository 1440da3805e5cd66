/*
 * Builds the ordered list of values that a statement's markers take. Each builder appends one
 * entry tagged with its class, fills only the member that class reads, leaves the other members
 * empty or zero, and returns the list so calls chain in marker order.
 */
#include "data/SentenciaSQL.h"

ValoresSQL& ValoresSQL::Texto(const QString& v) {
    valores_.push_back({Clase::Texto, v, {}, 0, 0});
    return *this;
}

ValoresSQL& ValoresSQL::Cadena(const QString& v) {
    valores_.push_back({Clase::Cadena, v, {}, 0, 0});
    return *this;
}

ValoresSQL& ValoresSQL::Monto(const Importe& v) {
    valores_.push_back({Clase::Monto, {}, v, 0, 0});
    return *this;
}

ValoresSQL& ValoresSQL::Numero(double v) {
    valores_.push_back({Clase::Numero, {}, {}, v, 0});
    return *this;
}

ValoresSQL& ValoresSQL::Dia(Fecha f) {
    valores_.push_back({Clase::Dia, {}, {}, 0, f});
    return *this;
}

ValoresSQL& ValoresSQL::DiaDesde(Fecha f) {
    valores_.push_back({Clase::DiaDesde, {}, {}, 0, f});
    return *this;
}

ValoresSQL& ValoresSQL::Momento(Fecha f) {
    valores_.push_back({Clase::Momento, {}, {}, 0, f});
    return *this;
}

ValoresSQL& ValoresSQL::Nulo() {
    valores_.push_back({Clase::Nulo, {}, {}, 0, 0});
    return *this;
}

// The appended values take the markers that follow those already added, so they must be appended
// in the order their markers appear in the statement.
ValoresSQL& ValoresSQL::Agrega(const ValoresSQL& otros) {
    valores_.insert(valores_.end(), otros.valores_.begin(), otros.valores_.end());
    return *this;
}
