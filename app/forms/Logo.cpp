/*
 * Paints the program's logo card into a transparent pixmap: a rounded gradient card, a ruled
 * ledger sheet on its left, and to its right the name, the session's system title, an accent rule,
 * a caption line and, at the bottom right, the version. Title and version are read from the
 * session each time it paints.
 */
#include "app/forms/Logo.h"
#include "data/ContextoSesion.h"
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

QPixmap ImagenLogo(qreal escala) {
    const QSize tamanio(560, 300);
    // The pixmap has escala times the pixels but a device pixel ratio of escala, so all drawing
    // below uses 560 by 300 logical units; with escala 2 it is 1120 by 600 pixels.
    QPixmap imagen(tamanio * escala);
    imagen.setDevicePixelRatio(escala);
    imagen.fill(Qt::transparent);

    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The card is inset 4 on every side, 552 by 292 at (4, 4).
    const QRectF marco(4, 4, tamanio.width() - 8, tamanio.height() - 8);

    QPainterPath tarjeta;
    tarjeta.addRoundedRect(marco, 18, 18);
    QLinearGradient fondo(marco.topLeft(), marco.bottomRight());
    fondo.setColorAt(0, QColor(0x12, 0x3b, 0x6b));
    fondo.setColorAt(1, QColor(0x0a, 0x22, 0x40));
    p.fillPath(tarjeta, fondo);

    // A ledger page: ruled lines and the debit/credit columns.
    const QRectF hoja(marco.left() + 34, marco.top() + 44, 120, 150);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf4, 0xf1, 0xe8));
    p.drawRoundedRect(hoja, 6, 6);
    p.setPen(QPen(QColor(0x9f, 0xb6, 0xcf), 1.2));
    // Rules begin 22 below the sheet's top and repeat every 14 while above bottom minus 8: with
    // the 150-high sheet, offsets 22, 36 … 134, nine lines.
    for (qreal y = hoja.top() + 22; y < hoja.bottom() - 8; y += 14)
        p.drawLine(QPointF(hoja.left() + 10, y), QPointF(hoja.right() - 10, y));
    p.setPen(QPen(QColor(0xc0, 0x39, 0x2b), 1.6));
    // Two vertical lines, 62 and 90 from the sheet's left, split it into columns.
    for (qreal x : {hoja.left() + 62, hoja.left() + 90})
        p.drawLine(QPointF(x, hoja.top() + 10), QPointF(x, hoja.bottom() - 10));
    p.setPen(QPen(QColor(0x12, 0x3b, 0x6b), 2.2));
    p.drawLine(QPointF(hoja.left() + 10, hoja.top() + 15), QPointF(hoja.right() - 10, hoja.top() + 15));

    // The text column starts 30 right of the sheet: 4 + 34 + 120 = 158, so x is 188.
    const qreal x = hoja.right() + 30;
    QFont f = p.font();
    f.setFamily(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(64);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QPointF(x, marco.top() + 112), QStringLiteral("Qmt6"));

    f.setBold(false);
    f.setPixelSize(22);
    p.setFont(f);
    p.setPen(QColor(0xdc, 0xe6, 0xf2));
    p.drawText(QPointF(x + 2, marco.top() + 150), Sesion().TituloSistema);

    p.setPen(QPen(QColor(0xe0, 0xa5, 0x2e), 3));
    p.drawLine(QPointF(x + 2, marco.top() + 170), QPointF(marco.right() - 34, marco.top() + 170));

    f.setPixelSize(14);
    f.setBold(true);
    // The spacing is set back to 0 below, since the same font object is reused for the version.
    f.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(f);
    p.setPen(QColor(0xe0, 0xa5, 0x2e));
    p.drawText(QPointF(x + 2, marco.top() + 196), QStringLiteral("MORVALEN SOFTWARE"));

    f.setBold(false);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    f.setPixelSize(13);
    p.setFont(f);
    p.setPen(QColor(0x9f, 0xb6, 0xcf));
    // The version is right-aligned in a 24-high band 40 above the card's bottom, ending 30 short
    // of its right edge.
    p.drawText(QRectF(marco.left(), marco.bottom() - 40, marco.width() - 30, 24),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Versión ") + Sesion().Version);
    return imagen;
}
