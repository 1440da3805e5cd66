#include "data/Fecha.h"
#include <cmath>

namespace {
constexpr QDate kOrigen = QDate::fromJulianDay(2415019); // 30/12/1899, usable during start-up
}

QDate FechaADate(Fecha f) {
    return kOrigen.addDays(static_cast<qint64>(std::floor(f)));
}

QDateTime FechaADateTime(Fecha f) {
    const double dias = std::floor(f);
    // Round to the second: a fraction never lands exactly on a whole second.
    qint64 segundos = std::llround((f - dias) * 86400.0);
    return QDateTime(kOrigen.addDays(static_cast<qint64>(dias)), QTime(0, 0)).addSecs(segundos);
}

Fecha DateAFecha(const QDate& d) {
    return d.isValid() ? static_cast<Fecha>(kOrigen.daysTo(d)) : 0.0;
}

Fecha DateTimeAFecha(const QDateTime& dt) {
    if (!dt.isValid()) return 0.0;
    return DateAFecha(dt.date()) + dt.time().msecsSinceStartOfDay() / 86400000.0;
}

Fecha Hoy() {
    return DateAFecha(QDate::currentDate());
}
Fecha Ahora() {
    return DateTimeAFecha(QDateTime::currentDateTime());
}
