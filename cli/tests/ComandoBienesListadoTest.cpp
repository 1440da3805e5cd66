/*
 * Tests "bienes listado", which writes one of six asset listings, chosen by a kind from 1 to 6, to
 * the file named by --salida; the extension picks the format. SetUp loads the model company's 2008
 * assets, dir holds every output and Leido returns a file's text. The tests run each kind into
 * text and check titles and content, check that masks and ranges reach the listing and that
 * foreign options are refused with exit 2, check that an unwritable path ends with exit 1, and
 * read back an xlsx cell and a PDF written by a separate process and converted by pdftotext.
 */
#include "cli/tests/support/PruebaComandoCli.h"
#include "data/Conexion.h"
#include "data/ModeloBienes.h"
#include "data/tests/support/EntornoPrueba.h"
#include "printing/tests/LeePlanilla.h"
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace bienes_listado_cli {

class ComandoBienesListado : public PruebaComandoCli {
protected:
    ComandoBienesListado() : PruebaComandoCli({QStringLiteral("bienes"), QStringLiteral("listado")}, 2008) {}
    void SetUp() override {
        PruebaComandoCli::SetUp();
        ASSERT_TRUE(GrabaBienesModelo(cn(), 2008));
    }
    // The fixture is built again for each test, so every test gets its own empty directory.
    QTemporaryDir dir;
    QString Leido(const QString& ruta) {
        QFile f(ruta);
        // An unreadable file gives an empty string, so the contains checks fail instead of the
        // test stopping.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

// Each kind over the model company's assets, into a text file with its title.
TEST_P(ComandoBienesListado, CadaTipoSobreLosBienesDelModelo) {
    // Each case holds a kind, its extra options, the title line with its CRLF, and fragments the
    // text must contain.
    const struct {
        const char* tipo;
        QStringList opciones;
        const char* titulo;
        QStringList contiene;
    } casos[] = {
        {"1", {}, " Listado de Ajustes y Amortizaciones Contable\r\n", {"00100100000100", "TOTAL GENERAL"}},
        {"2", {}, " Anexo II\r\n", {"001 Inmuebles", "Totales"}},
        {"3",
         {QStringLiteral("--formato"), QStringLiteral("3")},
         " Inventario General de Bienes de Uso al 31/12/2008 Contable\r\n",
         {"Edificio Casa Central", "Servidor de Archivos"}},
        {"4", {}, " Listado de Indices Contable\r\n", {"01/2003", "...................."}},
        {"5",
         {},
         " Listado por Cuenta Contable Contable\r\n",
         {"Cuenta Contable               Importe", "510201004"}},
        {"6", {QStringLiteral("--anio-anterior")}, " Listado de Bajas Contable\r\n", {"TOTAL GENERAL"}},
    };
    // Each kind writes its own tipoN.txt, so one kind's output never masks another's.
    for (const auto& k : casos) {
        const QString archivo =
            dir.filePath(QStringLiteral("tipo") + QLatin1String(k.tipo) + QStringLiteral(".txt"));
        ASSERT_EQ(
            Ejecuta(QStringList{QLatin1String(k.tipo), QStringLiteral("--salida"), archivo} + k.opciones), 0)
            << k.tipo << errores.toStdString();
        const QString texto = Leido(archivo);
        EXPECT_TRUE(texto.contains(QLatin1String(k.titulo))) << k.tipo << texto.left(600).toStdString();
        for (const QString& c : k.contiene)
            EXPECT_TRUE(texto.contains(c)) << k.tipo << " " << c.toStdString();
    }
    // The mask and the range reach the listing: only the computers.
    const QString archivo = dir.filePath(QStringLiteral("mascara.csv"));
    // "/03" acts as a mask rather than a start number: the CSV keeps the 003… assets and drops
    // 00100100000100.
    ASSERT_EQ(Ejecuta({QStringLiteral("3"), QStringLiteral("--desde-bien"), QStringLiteral("/03"),
                       QStringLiteral("--salida"), archivo}),
              0)
        << errores.toStdString();
    const QString csv = Leido(archivo);
    EXPECT_TRUE(csv.contains(QStringLiteral("00300100000100"))) << csv.toStdString();
    EXPECT_TRUE(csv.contains(QStringLiteral("00300100000200")));
    EXPECT_FALSE(csv.contains(QStringLiteral("00100100000100")));
    // The range 2 to 2 keeps only the 002… assets; the same file is overwritten.
    ASSERT_EQ(
        Ejecuta({QStringLiteral("1"), QStringLiteral("--desde-bien"), QStringLiteral("2"),
                 QStringLiteral("--hasta-bien"), QStringLiteral("2"), QStringLiteral("--salida"), archivo}),
        0);
    EXPECT_TRUE(Leido(archivo).contains(QStringLiteral("00200100000100")));
    EXPECT_FALSE(Leido(archivo).contains(QStringLiteral("00300100000100")));
}

// A kind refuses the options of the others (exit 2); so does an unknown kind or target.
TEST_P(ComandoBienesListado, OpcionesAjenasYUso) {
    const QString archivo = dir.filePath(QStringLiteral("x.txt"));
    // Each case passes an option that belongs to another kind, a level, order or book out of
    // range, or kind 7 or 0.
    const QStringList casos[] = {
        {QStringLiteral("4"), QStringLiteral("--moneda"), QStringLiteral("E")},
        {QStringLiteral("2"), QStringLiteral("--nivel"), QStringLiteral("2")},
        {QStringLiteral("3"), QStringLiteral("--anterior"), QStringLiteral("31/12/2007")},
        {QStringLiteral("1"), QStringLiteral("--indice"), QStringLiteral("2")},
        {QStringLiteral("6"), QStringLiteral("--orden"), QStringLiteral("numero")},
        {QStringLiteral("5"), QStringLiteral("--estado"), QStringLiteral("A")},
        {QStringLiteral("3"), QStringLiteral("--cambio-hoja")},
        {QStringLiteral("1"), QStringLiteral("--faltantes")},
        {QStringLiteral("1"), QStringLiteral("--nivel"), QStringLiteral("4")},
        {QStringLiteral("1"), QStringLiteral("--orden"), QStringLiteral("color")},
        {QStringLiteral("1"), QStringLiteral("--libro"), QStringLiteral("X")},
        {QStringLiteral("1"), QStringLiteral("--cuenta-desde"), QStringLiteral("1")},
        {QStringLiteral("7")},
        {QStringLiteral("0")},
    };
    for (const QStringList& c : casos) {
        EXPECT_EQ(Ejecuta(c + QStringList{QStringLiteral("--salida"), archivo}), 2)
            << c.join(u' ').toStdString();
        // A refused run never creates the output file.
        EXPECT_FALSE(QFile::exists(archivo)) << c.join(u' ').toStdString();
    }
    // A missing --salida and an unknown .doc extension are both usage errors.
    EXPECT_EQ(Ejecuta({QStringLiteral("1")}), 2);
    EXPECT_EQ(
        Ejecuta({QStringLiteral("1"), QStringLiteral("--salida"), dir.filePath(QStringLiteral("x.doc"))}), 2);
    // The tax track keeps no foreign amounts: refused, not a listing of zeros.
    EXPECT_EQ(Ejecuta({QStringLiteral("1"), QStringLiteral("--libro"), QStringLiteral("I"),
                       QStringLiteral("--moneda"), QStringLiteral("E"), QStringLiteral("--salida"), archivo}),
              1);
    EXPECT_FALSE(QFile::exists(archivo));
}

// An output that cannot be written ends with exit 1 on every file target, and leaves nothing.
TEST_P(ComandoBienesListado, SalidaImposibleTerminaConError) {
    // The parent directory does not exist, so txt, csv and xlsx each fail with a message naming
    // the inventory listing, and no directory is created.
    const QString faltante = dir.filePath(QStringLiteral("no-existe"));
    for (const char* extension : {"txt", "csv", "xlsx"}) {
        const QString archivo = faltante + QStringLiteral("/x.") + QLatin1String(extension);
        EXPECT_EQ(Ejecuta({QStringLiteral("3"), QStringLiteral("--salida"), archivo}), 1) << extension;
        EXPECT_TRUE(errores.contains(QStringLiteral("Listado de Inventario"))) << errores.toStdString();
    }
    EXPECT_FALSE(QFile::exists(faltante));
}

// The spreadsheet of kind 1 holds numbers in the amount cells (the model's costs of origin); the PDF
// written by the program itself reads back, through pdftotext, with the title and the assets.
TEST_P(ComandoBienesListado, PlanillaYPdf) {
    const QString xlsx = dir.filePath(QStringLiteral("ajustes.xlsx"));
    ASSERT_EQ(Ejecuta({QStringLiteral("1"), QStringLiteral("--salida"), xlsx}), 0) << errores.toStdString();
    const QString hoja = QString::fromUtf8(LeeMiembroZip(xlsx, QStringLiteral("xl/worksheets/sheet1.xml")));
    // The cost of origin is stored as a plain number cell, 1500000.
    EXPECT_TRUE(hoja.contains(QStringLiteral("<v>1500000</v>"))) << hoja.left(1500).toStdString();

    // The session's connections are released while the separate program opens the same company,
    // and a new one is opened after it ends.
    Sesion().conexion.reset();
    Sesion().conexionGrillas.reset();
    const QString pdf = dir.filePath(QStringLiteral("ajustes.pdf"));
    QProcess p;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    // Removing QT_QPA_PLATFORM lets the child program choose its own platform.
    entorno.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(entorno);
    p.start(QStringLiteral(QMT6_CLI),
            {QStringLiteral("bienes"), QStringLiteral("listado"), QStringLiteral("1"),
             QStringLiteral("--directorio"), empresa->Directorio(), QStringLiteral("--salida"), pdf});
    ASSERT_TRUE(p.waitForFinished(60000));
    Sesion().conexion = empresa->NuevaConexion(QStringLiteral("Conexion"));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QProcess texto;
    // -layout keeps the columns side by side, and simplified collapses their spacing so that
    // phrases such as "00100100000100 Edificio Casa Central" match on one line.
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(texto.waitForFinished(60000));
    ASSERT_EQ(texto.exitCode(), 0) << "pdftotext (poppler-utils)";
    const QString leido = QString::fromUtf8(texto.readAllStandardOutput()).simplified();
    // The PDF prints amounts with dot thousands and a comma decimal, 1.500.000,00, unlike the
    // plain number in the spreadsheet.
    for (const char* c : {"Listado de Ajustes y Amortizaciones Contable", "Pag.N.: 000001",
                          "00100100000100 Edificio Casa Central", "00300100000200 Servidor de Archivos",
                          "1.500.000,00", "TOTAL GENERAL"})
        EXPECT_TRUE(leido.contains(QLatin1String(c))) << c << "\n" << leido.left(800).toStdString();
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ComandoBienesListado);

} // namespace bienes_listado_cli
