/*
 * Checks whether a font line is too tall for the printer's line spacing. It measures the font's
 * capital-letter height at 600 dots per inch and compares it with the printer's advance per line
 * in the same dots.
 */
#include "printing/forms/SaltoRenglon.h"
#include <QFont>
#include <QFontMetricsF>
#include <QImage>

bool ExcedeSaltoRenglon(const QString& familia, const QString& tamanio, const QString& lineasPulgada) {
    bool ok = false;
    const double puntos = tamanio.trimmed().toDouble(&ok);
    if (!ok || puntos <= 0 || familia.trimmed().isEmpty()) return false;
    // Measured at a printer's resolution, not the screen's.
    constexpr int kPuntosPorPulgada = 600;
    // The 1x1 image only lends its resolution to the metrics: 600 / 0.0254 gives about 23622 dots
    // per metre.
    QImage hoja(1, 1, QImage::Format_Mono);
    hoja.setDotsPerMeterX(qRound(kPuntosPorPulgada / 0.0254));
    hoja.setDotsPerMeterY(qRound(kPuntosPorPulgada / 0.0254));
    QFont letra(familia.trimmed());
    letra.setPointSizeF(puntos);
    const QFontMetricsF m(letra, &hoja);
    const double alto = m.boundingRect(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")).height();
    const int lpi = lineasPulgada.trimmed() == u"8" ? 8 : 6;
    // At 6 lines per inch the limit is 100 dots, and at 8 it is 75.
    return alto > double(kPuntosPorPulgada) / lpi;
}
