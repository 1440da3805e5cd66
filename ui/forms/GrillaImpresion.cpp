/*
 * Lays a grid's captured texts out onto printer pages. Column widths arrive in screen pixels; they
 * are scaled to the printer's resolution and, if their sum exceeds the page width, shrunk
 * proportionally. Each page repeats the italic header and the bold heading row, then fills rows
 * until the footer band would be reached, and ends with a centred page number. Pages continue
 * until every row is printed.
 */
#include "ui/forms/GrillaImpresion.h"
#include <QPainter>
#include <QPrinter>
#include <numeric>

namespace {
constexpr double kPixelesPantalla = 96.0;
}

QString ImprimeGrilla(QPrinter& impresora, const DatosImpresion& datos) {
    QPainter p;
    // If the painter cannot begin, the error text carries the printer's state number and nothing
    // is printed.
    if (!p.begin(&impresora))
        return QStringLiteral("Error Nº: %1\r\n").arg(int(impresora.printerState())) +
               QStringLiteral("No se pudo abrir la impresora.");
    const QRect pagina = impresora.pageLayout().paintRectPixels(impresora.resolution());
    const QRect area(0, 0, pagina.width(), pagina.height());

    std::vector<double> anchos;
    // At 1200 dpi, escala is 1200 / 96 = 12.5, so a 100-pixel column becomes 1250 printer pixels
    // and the cell margin becomes int(2 × 12.5) = 25.
    const double escala = impresora.resolution() / kPixelesPantalla;
    for (int a : datos.anchos)
        anchos.push_back(a * escala);
    const double total = std::accumulate(anchos.begin(), anchos.end(), 0.0);
    // For example, a scaled total of 15000 on a 10000-wide page multiplies each width by 10000 /
    // 15000, keeping their proportions.
    if (total > area.width())
        for (double& a : anchos)
            a *= area.width() / total;

    QFont cursiva = datos.letraEncabezado;
    cursiva.setItalic(true);
    QFont titulos = datos.letraEncabezado;
    titulos.setBold(true);
    // Band heights are multiples of each font's line height measured on the printer: double for
    // the header and footer, one and a half for headings, one and a quarter for rows.
    const int altoEncabezado = QFontMetrics(cursiva, &impresora).height() * 2;
    const int altoTitulo = QFontMetrics(titulos, &impresora).height() * 3 / 2;
    const int altoFila = QFontMetrics(datos.letraFilas, &impresora).height() * 5 / 4;
    const int altoPie = QFontMetrics(datos.letraFilas, &impresora).height() * 2;
    const int margen = int(2 * escala);

    const auto fila = [&](int y, int alto, const QStringList& textos,
                          const std::vector<Qt::Alignment>& alineaciones) {
        double x = 0;
        for (size_t c = 0; c < anchos.size(); ++c) {
            const QRectF celda(x, y, anchos[c], alto);
            p.drawRect(celda);
            // A missing or empty alignment falls back to left; only the horizontal part is kept,
            // and text is always centred vertically.
            const Qt::Alignment a =
                c < alineaciones.size() && alineaciones[c] ? alineaciones[c] : Qt::AlignLeft;
            p.drawText(celda.adjusted(margen, 0, -margen, 0),
                       int((a & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter), textos.value(qsizetype(c)));
            x += anchos[c];
        }
    };

    size_t siguiente = 0;
    for (int numero = 1;; ++numero) {
        if (numero > 1) impresora.newPage();
        p.setFont(cursiva);
        p.drawText(QRect(0, 0, area.width(), altoEncabezado), Qt::AlignLeft | Qt::AlignVCenter,
                   datos.encabezado);
        p.setFont(titulos);
        int y = altoEncabezado;
        fila(y, altoTitulo, datos.titulos, datos.alineaciones);
        y += altoTitulo;
        p.setFont(datos.letraFilas);
        // limite is where the footer band begins; rows must end above it.
        const int limite = area.height() - altoPie;
        // At least one row per page, however small the page.
        for (bool primera = true; siguiente < datos.filas.size() && (primera || y + altoFila <= limite);
             primera = false) {
            fila(y, altoFila, datos.filas[siguiente++], datos.alineacionesFilas);
            y += altoFila;
        }
        p.drawText(QRect(0, limite, area.width(), altoPie), Qt::AlignHCenter | Qt::AlignVCenter,
                   QStringLiteral("Page: %1").arg(numero));
        // An empty row list still prints one page with the header, headings and footer.
        if (siguiente >= datos.filas.size()) break;
    }
    p.end();
    return {};
}
