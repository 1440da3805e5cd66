#pragma once
#include "printing/tests/LeeZip.h"
#include <QStringList>
#include <QXmlStreamReader>
#include <vector>

// One value of a sheet's cell: the cell's reference, the value as stored or the text it stands for,
// and whether it is a text.
struct CeldaPlanilla {
    QString referencia;
    QString valor;
    bool texto;
};

// The rows of the first sheet of an .xlsx, each with its cells' values in order. Empty when the
// file is not a workbook.
inline std::vector<std::vector<CeldaPlanilla>> FilasPlanilla(const QString& archivo) {
    QStringList compartidos;
    QXmlStreamReader s(LeeMiembroZip(archivo, QStringLiteral("xl/sharedStrings.xml")));
    while (!s.atEnd()) {
        if (s.readNext() != QXmlStreamReader::StartElement) continue;
        if (s.name() == u"si") compartidos << QString();
        if (s.name() == u"t" && !compartidos.isEmpty()) compartidos.back() += s.readElementText();
    }
    std::vector<std::vector<CeldaPlanilla>> filas;
    QString referencia, tipo;
    QXmlStreamReader h(LeeMiembroZip(archivo, QStringLiteral("xl/worksheets/sheet1.xml")));
    while (!h.atEnd()) {
        if (h.readNext() != QXmlStreamReader::StartElement) continue;
        if (h.name() == u"row") filas.emplace_back();
        if (h.name() == u"c") {
            referencia = h.attributes().value(QStringLiteral("r")).toString();
            tipo = h.attributes().value(QStringLiteral("t")).toString();
        }
        if ((h.name() != u"v" && h.name() != u"t") || filas.empty()) continue;
        const QString valor = h.readElementText();
        if (tipo == u"s")
            filas.back().push_back({referencia, compartidos.value(valor.toInt()), true});
        else
            filas.back().push_back({referencia, valor, tipo == u"inlineStr" || tipo == u"str"});
    }
    return filas;
}

// The first sheet as text to compare with a kept file: one line per row, each cell as its
// reference, "=" and its value (a number as stored, a text between quotes), separated by tabs.
// Empty when the file is not a workbook.
inline QByteArray TextoPlanilla(const QString& archivo) {
    QStringList lineas;
    for (const std::vector<CeldaPlanilla>& fila : FilasPlanilla(archivo)) {
        QStringList celdas;
        for (const CeldaPlanilla& c : fila)
            celdas << c.referencia + u'=' + (c.texto ? u'"' + c.valor + u'"' : c.valor);
        lineas << celdas.join(u'\t');
    }
    return lineas.isEmpty() ? QByteArray() : (lineas.join(u'\n') + u'\n').toUtf8();
}
