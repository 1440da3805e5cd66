#pragma once
#include <QString>
#include <optional>

// Numbers kept inside a parameter-table record (rates, indices). Written as plain decimal text:
// "." as decimal point, no digit grouping, no exponent, no trailing zeros, at most 15 significant
// digits, a leading blank when not negative ("0.5" keeps its zero); right-aligned in its field.
// Read back by trimming the field, "," as a digit-group separator and "." as the decimal point;
// a blank or unreadable field is 0.

// The plain text of a value: " 3.1", "-0.25", " 0". None for an infinite or undefined value.
std::optional<QString> TextoNumeroFuncion(double valor);
// The value right-aligned in `largo` characters; none when its text is longer than the field:
// a value is refused, never cut.
std::optional<QString> NumeroEnCampo(double valor, int largo);
// Writes the value into positions desde..desde+largo-1 of the record; false (the record as it
// was) when it does not fit.
bool PoneNumero(QString& funcion, int desde, int largo, double valor);
// A number written with "." as decimal point and "," between thousands, whatever the session's
// separators; 0 when blank or unreadable.
double LeeTextoNumero(const QString& texto);
// The value in positions desde..desde+largo-1 of the record.
double LeeNumero(const QString& funcion, int desde, int largo);
