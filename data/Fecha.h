#pragma once
#include <QDate>
#include <QDateTime>

// Dates in memory are day counts from 30/12/1899; the time of day is the fraction.
using Fecha = double;

QDate FechaADate(Fecha f);
QDateTime FechaADateTime(Fecha f);
Fecha DateAFecha(const QDate& d);
Fecha DateTimeAFecha(const QDateTime& dt);
Fecha Hoy();
Fecha Ahora();
// "dd/mm/aaaa"; empty for no date. Listings write it a million times, so it is built by hand.
QString FechaDiaMesAnio(Fecha f);
