#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

// Dates in memory are day counts from 30/12/1899; the time of day is the fraction.
using Fecha = double;

QDate FechaADate(Fecha f);
QDateTime FechaADateTime(Fecha f);
Fecha DateAFecha(const QDate& d);
Fecha DateTimeAFecha(const QDateTime& dt);
Fecha Hoy();
Fecha Ahora();
// "dd/mm/aaaa"; empty for no date (0, or an invalid QDate). Listings write it a million times, so
// it is built by hand. This is the one way a date is shown: forms, listings and the command line.
QString FechaDiaMesAnio(Fecha f);
QString FechaDiaMesAnio(const QDate& d);

// The year of a two-digit year: 50 and below is 20xx, above it 19xx. The one century rule.
int AnioCompleto(int anioCorto);

// The one reading of a typed date: "dd/mm/aaaa", "dd/mm/aa", "ddmmaaaa" or "ddmmaa", blanks
// around it ignored; a two-digit year goes through AnioCompleto. A blank text (or one of only "_")
// is no date, 0. nullopt for anything else that is not a real day: 31/02 is refused, never rolled
// into March.
std::optional<Fecha> LeeFechaDMA(const QString& texto);
