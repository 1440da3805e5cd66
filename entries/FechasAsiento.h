#pragma once
#include <QString>

// Raw date texts as typed in a masked date box: "DDMMYYYY", "_" where nothing was typed.

// True when the text is partly filled, the month is not 1-12 or the day is not within the
// month (February has 29 days in every year divisible by 4).
bool FechaInvalida(const QString& crudo);
// DDMMYYYY (or DDMMYY) to "YYYYMMDD", "YYMMDD", "DDMMYY", "DD/MM/YYYY", "DD/MM/YY" or
// "MM/DD/YYYY"; any other layout returns the text unchanged. A two-digit year goes through
// AnioCompleto (data/Fecha.h).
QString ConvierteFecha(const QString& crudo, const QString& formato);
// A date box check: an empty box is valid; a raw text that still holds "_" is rebuilt from the
// displayed text. Shows "Fecha Inválida" and answers true when invalid.
bool ControlFecha(const QString& crudo, const QString& visible);
