/*
 * Writes and reads CSV text and turns database values into field text. LeeCsv is a
 * character-by-character state machine: a quote flag, the current field and a record-started flag
 * decide what each character does and when a line break ends a record.
 */
#include "data/Csv.h"
#include <QDate>
#include <QDateTime>

QString LineaCsv(const QStringList& campos) {
    QStringList r;
    for (QString c : campos) {
        // Example: a"b becomes "a""b".
        if (c.contains(u',') || c.contains(u'"') || c.contains(u'\n') || c.contains(u'\r')) {
            c.replace(u'"', QStringLiteral("\"\""));
            c = u'"' + c + u'"';
        }
        r << c;
    }
    return r.join(u',') + QStringLiteral("\r\n");
}

std::optional<std::vector<QStringList>> LeeCsv(const QString& texto) {
    std::vector<QStringList> registros;
    QStringList campos;
    QString campo;
    bool comillas = false;
    bool tocado = false; // the record has something, even an empty quoted field
    // A line with neither content nor a comma yields no record; "a," gives ["a", ""], "," gives
    // ["", ""] and a bare pair of quotes gives [""].
    const auto cierraRegistro = [&] {
        if (tocado || !campos.isEmpty()) registros.push_back(campos << campo);
        campos.clear();
        campo.clear();
        tocado = false;
    };
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (comillas) {
            if (c != u'"')
                campo += c;
            else if (i + 1 < texto.size() && texto[i + 1] == u'"')
                campo += texto[++i];
            else
                comillas = false;
        } else if (c == u'"') {
            // Text after a closing quote is appended to the same field, so "a"b reads as ab.
            comillas = tocado = true;
        } else if (c == u',') {
            campos << campo;
            campo.clear();
        } else if (c == u'\n' || c == u'\r') {
            // CRLF is consumed as one break; a lone CR also ends a record.
            if (c == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n') ++i;
            cierraRegistro();
        } else {
            campo += c;
            tocado = true;
        }
    }
    // An unclosed quote rejects the whole text, including records already parsed.
    if (comillas) return std::nullopt;
    cierraRegistro();
    return registros;
}

QString TextoCsv(const QVariant& valor) {
    if (valor.isNull()) return {};
    switch (valor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // Up to 15 significant digits with a dot separator whatever the locale, so 0.1 is written
        // as 0.1.
        return QString::number(valor.toDouble(), 'g', 15);
    case QMetaType::QDate:
        return valor.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime:
        return valor.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    default:
        return valor.toString();
    }
}
