/*
 * Writes one HTML page holding a table on top of SalidaArchivo's buffered save file. The head and
 * table opening go out when a page begins, one row goes out per call, and the closing tags are
 * written only when the listing is kept.
 */
#include "printing/SalidaHtml.h"

bool SalidaHtml::EmpiezaHoja(TrabajoImpresion& t) {
    const QString nombre = tabla_.trimmed().toHtmlEscaped();
    QString inicio = QStringLiteral("<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n");
    if (!nombre.isEmpty()) inicio += QStringLiteral("<title>") + nombre + QStringLiteral("</title>\r\n");
    inicio += QStringLiteral("</head>\r\n<body>\r\n<table border=\"1\"");
    if (!nombre.isEmpty()) inicio += QStringLiteral(" id=\"") + nombre + u'"';
    inicio += QStringLiteral(">\r\n");
    // The base opens the file first, because Escribe drops bytes while no file is open; a failed
    // open writes nothing.
    return SalidaArchivo::EmpiezaHoja(t) && Escribe(inicio.toUtf8());
}

bool SalidaHtml::EscribeFila(TrabajoImpresion& t, const std::vector<CeldaTipada>& fila) {
    const QString celda = titulos_ ? QStringLiteral("th") : QStringLiteral("td");
    QString linea = QStringLiteral("<tr>");
    for (const CeldaTipada& c : fila) {
        // Line ends inside a value stay line ends on the page.
        QString texto = TextoCelda(c, Formato()).toHtmlEscaped();
        texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        texto.replace(u'\r', u'\n');
        texto.replace(QStringLiteral("\n"), QStringLiteral("<br>"));
        const bool derecha = c.tipo == CeldaTipada::Tipo::Numero;
        linea += u'<' + celda + (derecha ? QStringLiteral(" align=\"right\">") : QStringLiteral(">")) +
                 texto + QStringLiteral("</") + celda + u'>';
    }
    return Escribe((linea + QStringLiteral("</tr>\r\n")).toUtf8());
}

void SalidaHtml::CambiaLetra(TrabajoImpresion& t, const QString& modos) {
    for (const QChar m : modos)
        if (m == u'B' || m == u'U') titulos_ = m == u'B';
}

bool SalidaHtml::Cierra(TrabajoImpresion& t, bool conserva) {
    if (conserva && !Escribe(QByteArrayLiteral("</table>\r\n</body>\r\n</html>\r\n"))) {
        // When the closing write fails, the base discards the file, and the error stays as Escribe
        // recorded it.
        SalidaArchivo::Cierra(t, false);
        return false;
    }
    return SalidaArchivo::Cierra(t, conserva);
}
