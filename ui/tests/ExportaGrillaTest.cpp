/*
 * Checks the grid export. CamposExcel picks the result fields behind the marked columns, and
 * ProcesoExcel writes them as a text file or a spreadsheet. ArchivoExportacion settles the target
 * name and remembers it, and ProcesoArchivo writes the shown columns delimited or as an HTML
 * table. The writers walk all, selected or current rows through RecorreExportadas and report
 * through the port, progress callbacks and an interruption callback. The fixture holds four
 * repairs and a grid whose columns differ in order from the result's; later tests use a partly
 * fetched grid, an array grid and a read that fails midway.
 */
#include "ui/ExportaGrilla.h"
#include "data/ContextoSesion.h"
#include "data/Parametros.h"
#include "data/tests/support/EntornoPrueba.h"
#include "printing/tests/LeePlanilla.h"
#include "ui/GrillaModelo.h"
#include "ui/tests/GrillaPruebas.h"
#include <QTemporaryDir>

namespace {

// The spreadsheet's save dialog, scripted.
class GuardaPlanilla : public AnfitrionImpresion {
public:
    // Records each dialog title and returns destino as the chosen path, so a test can tell whether
    // the save dialog was reached.
    QString ArchivoGuardar(const QString& titulo, const QString&, const QString&) override {
        titulos << titulo;
        return destino;
    }
    QStringList titulos;
    QString destino;
};

// Four repairs, the grid's columns in another order than the result's, two of them bound to
// DETALLE, one to no field; shown: Bien, Detalle, Importe, Fecha, Texto.
class ExportaGrilla : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        CreaReparaciones(cn(), {{"1", 5, "150.25", "Cambio; de aceite"},
                                {"1", 12, "-99.5", "=1+1"},
                                {"2", 20, "200", "dijo \"no\"\ten casa"},
                                {"2", 8, "0", ""}});
        // Columns 0 and 5 are both bound to DETALLE (5 in lower case), and column 6 to a field the
        // result lacks; column 4 gets an amount format with two decimals.
        modelo.DefineColumnas({{QStringLiteral("Detalle"), QStringLiteral("DETALLE")},
                               {QStringLiteral("Bien"), QStringLiteral("BIEN")},
                               {QStringLiteral("Renglón"), QStringLiteral("RENGLON")},
                               {QStringLiteral("Fecha"), QStringLiteral("FECHA")},
                               {QStringLiteral("Importe M.L."), QStringLiteral("IMPORTE")},
                               {QStringLiteral("Texto"), QStringLiteral("detalle")},
                               {QStringLiteral("Sin campo"), QStringLiteral("NOEXISTE")}});
        modelo.FijaFormato(4, QStringLiteral("##########,##0.00"));
        ASSERT_TRUE(modelo.Carga(QStringLiteral("SELECT * FROM REPARACIONES ORDER BY RENGLON"),
                                 *Sesion().conexionGrillas, false));
        g.modelo = &modelo;
        // Shown order is Bien, Detalle, Importe, Fecha, Texto. The selection keeps its order, row
        // 2 before row 0, and row 1 is current.
        g.columnas = {1, 0, 4, 3, 5};
        g.seleccionadas = {2, 0};
        g.actual = 1;
        entorno.port = &port;
        entorno.anfitrion = &anfitrion;
    }
    // Returns the file's bytes, or an empty array when the file cannot be opened.
    static QByteArray Lee(const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Each port message as title|text, in the order raised.
    QStringList Mensajes() const {
        QStringList r;
        for (const auto& m : port.registros)
            r << m.titulo + u'|' + m.texto;
        return r;
    }
    GrillaModelo modelo;
    GrillaExportada g;
    EntornoImpresion entorno;
    GuardaPlanilla anfitrion;
    QTemporaryDir dir;
};

// The result holds BIEN at 0, FECHA at 2, IMPORTE at 3 and DETALLE at 4. Marking Detalle, Importe
// M.L. and Bien therefore yields fields 0, 3, 4 whatever the marking order, each titled by the
// first shown column bound to it.
TEST_P(ExportaGrilla, CamposEnElOrdenDelResultadoBajoElTituloDeSuColumna) {
    const struct {
        const char* caso;
        std::vector<int> columnas; // shown
        std::vector<int> marcadas;
        QStringList titulos;
        std::vector<int> campos;
    } casos[] = {
        {"orden del resultado", {1, 0, 4, 3, 5}, {0, 4, 1}, {"Bien", "Importe M.L.", "Detalle"}, {0, 3, 4}},
        {"un campo en dos columnas va una vez", {1, 0, 4, 3, 5}, {5, 0}, {"Detalle"}, {4}},
        {"la primera columna visible da el título", {5, 1}, {5}, {"Texto"}, {4}},
        {"columna sin campo", {6, 3}, {6, 3}, {"Fecha"}, {2}},
        {"nada marcado", {1, 0}, {}, {}, {}},
    };
    // Marking columns 5 and 0 gives DETALLE once, titled Detalle because column 0 is shown before
    // 5. Column 6 has no field and is dropped.
    for (const auto& c : casos) {
        g.columnas = c.columnas;
        QStringList titulos;
        std::vector<int> campos;
        for (const CampoExportado& e : CamposExcel(g, c.marcadas)) {
            titulos << e.titulo;
            campos.push_back(e.campo);
        }
        EXPECT_EQ(titulos, c.titulos) << c.caso;
        EXPECT_EQ(campos, c.campos) << c.caso;
    }
    // A field no visible column shows keeps its name.
    g.columnas = {1, 0, 4, 3, 5};
    // BuscoNombre falls back to the field name itself when no shown column is bound to it, and it
    // matches field names regardless of case.
    EXPECT_EQ(BuscoNombre(g, QStringLiteral("RENGLON")), QStringLiteral("RENGLON"));
    EXPECT_EQ(BuscoNombre(g, QStringLiteral("importe")), QStringLiteral("Importe M.L."));
}

// csv and prn take the list separator, txt a TAB; a field is quoted only when it holds that
// separator, a quote or a line end. Amounts carry the regional decimal point and no thousands.
TEST_P(ExportaGrilla, ArchivosDeTextoPorSalidaYRegistros) {
    // Every text file starts with the UTF-8 byte-order mark and ends each line with CR LF.
    const QByteArray bom = "\xEF\xBB\xBF";
    const struct {
        char salida;
        FilasExportadas filas;
        std::vector<int> marcadas;
        QByteArray esperado;
    } casos[] = {
        {'C',
         FilasExportadas::Todas,
         {0, 4, 1},
         "Bien;Importe M.L.;Detalle\r\n1;150,25;\"Cambio; de aceite\"\r\n1;-99,5;=1+1\r\n"
         "2;200;\"dijo \"\"no\"\"\ten casa\"\r\n2;0;\r\n"},
        {'R',
         FilasExportadas::Seleccionadas,
         {0, 4, 1},
         "Bien;Importe M.L.;Detalle\r\n2;200;\"dijo \"\"no\"\"\ten casa\"\r\n1;150,25;\"Cambio; de "
         "aceite\"\r\n"},
        {'T',
         FilasExportadas::Todas,
         {3, 0},
         "Fecha\tDetalle\r\n05/01/2024\tCambio; de aceite\r\n12/01/2024\t=1+1\r\n"
         "20/01/2024\t\"dijo \"\"no\"\"\ten casa\"\r\n08/01/2024\t\r\n"},
        // Only the current row: the headings and one line.
        {'C', FilasExportadas::Activa, {1, 5}, "Bien;Detalle\r\n1;=1+1\r\n"},
        // A line that would be left empty is not written.
        {'T',
         FilasExportadas::Todas,
         {5},
         "Detalle\r\nCambio; de aceite\r\n=1+1\r\n\"dijo \"\"no\"\"\ten casa\"\r\n"},
    };
    // Cambio; de aceite is quoted with the ; separator but not with TAB, and the embedded quote is
    // doubled in every case. The amounts 150.25, -99.5, 200 and 0 come out as 150,25, -99,5, 200
    // and 0. Selected rows follow selection order, row 2 then row 0.
    for (const auto& c : casos) {
        port.registros.clear();
        PedidoExcel p;
        // The output kind is one letter, C, R or T. The same archivo is rewritten by every case.
        p.salida = QChar::fromLatin1(c.salida);
        p.archivo = dir.filePath(QStringLiteral("salida.txt"));
        p.filas = c.filas;
        p.marcadas = c.marcadas;
        EXPECT_EQ(ProcesoExcel(g, p, entorno, {}, {}), FinExportacion::Terminada) << c.salida;
        EXPECT_EQ(Lee(p.archivo), bom + c.esperado) << c.salida << int(c.filas);
        EXPECT_EQ(Mensajes(), QStringList{QStringLiteral("Pasaje a Excel|Proceso Terminado")});
    }
}

// Text fields are text cells: "=1+1" is never a formula. Numbers and dates are values.
TEST_P(ExportaGrilla, PlanillaConTextosComoTextos) {
    // The spreadsheet path comes from the save dialog, not from p.archivo.
    anfitrion.destino = dir.filePath(QStringLiteral("libro.xlsx"));
    PedidoExcel p;
    p.salida = u'E';
    // The marked Detalle, Importe M.L. and Fecha come out in field order: Fecha, Importe M.L.,
    // Detalle.
    p.marcadas = {0, 4, 3};
    QStringList pasos;
    const Avance avance{[&pasos](const QString& m) { pasos << m; },
                        [&pasos](int k, int n) { pasos << QStringLiteral("%1/%2").arg(k).arg(n); }};
    // Progress shows the create step, one k/n call per record out of 4, then the save step.
    EXPECT_EQ(ProcesoExcel(g, p, entorno, avance, {}), FinExportacion::Terminada);
    EXPECT_EQ(anfitrion.titulos, QStringList{QStringLiteral("Archivo Excel")});
    EXPECT_EQ(pasos, (QStringList{QStringLiteral("Creando un objeto Microsoft Excel"), "1/4", "2/4", "3/4",
                                  "4/4", QStringLiteral("Grabando el objeto Microsoft Excel")}));
    // Five rows: the headings plus four records. Row 2 is the second repair, with 12/01/2024,
    // -99.5 and =1+1.
    const auto filas = FilasPlanilla(anfitrion.destino);
    ASSERT_EQ(filas.size(), 5u);
    QStringList titulos;
    for (const CeldaPlanilla& c : filas[0])
        titulos << c.valor;
    EXPECT_EQ(titulos, (QStringList{"Fecha", "Importe M.L.", "Detalle"}));
    ASSERT_EQ(filas[2].size(), 3u);
    EXPECT_FALSE(filas[2][0].texto); // 12/01/2024 as a date serial
    EXPECT_EQ(filas[2][0].valor, QStringLiteral("45303"));
    EXPECT_FALSE(filas[2][1].texto);
    EXPECT_DOUBLE_EQ(filas[2][1].valor.toDouble(), -99.5);
    EXPECT_TRUE(filas[2][2].texto);
    EXPECT_EQ(filas[2][2].valor, QStringLiteral("=1+1"));
    // No formula element is in the sheet, so =1+1 stays text.
    EXPECT_FALSE(
        LeeMiembroZip(anfitrion.destino, QStringLiteral("xl/worksheets/sheet1.xml")).contains("<f>"));
}

// "&Grabación Parcial" ends with what was written; "&Cancelar Grabación" keeps a file as it is
// and drops a spreadsheet unsaved.
TEST_P(ExportaGrilla, ParcialYCancelada) {
    const struct {
        char salida;
        Interrupcion pedido;
        FinExportacion fin;
        const char* mensaje;
        int lineas; // of the file or rows of the sheet; -1 none
    } casos[] = {
        {'C', Interrupcion::Parcial, FinExportacion::Terminada, "Proceso Terminado", 3},
        {'C', Interrupcion::Cancelar, FinExportacion::Cancelada, "Proceso Cancelado", 3},
        {'E', Interrupcion::Parcial, FinExportacion::Terminada, "Proceso Terminado", 3},
        {'E', Interrupcion::Cancelar, FinExportacion::Cancelada, "Proceso Cancelado", -1},
    };
    // Two records are written before the stop. A partial stop ends as Terminada and a cancel as
    // Cancelada, each with its own message.
    for (const auto& c : casos) {
        port.registros.clear();
        anfitrion.titulos.clear();
        const QString nombre = QStringLiteral("corte%1%2").arg(c.salida).arg(int(c.pedido));
        anfitrion.destino = dir.filePath(nombre + QStringLiteral(".xlsx"));
        PedidoExcel p;
        p.salida = QChar::fromLatin1(c.salida);
        p.archivo = dir.filePath(nombre + QStringLiteral(".csv"));
        p.marcadas = {1};
        int preguntas = 0;
        // Asked before each record: the person stops before the third.
        const auto interrupcion = [&] { return ++preguntas == 3 ? c.pedido : Interrupcion::Ninguna; };
        EXPECT_EQ(ProcesoExcel(g, p, entorno, {}, interrupcion), c.fin) << nombre.toStdString();
        EXPECT_EQ(Mensajes(), QStringList{QStringLiteral("Pasaje a Excel|") + c.mensaje})
            << nombre.toStdString();
        // The csv keeps the heading and both records whether the run stopped partially or was
        // cancelled.
        if (c.salida == 'C') {
            EXPECT_EQ(Lee(p.archivo), "\xEF\xBB\xBF"
                                      "Bien\r\n1\r\n1\r\n")
                << nombre.toStdString();
        } else if (c.lineas < 0) {
            // A cancelled spreadsheet never reaches the save dialog, and no file exists.
            EXPECT_TRUE(anfitrion.titulos.isEmpty()) << nombre.toStdString();
            EXPECT_FALSE(QFile::exists(anfitrion.destino)) << nombre.toStdString();
        } else {
            EXPECT_EQ(FilasPlanilla(anfitrion.destino).size(), size_t(c.lineas)) << nombre.toStdString();
        }
    }
}

// A target that cannot be written ends the export as failed, after the engine's message.
TEST_P(ExportaGrilla, ArchivoQueNoSeAbreFalla) {
    PedidoExcel p;
    // The folder no-existe is never created, so opening the target fails.
    p.archivo = dir.filePath(QStringLiteral("no-existe/salida.csv"));
    p.marcadas = {1};
    EXPECT_EQ(ProcesoExcel(g, p, entorno, {}, {}), FinExportacion::Fallida);
    ASSERT_FALSE(port.registros.empty());
    EXPECT_EQ(port.registros.front().icono, Icono::Error);
    EXPECT_FALSE(Mensajes().join(u'\n').contains(QStringLiteral("Proceso Terminado")));
}

// Only the extension of the last component is replaced; the name is remembered without it.
TEST_P(ExportaGrilla, NombreDelArchivoYClaveRecordada) {
    // Creates TABLASC, where LeeFuncion reads the remembered name under CG00137.
    for (const QString& sql : SentenciasCreacion(*TablaDelEsquema(QStringLiteral("TABLASC")), cn().Motor()))
        ASSERT_TRUE(EjecutaSQL(sql, cn()));
    // An empty viejo.csv exists, so targeting it asks before deleting.
    const QString existente = dir.filePath(QStringLiteral("viejo.csv"));
    QFile f(existente);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // This folder name carries a dot, which must not be taken for the extension.
    const QString carpeta = dir.filePath(QStringLiteral("año.2024/"));
    const struct {
        QString escrito;
        std::deque<bool> respuestas;
        QString archivo;
        QStringList mensajes;
        QString recordado; // CG00137 afterwards
    } casos[] = {
        {QStringLiteral("  "), {}, {}, {}, {}},
        {carpeta, {}, {}, {QStringLiteral("Salida|No se ha ingresado el nombre del archivo")}, {}},
        {carpeta + QStringLiteral("libro.v2.xls"),
         {},
         carpeta + QStringLiteral("libro.csv"),
         {},
         carpeta + QStringLiteral("libro")},
        {existente,
         {false},
         {},
         {QStringLiteral("Salida|El archivo ") + existente +
          QStringLiteral(" ya existe.\nDesea borrarlo ?.")},
         carpeta + QStringLiteral("libro")},
        {dir.filePath(QStringLiteral("viejo")),
         {true},
         existente,
         {QStringLiteral("Salida|El archivo ") + existente +
          QStringLiteral(" ya existe.\nDesea borrarlo ?.")},
         dir.filePath(QStringLiteral("viejo"))},
        {QStringLiteral("/") + QString(120, u'x'),
         {},
         QStringLiteral("/") + QString(120, u'x') + QStringLiteral(".csv"),
         {},
         dir.filePath(QStringLiteral("viejo"))},
    };
    // A blank entry returns nothing and raises no message, and a bare folder is refused with a
    // message. In libro.v2.xls everything from the last component's first dot is replaced, so
    // libro.csv is returned and libro remembered. Declining the delete returns nothing and keeps
    // the earlier remembered name, while accepting returns the existing file and remembers viejo.
    // A 121-character name gets .csv, but the remembered value stays viejo.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.escrito.toStdString());
        port.registros.clear();
        // Scripted answers to the delete question.
        port.respuestas = c.respuestas;
        EXPECT_EQ(ArchivoExportacion(c.escrito, QStringLiteral("csv"), QStringLiteral("Salida"),
                                     QStringLiteral("CG00137"), cn(), port),
                  c.archivo)
            << c.escrito.toStdString();
        EXPECT_EQ(Mensajes(), c.mensajes) << c.escrito.toStdString();
        EXPECT_EQ(LeeFuncion(QStringLiteral("CG00137"), cn()), c.recordado) << c.escrito.toStdString();
    }
}

// The columns shown, as shown, in display order; a quote given encloses every field.
TEST_P(ExportaGrilla, DelimitadoComoSeVe) {
    const struct {
        QString separador, comilla;
        bool encabezado;
        FilasExportadas filas;
        QByteArray esperado;
    } casos[] = {
        {"|", "'", true, FilasExportadas::Seleccionadas,
         "'Bien'|'Detalle'|'Importe M.L.'|'Fecha'|'Texto'\r\n"
         "'2'|'dijo \"no\"\ten casa'|'200,00'|'20/01/2024'|'dijo \"no\"\ten casa'\r\n"
         "'1'|'Cambio; de aceite'|'150,25'|'05/01/2024'|'Cambio; de aceite'\r\n"},
        {";", "", false, FilasExportadas::Activa, "1;=1+1;-99,50;12/01/2024;=1+1\r\n"},
        {";", "", false, FilasExportadas::Seleccionadas,
         "2;\"dijo \"\"no\"\"\ten casa\";200,00;20/01/2024;\"dijo \"\"no\"\"\ten casa\"\r\n"
         "1;\"Cambio; de aceite\";150,25;05/01/2024;\"Cambio; de aceite\"\r\n"},
    };
    // With ' given, every field is enclosed and an embedded double quote stays single. With no
    // quote, fields holding ; or a quote get double quotes, with inner ones doubled. Amounts
    // follow the column's format, as in 200,00.
    for (const auto& c : casos) {
        port.registros.clear();
        PedidoArchivo p;
        p.archivo = dir.filePath(QStringLiteral("grilla.DAT"));
        p.separador = c.separador;
        p.comilla = c.comilla;
        p.encabezado = c.encabezado;
        p.filas = c.filas;
        // ProcesoArchivo returns the records written: one for the current row, two for the
        // selection.
        const int n = int(c.filas == FilasExportadas::Activa ? 1 : 2);
        EXPECT_EQ(ProcesoArchivo(g, p, port, QStringLiteral("Exportar"), {}), n);
        EXPECT_EQ(Lee(p.archivo), "\xEF\xBB\xBF" + c.esperado)
            << c.separador.toStdString() << c.comilla.toStdString();
        EXPECT_EQ(Mensajes(), QStringList{QStringLiteral("Exportar|Proceso terminado.\r\rSe ha(n) grabado ") +
                                          QString::number(n) + QStringLiteral(" registro(s).")});
    }
}

// An HTML table with the headings in th cells, the texts escaped; written again, the file holds
// the new table only.
TEST_P(ExportaGrilla, TablaHtml) {
    // Only two columns, shown as Bien then Detalle, with < and > in a heading so their escaping
    // shows.
    g.columnas = {1, 0};
    modelo.DefineColumnas({{QStringLiteral("Detalle <texto>"), QStringLiteral("DETALLE")},
                           {QStringLiteral("Bien"), QStringLiteral("BIEN")}});
    PedidoArchivo p;
    p.tipo = u'H';
    p.archivo = dir.filePath(QStringLiteral("grilla.HTM"));
    p.etiqueta = QStringLiteral("Reparaciones");
    p.filas = FilasExportadas::Seleccionadas;
    p.encabezado = false; // an HTML table always has its headings
    // Written twice to the same file; the second run replaces the first, leaving one table.
    for (int vez = 0; vez < 2; ++vez)
        EXPECT_EQ(ProcesoArchivo(g, p, port, QStringLiteral("Exportar"), {}), 2);
    const QString html = QString::fromUtf8(Lee(p.archivo));
    EXPECT_EQ(html.count(QStringLiteral("<table")), 1);
    EXPECT_TRUE(html.contains(QStringLiteral("<table border=\"1\" id=\"Reparaciones\">")))
        << html.toStdString();
    // Headings go in th cells, the double quote becomes &quot; and the tab is kept; rows follow
    // selection order.
    EXPECT_TRUE(html.contains(QStringLiteral("<tr><th>Bien</th><th>Detalle &lt;texto&gt;</th></tr>\r\n"
                                             "<tr><td>2</td><td>dijo &quot;no&quot;\ten casa</td></tr>\r\n"
                                             "<tr><td>1</td><td>Cambio; de aceite</td></tr>\r\n</table>")))
        << html.toStdString();
}

TEST_P(ExportaGrilla, ArchivoQueNoSeGrabaLoDice) {
    PedidoArchivo p;
    p.archivo = dir.filePath(QStringLiteral("no-existe/grilla.DAT"));
    // -1 marks failure, with one error message that starts with Error Nº: and ends with two
    // carriage returns.
    EXPECT_EQ(ProcesoArchivo(g, p, port, QStringLiteral("Exportar"), {}), -1);
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].icono, Icono::Error);
    EXPECT_TRUE(port.registros[0].texto.startsWith(QStringLiteral("Error Nº: ")))
        << port.registros[0].texto.toStdString();
    EXPECT_TRUE(port.registros[0].texto.endsWith(QStringLiteral("\r\r")));
}

// A grid that has read only its first rows: "Todos" reads the statement again and hands each
// row to the writer as it comes, so the grid keeps what it had read and nothing else grows. Rows
// that fail a filter set on the grid are left out.
TEST_P(ExportaGrilla, TodosSeLeeMientrasSeEscribe) {
    // 700 more repairs, RENGLON 100 to 799, with asset 3 on odd lines and 4 on even, so the grid
    // first loads fewer rows than exist.
    constexpr int kFilas = 700;
    for (int r = 100; r < 100 + kFilas; ++r)
        ASSERT_TRUE(EjecutaSQL(QStringLiteral("INSERT INTO REPARACIONES (BIEN, RENGLON, IMPORTE, DETALLE) "
                                              "VALUES ('%1', %2, 1, 'Fila %2')")
                                   .arg(r % 2 ? "3" : "4")
                                   .arg(r),
                               cn()));
    ASSERT_TRUE(modelo.Carga(QStringLiteral("SELECT * FROM REPARACIONES ORDER BY RENGLON"),
                             *Sesion().conexionGrillas, false));
    const int enGrilla = modelo.rowCount();
    ASSERT_LT(enGrilla, kFilas);
    ASSERT_TRUE(modelo.canFetchMore());

    PedidoExcel p;
    p.archivo = dir.filePath(QStringLiteral("todas.csv"));
    p.marcadas = {1, 2};
    int ultima = 0;
    bool crecio = false;
    // Each progress call must report 704 records in all, and it notes whether the grid's row count
    // ever moved.
    const Avance avance{{}, [&](int k, int n) {
                            ultima = k;
                            EXPECT_EQ(n, kFilas + 4);
                            crecio = crecio || modelo.rowCount() != enGrilla;
                        }};
    EXPECT_EQ(ProcesoExcel(g, p, entorno, avance, {}), FinExportacion::Terminada);
    EXPECT_EQ(ultima, kFilas + 4);
    EXPECT_FALSE(crecio);
    const QList<QByteArray> lineas = Lee(p.archivo).split('\n');
    ASSERT_EQ(lineas.size(), kFilas + 4 + 2); // headings, rows, and nothing after the last CR LF
    EXPECT_EQ(lineas[1], "1;1\r");
    EXPECT_EQ(lineas[5], "4;100\r");
    EXPECT_EQ(lineas[kFilas + 4], QByteArray("3;") + QByteArray::number(99 + kFilas) + '\r');
    // The grid still reads on from where it was.
    EXPECT_EQ(modelo.rowCount(), enGrilla);
    modelo.AseguraFila(kFilas + 3);
    EXPECT_EQ(modelo.rowCount(), kFilas + 4);

    // Filtered on asset 4, the grid reloaded: only its rows, counted and written.
    modelo.FijaFiltroMemoria({{1, TipoCampo::Texto, QStringLiteral("4"), {}}});
    ASSERT_TRUE(modelo.Carga(QStringLiteral("SELECT * FROM REPARACIONES ORDER BY RENGLON"),
                             *Sesion().conexionGrillas, false));
    ASSERT_TRUE(modelo.canFetchMore());
    // The count covers rows not yet fetched.
    EXPECT_EQ(CantidadAExportar(g, FilasExportadas::Todas), kFilas / 2);
    PedidoArchivo a;
    a.archivo = dir.filePath(QStringLiteral("filtradas.DAT"));
    a.encabezado = false;
    EXPECT_EQ(ProcesoArchivo(g, a, port, QStringLiteral("Exportar"), {}), kFilas / 2);
    const QList<QByteArray> filtradas = Lee(a.archivo).split('\n');
    ASSERT_EQ(filtradas.size(), kFilas / 2 + 1);
    // The line holds Bien, Detalle, Importe as 1,00, an empty Fecha and then Texto.
    EXPECT_TRUE(filtradas[0].endsWith("4;Fila 100;1,00;;Fila 100\r")) << filtradas[0].toStdString();
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ExportaGrilla);

class FilasDeGrilla : public PruebaSinBase {};

// "Todos" hands over every row of an array grid, not only those already on screen.
TEST_F(FilasDeGrilla, TodasLeeHastaElFinal) {
    // One column of 600 values; the grid shows fewer at first.
    std::vector<QStringList> arreglo(1);
    for (int i = 0; i < 600; ++i)
        arreglo[0] << QString::number(i);
    GrillaModelo modelo;
    modelo.CargaArreglo(arreglo);
    ASSERT_LT(modelo.rowCount(), 600);
    // Model, shown columns {0}, selection rows 7 then 3, current row 5.
    GrillaExportada g{&modelo, {0}, {7, 3}, 5};
    // Collects column 0 of each row handed over; the walk itself must report success.
    const auto recorre = [&g](FilasExportadas filas) {
        QStringList vistas;
        EXPECT_TRUE(RecorreExportadas(g, filas, [&vistas](const GrillaModelo::Fila& f) {
            vistas << f.value(0).toString();
            return true;
        }));
        return vistas;
    };
    const QStringList todas = recorre(FilasExportadas::Todas);
    ASSERT_EQ(todas.size(), 600);
    EXPECT_EQ(todas.back(), QStringLiteral("599"));
    EXPECT_EQ(CantidadAExportar(g, FilasExportadas::Todas), 600);
    EXPECT_EQ(recorre(FilasExportadas::Seleccionadas), (QStringList{"7", "3"}));
    EXPECT_EQ(CantidadAExportar(g, FilasExportadas::Seleccionadas), 2);
    EXPECT_EQ(recorre(FilasExportadas::Activa), QStringList{"5"});
    // With no current row, Activa hands over nothing and counts zero.
    g.actual = -1;
    EXPECT_TRUE(recorre(FilasExportadas::Activa).isEmpty());
    EXPECT_EQ(CantidadAExportar(g, FilasExportadas::Activa), 0);
}

// SQLite reads a forward-only result row by row, and evaluates this statement's failing
// expression only when row 300 is fetched: the rows before it are already written when the read
// fails, which they could not be had the result been gathered first. The failure is told, and
// never as "Proceso Terminado".
class ExportaEnFlujo : public PruebaConBase {};

TEST_P(ExportaEnFlujo, LasFilasLleganAlEscritorAntesDeQueLaLecturaFalle) {
    CreaReparaciones(cn(), {});
    for (int r = 1; r <= 400; ++r)
        ASSERT_TRUE(EjecutaSQL(
            QStringLiteral("INSERT INTO REPARACIONES (BIEN, RENGLON) VALUES ('1', %1)").arg(r), cn()));
    GrillaModelo modelo;
    ASSERT_TRUE(
        modelo.Carga(QStringLiteral("SELECT RENGLON, CASE WHEN RENGLON = 300 THEN "
                                    "abs(-9223372036854775807 - 1) ELSE 0 END AS X FROM REPARACIONES"),
                     *Sesion().conexionGrillas, false));
    ASSERT_TRUE(modelo.canFetchMore());
    GrillaExportada g{&modelo, {0, 1}, {}, 0};
    EntornoImpresion entorno;
    entorno.port = &port;
    QTemporaryDir dir;
    PedidoExcel p;
    p.archivo = dir.filePath(QStringLiteral("cortada.csv"));
    p.marcadas = {0};
    p.cantidad = 400;
    int escritas = 0;
    const Avance avance{{}, [&escritas](int k, int) { escritas = k; }};
    // Progress stopped at 299, so those records reached the file before the failing row was
    // fetched; the export ends as Fallida.
    EXPECT_EQ(ProcesoExcel(g, p, entorno, avance, {}), FinExportacion::Fallida);
    EXPECT_EQ(escritas, 299);
    QStringList textos;
    for (const auto& m : port.registros)
        textos << m.texto;
    EXPECT_TRUE(textos.contains(TextoLecturaIncompleta())) << textos.join(u'|').toStdString();
    EXPECT_FALSE(textos.contains(QStringLiteral("Proceso Terminado")));
    // Walking the rows again fails the same way.
    EXPECT_FALSE(
        RecorreExportadas(g, FilasExportadas::Todas, [](const GrillaModelo::Fila&) { return true; }));
}

INSTANTIATE_TEST_SUITE_P(SQLite, ExportaEnFlujo, ::testing::Values(QStringLiteral("SQLITE")), NombreProducto);

} // namespace
