#include "ui/ReglasFecha.h"

QString ContenidoDeFecha(const QDate& fecha) {
    return fecha.isValid() && fecha.year() >= 1 && fecha.year() <= 9999
               ? fecha.toString(QStringLiteral("ddMMyyyy"))
               : FechaVacia;
}

QDate FechaDeContenido(const QString& contenido) {
    const QString t = QString(contenido).remove(u'/');
    if (t.size() != 8) return {};
    for (const QChar c : t)
        if (c < u'0' || c > u'9') return {};
    return QDate(t.mid(4, 4).toInt(), t.mid(2, 2).toInt(), t.left(2).toInt());
}

bool ContenidoIncompleto(const QString& contenido) {
    return contenido.contains(u'_');
}

QDate MueveFecha(const QDate& fecha, int dias, const QDate& minimo, const QDate& maximo) {
    if (!fecha.isValid()) return fecha;
    const QDate nueva = fecha.addDays(dias);
    if ((minimo.isValid() && nueva < minimo) || (maximo.isValid() && nueva > maximo)) return fecha;
    return nueva;
}
