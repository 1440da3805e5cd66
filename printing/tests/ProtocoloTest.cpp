/*
 * Checks the printing engine end to end through a scripted host. It covers the file outputs
 * against kept copies, the spreadsheet's cell types, its failures and save dialog, page ranges,
 * blank rows, the date-and-user heading, a file that cannot be opened, the page-by-page preview
 * with cancel, and an unknown output type. Each case builds a fresh engine over the shared message
 * port and the scripted host, and writes into a temporary directory.
 */
#include "data/tests/support/EntornoPrueba.h"
#include "printing/SalidaPantalla.h"
#include "printing/SalidaPlanilla.h"
#include "printing/tests/LeeZip.h"
#include "printing/tests/ListadoMuestra.h"
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The preview and the dialogs, scripted: records each page shown and can cancel at page n.
class AnfitrionGuionado : public AnfitrionImpresion {
public:
    // Records each preview as the page number and the first line of that page's file. It puts
    // "final " before it on the last preview and writes "?" when the file cannot be read.
    bool MuestraPantalla(TrabajoImpresion& t, bool final) override {
        QFile f(ArchivoHoja(t.Archivo, t.HojasPantalla));
        vistas << (final ? QStringLiteral("final ") : QString()) + QString::number(t.HojasPantalla) + u':' +
                      (f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readLine()).trimmed()
                                                   : QStringLiteral("?"));
        // Returning false is how the person cancels; cancelaEn 0 never cancels.
        return !(cancelaEn > 0 && t.HojasPantalla == cancelaEn);
    }
    // Records the dialog's title and answers with guardarEn; an empty answer stands for a declined
    // save.
    QString ArchivoGuardar(const QString& titulo, const QString&, const QString&) override {
        titulos << titulo;
        return guardarEn;
    }
    QStringList vistas, titulos;
    int cancelaEn = 0;
    QString guardarEn;
};

class ProtocoloTest : public PruebaSinBase {
protected:
    TrabajoImpresion Trabajo(const QString& tipo, const QString& nombre = QStringLiteral("salida")) {
        TrabajoImpresion t;
        t.TipoSalida = tipo;
        t.Archivo = dir.filePath(nombre);
        return t;
    }
    RutinasImpresion Motor() {
        EntornoImpresion e;
        e.port = &port;
        e.anfitrion = &anfitrion;
        // The date-and-user heading test expects this shown as OPERADOR, its first eight
        // characters.
        e.usuario = QStringLiteral("OPERADOR9");
        return RutinasImpresion(e);
    }
    static QByteArray Lee(const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
    AnfitrionGuionado anfitrion;
};

// Each output type gets the 120-row sample, and its whole output must equal its kept file;
// afterwards the text file is checked for its line count and encoding, and the CSV for its
// byte-order mark.
TEST_F(ProtocoloTest, CadaArchivoIgualAlGuardado) {
    const struct {
        const char* tipo;
        const char* dorado;
    } casos[] = {{"A", "muestra.txt"}, {"C", "muestra.csv"}, {"R", "muestra.prn"}, {"T", "muestra-tab.txt"}};
    for (const auto& c : casos) {
        TrabajoImpresion t = Trabajo(c.tipo, c.dorado);
        RutinasImpresion motor = Motor();
        ListadoMuestra(motor, t);
        EXPECT_FALSE(t.Fin());
        EXPECT_EQ(t.Hoja, QByteArray(c.tipo) == "A" ? 3 : 2) << c.tipo; // 66-line pages for "A", 72 otherwise
        EXPECT_TRUE(IgualAlDorado(Lee(t.Archivo), c.dorado));
    }
    const QByteArray txt = Lee(dir.filePath("muestra.txt"));
    EXPECT_EQ(txt.count("\r\n"), 2 * 66 + 8);     // full pages; the last one is not filled
    EXPECT_TRUE(txt.contains("Depreciaci\xf3n")); // Windows-1252
    EXPECT_TRUE(Lee(dir.filePath("muestra.csv")).startsWith("\xEF\xBB\xBF")); // UTF-8 with its mark
}

TEST_F(ProtocoloTest, PlanillaConNumerosYFechasDeVerdad) {
    TrabajoImpresion t = Trabajo("E", "muestra.xlsx");
    RutinasImpresion motor = Motor();
    ListadoMuestra(motor, t);
    const QByteArray hoja = LeeMiembroZip(t.Archivo, "xl/worksheets/sheet1.xml");
    ASSERT_FALSE(hoja.isEmpty());
    EXPECT_TRUE(IgualAlDorado(hoja, "muestra-sheet1.xml"));
    // Row 2 holds the first line: a date serial, a shared string and a number, not strings.
    const QRegularExpression numero(R"(<c r="C2" s="\d+"><v>12345\.68</v></c>)");
    const QRegularExpression fecha(R"(<c r="A2" s="\d+"><v>46026</v></c>)");
    EXPECT_TRUE(numero.match(QString::fromUtf8(hoja)).hasMatch()) << hoja.left(600).toStdString();
    EXPECT_TRUE(fecha.match(QString::fromUtf8(hoja)).hasMatch());
    // Texts go inline with style 1, the apostrophe kept literal.
    EXPECT_TRUE(hoja.contains(R"(<c r="B2" s="1" t="inlineStr"><is><t>D'Alessandro e hijos</t></is></c>)"));
    EXPECT_EQ(t.FilaPlanilla, 2 + 120); // two headers and every line
}

// The book writes its cells on a thread of its own; rows past the sheet's last one still fail
// the listing, whether the failure comes out at a later row or only when the book is closed,
// and no file is kept.
TEST_F(ProtocoloTest, PlanillaSinLugarParaLaFilaFallaYNoQueda) {
    // A text, a number, a date and a blank cell, written as one row over and over.
    const std::vector<CeldaTipada> fila = {{CeldaTipada::Tipo::Texto, QStringLiteral("Caja"), 0, {}},
                                           {CeldaTipada::Tipo::Numero, {}, 12.5, {}},
                                           {CeldaTipada::Tipo::Fecha, {}, 0, QDate(2026, 3, 31)},
                                           {}};
    // Only two rows fit from the start row, so with 3 rows the third is past the sheet; with
    // 100000 the failure must also stop the loop before the end.
    for (const int filas : {3, 100000}) {
        TrabajoImpresion t = Trabajo("E", QStringLiteral("larga%1.xlsx").arg(filas));
        SalidaPlanilla s;
        ASSERT_TRUE(s.Abre(t));
        t.FilaPlanilla = 1048576 - 2; // the sheet's last two rows
        int escritas = 0;
        while (escritas < filas && s.EscribeFila(t, fila))
            ++escritas;
        if (filas > 3) EXPECT_LT(escritas, filas);
        // Cierra must report the failure in both cases, even when every EscribeFila call was
        // accepted, and it leaves no file.
        EXPECT_FALSE(s.Cierra(t, true)) << filas;
        EXPECT_NE(s.NumeroError(), 0);
        EXPECT_FALSE(s.DescripcionError().isEmpty());
        EXPECT_FALSE(QFile::exists(t.Archivo));
    }
}

TEST_F(ProtocoloTest, PlanillaSinNombreSeGuardaDondeDiceLaPersona) {
    TrabajoImpresion t = Trabajo("E", "");
    // Trabajo already filled Archivo with a path inside the directory, so it is cleared to make
    // the engine ask where to save.
    t.Archivo.clear();
    anfitrion.guardarEn = dir.filePath("elegido.xlsx");
    RutinasImpresion motor = Motor();
    ListadoMuestra(motor, t, 5);
    EXPECT_EQ(anfitrion.titulos, QStringList{"Archivo Excel"});
    EXPECT_FALSE(LeeMiembroZip(anfitrion.guardarEn, "xl/worksheets/sheet1.xml").isEmpty());
}

// A save that fails where the person said is told and ends the listing as not done; a save the
// person declined is not a failure.
TEST_F(ProtocoloTest, PlanillaQueNoSePuedeGuardarNoTermina) {
    // First a folder that does not exist, then an empty answer standing for a declined save.
    for (const QString& destino : {dir.filePath("no-existe/elegido.xlsx"), QString()}) {
        port.registros.clear();
        TrabajoImpresion t = Trabajo("E", "");
        t.Archivo.clear();
        anfitrion.guardarEn = destino;
        RutinasImpresion motor = Motor();
        ListadoMuestra(motor, t, 5);
        // Only the failed save cancels the listing; the declined one gives no message at all.
        EXPECT_EQ(t.Cancelado, !destino.isEmpty()) << destino.toStdString();
        if (destino.isEmpty()) {
            EXPECT_TRUE(port.registros.empty());
            continue;
        }
        ASSERT_EQ(port.registros.size(), 1u);
        EXPECT_EQ(port.registros[0].titulo, QStringLiteral("Error en Salida"));
        EXPECT_TRUE(port.registros[0].texto.contains(destino));
    }
}

// Each case sets the first page number and the range of pages to write, then reads back which page
// numbers reached the file.
TEST_F(ProtocoloTest, RangoDeHojas) {
    struct Caso {
        long hojaInicial, desde, hasta;
        QStringList encabezados; // page numbers in the file
        long ultimaHoja;
        bool limite;
    };
    const Caso casos[] = {
        {1, 3, 99999, {"3"}, 3, false},           // pages 1-2 composed, nothing written
        {5, 5, 99999, {"5", "6", "7"}, 7, false}, // "Hoja Inicial" numbers the first page
        {1, 1, 2, {"1", "2"}, 2, true},           // the limit keeps the file
        {1, 2, 2, {"2"}, 2, true},
    };
    for (const Caso& c : casos) {
        TrabajoImpresion t = Trabajo("A");
        // Hoja starts one below the first page's number: a start of 5 sets 4 and yields headings
        // 5, 6 and 7.
        t.Hoja = c.hojaInicial - 1;
        t.DesdeHoja = c.desde;
        t.HastaHoja = c.hasta;
        RutinasImpresion motor = Motor();
        ListadoMuestra(motor, t);
        QStringList hojas;
        const QRegularExpression re("LISTADO DE PRUEBA +Hoja: (\\d+)");
        for (auto m = re.globalMatch(QString::fromLatin1(Lee(t.Archivo))); m.hasNext();)
            hojas << m.next().captured(1);
        EXPECT_EQ(hojas, c.encabezados) << c.hojaInicial << '/' << c.desde << '/' << c.hasta;
        // Pages before DesdeHoja still count: in the first case the 120 rows take 3 pages even
        // though only page 3 is written.
        EXPECT_EQ(t.Hoja, c.ultimaHoja);
        EXPECT_EQ(t.LimiteAlcanzado, c.limite);
        EXPECT_FALSE(t.Cancelado);
    }
}

TEST_F(ProtocoloTest, FilaEnBlancoNoAvanza) {
    TrabajoImpresion t = Trabajo("C");
    RutinasImpresion motor = Motor();
    ASSERT_TRUE(motor.AbreListado(t));
    motor.NuevaHoja(t);
    // A blank cell gives nothing to write, so ImprimeLinea leaves Renglon at 1.
    t.Celda(2, CeldaTipada{});
    motor.ImprimeLinea(t);
    EXPECT_EQ(t.Renglon, 1);
    // Text in column 2 writes the row with an empty first column, ";x", after the UTF-8 mark.
    t.Celda(2, CeldaTexto("x"));
    motor.ImprimeLinea(t);
    EXPECT_EQ(t.Renglon, 2);
    motor.CierraListado(t);
    EXPECT_EQ(Lee(t.Archivo), QByteArray("\xEF\xBB\xBF;x\r\n"));
}

TEST_F(ProtocoloTest, FechaHoraUsuarioEncabezaCadaHoja) {
    TrabajoImpresion t = Trabajo("A");
    t.FechaHoraUsuario = 1;
    RutinasImpresion motor = Motor();
    // 60 rows take two pages, and each page must open with the date, time and user line right
    // above the title.
    ListadoMuestra(motor, t, 60);
    const QString texto = QString::fromLatin1(Lee(t.Archivo));
    const QRegularExpression re(
        R"(Fecha y Hora Actual : \d\d/\d\d/\d{4} \d\d:\d\d:\d\d Usuario : OPERADOR\r\nLISTADO DE PRUEBA)");
    EXPECT_EQ(texto.count(re), 2);
}

TEST_F(ProtocoloTest, ArchivoQueNoSeAbreDetieneElListado) {
    TrabajoImpresion t = Trabajo("A", "noexiste/dentro.txt");
    RutinasImpresion motor = Motor();
    // The folder does not exist, so opening fails: one message under the heading title, the
    // listing cancelled and no file left.
    ListadoMuestra(motor, t);
    EXPECT_TRUE(t.Cancelado);
    EXPECT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].titulo, "Encabezado Impresión");
    EXPECT_FALSE(QFile::exists(t.Archivo));
}

TEST_F(ProtocoloTest, PantallaPorHojaYCancelar) {
    TrabajoImpresion t = Trabajo("P");
    // The listing stops at each page and the first preview is cancelled.
    t.PararPorHoja = 1;
    anfitrion.cancelaEn = 1;
    RutinasImpresion motor = Motor();
    ListadoMuestra(motor, t);
    // Page 1 cancelled: the listing stops and there is no final preview.
    EXPECT_EQ(anfitrion.vistas, QStringList{"1:LISTADO DE PRUEBA" + QString(50, u' ') + "Hoja: 1"});
    EXPECT_TRUE(t.Cancelado);
    EXPECT_FALSE(QFile::exists(ArchivoHoja(t.Archivo, 1))); // page files go with the listing
    EXPECT_TRUE(t.Archivo.startsWith(QDir::tempPath()));
    EXPECT_NE(QFileInfo(t.Archivo).path(), QDir::tempPath()); // a private directory of its own

    TrabajoImpresion u = Trabajo("P");
    // Page 1 is composed but not shown, and only the final preview is recorded.
    u.DesdeHoja = 2;
    anfitrion.vistas.clear();
    anfitrion.cancelaEn = 0;
    RutinasImpresion otro = Motor();
    ListadoMuestra(otro, u);
    EXPECT_EQ(anfitrion.vistas.size(), 1);
    // Page 2 is the first page file.
    EXPECT_EQ(anfitrion.vistas.value(0), "final 1:LISTADO DE PRUEBA" + QString(50, u' ') + "Hoja: 2");
}

TEST_F(ProtocoloTest, TipoDesconocido) {
    TrabajoImpresion t = Trabajo("Z");
    RutinasImpresion motor = Motor();
    EXPECT_FALSE(motor.AbreListado(t));
    // -1 marks the unknown type, and the message names it between brackets under the printer
    // table's title.
    EXPECT_EQ(t.ErrorSalida, -1);
    ASSERT_EQ(port.Textos(), QStringList{"Tipo de salida [Z] erroneo."});
    EXPECT_EQ(port.registros[0].titulo, "Leer Tabla Impresora");
}

} // namespace
