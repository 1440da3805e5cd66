#pragma once
#include <QString>

// Asset numbers: four levels of 3, 3, 6 and 2 digits, 14 in all. The first two levels are a code
// of the table "Cuentas-SubCuentas" (AF04), the third the asset and the fourth a sub-number.
inline constexpr char kEstructuraBien[] = "43362";
inline constexpr int kLargoNumeroBien = 14;

// What the person typed in the stored form: split at "." into at most four parts, the text after
// the last dot belonging to the level after the last dotted part; each part shorter than its level
// left-padded with "0" (longer parts kept whole); the result cut or blank-padded to 14. A blank
// text is returned as it is. "1.2.3.4" gives "00100200000304".
QString FormateaNumeroBien(const QString& texto);
// A number is complete when it has 14 characters without its padding.
bool NumeroBienCompleto(const QString& numero);

// Policy numbers are eight digits: "123" is kept as "00000123"; blank stays blank.
QString PolizaConCeros(const QString& poliza);
