/*
 * Converts between QDate and a date field's eight-position text, and moves a date by days within
 * limits.
 */
#include "ui/ReglasFecha.h"
#include "data/Fecha.h"

QString ContenidoDeFecha(const QDate& fecha) {
    // Years outside 1 to 9999 do not fit the four-digit yyyy pattern, so they also give
    // FechaVacia.
    return fecha.isValid() && fecha.year() >= 1 && fecha.year() <= 9999
               ? fecha.toString(QStringLiteral("ddMMyyyy"))
               : FechaVacia;
}

QDate FechaDeContenido(const QString& contenido) {
    const QString t = QString(contenido).remove(u'/');
    // A field always holds the four digits of its year.
    if (t.size() != 8) return {};
    const std::optional<Fecha> f = LeeFechaDMA(t);
    return f && *f != 0 ? FechaADate(*f) : QDate();
}

bool ContenidoIncompleto(const QString& contenido) {
    return contenido.contains(u'_');
}

QDate MueveFecha(const QDate& fecha, int dias, const QDate& minimo, const QDate& maximo) {
    if (!fecha.isValid()) return fecha;
    const QDate nueva = fecha.addDays(dias);
    // A step past either limit returns the original date, not the limit.
    if ((minimo.isValid() && nueva < minimo) || (maximo.isValid() && nueva > maximo)) return fecha;
    return nueva;
}
