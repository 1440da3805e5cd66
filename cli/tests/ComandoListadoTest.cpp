/*
 * Tests the "listado" command of the command-line interface against a small ledger. SetUp seeds
 * the entries. The listings then run either in this process through Ejecuta, or as a separate qmt6
 * process through Programa. Each test reads back what was written, as text, CSV, spreadsheet
 * cells, document XML or PDF. Exit status 0 means a file was written, 2 a usage error and 1 a
 * refusal or a failed output. Most cases also check that no output file exists after a nonzero
 * status.
 */
#include "cli/ComandosCli.h"
#include "cli/tests/support/PruebaComandoCli.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/ModeloCuentas.h"
#include "data/ModeloParametros.h"
#include "data/ModeloReportes.h"
#include "data/Parametros.h"
#include "data/tests/support/EntornoPrueba.h"
#include "printing/tests/LeePlanilla.h"
#include "security/Usuarios.h"
#include <QDate>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {
class ComandoListado : public PruebaComandoCli {
protected:
    ComandoListado() : PruebaComandoCli({QStringLiteral("listado")}, 2025) {}
    void SetUp() override {
        PruebaComandoCli::SetUp();
        // Loads the model chart of accounts, whose account 110101001 appears as "Caja" in the
        // sums-and-balances output below.
        ASSERT_TRUE(GrabaCuentasModelo(cn()));
        // Two balanced entries and one line before the period.
        for (const char* l : {"('2024-12-31','000009','0001','110101001','D',500,500)",
                              "('2024-12-31','000009','0002','310101001','H',500,-500)",
                              "('2025-04-01','000001','0001','110101001','D',1234.5,1234.5)",
                              "('2025-04-01','000001','0002','410101001','H',1234.5,-1234.5)",
                              "('2025-04-02','000002','0001','510201001','D',300.25,300.25)",
                              "('2025-04-02','000002','0002','110101001','H',300.25,-300.25)"})
            ASSERT_TRUE(
                EjecutaSQL(QStringLiteral("INSERT INTO ASIENTOI (FECHA,ASIENTO,RNG,CUENTA,DH,IMPLOCAL,"
                                          "IMPSLOCAL) VALUES ") +
                               QLatin1String(l),
                           cn()));
    }
    // The same through the command-line program itself, which has no screen; its exit code, or
    // -1 when it had not ended within a minute.
    int Programa(QStringList argumentos, QString* errores = nullptr) {
        // Both session connections are released before the child process opens the same company
        // directory.
        Sesion().conexion.reset();
        Sesion().conexionGrillas.reset();
        QProcess p;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        // The child inherits the test's environment minus QT_QPA_PLATFORM, so a platform chosen
        // for the test run is not passed on to it.
        entorno.remove(QStringLiteral("QT_QPA_PLATFORM"));
        p.setProcessEnvironment(entorno);
        // The subcommand goes first and the company directory last, so callers pass only the
        // listing kind and its options.
        argumentos.prepend(QStringLiteral("listado"));
        argumentos << QStringLiteral("--directorio") << empresa->Directorio();
        p.start(QStringLiteral(QMT6_CLI), argumentos);
        // Waits up to 60000 ms; on timeout the child is killed and reaped, errores is left
        // untouched and -1 is returned.
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished();
            return -1;
        }
        // Standard error is decoded as UTF-8, and only when the caller asked for it.
        if (errores) *errores = QString::fromUtf8(p.readAllStandardError());
        return p.exitCode();
    }
    // Runs a listing into the scratch folder ("--salida" names a file there): its exit status, and
    // `contiene` in the file written or, when refused, in the messages; nothing is written then.
    void Comprueba(QStringList argumentos, int estado, const char* contiene) {
        // Precondition: argumentos holds "--salida" followed by a name; without it indexOf gives
        // -1, i becomes 0, and the subcommand itself would be rewritten as a path.
        const int i = argumentos.indexOf(QStringLiteral("--salida")) + 1;
        // A bare name such as "c.txt" becomes a path inside dir, so the cases can be written
        // without paths.
        argumentos[i] = dir.filePath(argumentos[i]);
        // errores is read after Ejecuta; clearing it keeps one case's messages from satisfying the
        // next case's check.
        errores.clear();
        EXPECT_EQ(Ejecuta(argumentos), estado)
            << argumentos.join(u' ').toStdString() << errores.toStdString();
        QFile archivo(argumentos[i]);
        const bool escrito = archivo.open(QIODevice::ReadOnly);
        // A file must exist exactly when the status is 0, so a refused run may leave nothing
        // behind.
        EXPECT_EQ(escrito, estado == 0) << argumentos.join(u' ').toStdString();
        // On success the file's bytes are searched as Latin-1, otherwise the messages are
        // searched; an empty contiene matches anything, so those cases check only the status and
        // the absence of a file.
        const QString texto = escrito ? QString::fromLatin1(archivo.readAll()) : errores;
        EXPECT_TRUE(texto.contains(QString::fromLatin1(contiene))) << argumentos.join(u' ').toStdString();
        archivo.close();
        // Removing the file lets the next case reuse the same name.
        archivo.remove();
    }
    // Scratch folder for every output, removed together with the fixture.
    QTemporaryDir dir;
};

// The rows of the first sheet: each cell by its column letter, as "n:<number>" or "s:<text>".
std::vector<QMap<QString, QString>> FilasHoja(const QString& archivo) {
    // One map per sheet row, in the order FilasPlanilla gives them.
    std::vector<QMap<QString, QString>> filas;
    for (const std::vector<CeldaPlanilla>& fila : FilasPlanilla(archivo)) {
        QMap<QString, QString>& celdas = filas.emplace_back();
        // The digits are stripped from the reference, so "C7" is keyed as "C". QMap keeps its keys
        // sorted, so values() comes back in column order for single-letter columns. Past Z, "AA"
        // would sort between "A" and "B".
        for (const CeldaPlanilla& c : fila)
            celdas[QString(c.referencia).remove(QRegularExpression(QStringLiteral("[0-9]")))] =
                (c.texto ? QStringLiteral("s:") : QStringLiteral("n:")) + c.valor;
    }
    return filas;
}

TEST_P(ComandoListado, SumasYSaldosEnPlanillaConCeldasNumericas) {
    // Only 2025 is listed, so the 2024-12-31 entry 000009 counts as the previous balance, not as
    // movement.
    const QString archivo = dir.filePath(QStringLiteral("x.xlsx"));
    ASSERT_EQ(Ejecuta({QStringLiteral("sumas-saldos"), QStringLiteral("--desde"),
                       QStringLiteral("01/01/2025"), QStringLiteral("--hasta"), QStringLiteral("31/12/2025"),
                       QStringLiteral("--salida"), archivo}),
              0);
    const auto filas = FilasHoja(archivo);
    ASSERT_FALSE(filas.empty());
    EXPECT_EQ(filas.front().values(), (QStringList{"s:NRO.CTA.", "s:NOMBRE", "s:SDO ANTERIOR",
                                                   "s:TOTAL DEBITOS", "s:TOTAL CREDITOS", "s:SALDO ACTUAL"}));
    // Worked row for Caja (110101001): the previous balance is 500 from 2024. The debit is 1234.5
    // from entry 000001 and the credit 300.25 from entry 000002. The current balance is 500 +
    // 1234.5 − 300.25 = 1434.25. Amounts are numeric cells ("n:"), not text.
    const auto caja =
        std::find_if(filas.begin(), filas.end(), [](const auto& f) { return f.value("A") == "s:110101001"; });
    ASSERT_NE(caja, filas.end());
    EXPECT_EQ(caja->values(),
              (QStringList{"s:110101001", "s:Caja", "n:500", "n:1234.5", "n:300.25", "n:1434.25"}));
    // The totals row is the last one. Debits are 1234.5 + 300.25 = 1534.75, matched by the
    // credits. The current balances cancel to 0 because every seeded entry balances, including the
    // 2024 one.
    const QMap<QString, QString>& totales = filas.back();
    EXPECT_EQ(totales.value("A"), QStringLiteral("s:TOTALES"));
    EXPECT_EQ(totales.value("D"), QStringLiteral("n:1534.75"));
    EXPECT_EQ(totales.value("D"), totales.value("E")); // debits equal credits
    EXPECT_EQ(totales.value("F"), QStringLiteral("n:0"));
}

// The documents come from the command-line program itself, which has no screen.
TEST_P(ComandoListado, MayorEnDocumentoYPdfDesdeElPrograma) {
    // Runs mayor for 2025 as a separate process into the given path; the extension picks the
    // format, .odt here and .pdf below.
    const auto produce = [&](const QString& archivo) {
        QString errores;
        EXPECT_EQ(Programa({QStringLiteral("mayor"), QStringLiteral("--desde"), QStringLiteral("01/01/2025"),
                            QStringLiteral("--hasta"), QStringLiteral("31/12/2025"),
                            QStringLiteral("--salida"), archivo},
                           &errores),
                  0)
            << errores.toStdString();
    };
    const QString odt = dir.filePath(QStringLiteral("mayor.odt"));
    produce(odt);
    // The document is a zip whose content.xml holds the text, with amounts written with a
    // thousands dot and a decimal comma ("1.234,50" for 1234.5).
    const QString contenido = QString::fromUtf8(LeeMiembroZip(odt, QStringLiteral("content.xml")));
    EXPECT_TRUE(contenido.contains(QStringLiteral("Mayor de Cuentas al 31/12/2025")))
        << contenido.left(400).toStdString();
    EXPECT_TRUE(contenido.contains(QStringLiteral("TOT.110101001")));
    EXPECT_TRUE(contenido.contains(QStringLiteral("1.234,50")));
    // The mimetype member marks an OpenDocument text file.
    EXPECT_EQ(LeeMiembroZip(odt, QStringLiteral("mimetype")), "application/vnd.oasis.opendocument.text");

    const QString pdf = dir.filePath(QStringLiteral("mayor.pdf"));
    produce(pdf);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Checks the PDF header, the trailer, at least one page object (whatever whitespace follows
    // "/Type /Page") and an embedded font.
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
    EXPECT_TRUE(bytes.contains("/Type /Page\n") || bytes.contains("/Type /Page\r") ||
                bytes.contains("/Type /Page "));
    EXPECT_TRUE(bytes.contains("/FontFile")); // the listing's text is drawn with an embedded font
    // No file with ".parcial" appended may remain next to the finished PDF.
    EXPECT_FALSE(QFile::exists(pdf + QStringLiteral(".parcial")));
}

TEST_P(ComandoListado, ErroresDeUsoYRechazos) {
    const QString txt = dir.filePath(QStringLiteral("x.txt"));
    struct Caso {
        QStringList argumentos;
        int estado;
    };
    // Every case is a usage error (status 2) except the last. The 2 cases are: an unaccepted kind,
    // a missing output, a ".doc" output, the invalid date 31/02/2025, inverted dates, a valuation
    // out of range, a budget with a valuation, and an unknown currency. The last case is refused
    // with 1 because it selects nothing.
    const Caso casos[] = {
        {{QStringLiteral("libro"), QStringLiteral("--salida"), txt}, 2},
        {{QStringLiteral("diario")}, 2},
        {{QStringLiteral("diario"), QStringLiteral("--salida"), dir.filePath(QStringLiteral("x.doc"))}, 2},
        {{QStringLiteral("diario"), QStringLiteral("--desde"), QStringLiteral("31/02/2025"),
          QStringLiteral("--salida"), txt},
         2},
        {{QStringLiteral("diario"), QStringLiteral("--desde"), QStringLiteral("02/01/2025"),
          QStringLiteral("--hasta"), QStringLiteral("01/01/2025"), QStringLiteral("--salida"), txt},
         2},
        {{QStringLiteral("gestion"), QStringLiteral("--salida"), txt}, 2},
        {{QStringLiteral("balance"), QStringLiteral("--valuacion"), QStringLiteral("6"),
          QStringLiteral("--salida"), txt},
         2},
        {{QStringLiteral("balance"), QStringLiteral("--presupuesto"), QStringLiteral("--valuacion"),
          QStringLiteral("3"), QStringLiteral("--salida"), txt},
         2},
        {{QStringLiteral("mayor"), QStringLiteral("--moneda"), QStringLiteral("X"),
          QStringLiteral("--salida"), txt},
         2},
        // Nothing to list: refused, and no file.
        {{QStringLiteral("mayor"), QStringLiteral("--cuenta-desde"), QStringLiteral("9"),
          QStringLiteral("--salida"), txt},
         1},
    };
    // Every case uses the same txt path, so a file found after any case means that refused run
    // wrote output.
    for (const Caso& c : casos) {
        EXPECT_EQ(Ejecuta(c.argumentos), c.estado) << c.argumentos.join(u' ').toStdString();
        EXPECT_FALSE(QFile::exists(txt)) << c.argumentos.join(u' ').toStdString();
    }
    // With the path still free, a valid diario does write it. "FECHA: 010425" is entry 000001's
    // date 2025-04-01, printed as day, month and two-digit year.
    ASSERT_EQ(Ejecuta({QStringLiteral("diario"), QStringLiteral("--salida"), txt}), 0);
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("FECHA: 010425   ASIENTO: 000001"));
}

// Each kind takes the options its form enables and refuses the others; the balance sheet in
// the foreign currency divides by the rate given.
TEST_P(ComandoListado, OpcionesPorTipo) {
    // Read by the balance sheet in the foreign currency, at the end.
    ASSERT_TRUE(EjecutaSQL(
        QStringLiteral("UPDATE CUENTAS SET SALAJUSACT = 1000 WHERE NROCUENTA = '110101001'"), cn()));
    const QString txt = dir.filePath(QStringLiteral("x.txt"));
    // Builds a case from its options and appends the shared output path.
    const auto con = [&](std::initializer_list<const char*> opciones) {
        QStringList l;
        for (const char* o : opciones)
            l << QString::fromUtf8(o);
        return l << QStringLiteral("--salida") << txt;
    };
    // Each row pairs an option with a kind whose form does not enable it, giving 2. The exceptions
    // are sumas-saldos with --nivel and --moneda L, which succeeds, and resumen-comprobantes,
    // which is refused with 1.
    const std::pair<QStringList, int> casos[] = {
        {con({"diario", "--codigos", "A,B"}), 2},
        {con({"mayor", "--detalle"}), 2},
        {con({"sumas-saldos", "--comprobante-desde", "FC"}), 2},
        {con({"balance", "--codigo-desde", "1"}), 2},
        {con({"diario", "--valuacion", "2"}), 2},
        {con({"balance", "--moneda", "E"}), 2},
        {con({"balance", "--cotizacion", "3"}), 2}, // historical, not converted: no rate
        {con({"diario", "--grupo", "01"}), 2},
        {con({"balance", "--valuacion", "5", "--cotizacion", "0"}), 2},
        {con({"iva-ventas", "--cuenta-desde", "1"}), 2},
        {con({"iva-ventas", "--valuacion", "1"}), 2},
        {con({"subdiarios-fecha", "--detalle"}), 2},
        {con({"ccostos-mayor", "--cotizacion", "2"}), 2},
        {con({"sumas-saldos", "--nivel", "2", "--moneda", "L"}), 0},
        {con({"resumen-comprobantes", "--comprobante-desde", "FC", "--detalle"}), 1}, // no vouchers
    };
    for (const auto& [argumentos, estado] : casos) {
        EXPECT_EQ(Ejecuta(argumentos), estado) << argumentos.join(u' ').toStdString();
        // The file is removed after every case, so a refused case's existence check cannot see an
        // earlier case's output.
        if (estado != 0) EXPECT_FALSE(QFile::exists(txt)) << argumentos.join(u' ').toStdString();
        QFile::remove(txt);
    }
    // Runs the balance sheet at valuation 5 with the given rate and returns the Caja line with its
    // runs of spaces collapsed. It returns empty bytes if no line starts with 110101001.
    const auto caja = [&](const char* cotizacion) {
        QFile::remove(txt);
        EXPECT_EQ(Ejecuta(con({"balance", "--valuacion", "5", "--cotizacion", cotizacion})), 0);
        QFile f(txt);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        for (const QByteArray& l : f.readAll().split('\n'))
            if (l.startsWith("110101001")) return l.simplified();
        return QByteArray();
    };
    // Worked numbers: SALAJUSACT 1000 at rate 4 prints 1000 / 4 = 250,00; at rate 1 it stays
    // 1.000,00.
    const QByteArray porCuatro = caja("4"), porUno = caja("1");
    EXPECT_TRUE(porCuatro.contains(" 250,00")) << porCuatro.toStdString();
    EXPECT_TRUE(porUno.contains(" 1.000,00")) << porUno.toStdString();
}

// An output that cannot be written ends the run at once with exit 1, whether it fails when
// the file is opened (text, PDF) or when it is saved at the end (spreadsheet, document).
TEST_P(ComandoListado, SalidaImposibleTerminaConError) {
    // Gives entry 000001 a customer and VAT amounts, so iva-ventas has a line to list and its
    // failure can only come from the output.
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("INSERT INTO SUBDIARI (NUMERO, NOMBRE, CODIMP, CUIT) VALUES "
                                          "('V100', 'CLIENTE MODELO', 'RI', '30-71234567-1')"),
                           cn()));
    ASSERT_TRUE(
        EjecutaSQL(QStringLiteral("UPDATE ASIENTOI SET SUBDIARIO = 'V100', NETOGRAVADO = 1000, IVA = 234.5, "
                                  "FECEMISION = FECHA WHERE ASIENTO = '000001' AND RNG = '0001'"),
                   cn()));
    // This directory is never created, so every output path below has a missing parent.
    const QString faltante = dir.filePath(QStringLiteral("no-existe"));
    for (const char* tipo : {"sumas-saldos", "iva-ventas"})
        for (const char* extension : {"txt", "csv", "xlsx", "odt", "pdf"}) {
            const QString archivo = faltante + QStringLiteral("/x.") + QLatin1String(extension);
            QString errores;
            EXPECT_EQ(Programa({QLatin1String(tipo), QStringLiteral("--desde"), QStringLiteral("01/01/2025"),
                                QStringLiteral("--salida"), archivo},
                               &errores),
                      1)
                << tipo << " " << extension;
            // The failure must be reported briefly, in under 2000 characters, and not as an empty
            // listing.
            EXPECT_LT(errores.size(), 2000)
                << tipo << " " << extension << ": " << errores.left(300).toStdString();
            EXPECT_FALSE(errores.contains(QStringLiteral("no hay movimientos"))) << tipo << " " << extension;
        }
    // No run may have created the missing directory.
    EXPECT_FALSE(QFile::exists(faltante));
}

TEST_P(ComandoListado, LibroDeIvaYCentrosDeCostoConLasMismasSalidas) {
    // Customer V100 and cost center 101 are created and entry 000001's first line is tagged with
    // both, so the VAT book and the cost-center listing draw on the same line.
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("INSERT INTO SUBDIARI (NUMERO, NOMBRE, CODIMP, CUIT) VALUES "
                                          "('V100', 'CLIENTE MODELO', 'RI', '30-71234567-1')"),
                           cn()));
    ASSERT_TRUE(EjecutaSQL(
        QStringLiteral("INSERT INTO CCOSTOS (CCOSTO, NOMBRE, SALDOML, SALDOME, SALDOMLP, SALDOMEP) "
                       "VALUES ('101', 'FABRICA', 0, 0, 0, 0)"),
        cn()));
    ASSERT_TRUE(EjecutaSQL(
        QStringLiteral("UPDATE ASIENTOI SET SUBDIARIO = 'V100', NETOGRAVADO = 1000, IVA = 234.5, "
                       "FECEMISION = FECHA, CCOSTO = '101' WHERE ASIENTO = '000001' AND RNG = '0001'"),
        cn()));
    const QString xlsx = dir.filePath(QStringLiteral("iva.xlsx"));
    ASSERT_EQ(
        Ejecuta({QStringLiteral("iva-ventas"), QStringLiteral("--desde"), QStringLiteral("01/04/2025"),
                 QStringLiteral("--hasta"), QStringLiteral("30/04/2025"), QStringLiteral("--salida"), xlsx}),
        0);
    const auto filas = FilasHoja(xlsx);
    const auto linea = std::find_if(filas.begin(), filas.end(),
                                    [](const auto& f) { return f.value("B") == "s:CLIENTE MODELO"; });
    ASSERT_NE(linea, filas.end());
    EXPECT_EQ(linea->value("I"), QStringLiteral("n:1234.5"));
    EXPECT_EQ(linea->value("J"), QStringLiteral("n:1000"));
    const auto general = std::find_if(filas.begin(), filas.end(),
                                      [](const auto& f) { return f.value("A") == "s:TOTAL GENERAL:"; });
    ASSERT_NE(general, filas.end());
    EXPECT_EQ(general->value("I"), QStringLiteral("n:1234.5"));

    const QString txt = dir.filePath(QStringLiteral("cc.txt"));
    // Cost centers from April on. FABRICA shows 0,00 and then 1.234,50, the amount of the line
    // tagged with it.
    ASSERT_EQ(Ejecuta({QStringLiteral("ccostos-sumas-saldos"), QStringLiteral("--desde"),
                       QStringLiteral("01/04/2025"), QStringLiteral("--codigo-desde"), QStringLiteral("/0"),
                       QStringLiteral("--salida"), txt}),
              0);
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(
        f.readAll().contains("101          FABRICA                               0,00       1.234,50"));
    // The VAT books have no budget side; a wrong name or kind is a usage error.
    for (const char* tipo : {"iva-ventas", "ccostos-balance"})
        EXPECT_EQ(Ejecuta({QString::fromLatin1(tipo), QStringLiteral("--presupuesto"),
                           QStringLiteral("--salida"), dir.filePath(QStringLiteral("y.txt"))}),
                  2);
}

// The master-data listings: each kind and its own options to a file; options of other kinds,
// dates, an inverted range and a wrong condition are refused, and nothing is written then.
TEST_P(ComandoListado, ListadosDeMaestros) {
    struct Caso {
        QStringList argumentos;
        int estado;
        const char* contiene; // in the file written, or in the messages when refused
    };
    // Output names are bare, and Comprueba moves them into dir. The cases cover: ordering by
    // number, the plan form, and equivalence order to CSV limited to code 1. Refused options get
    // 2, with the option named in the messages. The malformed --sql-adic condition gets 1, with
    // "SQL Adic." in the messages.
    const Caso casos[] = {
        {{"cuentas", "--salida", "c.txt"}, 0, "Listado de Cuentas ordenado por Numero"},
        {{"cuentas", "--plan", "--orden", "numero", "--salida", "p.txt"}, 0, "Listado del Plan de Cuentas"},
        {{"cuentas", "--orden", "equivalencia", "--codigo-desde", "1", "--codigo-hasta", "1", "--salida",
          "e.csv"},
         0,
         "110101001"},
        {{"subdiarios-maestro", "--presupuesto", "--salida", "s.txt"}, 2, "--presupuesto"},
        {{"cuentas", "--desde", "01/01/2025", "--salida", "d.txt"}, 2, "--desde"},
        {{"ccostos", "--plan", "--salida", "x.txt"}, 2, "--plan"},
        {{"cuentas", "--imputables", "--salida", "x.txt"}, 2, "--imputables"},
        {{"cuentas", "--orden", "agrupado", "--salida", "x.txt"}, 2, ""},
        {{"cuentas", "--codigo-desde", "2", "--codigo-hasta", "1", "--salida", "x.txt"}, 2, "HASTA"},
        {{"cuentas", "--sql-adic", "NOMCUENTA = = 'X'", "--salida", "x.txt"}, 1, "SQL Adic."},
    };
    for (const Caso& c : casos)
        Comprueba(c.argumentos, c.estado, c.contiene);
}

// The comparative by its kind number; options of another kind and inverted dates are refused.
TEST_P(ComandoListado, Comparativo) {
    struct Caso {
        QStringList argumentos;
        int estado;
        const char* contiene;
    };
    // --tipo is required and must be a known kind, so 4 and a missing tipo are refused. Inverted
    // dates are refused with the quoted message.
    const Caso casos[] = {
        {{"comparativo", "--tipo", "1", "--desde", "01/01/2025", "--hasta", "31/12/2025", "--detalle",
          "--salida", "c.txt"},
         0,
         "TOTAL GENERAL"},
        {{"comparativo", "--tipo", "2", "--miles", "--decimales", "1", "--salida", "c.csv"},
         0,
         "TOTAL GENERAL"},
        {{"comparativo", "--tipo", "4", "--salida", "x.txt"}, 2, ""},
        {{"comparativo", "--salida", "x.txt"}, 2, ""},
        {{"comparativo", "--tipo", "2", "--grupo", "01", "--salida", "x.txt"}, 2, "--grupo"},
        {{"comparativo", "--tipo", "1", "--desde", "01/02/2025", "--hasta", "01/01/2025", "--salida",
          "x.txt"},
         2,
         "Fecha Desde Mayor a Hasta"},
    };
    for (const Caso& c : casos)
        Comprueba(c.argumentos, c.estado, c.contiene);
}

// The model's condensed balance sheet: printed, written to the comma-separated file, or only
// written; a code that is not letters and digits, or a report that does not exist, writes nothing.
TEST_P(ComandoListado, ReporteConfigurable) {
    // Returns the whole file, or empty bytes when it cannot be opened, so an absent file reads as
    // empty.
    const auto Lee = [](const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // Loads every model report row into table "I", which is where the BG report below is found.
    for (const FilaParametro& f : ReportesModelo())
        ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), f.clave, f.funcion, cn()));
    const QString txt = dir.filePath(QStringLiteral("bg.txt"));
    // The comma-separated output, named with --archivo.
    const QString csv = dir.filePath(QStringLiteral("QMTREP.TXT"));
    const QStringList periodo{QStringLiteral("--desde"), QStringLiteral("01/04/2025"),
                              QStringLiteral("--hasta"), QStringLiteral("30/04/2025")};
    // Without --modo, the run writes both the printed listing and the comma-separated file.
    ASSERT_EQ(Ejecuta(QStringList{QStringLiteral("reporte"), QStringLiteral("--codigo"), QStringLiteral("BG"),
                                  QStringLiteral("--salida"), txt, QStringLiteral("--archivo"), csv} +
                      periodo),
              0)
        << errores.toStdString();
    const QString impreso = QString::fromLatin1(Lee(txt));
    // Worked value: CAJA Y BANCOS is 500 previous + 1234.5 − 300.25 = 1434.25, and row 013 carries
    // the same total.
    EXPECT_TRUE(
        impreso.contains(QStringLiteral("| 001 | CAJA Y BANCOS                  |         1.434,25|")));
    EXPECT_TRUE(
        impreso.contains(QStringLiteral("| 013 | TOTAL PASIVO Y PATRIMONIO NETO |         1.434,25|")));
    // The CSV line holds the row number, the quoted description and the amount with a plain
    // decimal point.
    EXPECT_TRUE(Lee(csv).startsWith(" 1 ,\"CAJA Y BANCOS\",  1434.25,  0, "));
    QFile::remove(txt);
    QFile::remove(csv);
    // Only the file: no listing is written.
    ASSERT_EQ(
        Ejecuta(QStringList{QStringLiteral("reporte"), QStringLiteral("--codigo"), QStringLiteral("bg"),
                            QStringLiteral("--modo"), QStringLiteral("P"), QStringLiteral("--archivo"), csv} +
                periodo),
        0);
    // The lowercase code "bg" finds the same report, and row 12 carries 1434.25 as well.
    EXPECT_TRUE(Lee(csv).contains(" 12 ,\"TOTAL PATRIMONIO NETO\",  1434.25, "));
    QFile::remove(csv);
    // Codes with characters other than letters and digits, a missing code or output, an unknown
    // mode and a foreign option are refused with 2. The unknown report ZZ and --presupuesto are
    // refused with 1. No case may leave either file.
    const std::pair<QStringList, int> casos[] = {
        {{"reporte", "--codigo", " %", "--salida", txt, "--archivo", csv}, 2},
        {{"reporte", "--codigo", "B_", "--salida", txt}, 2},
        {{"reporte", "--salida", txt}, 2},
        {{"reporte", "--codigo", "BG"}, 2},
        {{"reporte", "--codigo", "BG", "--modo", "X", "--salida", txt}, 2},
        {{"reporte", "--codigo", "BG", "--cuenta-desde", "1", "--salida", txt}, 2},
        {{"reporte", "--codigo", "ZZ", "--salida", txt, "--archivo", csv}, 1},
        {{"reporte", "--codigo", "BG", "--presupuesto", "--salida", txt}, 1},
    };
    for (const auto& [argumentos, estado] : casos) {
        EXPECT_EQ(Ejecuta(argumentos), estado) << argumentos.join(u' ').toStdString();
        EXPECT_FALSE(QFile::exists(txt)) << argumentos.join(u' ').toStdString();
        EXPECT_FALSE(QFile::exists(csv)) << argumentos.join(u' ').toStdString();
    }
    // The PDF as a person reads it.
    const QString pdf = dir.filePath(QStringLiteral("bg.pdf"));
    QString mensajes;
    // The same report as a PDF from the separate process, turned back into text by pdftotext,
    // which must be on the path.
    ASSERT_EQ(Programa(QStringList{QStringLiteral("reporte"), QStringLiteral("--codigo"),
                                   QStringLiteral("BG"), QStringLiteral("--salida"), pdf} +
                           periodo,
                       &mensajes),
              0)
        << mensajes.toStdString();
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(texto.waitForFinished(60000));
    const QString leido = QString::fromUtf8(texto.readAllStandardOutput());
    // With -layout the columns keep their spacing, so the pattern allows any run of spaces around
    // the bar before 1.434,25.
    EXPECT_TRUE(leido.contains(QRegularExpression(QStringLiteral("TOTAL ACTIVO +\\| +1\\.434,25\\|"))))
        << leido.toStdString();
    EXPECT_TRUE(leido.contains(QStringLiteral("BALANCE GENERAL CONDENSADO")));
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ComandoListado);
} // namespace
