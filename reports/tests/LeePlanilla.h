#pragma once
#include "reports/tests/LeeZip.h"
#include <QStringList>
#include <QXmlStreamReader>

// The first sheet of an .xlsx as text to compare with a kept file: one line per row, each cell
// as its reference, "=" and its value (a number as stored, a text between quotes), separated by
// tabs. Empty when the file is not a workbook.
inline QByteArray TextoPlanilla(const QString& archivo) {
    QStringList compartidos;
    QXmlStreamReader s(LeeMiembroZip(archivo, QStringLiteral("xl/sharedStrings.xml")));
    while (!s.atEnd()) {
        if (s.readNext() != QXmlStreamReader::StartElement) continue;
        if (s.name() == u"si") compartidos << QString();
        if (s.name() == u"t" && !compartidos.isEmpty()) compartidos.back() += s.readElementText();
    }
    QStringList filas;
    QString referencia, tipo;
    QXmlStreamReader h(LeeMiembroZip(archivo, QStringLiteral("xl/worksheets/sheet1.xml")));
    while (!h.atEnd()) {
        if (h.readNext() != QXmlStreamReader::StartElement) continue;
        if (h.name() == u"row") filas << QString();
        if (h.name() == u"c") {
            referencia = h.attributes().value(QStringLiteral("r")).toString();
            tipo = h.attributes().value(QStringLiteral("t")).toString();
        }
        if ((h.name() != u"v" && h.name() != u"t") || filas.isEmpty()) continue;
        const QString valor = h.readElementText();
        const QString texto = tipo == u"s" ? u'"' + compartidos.value(valor.toInt()) + u'"'
                              : tipo == u"inlineStr" || tipo == u"str" ? u'"' + valor + u'"'
                                                                       : valor;
        filas.back() +=
            (filas.back().isEmpty() ? QString() : QStringLiteral("\t")) + referencia + u'=' + texto;
    }
    return filas.isEmpty() ? QByteArray() : (filas.join(u'\n') + u'\n').toUtf8();
}
