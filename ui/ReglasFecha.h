#pragma once
#include <QDate>
#include <QString>

// The content of a date field: eight digit positions day, month and year ("dd/mm/yyyy" on
// screen); an empty field holds eight "_".

inline const QString FechaVacia = QStringLiteral("________");

// The eight positions of a date; FechaVacia for an invalid one.
QString ContenidoDeFecha(const QDate& fecha);
// The date of eight positions ("/" are ignored); invalid when a position is not a digit or the
// day or month is out of range.
QDate FechaDeContenido(const QString& contenido);
// True while any position is still blank: the calendar then starts on today.
bool ContenidoIncompleto(const QString& contenido);

// Numpad - and +: one day back or forward, unless that leaves the field's range (a null limit
// is no limit). An invalid date stays as it is.
QDate MueveFecha(const QDate& fecha, int dias, const QDate& minimo, const QDate& maximo);
