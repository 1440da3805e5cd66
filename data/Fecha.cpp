/*
 * Converts between Fecha and Qt's QDate and QDateTime, and reads and writes the day/month/year
 * text form. Fecha is a double of days from kOrigen, with the time of day as its fraction. Every
 * conversion goes through kOrigen with addDays or daysTo. The reader strips the separators into a
 * digit buffer and builds a QDate to validate the day before handing it to DateAFecha. The writer
 * fills a fixed ten-character buffer.
 */
#include "data/Fecha.h"
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>

namespace {
constexpr QDate kOrigen = QDate::fromJulianDay(2415019); // 30/12/1899, usable during start-up
}

QDate FechaADate(Fecha f) {
    // floor keeps the whole day right for negative values too: -0.25 gives day -1, which is
    // 29/12/1899.
    return kOrigen.addDays(static_cast<qint64>(std::floor(f)));
}

QDateTime FechaADateTime(Fecha f) {
    const double dias = std::floor(f);
    // Round to the second: a fraction never lands exactly on a whole second.
    qint64 segundos = std::llround((f - dias) * 86400.0);
    return QDateTime(kOrigen.addDays(static_cast<qint64>(dias)), QTime(0, 0)).addSecs(segundos);
}

Fecha DateAFecha(const QDate& d) {
    // An invalid date maps to 0, the same value that means no date.
    return d.isValid() ? static_cast<Fecha>(kOrigen.daysTo(d)) : 0.0;
}

Fecha DateTimeAFecha(const QDateTime& dt) {
    if (!dt.isValid()) return 0.0;
    // The milliseconds since midnight become the fraction: 12:00 gives 43200000 / 86400000 = 0.5.
    return DateAFecha(dt.date()) + dt.time().msecsSinceStartOfDay() / 86400000.0;
}

Fecha Hoy() {
    return DateAFecha(QDate::currentDate());
}
Fecha Ahora() {
    return DateTimeAFecha(QDateTime::currentDateTime());
}

QString FechaDiaMesAnio(Fecha f) {
    // Only exactly 0 is empty; 0.5 still shows as 30/12/1899, since FechaADate floors it.
    return f == 0 ? QString() : FechaDiaMesAnio(FechaADate(f));
}

QString FechaDiaMesAnio(const QDate& d) {
    // Holding the year to 0..9999 keeps it at four digits, so the text is always ten characters; a
    // valid QDate never gives a day or month above two digits.
    if (!d.isValid() || d.year() < 0 || d.year() > 9999) return {};
    const int anio = d.year();
    const char16_t texto[10] = {
        char16_t(u'0' + d.day() / 10),   char16_t(u'0' + d.day() % 10),    u'/',
        char16_t(u'0' + d.month() / 10), char16_t(u'0' + d.month() % 10),  u'/',
        char16_t(u'0' + anio / 1000),    char16_t(u'0' + anio / 100 % 10), char16_t(u'0' + anio / 10 % 10),
        char16_t(u'0' + anio % 10)};
    return QString(reinterpret_cast<const QChar*>(texto), 10);
}

int AnioCompleto(int anioCorto) {
    return anioCorto <= 50 ? 2000 + anioCorto : 1900 + anioCorto;
}

std::optional<Fecha> LeeFechaDMA(const QString& texto) {
    // Read in place: spreadsheet rows carry a date each.
    const QStringView t = QStringView(texto).trimmed();
    // Either both separators in place or none at all.
    const bool barras = t.size() >= 6 && t[2] == u'/' && t[5] == u'/';
    QVarLengthArray<char16_t, 16> digitos;
    for (qsizetype i = 0; i < t.size(); ++i)
        if (!barras || (i != 2 && i != 5)) digitos.append(t[i].unicode());
    // An empty buffer also passes all_of, which is how a blank text gives 0.
    if (std::all_of(digitos.begin(), digitos.end(), [](char16_t c) { return c == u'_'; })) return Fecha(0);
    if (digitos.size() != 6 && digitos.size() != 8) return std::nullopt;
    for (const char16_t c : digitos)
        if (c < u'0' || c > u'9') return std::nullopt;
    const auto numero = [&](qsizetype desde, qsizetype n) {
        int v = 0;
        for (qsizetype k = desde; k < desde + n; ++k)
            v = v * 10 + (digitos[k] - u'0');
        return v;
    };
    const int dia = numero(0, 2), mes = numero(2, 2);
    // e.g. "31/12/24" leaves "311224": day 31, month 12, year AnioCompleto(24) = 2024.
    const int anio = digitos.size() == 6 ? AnioCompleto(numero(4, 2)) : numero(4, 4);
    // QDate checks the day against the month; year 0 does not exist in it either.
    const QDate d(anio, mes, dia);
    // "01010000" builds year 0 and is refused here.
    if (!d.isValid() || anio < 1) return std::nullopt;
    return DateAFecha(d);
}
