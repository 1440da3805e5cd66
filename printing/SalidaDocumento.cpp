/*
 * Builds an OpenDocument text from the listing. While the listing runs, this keeps in memory the
 * lines, trimmed of trailing blanks, and the index where each page starts, together with the
 * widest line and the longest page. Cierra packs them into a zip with content.xml from Contenido
 * and styles.xml from Estilos. It saves the zip either to the .odt the job names or to a temporary
 * file that Provisorio exposes. Nothing reaches disk before Cierra, so a discarded listing leaves
 * no file.
 */
#include "printing/SalidaDocumento.h"
#include "printing/DisposicionHoja.h"
#include "printing/EscritorZip.h"
#include <QRectF>
#include <QSaveFile>
#include <QXmlStreamWriter>

namespace {
// Raiz declares all five namespaces on each root, so both XML parts share the same prefixes.
const QString kOffice = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString kStyle = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString kText = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString kFo = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
const QString kSvg = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0");
// Every common fixed-pitch font advances 0.6 em; the line pitch is set, not left to the font.
constexpr double kAvanceEm = 0.61;
constexpr double kPasoEm = 1.15;

// Opens the root element `nombre` in the office namespace at version 1.2 and leaves it open; the
// caller's writeEndDocument closes it along with any other open element.
void Raiz(QXmlStreamWriter& x, const QString& nombre) {
    x.writeStartDocument();
    for (const auto& [prefijo, ns] : {std::pair{QStringLiteral("office"), kOffice},
                                      {QStringLiteral("style"), kStyle},
                                      {QStringLiteral("text"), kText},
                                      {QStringLiteral("fo"), kFo},
                                      {QStringLiteral("svg"), kSvg}})
        x.writeNamespace(ns, prefijo);
    x.writeStartElement(kOffice, nombre);
    x.writeAttribute(kOffice, QStringLiteral("version"), QStringLiteral("1.2"));
}

// Two decimals and the unit: Medida(210, "mm") gives "210.00mm".
QString Medida(double valor, const char* unidad) {
    return QString::number(valor, 'f', 2) + QLatin1String(unidad);
}

// Blanks as the format keeps them: runs of spaces are elements, a single one inside the text
// stays a space.
void Parrafo(QXmlStreamWriter& x, const QString& linea, const QString& estilo) {
    x.writeStartElement(kText, QStringLiteral("p"));
    x.writeAttribute(kText, QStringLiteral("style-name"), estilo);
    qsizetype i = 0;
    while (i < linea.size()) {
        qsizetype j = i;
        while (j < linea.size() && linea[j] == u' ')
            ++j;
        if (j > i) {
            // Example: "A  B C" gives "A", a space, <text:s/>, "B", a space, "C", because only the
            // first blank of an inner run stays text. "   X" starts with <text:s text:c="3"/>,
            // since a leading run keeps no blank as text.
            qsizetype blancos = j - i;
            if (i > 0) {
                x.writeCharacters(QStringLiteral(" "));
                --blancos;
            }
            if (blancos > 0) {
                x.writeEmptyElement(kText, QStringLiteral("s"));
                // text:c is written only for two or more blanks; one is the default.
                if (blancos > 1) x.writeAttribute(kText, QStringLiteral("c"), QString::number(blancos));
            }
            i = j;
            continue;
        }
        while (j < linea.size() && linea[j] != u' ')
            ++j;
        x.writeCharacters(linea.mid(i, j - i));
        i = j;
    }
    // An empty line still yields an empty paragraph, which keeps its place on the page.
    x.writeEndElement();
}
} // namespace

bool SalidaDocumento::Abre(TrabajoImpresion& t) {
    // Only a name ending in .odt, in any letter case, is written directly. Any other name, or
    // none, leaves destino_ empty, and Cierra then writes to a temporary file for the person to
    // save.
    const QString nombre = t.Archivo.trimmed();
    destino_ = nombre.endsWith(QStringLiteral(".odt"), Qt::CaseInsensitive) ? nombre : QString();
    return true;
}

bool SalidaDocumento::EmpiezaHoja(TrabajoImpresion& t) {
    // The page starts at the next line to be written; a page with no lines leaves an entry equal
    // to the next one.
    hojas_.push_back(lineas_.size());
    return true;
}

bool SalidaDocumento::EscribeLinea(TrabajoImpresion& t, const QString& linea) {
    qsizetype largo = linea.size();
    while (largo > 0 && linea[largo - 1] == u' ')
        --largo;
    lineas_ << linea.left(largo);
    columnas_ = qMax(columnas_, static_cast<int>(largo));
    renglones_ = qMax(renglones_, static_cast<int>(lineas_.size() - (hojas_.empty() ? 0 : hojas_.back())));
    return true;
}

QByteArray SalidaDocumento::Estilos(const TrabajoImpresion& t) const {
    // The font size, line pitch, paper and margins all come from DisponeHoja, given the widest
    // line, the longest page and the job's paper size.
    const DisposicionHoja d = DisponeHoja(columnas_, renglones_, t.TamanoHoja, kAvanceEm, kPasoEm);
    const QRectF papel = d.pagina.fullRect(QPageLayout::Millimeter);
    const QMarginsF margenes = d.pagina.margins(QPageLayout::Millimeter);
    QByteArray xml;
    QXmlStreamWriter x(&xml);
    Raiz(x, QStringLiteral("document-styles"));
    x.writeStartElement(kOffice, QStringLiteral("font-face-decls"));
    x.writeEmptyElement(kStyle, QStringLiteral("font-face"));
    x.writeAttribute(kStyle, QStringLiteral("name"), QStringLiteral("Courier New"));
    x.writeAttribute(kSvg, QStringLiteral("font-family"), QStringLiteral("'Courier New'"));
    x.writeAttribute(kStyle, QStringLiteral("font-family-generic"), QStringLiteral("modern"));
    x.writeAttribute(kStyle, QStringLiteral("font-pitch"), QStringLiteral("fixed"));
    x.writeEndElement();

    // Listado is the base paragraph style: no space between paragraphs and a fixed line height, so
    // each listing line takes one pitch.
    x.writeStartElement(kOffice, QStringLiteral("styles"));
    x.writeStartElement(kStyle, QStringLiteral("style"));
    x.writeAttribute(kStyle, QStringLiteral("name"), QStringLiteral("Listado"));
    x.writeAttribute(kStyle, QStringLiteral("family"), QStringLiteral("paragraph"));
    x.writeEmptyElement(kStyle, QStringLiteral("paragraph-properties"));
    x.writeAttribute(kFo, QStringLiteral("margin-top"), QStringLiteral("0mm"));
    x.writeAttribute(kFo, QStringLiteral("margin-bottom"), QStringLiteral("0mm"));
    x.writeAttribute(kFo, QStringLiteral("line-height"), Medida(d.paso, "pt"));
    x.writeEmptyElement(kStyle, QStringLiteral("text-properties"));
    x.writeAttribute(kStyle, QStringLiteral("font-name"), QStringLiteral("Courier New"));
    x.writeAttribute(kFo, QStringLiteral("font-size"), Medida(d.puntos, "pt"));
    x.writeEndElement();
    x.writeEndElement();

    x.writeStartElement(kOffice, QStringLiteral("automatic-styles"));
    // The page layout takes the paper, orientation and margins in millimetres from the chosen
    // layout; master page Standard applies it.
    x.writeStartElement(kStyle, QStringLiteral("page-layout"));
    x.writeAttribute(kStyle, QStringLiteral("name"), QStringLiteral("Pagina"));
    x.writeEmptyElement(kStyle, QStringLiteral("page-layout-properties"));
    x.writeAttribute(kFo, QStringLiteral("page-width"), Medida(papel.width(), "mm"));
    x.writeAttribute(kFo, QStringLiteral("page-height"), Medida(papel.height(), "mm"));
    x.writeAttribute(kStyle, QStringLiteral("print-orientation"),
                     d.pagina.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                                      : QStringLiteral("portrait"));
    x.writeAttribute(kFo, QStringLiteral("margin-top"), Medida(margenes.top(), "mm"));
    x.writeAttribute(kFo, QStringLiteral("margin-bottom"), Medida(margenes.bottom(), "mm"));
    x.writeAttribute(kFo, QStringLiteral("margin-left"), Medida(margenes.left(), "mm"));
    x.writeAttribute(kFo, QStringLiteral("margin-right"), Medida(margenes.right(), "mm"));
    x.writeEndElement();
    x.writeEndElement();

    x.writeStartElement(kOffice, QStringLiteral("master-styles"));
    x.writeEmptyElement(kStyle, QStringLiteral("master-page"));
    x.writeAttribute(kStyle, QStringLiteral("name"), QStringLiteral("Standard"));
    x.writeAttribute(kStyle, QStringLiteral("page-layout-name"), QStringLiteral("Pagina"));
    x.writeEndElement();
    x.writeEndDocument();
    return xml;
}

QByteArray SalidaDocumento::Contenido() const {
    QByteArray xml;
    QXmlStreamWriter x(&xml);
    Raiz(x, QStringLiteral("document-content"));
    x.writeStartElement(kOffice, QStringLiteral("automatic-styles"));
    x.writeStartElement(kStyle, QStringLiteral("style"));
    x.writeAttribute(kStyle, QStringLiteral("name"), QStringLiteral("Hoja"));
    x.writeAttribute(kStyle, QStringLiteral("family"), QStringLiteral("paragraph"));
    x.writeAttribute(kStyle, QStringLiteral("parent-style-name"), QStringLiteral("Listado"));
    x.writeEmptyElement(kStyle, QStringLiteral("paragraph-properties"));
    x.writeAttribute(kFo, QStringLiteral("break-before"), QStringLiteral("page"));
    x.writeEndElement();
    x.writeEndElement();
    x.writeStartElement(kOffice, QStringLiteral("body"));
    x.writeStartElement(kOffice, QStringLiteral("text"));
    auto hoja = hojas_.begin();
    for (qsizetype i = 0; i < lineas_.size(); ++i) {
        // Each listing page but the first begins a page of the document.
        const bool salto = hoja != hojas_.end() && *hoja == i && i > 0;
        while (hoja != hojas_.end() && *hoja <= i)
            ++hoja;
        Parrafo(x, lineas_[i], salto ? QStringLiteral("Hoja") : QStringLiteral("Listado"));
    }
    // writeEndDocument closes text, body and the root, which were left open.
    x.writeEndDocument();
    return xml;
}

bool SalidaDocumento::Cierra(TrabajoImpresion& t, bool conserva) {
    // A discarded listing exists only in memory, so there is nothing to remove.
    if (!conserva) return true;
    QString ruta = destino_;
    if (ruta.isEmpty()) {
        // temporal_ is kept as a member, so the directory and the provisional file in it last
        // until this target is destroyed.
        temporal_ = std::make_unique<QTemporaryDir>();
        ruta = provisorio_ = temporal_->filePath(QStringLiteral("listado.odt"));
    }
    EscritorZip zip;
    // mimetype goes first, as the OpenDocument package format requires.
    zip.Agrega(QStringLiteral("mimetype"), QByteArrayLiteral("application/vnd.oasis.opendocument.text"),
               false);
    zip.Agrega(
        QStringLiteral("META-INF/manifest.xml"),
        QByteArrayLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
            "manifest:version=\"1.2\">\n"
            " <manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" "
            "manifest:media-type=\"application/vnd.oasis.opendocument.text\"/>\n"
            " <manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>\n"
            " <manifest:file-entry manifest:full-path=\"styles.xml\" manifest:media-type=\"text/xml\"/>\n"
            "</manifest:manifest>\n"));
    zip.Agrega(QStringLiteral("content.xml"), Contenido());
    zip.Agrega(QStringLiteral("styles.xml"), Estilos(t));
    // QSaveFile replaces the destination only on commit; a failed open, short write or commit
    // reports the file's error and leaves any older file.
    QSaveFile archivo(ruta);
    const QByteArray paquete = zip.Paquete();
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write(paquete) != paquete.size() || !archivo.commit())
        return Falla(archivo.error(), archivo.errorString());
    return true;
}
