/*
 * Runs the sample listing through the print engine into files of a temporary directory and checks
 * the graphic outputs: the ODT body text against a golden file, its mimetype and an apostrophe in
 * a name, and the PDF page count against the sheets the job counted, both for the whole job and
 * from sheet 2.
 */
#include "data/tests/support/EntornoPrueba.h"
#include "reports/forms/AnfitrionGui.h"
#include "reports/tests/LeeZip.h"
#include "reports/tests/ListadoMuestra.h"
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

class SalidasGraficasTest : public PruebaSinBase {
protected:
    // Builds each job on the fixture's port and GUI host and returns it as ListadoMuestra left it,
    // so a test can read its sheet counter and file path; `desde` goes into DesdeHoja.
    TrabajoImpresion Listado(const QString& tipo, const QString& archivo, long desde = 1) {
        EntornoImpresion e;
        e.port = &port;
        e.anfitrion = &anfitrion;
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
        const qsizetype desde = contenido.indexOf("<office:body>");
        const qsizetype hasta = contenido.indexOf("</office:body>");
        if (desde < 0 || hasta < desde) return {};
        QString cuerpo = QString::fromUtf8(contenido.mid(desde, hasta - desde));
        // Blank runs become visible markers, so spacing survives the tag stripping below:
        // <text:s/> gives "[s]" and <text:s text:c="3"/> gives "[s3]".
        cuerpo.replace(QRegularExpression(QStringLiteral("<text:s(?: text:c=\"(\\d+)\")?/>")),
                       QStringLiteral("[s\\1]"));
        QStringList lineas;
        // Each text piece between tags becomes one line and whitespace-only pieces are dropped, so
        // "<text:p>A[s3]B</text:p>" yields the single line "A[s3]B".
        for (const QString& l :
             cuerpo.split(QRegularExpression(QStringLiteral("<[^>]*>")), Qt::SkipEmptyParts))
            if (!l.trimmed().isEmpty()) lineas << l;
        return lineas.join(u'\n').toUtf8() + '\n';
    }
    static int Paginas(const QString& pdf) {
        QFile f(pdf);
        if (!f.open(QIODevice::ReadOnly)) return -1;
        // Latin-1 keeps every byte. "/Type /Page" must be followed by something other than "s", so
        // the "/Type /Pages" node is not counted; an unreadable file gives -1.
        return QString::fromLatin1(f.readAll())
            .count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]")));
    }
    QTemporaryDir dir;
    AnfitrionGui anfitrion;
};

TEST_F(SalidasGraficasTest, DocumentoOdt) {
    const TrabajoImpresion t = Listado("W", "muestra.odt");
    const QByteArray contenido = LeeMiembroZip(t.Archivo, "content.xml");
    ASSERT_FALSE(contenido.isEmpty());
    EXPECT_TRUE(IgualAlDorado(TextoDelCuerpo(contenido), "muestra-odt.txt"));
    // The writer may escape the apostrophe or not; either form passes.
    EXPECT_TRUE(contenido.contains("D&apos;Alessandro") || contenido.contains("D'Alessandro"));
    EXPECT_EQ(LeeMiembroZip(t.Archivo, "mimetype"), "application/vnd.oasis.opendocument.text");
}

TEST_F(SalidasGraficasTest, PdfUnaPaginaPorHoja) {
    const TrabajoImpresion t = Listado("F", "muestra.pdf");
    EXPECT_FALSE(t.Fin());
    EXPECT_GE(t.Hoja, 2);
    EXPECT_EQ(Paginas(t.Archivo), t.Hoja);
    const TrabajoImpresion desde2 = Listado("F", "desde2.pdf", 2);
    EXPECT_EQ(Paginas(desde2.Archivo), desde2.Hoja - 1);
    EXPECT_FALSE(QFile::exists(t.Archivo + ".parcial"));
}

} // namespace
