#pragma once
#include "data/Importe.h"
#include <QString>
#include <optional>

// Numbers typed as text, read and shown with the session's separators (SeparadorDecimal,
// SeparadorMiles).

// Thousands separators are accepted anywhere; a blank text reads as 0, and so does one that
// cannot be read.
double ValorNumerico(const QString& texto);
// A number written with "." as decimal point and "," as thousands separator, under any
// session separators.
double ValorInvariante(const QString& texto);

// Exactly, as amount fields hold it: blank is 0, nothing for a text that cannot be read.
std::optional<Importe> ImporteDeTexto(const QString& texto);

// With `decimales` decimals; the thousands separator only when `agrupa`.
QString TextoNumero(double valor, int decimales, bool agrupa);
QString TextoImporte(const Importe& valor, int decimales, bool agrupa);
