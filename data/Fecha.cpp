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

QString FechaDiaMesAnio(Fecha f) {
    const QDate d = FechaADate(f);
    if (f == 0 || !d.isValid() || d.year() < 0 || d.year() > 9999) return {};
    const int anio = d.year();
    const char16_t texto[10] = {
        char16_t(u'0' + d.day() / 10),   char16_t(u'0' + d.day() % 10),    u'/',
        char16_t(u'0' + d.month() / 10), char16_t(u'0' + d.month() % 10),  u'/',
        char16_t(u'0' + anio / 1000),    char16_t(u'0' + anio / 100 % 10), char16_t(u'0' + anio / 10 % 10),
        char16_t(u'0' + anio % 10)};
    return QString(reinterpret_cast<const QChar*>(texto), 10);
}
