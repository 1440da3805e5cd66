/*
 * Formats CSV. LineaCsv quotes any field that holds a comma, a quote or a line break, doubles each
 * inner quote, and ends the record with CRLF. TextoCsv turns a database value into field text.
 */
#include "cli/Csv.h"
#include <QDate>
#include <QDateTime>

QString LineaCsv(const QStringList& campos) {
    QStringList r;
    for (QString c : campos) {
        if (c.contains(u',') || c.contains(u'"') || c.contains(u'\n') || c.contains(u'\r')) {
            c.replace(u'"', QStringLiteral("\"\""));
            c = u'"' + c + u'"';
        }
        r << c;
    }
    return r.join(u',') + QStringLiteral("\r\n");
}

QString TextoCsv(const QVariant& valor) {
    if (valor.isNull()) return {};
    switch (valor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // The 'g' format with 15 significant digits prints 0.1 as "0.1" and may switch to exponent
        // form for very large or very small values.
        return QString::number(valor.toDouble(), 'g', 15);
    case QMetaType::QDate:
        return valor.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime:
        return valor.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    default:
        return valor.toString();
    }
}
