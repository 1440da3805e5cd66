/*
 * Checks the subledger and VAT-book listings made through the PruebaSubdiarios fixture, both byte
 * for byte against golden files and by reading figures out of fixed character columns of the
 * printed lines. Most tests build options with OpcionesSubd and change session parameters or table
 * rows through Sesion() and Ejecuta. They then read the output either whole from ProduceSubd or
 * split into lines by LineasSubd. LineaCon finds a line by a fragment and Columnas slices a
 * 1-based column range from it. Session and data changes made inside a test carry on for its later
 * calls, so the order of steps within each test matters. Spreadsheet outputs are written to a
 * temporary directory and read back as zipped sheet XML or as cell rows.
 */
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Recordset.h"
#include "printing/tests/LeePlanilla.h"
#include "printing/tests/LeeZip.h"
#include "printing/tests/ListadoMuestra.h"
#include "reports/tests/EmpresaSubdiarios.h"
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

namespace {

// An empty subclass that gives the suite its own name while reusing the helpers and members of
// PruebaSubdiarios.
class ListadosSubdiarios : public PruebaSubdiarios {};

// Every kind of both families and their main options, byte for byte; the same files on every
// product.
TEST_P(ListadosSubdiarios, IgualesALosDorados) {
    // One golden comparison: the file name, the listing kind, the mode code passed to OpcionesSubd
    // and an optional tweak applied to the options before producing.
    struct Caso {
        const char* archivo;
        TipoSubdiario tipo;
        const char* modo;
        // Left empty ({}) in most cases, meaning the default options for that kind and mode are
        // used.
        std::function<void(OpcionesSubdiarios&)> ajusta;
    };
    const Caso casos[] = {
        {"subd-fecha.txt", TipoSubdiario::Fecha, "SU", {}},
        {"subd-mayor.txt", TipoSubdiario::Mayor, "SU", {}},
        {"subd-sumas-saldos.txt", TipoSubdiario::SumasSaldos, "SU", {}},
        {"subd-comprobantes.txt", TipoSubdiario::Comprobantes, "SU",
         [](OpcionesSubdiarios& o) { o.detalle = true; }},
        {"subd-comprobantes-resumen.txt", TipoSubdiario::Comprobantes, "SU", {}},
        {"subd-cuentas.txt", TipoSubdiario::Cuentas, "SU", [](OpcionesSubdiarios& o) { o.detalle = true; }},
        {"iva-ventas.txt", TipoSubdiario::IvaVentas, "SU", {}},
        {"iva-compras.txt", TipoSubdiario::IvaCompras, "SU", {}},
        {"ccostos-diario.txt", TipoSubdiario::Fecha, "CC", {}},
        {"ccostos-mayor.txt", TipoSubdiario::Mayor, "CC", {}},
        {"ccostos-sumas-saldos.txt", TipoSubdiario::SumasSaldos, "CC", {}},
        {"ccostos-sumas-saldos-extranjera.txt", TipoSubdiario::SumasSaldos, "CC",
         [](OpcionesSubdiarios& o) { o.extranjera = true; }},
        {"ccostos-comprobantes.txt", TipoSubdiario::Comprobantes, "CC",
         [](OpcionesSubdiarios& o) { o.detalle = true; }},
        {"ccostos-cuentas.txt", TipoSubdiario::Cuentas, "CC", {}},
        {"ccostos-presupuesto-mayor.txt", TipoSubdiario::Mayor, "CR", {}},
        {"anegocio-diario.txt", TipoSubdiario::Fecha, "AN", {}},
        {"anegocio-sumas-saldos.txt", TipoSubdiario::SumasSaldos, "AN", {}},
    };
    for (const Caso& c : casos) {
        OpcionesSubdiarios o = OpcionesSubd(c.tipo, c.modo);
        // Calling an empty std::function throws std::bad_function_call, so the tweak runs only
        // when one was given.
        if (c.ajusta) c.ajusta(o);
        // Reset for each case so that a true left by the previous case cannot hide an unfinished
        // one.
        bool terminado = false;
        const QByteArray texto = ProduceSubd(o, QStringLiteral("A"), &terminado);
        // The file name goes into the failure message so a failing case can be told apart among
        // the seventeen.
        EXPECT_TRUE(terminado) << c.archivo;
        EXPECT_TRUE(IgualAlDorado(texto, QString::fromLatin1(c.archivo)));
    }
}

// The first line that contains `texto`; empty when none does.
QString LineaCon(const QStringList& lineas, const QString& texto) {
    // A linear scan in list order, so when several lines match, the earliest one wins; the empty
    // result lets callers test absence with isEmpty.
    for (const QString& l : lineas)
        if (l.contains(texto)) return l;
    return {};
}

// Columns `desde` to `hasta` (1-based, inclusive) of a line.
QString Columnas(const QString& linea, int desde, int hasta) {
    // leftJustified pads to `hasta` without truncating, so a short or empty line still yields a
    // slice of full width made of spaces. Example: Columnas("abc", 2, 5) pads to "abc  " and
    // returns mid(1, 4), "bc  ".
    return linea.leftJustified(hasta).mid(desde - 1, hasta - desde + 1);
}

// Reads the VAT books at fixed columns: 70 to 82 and 84 to 96 are 13 wide and 112 to 121 is 10
// wide, each figure right-justified to that width.
TEST_P(ListadosSubdiarios, LibrosDeIvaSignoTotalCalculadoRetencionYCategorias) {
    QStringList l = LineasSubd(OpcionesSubd(TipoSubdiario::IvaVentas));
    // A sales invoice lists once, with its total, net and VAT in their columns.
    const QString factura = LineaCon(l, QStringLiteral("0001-00000123"));
    EXPECT_EQ(Columnas(factura, 70, 82), QStringLiteral("1.210,00").rightJustified(13));
    EXPECT_EQ(Columnas(factura, 84, 96), QStringLiteral("1.000,00").rightJustified(13));
    EXPECT_EQ(Columnas(factura, 112, 121), QStringLiteral("210,00").rightJustified(10));
    // Matching the number alone also catches a second line for the same voucher, which would make
    // the size 2.
    EXPECT_EQ(l.filter(QStringLiteral("00000123")).size(), 1);
    // A stored 1000 under a detail of 1210 lists 1210; a credit note lists negative.
    EXPECT_EQ(Columnas(LineaCon(l, QStringLiteral("0001-00000125")), 70, 82),
              QStringLiteral("1.210,00").rightJustified(13));
    EXPECT_EQ(Columnas(LineaCon(l, QStringLiteral("0001-00000007")), 70, 82),
              QStringLiteral("-121,00").rightJustified(13));
    // A withholding leaves the total blank and out of the sums; "ZZ" is totalled under OTROS.
    EXPECT_EQ(Columnas(LineaCon(l, QStringLiteral("0001-00000126")), 70, 82), QString(13, u' '));
    // With the withholding left out, the grand total reads 3.204,00; under AGRO below it becomes
    // 4.364,00, which is 3.204,00 plus the 1.160,00 the withholding then shows.
    EXPECT_EQ(Columnas(LineaCon(l, QStringLiteral("TOTAL GENERAL :")), 70, 82),
              QStringLiteral("3.204,00").rightJustified(13));
    // startsWith on the found line confirms "OTROS" opens its row rather than sitting inside
    // another column.
    EXPECT_TRUE(LineaCon(l, QStringLiteral("    OTROS  ")).startsWith(QStringLiteral("    OTROS  ")));
    // The variant that lists withholdings adds the total.
    Sesion().Parametros.CodigoVariante = QStringLiteral("AGRO");
    l = LineasSubd(OpcionesSubd(TipoSubdiario::IvaVentas));
    EXPECT_EQ(Columnas(LineaCon(l, QStringLiteral("0001-00000126")), 70, 82),
              QStringLiteral("1.160,00").rightJustified(13));
    EXPECT_EQ(Columnas(LineaCon(l, QStringLiteral("TOTAL GENERAL :")), 70, 82),
              QStringLiteral("4.364,00").rightJustified(13));

    // Purchases: the invoice, a credit to the supplier, lists positive, its credit note negative,
    // and a supplier whose number does not begin with "C" is not in the book.
    l = LineasSubd(OpcionesSubd(TipoSubdiario::IvaCompras));
    EXPECT_EQ(Columnas(LineaCon(l, QStringLiteral("0001-00004501")), 70, 82),
              QStringLiteral("1.235,00").rightJustified(13));
    EXPECT_EQ(Columnas(LineaCon(l, QStringLiteral("0001-00000077")), 70, 82),
              QStringLiteral("-242,00").rightJustified(13));
    EXPECT_TRUE(LineaCon(l, QStringLiteral("PRODUCTOR PEREZ")).isEmpty());
    // The same supplier still appears in the listing by date, so its absence from the purchase
    // book comes from the book's selection and not from missing data.
    EXPECT_FALSE(LineaCon(LineasSubd(OpcionesSubd(TipoSubdiario::Fecha)), QStringLiteral("PRODUCTOR PEREZ"))
                     .isEmpty());
}

TEST_P(ListadosSubdiarios, ParaguayYDesbordeDeColumnas) {
    // Switches the country parameter to "P", which changes the purchase book's headings; later
    // steps force figures wider than their columns.
    Sesion().Parametros.Pais = QStringLiteral("P");
    QStringList l = LineasSubd(OpcionesSubd(TipoSubdiario::IvaCompras));
    EXPECT_FALSE(LineaCon(l, QStringLiteral("NRO. R.U.C.     CI TC")).isEmpty());
    EXPECT_TRUE(LineaCon(l, QStringLiteral("PERCEP.I.B.")).isEmpty());
    // The perception's line is still printed.
    EXPECT_EQ(Columnas(l[l.indexOf(LineaCon(l, QStringLiteral("0001-00004501"))) + 1], 70, 82),
              QStringLiteral("25,00").rightJustified(13));

    // Too wide for their columns: the column is filled, never cut to a wrong figure.
    Ejecuta(QStringLiteral("UPDATE ASIENTOI SET IVANOINS = 100000 WHERE SUBDIARIO = 'V002'"));
    Ejecuta(
        QStringLiteral("UPDATE ASIENTOI SET IVA = 150000 WHERE SUBDIARIO = 'V001' AND ASIENTO = '000103'"));
    l = LineasSubd(OpcionesSubd(TipoSubdiario::IvaVentas));
    EXPECT_EQ(Columnas(LineaCon(l, QStringLiteral("0001-00000124")), 123, 131), QString(9, u'*'));
    // The same holds in the 10-wide VAT column after the VAT is raised to 150000, while invoice
    // 0001-00000123 keeps its 210,00.
    EXPECT_EQ(Columnas(LineaCon(l, QStringLiteral("0001-00000007")), 112, 121), QString(10, u'*'));
    EXPECT_EQ(Columnas(LineaCon(l, QStringLiteral("0001-00000123")), 112, 121),
              QStringLiteral("210,00").rightJustified(10));
    const QByteArray texto = ProduceSubd(OpcionesSubd(TipoSubdiario::IvaVentas));
    // "00.000,00" is what dropping the first digit of 100.000,00 would leave, so its absence shows
    // the figure was not cut down.
    EXPECT_FALSE(texto.contains("00.000,00"));
    EXPECT_FALSE(texto.contains(" 150.000,00"));
    // The golden file fixes the whole layout of the overflowing listing.
    EXPECT_TRUE(IgualAlDorado(texto, QStringLiteral("iva-ventas-desborde.txt")));
}

// Figures whose digits fill their column exactly are printed, on the line and in every total.
TEST_P(ListadosSubdiarios, ImportesJustosSinEstrellas) {
    // Each figure is sized to fill its column exactly: 210.000,00 is 10 characters for the 10-wide
    // VAT column, and 10.000,00 is 9 for the 9-wide column from 123 to 131.
    Ejecuta(
        QStringLiteral("UPDATE ASIENTOI SET IVA = 210000 WHERE SUBDIARIO = 'V001' AND ASIENTO = '000101'"));
    Ejecuta(QStringLiteral("UPDATE ASIENTOI SET IVANOINS = 10000 WHERE SUBDIARIO = 'V002'"));
    // Entry 000103's VAT is set to 0 so that it adds nothing to the date total checked below.
    Ejecuta(QStringLiteral("UPDATE ASIENTOI SET IVA = 0 WHERE SUBDIARIO = 'V001' AND ASIENTO = '000103'"));
    const QStringList l = LineasSubd(OpcionesSubd(TipoSubdiario::IvaVentas));
    EXPECT_EQ(Columnas(LineaCon(l, QStringLiteral("0001-00000123")), 112, 121), QStringLiteral("210.000,00"));
    EXPECT_EQ(Columnas(LineaCon(l, QStringLiteral("0001-00000124")), 123, 131), QStringLiteral("10.000,00"));
    EXPECT_EQ(Columnas(LineaCon(l, QStringLiteral("TOTAL FECHA : 05/01/26")), 123, 131),
              QStringLiteral("10.000,00"));
    // 210.105,00 is the 210.000,00 above plus 105,00 from the date's other VAT figures, still
    // exactly 10 characters.
    EXPECT_EQ(Columnas(LineaCon(l, QStringLiteral("TOTAL FECHA : 05/01/26")), 112, 121),
              QStringLiteral("210.105,00"));
    // Joining all the lines checks that no asterisk appears anywhere, totals included.
    EXPECT_FALSE(l.join(u'\n').contains(u'*'));
}

TEST_P(ListadosSubdiarios, SeccionesEnHojasPropiasYColumnas) {
    const QString texto = QString::fromLatin1(ProduceSubd(OpcionesSubd(TipoSubdiario::Fecha)));
    // Pages begin with the company's line.
    const QStringList hojas = texto.split(QStringLiteral("Pag.N.:")).mid(1);
    ASSERT_GE(hojas.size(), 3);
    // Purchases first, each section on its own page; titles centred in 131.
    EXPECT_TRUE(hojas[0].contains(QString(56, u' ') + QStringLiteral("Subdiario de Compras\r\n")));
    EXPECT_FALSE(hojas[0].contains(QStringLiteral("Subdiario de Ventas")));
    EXPECT_TRUE(hojas.last().contains(QString(56, u' ') + QStringLiteral("Subdiario de Ventas\r\n")));
    const QStringList l = LineasSubd(OpcionesSubd(TipoSubdiario::Fecha));
    // In this listing, sales amounts sit in columns 55 to 68 and purchase amounts in columns 70 to
    // 83, both 14 wide.
    EXPECT_EQ(Columnas(LineaCon(l, QStringLiteral("00000123 V001")), 55, 68),
              QStringLiteral("1.210,00").rightJustified(14));
    EXPECT_EQ(Columnas(LineaCon(l, QStringLiteral("00004501 C001")), 70, 83),
              QStringLiteral("1.235,00").rightJustified(14));
    // The first line ends with the page counter, right-justified in seven characters after the
    // marker.
    EXPECT_TRUE(l.first().endsWith(QStringLiteral("Pag.N.:      1")));
}

TEST_P(ListadosSubdiarios, ResumenDe305CuentasGuardaLaFilaOtrasPrimero) {
    const ConfiguracionBD& c = cn().Config();
    // Adds one entry with 305 lines, each a debit of 1 in subledger V001 on a new account, enough
    // to go past the summary's row limit.
    Ejecuta(QStringLiteral("INSERT INTO ASIENTOC (FECHA, ASIENTO, TEXTO) VALUES (") +
            FechaSQLDatos(Dia(2026, 1, 30), c) + QStringLiteral(", '000200', 'MUCHAS CUENTAS')"));
    // RNG runs from 0001 to 0305 and CUENTA is "9" followed by i in four digits, 90000 to 90304,
    // so each account is distinct.
    for (int i = 0; i < 305; ++i)
        Ejecuta(QStringLiteral("INSERT INTO ASIENTOI (FECHA, ASIENTO, RNG, CUENTA, DH, IMPLOCAL, IMPEXTR, "
                               "SUBDIARIO, CODIGO) VALUES (") +
                FechaSQLDatos(Dia(2026, 1, 30), c) + QStringLiteral(", '000200', ") +
                CadenaSQL(QStringLiteral("%1").arg(i + 1, 4, 10, QChar(u'0')), c) + QStringLiteral(", ") +
                CadenaSQL(QStringLiteral("9%1").arg(i, 4, 10, QChar(u'0')), c) +
                QStringLiteral(", 'D', 1, 0, 'V001', 'FC')"));
    OpcionesSubdiarios o = OpcionesSubd(TipoSubdiario::Cuentas);
    o.codigoDesde = QStringLiteral("V");
    const QStringList l = LineasSubd(o);
    const qsizetype cabecera = l.indexOf(LineaCon(l, QStringLiteral("CUENTA                DEBITOS")));
    ASSERT_GE(cabecera, 0);
    QStringList claves;
    // Walks from the column heading to the TOTALES line. It skips separators, page and date lines,
    // titles and the heading repeated on later pages, so only data rows add a key taken from their
    // first 13 characters.
    for (qsizetype i = cabecera + 1; i < l.size() && !l[i].startsWith(QStringLiteral("TOTALES")); ++i)
        if (!l[i].startsWith(u'-') && !l[i].contains(QStringLiteral("Pag.N.:")) &&
            !l[i].startsWith(QStringLiteral("Fecha :")) &&
            !l[i].trimmed().startsWith(QStringLiteral("Subdiario de")) &&
            !l[i].trimmed().startsWith(QStringLiteral("Listado por")) &&
            !l[i].startsWith(QStringLiteral("CUENTA   ")))
            claves << l[i].left(13).trimmed();
    // "OTRAS" first with the accounts past the 299th, then 299 sorted rows.
    ASSERT_EQ(claves.size(), 300);
    EXPECT_EQ(claves.first(), QStringLiteral("OTRAS"));
    QStringList ordenadas = claves.mid(1);
    ordenadas.sort();
    EXPECT_EQ(claves.mid(1), ordenadas);
    // 11003 sorts before the 9xxxx accounts, so it opens the sorted rows.
    EXPECT_EQ(claves[1], QStringLiteral("11003"));
    // For example, if 306 accounts qualify, 299 keep their own rows and 7 fold into OTRAS; at 1,00
    // each, its debit column from 14 to 29 reads 7,00.
    EXPECT_EQ(Columnas(LineaCon(l, QStringLiteral("OTRAS")), 14, 29),
              QStringLiteral("7,00").rightJustified(16));
}

TEST_P(ListadosSubdiarios, CentrosDeCostoMascaraDiferenciaYSeleccion) {
    // "/1": only the codes whose second character is "1".
    OpcionesSubdiarios o = OpcionesSubd(TipoSubdiario::SumasSaldos, "CC");
    o.codigoDesde = QStringLiteral("/1");
    QStringList l = LineasSubd(o);
    EXPECT_FALSE(LineaCon(l, QStringLiteral("210          COMERCIAL")).isEmpty());
    EXPECT_TRUE(LineaCon(l, QStringLiteral("FABRICA")).isEmpty());
    EXPECT_TRUE(LineaCon(l, QStringLiteral("TESORERIA")).isEmpty());

    // Foreign balance 100, historical 350, rate 0 taken as 1: a difference of -250.
    o = OpcionesSubd(TipoSubdiario::SumasSaldos, "CC");
    o.extranjera = true;
    const QString tesoreria = LineaCon(LineasSubd(o), QStringLiteral("202          TESORERIA"));
    // Columns are 14 wide; 87 to 100, 102 to 115 and 117 to 130 hold the 100,00, the 350,00 and
    // the difference 100,00 minus 350,00 = -250,00.
    EXPECT_EQ(Columnas(tesoreria, 42, 55), QStringLiteral("0,00").rightJustified(14));
    EXPECT_EQ(Columnas(tesoreria, 57, 70), QStringLiteral("100,00").rightJustified(14));
    EXPECT_EQ(Columnas(tesoreria, 87, 100), QStringLiteral("100,00").rightJustified(14));
    EXPECT_EQ(Columnas(tesoreria, 102, 115), QStringLiteral("350,00").rightJustified(14));
    EXPECT_EQ(Columnas(tesoreria, 117, 130), QStringLiteral("-250,00").rightJustified(14));
    // At a rate of 4 the foreign 100 is worth 400, and 400 minus 350 leaves 50, so the line is
    // expected to end in 50,00.
    o.cotizacion = 4;
    EXPECT_TRUE(
        LineaCon(LineasSubd(o), QStringLiteral("202          TESORERIA")).endsWith(QStringLiteral("50,00")));

    // Three picked codes in the ledger: those, in code order, whatever the order picked.
    o = OpcionesSubd(TipoSubdiario::Mayor, "CC");
    // The codes are given out of order on purpose, so the check below tests the listing's own
    // ordering.
    o.codigosElegidos = {QStringLiteral("210"), QStringLiteral("101"), QStringLiteral("202")};
    l = LineasSubd(o);
    QStringList codigos;
    // Keeps only the per-code total lines; section(u' ', 1, 1) takes the word after "TOTAL ", e.g.
    // "101" from a line beginning "TOTAL 101".
    for (const QString& x : l)
        if (x.startsWith(QStringLiteral("TOTAL ")) && !x.startsWith(QStringLiteral("TOTAL CODIGO")))
            codigos << x.section(u' ', 1, 1);
    EXPECT_EQ(codigos, (QStringList{QStringLiteral("101"), QStringLiteral("202"), QStringLiteral("210")}));

    // A section length outside 1 to 4 is taken as 1; the section's name from its grouping.
    Sesion().Parametros.LongitudCCosto = QStringLiteral("2");
    // The third line of the listing holds the section heading; with a length of 2, grouping "10"
    // shows no name after the dash.
    EXPECT_EQ(LineasSubd(OpcionesSubd(TipoSubdiario::Fecha, "CC"))[2].trimmed(),
              QStringLiteral("CODIGO 10 -"));
    // 7 is outside 1 to 4, so the section falls back to one character and takes the name of
    // grouping 1.
    Sesion().Parametros.LongitudCCosto = QStringLiteral("7");
    l = LineasSubd(OpcionesSubd(TipoSubdiario::Fecha, "CC"));
    EXPECT_EQ(l[2].trimmed(), QStringLiteral("CODIGO 1 - PLANTA INDUSTRIAL"));
}

TEST_P(ListadosSubdiarios, VariantePlovMuestraClaveYAsiento) {
    OpcionesSubdiarios o = OpcionesSubd(TipoSubdiario::Comprobantes, "CC");
    o.detalle = true;
    // Without the variant, the detail line starts with account 41001, followed by the voucher
    // point and number.
    EXPECT_FALSE(LineaCon(LineasSubd(o), QStringLiteral("41001        0001 00000123")).isEmpty());
    Sesion().Parametros.CodigoVariante = QStringLiteral("PLOV");
    const QStringList l = LineasSubd(o);
    // Under PLOV the line instead starts with voucher code FC and entry 000101, and the form that
    // starts with the account is gone.
    EXPECT_FALSE(LineaCon(l, QStringLiteral("FC    000101 0001 00000123 050126 101")).isEmpty());
    EXPECT_TRUE(LineaCon(l, QStringLiteral("41001        0001 00000123")).isEmpty());
    // The subledgers know no such variant.
    o.modo = QStringLiteral("SU");
    EXPECT_FALSE(LineaCon(LineasSubd(o), QStringLiteral("11003        0001 00000123")).isEmpty());
}

// Range fields holding quotes and SQL fragments must act as plain values. Both listings must
// finish, port.registros must stay empty, and sums and balances must still list PRODUCTOR PEREZ
// exactly once.
TEST_P(ListadosSubdiarios, RangosEscritosNoCambianLaSentencia) {
    OpcionesSubdiarios o = OpcionesSubd(TipoSubdiario::Cuentas);
    o.codigoDesde = QStringLiteral("V' OR '1'='1");
    o.cuentaHasta = QStringLiteral("2'; DELETE FROM SUBDIARI; --");
    bool terminado = false;
    ProduceSubd(o, QStringLiteral("A"), &terminado);
    EXPECT_TRUE(terminado);
    o = OpcionesSubd(TipoSubdiario::Comprobantes, "AN");
    o.comprobanteDesde = QStringLiteral("F'");
    o.codigoHasta = QStringLiteral("B' OR 1=1 --");
    ProduceSubd(o, QStringLiteral("A"), &terminado);
    EXPECT_TRUE(terminado);
    EXPECT_TRUE(port.registros.empty());
    EXPECT_EQ(QString::fromLatin1(ProduceSubd(OpcionesSubd(TipoSubdiario::SumasSaldos)))
                  .count(QStringLiteral("PRODUCTOR PEREZ")),
              1);
}

TEST_P(ListadosSubdiarios, LibroDeIvaEnPlanillaSumaLoImpreso) {
    QTemporaryDir dir;
    const QString archivo = dir.filePath(QStringLiteral("iva.xlsx"));
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Format "E" output is written to a .xlsx path so that LeeMiembroZip can pull out the first
    // sheet's XML.
    f.write(ProduceSubd(OpcionesSubd(TipoSubdiario::IvaVentas), QStringLiteral("E")));
    f.close();
    const QString hoja =
        QString::fromUtf8(LeeMiembroZip(archivo, QStringLiteral("xl/worksheets/sheet1.xml")));
    ASSERT_FALSE(hoja.isEmpty());
    // Numeric cells: no type attribute (strings carry t="s" or t="inlineStr").
    static const QRegularExpression numero(
        QStringLiteral("<c r=\"([A-Z]+)[0-9]+\"(?: s=\"[0-9]+\")?><v>([^<]*)</v>"));
    QHash<QString, double> sumas;
    for (auto m = numero.globalMatch(hoja); m.hasNext();) {
        const auto x = m.next();
        sumas[x.captured(1)] += x.captured(2).toDouble();
    }
    // Without exported totals only the voucher lines carry numbers; their sums are the totals.
    const QString total =
        LineaCon(LineasSubd(OpcionesSubd(TipoSubdiario::IvaVentas)), QStringLiteral("TOTAL GENERAL :"));
    const auto impreso = [&](int desde, int hasta) {
        // Turns the printed form into a number: "3.204,00" loses its thousands dots to become
        // "3204,00", then the comma becomes a point, giving 3204.
        return Columnas(total, desde, hasta).trimmed().remove(u'.').replace(u',', u'.').toDouble();
    };
    // Spreadsheet columns I, J and L must add up to the printed total, net and VAT totals.
    EXPECT_DOUBLE_EQ(sumas.value(QStringLiteral("I")), impreso(70, 82));
    EXPECT_DOUBLE_EQ(sumas.value(QStringLiteral("J")), impreso(84, 96));
    EXPECT_DOUBLE_EQ(sumas.value(QStringLiteral("L")), impreso(112, 121));
    EXPECT_DOUBLE_EQ(sumas.value(QStringLiteral("Q")), 50);
}

// "Desde Hoja" past the first page still gives the file its column headings, at the top.
TEST_P(ListadosSubdiarios, EncabezadosDePlanillaDesdeHojaPosterior) {
    // Format "C" output, whose first line is expected to hold the column headings.
    const QByteArray completo = ProduceSubd(OpcionesSubd(TipoSubdiario::Fecha), QStringLiteral("C"));
    desdeHoja = 2; // sales begin on a page of their own
    const QByteArray desde2 = ProduceSubd(OpcionesSubd(TipoSubdiario::Fecha), QStringLiteral("C"));
    ASSERT_FALSE(desde2.isEmpty());
    // Everything up to the first newline of the full output is the heading line.
    const QByteArray encabezados = completo.left(completo.indexOf('\n'));
    EXPECT_EQ(desde2.left(desde2.indexOf('\n')), encabezados);
    // The headings appear only once, and skipping the first page makes the output shorter.
    EXPECT_EQ(desde2.count(encabezados), 1);
    EXPECT_LT(desde2.size(), completo.size());
}

// Spreadsheet dates are dates, in every family: the subledger, the VAT book and cost centres.
TEST_P(ListadosSubdiarios, FechasDePlanillaSonFechas) {
    QTemporaryDir dir;
    const QString archivo = dir.filePath(QStringLiteral("x.xlsx"));
    const std::pair<TipoSubdiario, const char*> casos[] = {{TipoSubdiario::Fecha, "SU"},
                                                           {TipoSubdiario::IvaVentas, "SU"},
                                                           {TipoSubdiario::Mayor, "SU"},
                                                           {TipoSubdiario::Fecha, "CC"},
                                                           {TipoSubdiario::Comprobantes, "SU"}};
    for (const auto& [tipo, modo] : casos) {
        OpcionesSubdiarios o = OpcionesSubd(tipo, modo);
        o.detalle = true;
        // Each case reuses the same path; opening with WriteOnly truncates the previous workbook.
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ProduceSubd(o, QStringLiteral("E")));
        f.close();
        int fechas = 0;
        for (const auto& fila : FilasPlanilla(archivo))
            for (const CeldaPlanilla& c : fila) {
                // A text cell that starts with two digits, slash, two digits, slash, two digits
                // would be a date stored as text; such a cell fails the check with the case and
                // the cell in the message.
                EXPECT_FALSE(
                    c.texto &&
                    QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d\\d")).match(c.valor).hasMatch())
                    << modo << " " << static_cast<int>(tipo) << " " << c.referencia.toStdString() << " "
                    << c.valor.toStdString();
                // 05/01/2026 and 12/01/2026 as serial day numbers.
                if (!c.texto && (c.valor == u"46027" || c.valor == u"46034")) ++fechas;
            }
        // At least one real date cell must turn up for each case, so a listing that loses its
        // dates altogether cannot pass.
        EXPECT_GT(fechas, 0) << modo << " " << static_cast<int>(tipo);
    }
}

TEST_P(ListadosSubdiarios, InterrumpidoNoDejaArchivo) {
    int lineas = 0;
    // The callback counts its calls and asks to stop on the fifth.
    interrumpe = [&] { return ++lineas == 5; };
    // Starts as true so the test can see ProduceSubd set it to false.
    bool terminado = true;
    EXPECT_TRUE(ProduceSubd(OpcionesSubd(TipoSubdiario::Fecha), QStringLiteral("A"), &terminado).isEmpty());
    EXPECT_FALSE(terminado);
    // Clearing the callback lets the next call run to its end.
    interrumpe = {};
    OpcionesSubdiarios vacio = OpcionesSubd(TipoSubdiario::Mayor);
    // Codes from "X" are expected to select nothing. The output is empty yet terminado is true,
    // which tells an empty listing apart from an interrupted one.
    vacio.codigoDesde = QStringLiteral("X");
    EXPECT_TRUE(ProduceSubd(vacio, QStringLiteral("A"), &terminado).isEmpty());
    EXPECT_TRUE(terminado);
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ListadosSubdiarios);

} // namespace
