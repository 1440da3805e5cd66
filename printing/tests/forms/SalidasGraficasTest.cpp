/*
 * Runs the sample listing through the print engine into files in a temporary directory and checks
 * the ODT text and the PDF page count. It then checks the error box shown when the output cannot
 * be opened, and the mapping of stored bin codes. Listado wires the fixture's port and the
 * AnfitrionGui host into a RutinasImpresion engine, sets the output type, the file and the first
 * sheet on a fresh job, and returns that job after ListadoMuestra, so its Hoja can be compared
 * with the file. No database is used.
 */
#include "data/tests/support/EntornoPrueba.h"
#include "printing/forms/AnfitrionGui.h"
#include "printing/forms/SalidaImpresora.h"
#include "printing/tests/LeeZip.h"
#include "printing/tests/ListadoMuestra.h"
#include "ui/forms/InteraccionGui.h"
#include "ui/tests/support/RespuestaModal.h"
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

class SalidasGraficasTest : public PruebaSinBase {
protected:
    TrabajoImpresion Listado(const QString& tipo, const QString& archivo, long desde = 1) {
        EntornoImpresion e;
        e.port = &port;
        e.anfitrion = &anfitrion;
        // The engine lives only for this call; the returned job keeps the sheet count it reached.
        RutinasImpresion motor(e);
        TrabajoImpresion t;
        t.TipoSalida = tipo;
        t.Archivo = dir.filePath(archivo);
        t.DesdeHoja = desde;
        ListadoMuestra(motor, t);
        return t;
    }
    // The document's text in reading order, one node a line. Qt's writer names and orders its
    // automatic styles by hash order, which changes from one run to the next.
    static QByteArray TextoDelCuerpo(const QByteArray& contenido) {
        // Only the part between the body tags is compared; when either tag is missing the result
        // is empty and cannot match the golden text.
        const qsizetype desde = contenido.indexOf("<office:body>");
        const qsizetype hasta = contenido.indexOf("</office:body>");
        if (desde < 0 || hasta < desde) return {};
        QString cuerpo = QString::fromUtf8(contenido.mid(desde, hasta - desde));
        // Space runs become visible markers before the tags are stripped, e.g. <text:s
        // text:c="3"/> becomes [s3] and a bare <text:s/> becomes [s].
        cuerpo.replace(QRegularExpression(QStringLiteral("<text:s(?: text:c=\"(\\d+)\")?/>")),
                       QStringLiteral("[s\\1]"));
        QStringList lineas;
        for (const QString& l :
             cuerpo.split(QRegularExpression(QStringLiteral("<[^>]*>")), Qt::SkipEmptyParts))
            if (!l.trimmed().isEmpty()) lineas << l;
        return lineas.join(u'\n').toUtf8() + '\n';
    }
    static int Paginas(const QString& pdf) {
        QFile f(pdf);
        if (!f.open(QIODevice::ReadOnly)) return -1;
        // Latin-1 keeps each byte as one character; "/Page" must be followed by a character other
        // than "s", so the "/Pages" tree node is not counted. Returns -1 when the file cannot be
        // read.
        return QString::fromLatin1(f.readAll())
            .count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]")));
    }
    QTemporaryDir dir;
    AnfitrionGui anfitrion;
};

TEST_F(SalidasGraficasTest, DocumentoOdt) {
    // Type "W" writes the .odt here, and "F" writes the PDFs below.
    const TrabajoImpresion t = Listado("W", "muestra.odt");
    const QByteArray contenido = LeeMiembroZip(t.Archivo, "content.xml");
    ASSERT_FALSE(contenido.isEmpty());
    EXPECT_TRUE(IgualAlDorado(TextoDelCuerpo(contenido), "muestra-odt.txt"));
    // The apostrophe may be written either as an entity or literally.
    EXPECT_TRUE(contenido.contains("D&apos;Alessandro") || contenido.contains("D'Alessandro"));
    EXPECT_EQ(LeeMiembroZip(t.Archivo, "mimetype"), "application/vnd.oasis.opendocument.text");
}

TEST_F(SalidasGraficasTest, PdfUnaPaginaPorHoja) {
    const TrabajoImpresion t = Listado("F", "muestra.pdf");
    EXPECT_FALSE(t.Fin());
    EXPECT_GE(t.Hoja, 2);
    EXPECT_EQ(Paginas(t.Archivo), t.Hoja);
    const TrabajoImpresion desde2 = Listado("F", "desde2.pdf", 2);
    // Starting at sheet 2 leaves one page fewer: the sheets before DesdeHoja are not output.
    EXPECT_EQ(Paginas(desde2.Archivo), desde2.Hoja - 1);
    // A finished listing leaves no ".parcial" file beside the PDF.
    EXPECT_FALSE(QFile::exists(t.Archivo + ".parcial"));
}

// The output error box has Cancel as its default: Enter stops the listing rather than retry.
TEST_F(SalidasGraficasTest, EnterEnElErrorDeSalidaCancela) {
    // The real GUI port, so an actual QMessageBox appears and its default button can be tested.
    InteraccionGui gui;
    EntornoImpresion e;
    e.port = &gui;
    e.anfitrion = &anfitrion;
    RutinasImpresion motor(e);
    TrabajoImpresion t;
    t.TipoSalida = QStringLiteral("F");
    // The "no-existe" directory is never created, so opening this PDF fails.
    t.Archivo = dir.filePath(QStringLiteral("no-existe/x.pdf"));
    QString porDefecto, titulo;
    // The handler runs when the error box opens: it records the default button and the title, then
    // presses Return.
    AlAbrir<QMessageBox>([&](QMessageBox& caja) {
        porDefecto = caja.defaultButton() ? caja.defaultButton()->text() : QString();
        titulo = caja.windowTitle();
        // Were Enter to retry, the box would come back: that one is cancelled by its button.
        if (porDefecto != u"&Cancelar")
            AlAbrir<QMessageBox>([](QMessageBox& otra) { otra.button(QMessageBox::Cancel)->click(); });
        QTest::keyClick(&caja, Qt::Key_Return);
    });
    EXPECT_FALSE(motor.AbreListado(t));
    EXPECT_EQ(porDefecto, QStringLiteral("&Cancelar"));
    EXPECT_EQ(titulo, QStringLiteral("Error en Impresora"));
    // Cancelling the error marks the job cancelled, and AbreListado returns false.
    EXPECT_TRUE(t.Cancelado);
}

// Stored bins are the legacy driver codes, not the toolkit's numbering.
TEST(BandejaDeCodigo, CodigosDelControlador) {
    // Codes outside the table give no bin; e.g. 4 gives Manual, while 0, 12 and 256 give none.
    const std::pair<int, std::optional<QPrinter::PaperSource>> casos[] = {
        {0, std::nullopt},   {1, QPrinter::Upper},   {2, QPrinter::Lower},     {4, QPrinter::Manual},
        {7, QPrinter::Auto}, {8, QPrinter::Tractor}, {14, QPrinter::Cassette}, {15, QPrinter::FormSource},
        {12, std::nullopt},  {256, std::nullopt},
    };
    for (const auto& [codigo, esperada] : casos)
        EXPECT_EQ(BandejaDeCodigo(codigo), esperada) << codigo;
}

} // namespace
