#include "printing/DisposicionHoja.h"
#include <QRectF>
#include <QtMath>

DisposicionHoja DisponeHoja(int columnas, int renglones, int tamanio, double avanceEm, double pasoEm,
                            double maximo) {
    QPageSize papel(tamanio != 0 ? QPageSize::id(tamanio) : QPageSize::A4);
    if (!papel.isValid()) papel = QPageSize(QPageSize::A4);
    const double ancho = qMax(1, columnas) * avanceEm;
    const double alto = qMax(1, renglones) * pasoEm;
    DisposicionHoja d;
    for (const QPageLayout::Orientation o : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        const QPageLayout pagina(papel, o, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        const QRectF area = pagina.paintRect(QPageLayout::Point);
        const double puntos = qMin(maximo, qMin(area.width() / ancho, area.height() / alto));
        // Upright unless turning the page gives a clearly larger print.
        if (puntos > d.puntos * 1.02) {
            d.pagina = pagina;
            d.puntos = puntos;
        }
    }
    // Below the limit by a margin: the last column stays on the paper however the viewer rounds.
    if (d.puntos < maximo) d.puntos = qFloor(d.puntos * 9.9) / 10.0;
    d.paso = d.puntos * pasoEm;
    return d;
}
