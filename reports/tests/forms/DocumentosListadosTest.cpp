// The PDF and the word-processor document of the listings hold every character of their text
// listing, page by page: read back with the PDF text reader a person would use, and from the
// document's own paragraphs and styles.
#include "printing/tests/LeeZip.h"
#include "reports/tests/EmpresaSubdiarios.h"
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <functional>
#include <limits>

namespace {

// The pages of a text listing: lines without trailing blanks, blank lines dropped.
using Paginas = std::vector<QStringList>;

Paginas PaginasDeTexto(const QStringList& lineas, const QString& salto) {
    Paginas p(1);
    for (QString l : lineas) {
        if (l.startsWith(salto)) {
            if (!p.back().isEmpty()) p.emplace_back();
            l.remove(0, salto.size());
        }
        while (!l.isEmpty() && l.back().isSpace())
            l.chop(1);
        if (!l.isEmpty()) p.back() << l;
    }
    if (p.back().isEmpty()) p.pop_back();
    return p;
}

// The kept text listing, split at its company line (each page begins with it).
Paginas PaginasDorado(const QString& nombre, const QString& primera) {
    QFile f(QStringLiteral(QMT6_DORADOS) + u'/' + nombre);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList lineas = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    for (QString& l : lineas)
        if (l.startsWith(primera)) l.prepend(u'\f');
    return PaginasDeTexto(lineas, QStringLiteral("\f"));
}

// What pdftotext -layout reads from the PDF `pdf`. QMT6_CAPTURAS=dir leaves a picture of its first
// page there, named `captura` (docs/listados-pdf.png).
Paginas PaginasPdf(const QByteArray& pdf, const QString& captura, QString* error) {
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("x.pdf")));
    if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size()) return {};
    f.close();
    if (qEnvironmentVariableIsSet("QMT6_CAPTURAS") && !captura.isEmpty())
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("90"),
                           QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                           QStringLiteral("1"), QStringLiteral("-singlefile"), f.fileName(),
                           qEnvironmentVariable("QMT6_CAPTURAS") + u'/' + captura});
    const auto lee = [&](const QStringList& opciones) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), opciones + QStringList{f.fileName(), QStringLiteral("-")});
        if (p.waitForFinished(60000) && p.exitCode() == 0)
            return QString::fromUtf8(p.readAllStandardOutput());
        *error = QStringLiteral("pdftotext (poppler-utils, scripts/setup-deps --pruebas): ") +
                 p.errorString() + QString::fromUtf8(p.readAllStandardError());
        return QString();
    };
    // The layout is read at the pitch of the file's own characters (the width of its first word
    // over its letters): the guess of plain -layout is off by a column here and there.
    static const QRegularExpression palabra(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>([^<]+)</word>"));
    const auto m = palabra.match(lee({QStringLiteral("-bbox")}));
    if (!m.hasMatch()) return {};
    const double paso = (m.captured(2).toDouble() - m.captured(1).toDouble()) / m.captured(3).size();
    Paginas paginas = PaginasDeTexto(
        lee({QStringLiteral("-layout"), QStringLiteral("-fixed"), QString::number(paso, 'f', 4)})
            .split(u'\n'),
        QStringLiteral("\f"));
    // The page's margin, as blanks before every line.
    for (QStringList& pagina : paginas) {
        qsizetype margen = std::numeric_limits<qsizetype>::max();
        for (const QString& l : pagina)
            margen = qMin(margen, l.size() - l.trimmed().size()); // no trailing blanks are left
        for (QString& l : pagina)
            l.remove(0, margen);
    }
    return paginas;
}

// The document's paragraphs, blanks restored, each with its style.
struct Parrafo {
    QString texto;
    QString estilo;
};
std::vector<Parrafo> Parrafos(const QByteArray& contenido) {
    std::vector<Parrafo> p;
    QXmlStreamReader x(contenido);
    int dentro = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"p") {
            p.push_back({{}, x.attributes().value(QStringLiteral("text:style-name")).toString()});
            ++dentro;
        } else if (x.isEndElement() && x.name() == u"p") {
            --dentro;
        } else if (dentro > 0 && x.isStartElement() && x.name() == u"s") {
            const auto c = x.attributes().value(QStringLiteral("text:c"));
            p.back().texto += QString(c.isEmpty() ? 1 : c.toInt(), u' ');
        } else if (dentro > 0 && x.isCharacters()) {
            p.back().texto += x.text();
        }
    }
    return p;
}

// An attribute of the first element `elemento` of a styles document.
QString Atributo(const QByteArray& xml, const QString& elemento, const QString& atributo) {
    QXmlStreamReader x(xml);
    while (!x.atEnd())
        if (x.readNext() == QXmlStreamReader::StartElement && x.qualifiedName() == elemento)
            return x.attributes().value(atributo).toString();
    return {};
}

double Milimetros(const QString& medida) {
    return QString(medida).remove(QStringLiteral("mm")).toDouble();
}
double Puntos(const QString& medida) {
    return QString(medida).remove(QStringLiteral("pt")).toDouble();
}

// The checks of one listing: the golden text `dorado`, and the same listing produced by
// `produce` as PDF and as a document.
void Compara(const QString& dorado, const std::function<QByteArray(const QString&)>& produce,
             const QString& captura = {}) {
    SCOPED_TRACE(dorado.toStdString());
    const Paginas texto = PaginasDorado(dorado, QStringLiteral("DISTRIBUIDORA"));
    ASSERT_FALSE(texto.empty());
    int columnas = 0;
    for (const QStringList& p : texto)
        for (const QString& l : p)
            columnas = qMax(columnas, static_cast<int>(l.size()));

    QString error;
    const Paginas pdf = PaginasPdf(produce(QStringLiteral("F")), captura, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(pdf, texto);

    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("x.odt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(produce(QStringLiteral("W")));
    f.close();
    const QByteArray estilos = LeeMiembroZip(f.fileName(), QStringLiteral("styles.xml"));
    const std::vector<Parrafo> parrafos =
        Parrafos(LeeMiembroZip(f.fileName(), QStringLiteral("content.xml")));
    QStringList lineas;
    int saltos = 0, renglones = 0, masRenglones = 0;
    for (const Parrafo& p : parrafos) {
        // A page break goes before each listing page but the first.
        if (p.estilo == u"Hoja") {
            lineas << QStringLiteral("\f") + p.texto;
            ++saltos;
            renglones = 0;
        } else {
            lineas << p.texto;
        }
        masRenglones = qMax(masRenglones, ++renglones);
        EXPECT_TRUE(p.estilo == u"Hoja" || p.estilo == u"Listado") << p.estilo.toStdString();
    }
    EXPECT_EQ(PaginasDeTexto(lineas, QStringLiteral("\f")), texto);
    EXPECT_EQ(saltos, static_cast<int>(texto.size()) - 1);
    EXPECT_EQ(Atributo(estilos, QStringLiteral("style:font-face"), QStringLiteral("style:font-pitch")),
              QStringLiteral("fixed"));
    EXPECT_EQ(
        Atributo(estilos, QStringLiteral("style:master-page"), QStringLiteral("style:page-layout-name")),
        Atributo(estilos, QStringLiteral("style:page-layout"), QStringLiteral("style:name")));
    const QString propiedades = QStringLiteral("style:page-layout-properties");
    const double ancho = Milimetros(Atributo(estilos, propiedades, QStringLiteral("fo:page-width"))) -
                         Milimetros(Atributo(estilos, propiedades, QStringLiteral("fo:margin-left"))) -
                         Milimetros(Atributo(estilos, propiedades, QStringLiteral("fo:margin-right")));
    const double alto = Milimetros(Atributo(estilos, propiedades, QStringLiteral("fo:page-height"))) -
                        Milimetros(Atributo(estilos, propiedades, QStringLiteral("fo:margin-top"))) -
                        Milimetros(Atributo(estilos, propiedades, QStringLiteral("fo:margin-bottom")));
    const double puntos =
        Puntos(Atributo(estilos, QStringLiteral("style:text-properties"), QStringLiteral("fo:font-size")));
    const double paso = Puntos(
        Atributo(estilos, QStringLiteral("style:paragraph-properties"), QStringLiteral("fo:line-height")));
    EXPECT_GE(puntos, 5.5);
    EXPECT_GT(Milimetros(Atributo(estilos, propiedades, QStringLiteral("fo:margin-left"))), 0);
    // The widest line and the longest page fit inside the margins (0.6 em a character).
    constexpr double kMmPorPunto = 25.4 / 72;
    EXPECT_LE(columnas * 0.6 * puntos * kMmPorPunto, ancho);
    EXPECT_LE(masRenglones * paso * kMmPorPunto, alto);
    EXPECT_GT(masRenglones, 5);
}

class DocumentosMovimientos : public PruebaListados {};

TEST_P(DocumentosMovimientos, PdfYDocumentoConTodoElTexto) {
    for (const auto& [archivo, tipo] :
         {std::pair{"diario.txt", TipoListado::Diario}, std::pair{"mayor.txt", TipoListado::Mayor},
          std::pair{"sumas-saldos.txt", TipoListado::SumasSaldos},
          std::pair{"balance.txt", TipoListado::Balance}})
        Compara(
            QString::fromLatin1(archivo),
            [&, t = tipo](const QString& salida) {
                bool terminado = false;
                const QByteArray bytes = Produce(Opciones(t), salida, &terminado);
                EXPECT_TRUE(terminado);
                return bytes;
            },
            tipo == TipoListado::SumasSaldos ? QStringLiteral("listados-pdf") : QString());
}

class DocumentosSubdiarios : public PruebaSubdiarios {};

TEST_P(DocumentosSubdiarios, PdfYDocumentoConTodoElTexto) {
    for (const auto& [archivo, tipo] : {std::pair{"iva-ventas.txt", TipoSubdiario::IvaVentas},
                                        std::pair{"iva-compras.txt", TipoSubdiario::IvaCompras},
                                        std::pair{"subd-fecha.txt", TipoSubdiario::Fecha}})
        Compara(QString::fromLatin1(archivo), [&, t = tipo](const QString& salida) {
            bool terminado = false;
            const QByteArray bytes = ProduceSubd(OpcionesSubd(t), salida, &terminado);
            EXPECT_TRUE(terminado);
            return bytes;
        });
}

// What is checked here is the drawing, not the reading: one product is enough.
INSTANTIATE_TEST_SUITE_P(Productos, DocumentosMovimientos, ::testing::Values(QStringLiteral("SQLITE")),
                         NombreProducto);
INSTANTIATE_TEST_SUITE_P(Productos, DocumentosSubdiarios, ::testing::Values(QStringLiteral("SQLITE")),
                         NombreProducto);

} // namespace
