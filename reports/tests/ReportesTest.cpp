/*
 * Tests for the report module: parsing of report codes, row ranges, month lists and "?" masks;
 * evaluation of a report into per-row column values and percentages; printing and the QMTREP.TXT
 * export, checked against golden files; and the editors' write functions. The fixture builds each
 * report by writing fixed-width records under keys from ClaveReporte and SufijoRenglon. Row 0
 * holds the header, titles and column headings, row r holds its description and month list, and
 * sequence (r, s) holds code, filter and ten formula fields. Valores evaluates a one-row report in
 * memory, while Corre runs the full listing into a temporary directory and reads back both
 * outputs.
 */
#include "accounts/ListaTabla.h"
#include "data/ContextoSesion.h"
#include "data/ModeloCuentas.h"
#include "data/ModeloReportes.h"
#include "data/Parametros.h"
#include "data/tests/support/Dorado.h"
#include "data/tests/support/Valores.h"
#include "reports/ListadoReporte.h"
#include "reports/ReporteDefinicion.h"
#include "reports/ReporteEdicion.h"
#include "reports/ReporteEvaluacion.h"
#include "reports/TitulosBalance.h"
#include "reports/tests/EmpresaListados.h"
#include <QTemporaryDir>
#include <map>

namespace reportes_prueba {

// The formula fields of a sequence, field number → text.
QString Formulas(std::initializer_list<std::pair<int, const char*>> campos) {
    // Ten five-character fields, blank by default; leftJustified with truncation cuts a longer
    // text to five characters. For example, {{4, "+1"}} places "+1   " at offset 15 and leaves the
    // other nine fields blank.
    QString f(50, u' ');
    for (const auto& [n, texto] : campos)
        f.replace((n - 1) * 5, 5, QString::fromLatin1(texto).leftJustified(5, u' ', true));
    return f;
}

// Reports over the listings' company (first quarter of 2026: Caja 11001 ends at 3,010.01, the
// dollar bank 11002 at 5,100.00 with 5.10 dollars, Ventas 41001 has 1,000.00 of credit in January
// and the closing debit of 31/03, Sueldos 51001 3,000.00 on cost centre ADM).
class Reportes : public PruebaListados {
protected:
    // Dereferences CodigoReporte's result, so `cc` must be a code it accepts, such as "5" (stored
    // as " 5") or "T1".
    void Fila(const char* cc, const QString& sufijo, const QString& funcion) {
        ASSERT_TRUE(GrabaClave(ClaveReporte(*CodigoReporte(QString::fromLatin1(cc)), sufijo), funcion, cn()));
    }
    // Header, titles and `columnas` column headings (line 1 "COLUMNA n", line 2 "LINEA2 n").
    void Reporte(const char* cc, int columnas) {
        // Sub-record 0 of row 0 is the header: the report code padded to 12, then a fixed tail.
        // The test without this record shows that a report lacking it is refused as invalid.
        Fila(cc, SufijoRenglon(0),
             QStringLiteral("REPORTE ") + QString::fromLatin1(cc).leftJustified(12) +
                 QStringLiteral("    S"));
        // Sub-records 1 to 3 are the title lines, each a 30-character left part followed by a
        // right part.
        Fila(cc, SufijoRenglon(0, 1),
             QStringLiteral("BALANCE RESUMIDO").leftJustified(30) + QStringLiteral("EJERCICIO 2026"));
        Fila(cc, SufijoRenglon(0, 2),
             QStringLiteral("EN PESOS").leftJustified(30) + QStringLiteral("CUARTO"));
        Fila(cc, SufijoRenglon(0, 3),
             QStringLiteral("CONCEPTO").leftJustified(30) + QStringLiteral("DETALLE"));
        // Headings go two columns per record, 15 characters per line, starting at sub-record 4 +
        // c/2. With 7 columns, c = 1, 3, 5, 7 writes sub-records 4, 5, 6 and 7, and the last one
        // holds column 7 alone.
        for (int c = 1; c <= columnas; c += 2) {
            QString funcion = QStringLiteral("COLUMNA %1").arg(c).leftJustified(15) +
                              QStringLiteral("LINEA2 %1").arg(c).leftJustified(15);
            // With an odd count the final record gets only its first column; the second column's
            // "LINEA2" text is the record's tail, so it is not padded.
            if (c + 1 <= columnas)
                funcion += QStringLiteral("COLUMNA %1").arg(c + 1).leftJustified(15) +
                           QStringLiteral("LINEA2 %1").arg(c + 1);
            Fila(cc, SufijoRenglon(0, 4 + c / 2), funcion);
        }
    }
    // Row record: the description padded to 30, then the two-digit month list that "N" formulas
    // spread over the columns.
    void Renglon(const char* cc, int r, const char* descripcion, const char* meses = "") {
        Fila(cc, SufijoRenglon(r),
             QString::fromUtf8(descripcion).leftJustified(30) + QString::fromLatin1(meses));
    }
    // Sequence record: code in 12 characters, filter in 12, six blanks, then the formula fields
    // starting at offset 30.
    void Secuencia(const char* cc, int r, int s, const char* codigo, const QString& formulas,
                   const char* filtro = "") {
        Fila(cc, SufijoRenglon(r, s),
             QString::fromLatin1(codigo).leftJustified(12) + QString::fromLatin1(filtro).leftJustified(12) +
                 QString(5, u' ') + u' ' + formulas);
    }
    // Row 1 of report `cc`, whose only sequence is `codigo`/`filtro` with `formulas`, over a period.
    ValoresColumnas Valores(const char* codigo, const char* filtro, const QString& formulas,
                            const char* meses = "", Fecha desde = F(2026, 1, 1),
                            Fecha hasta = F(2026, 3, 31)) {
        // Every call rewrites the same row 1 and sequence 1 of report X, so each call replaces the
        // previous case's definition rather than adding to it.
        Renglon("X", 1, "PRUEBA", meses);
        Secuencia("X", 1, 1, codigo, formulas, filtro);
        ResultadoReporte r;
        EvaluadorReporte e(Sesion().Parametros, cn(), port, desde, hasta, 2);
        // CodigoReporte right-aligns one-character codes, so report "X" is read back as " X".
        EXPECT_TRUE(e.Evalua(QStringLiteral(" X"), r));
        // Only row 1 is defined, so its columns are the whole result; index 0 is column 1.
        return r.valores[1];
    }
    // The quarter's report `cc` into a plain-text job of `anchoCarro` columns; the text printed and
    // the file written (QMTREP.TXT beside it).
    struct Corrida {
        bool terminado = false;
        bool huboHoja = false;
        QByteArray impreso, archivo;
    };
    // Runs with the first quarter of 2026 as the period. `valPor` and `impGra` are passed straight
    // through to OpcionesReporte, and `ancho` sets the job option used for the wide-carriage runs.
    Corrida Corre(const char* cc, QChar valPor = u'V', QChar impGra = u'I', bool ancho = false) {
        // The directory and its files are removed when this function returns, so both outputs have
        // to be read into the Corrida before it ends.
        QTemporaryDir dir;
        OpcionesReporte o;
        o.codigo = *CodigoReporte(QString::fromLatin1(cc));
        o.desde = F(2026, 1, 1);
        o.hasta = F(2026, 3, 31);
        o.valoresPorcentajes = valPor;
        o.imprimeGraba = impGra;
        o.archivo = dir.filePath(QStringLiteral("QMTREP.TXT"));
        o.fechaListado = QStringLiteral("31/03/2026");
        TrabajoImpresion t;
        t.TipoSalida = QStringLiteral("A");
        t.LineasHoja = lineasHoja;
        if (ancho) t.FijaOpcion(5, u'L');
        t.Archivo = dir.filePath(QStringLiteral("reporte.txt"));
        EntornoImpresion e;
        e.port = &port;
        e.cn = &cn();
        RutinasImpresion motor(e);
        ListadoReporte listado(o, Sesion().Parametros, cn(), motor, t);
        Corrida c;
        c.terminado = listado.Ejecuta();
        c.huboHoja = t.HuboHoja;
        // A file that was never created leaves its byte array empty. The "G" test relies on this
        // for the printed text, and the invalid-report test relies on it for the export.
        for (auto [ruta, destino] : {std::pair{t.Archivo, &c.impreso}, std::pair{o.archivo, &c.archivo}}) {
            QFile f(ruta);
            if (f.open(QIODevice::ReadOnly)) *destino = f.readAll();
        }
        return c;
    }
    // Report "T1": Caja, the bank and sales, and their total row.
    void ReporteTotales(int columnas = 2) {
        Reporte("T1", columnas);
        Renglon("T1", 1, "CAJA");
        // Field 4 gives Caja's closing balance, 3,010.01, in column 1.
        Secuencia("T1", 1, 1, "11001", Formulas({{4, "+1"}}));
        Renglon("T1", 2, "BANCO EN DOLARES");
        Secuencia("T1", 2, 1, "11002", Formulas({{4, "+1"}, {8, "+2"}}));
        Renglon("T1", 3, "VENTAS");
        // Field 3 gives Ventas' credits, -1,000.00, in column 1. Field 2 gives its debits, the
        // 1,000.00 closing entry, negated by "-2" into column 2.
        Secuencia("T1", 3, 1, "41001", Formulas({{3, "+1"}, {2, "-2"}}));
        Renglon("T1", 4, "TOTAL");
        Secuencia("T1", 4, 1, "R001-003", QStringLiteral("++"));
    }
    // Two decimals with "." as the point, such as "3010.01" or "-0.10", which is the form every
    // expected string uses.
    static QString Texto(const Importe& v) { return v.Texto(2); }
};

// Codes are letters and digits, a single one right-aligned: nothing typed can widen the key prefix
// that reads or deletes a report's rows.
TEST(CodigosReporte, SoloLetrasYDigitos) {
    // Accepted codes are one or two letters or digits, upper-cased, and a single character gets a
    // leading blank. Punctuation, three characters, an empty code and "Ñ" are refused.
    const std::pair<const char*, const char*> casos[] = {
        {"5", " 5"},    {" 5", " 5"},    {"ab", "AB"},     {"A1", "A1"},  {" %", nullptr}, {"%", nullptr},
        {"_", nullptr}, {"A_", nullptr}, {"ABC", nullptr}, {"", nullptr}, {"'", nullptr},  {"Ñ", nullptr},
    };
    for (const auto& [tecleado, esperado] : casos) {
        const std::optional<QString> codigo = CodigoReporte(QString::fromUtf8(tecleado));
        if (esperado)
            EXPECT_EQ(codigo.value_or(QStringLiteral("(ninguno)")), QString::fromLatin1(esperado))
                << tecleado;
        else
            EXPECT_FALSE(codigo.has_value()) << tecleado;
    }
}

TEST(CodigosReporte, SecuenciasMesesYMascaras) {
    int desde = 0, hasta = 0;
    // A range "Rnnn-mmm" yields its first and last row. A single row, or an upper bound of 000,
    // gives a range of that one row. A first row of 000, or a row as high as 381, is refused.
    EXPECT_TRUE(RangoSuma(QStringLiteral("R001-003"), desde, hasta));
    EXPECT_EQ(std::pair(desde, hasta), std::pair(1, 3));
    EXPECT_TRUE(RangoSuma(QStringLiteral("R007"), desde, hasta));
    EXPECT_EQ(std::pair(desde, hasta), std::pair(7, 7));
    EXPECT_TRUE(RangoSuma(QStringLiteral("R007-000"), desde, hasta));
    EXPECT_EQ(hasta, 7);
    EXPECT_FALSE(RangoSuma(QStringLiteral("R000-003"), desde, hasta));
    EXPECT_FALSE(RangoSuma(QStringLiteral("R001-381"), desde, hasta));
    QString otro;
    int renglon = -1;
    // "<cc>nnn" names another report and one of its rows. The code between the angle brackets has
    // to be a valid report code, and the closing ">" is required.
    EXPECT_TRUE(ReferenciaReporte(QStringLiteral("<T1>004"), otro, renglon));
    EXPECT_EQ(otro, QStringLiteral("T1"));
    EXPECT_EQ(renglon, 4);
    EXPECT_TRUE(ReferenciaReporte(QStringLiteral("< 5>999"), otro, renglon));
    EXPECT_EQ(otro, QStringLiteral(" 5"));
    EXPECT_EQ(renglon, 0);
    EXPECT_FALSE(ReferenciaReporte(QStringLiteral("<T1-004"), otro, renglon));
    EXPECT_FALSE(ReferenciaReporte(QStringLiteral("<%_>004"), otro, renglon));

    // Months are read in pairs of characters and written back as two digits. " 1 13" splits into "
    // 1", " 1" and "3", which becomes "010103". A blank list stays empty, while "00", "25" and
    // letters are refused.
    const std::pair<const char*, const char*> meses[] = {
        {"010203", "010203"}, {"1 2 ", "0102"}, {" 1 13", "010103"}, {"", ""},
        {"25", nullptr},      {"00", nullptr},  {"ab", nullptr},     {"0124", "0124"},
    };
    for (const auto& [tecleado, esperado] : meses) {
        const std::optional<QString> m = NormalizaMeses(QString::fromLatin1(tecleado));
        if (esperado)
            EXPECT_EQ(m.value_or(QStringLiteral("(ninguno)")).trimmed(),
                      QString::fromLatin1(esperado).trimmed())
                << tecleado;
        else
            EXPECT_FALSE(m.has_value()) << tecleado;
    }

    const std::tuple<const char*, const char*, bool> mascaras[] = {
        {"1??4", "1234", true},  {"1??4", "12345", true}, {"1??4", "1004567", true}, {"1??4", "124", false},
        {"1 ?4", "1x35", false}, {"1 ?4", "1xy4", true},  {"????", "AB", true},      {"2", "1", false},
    };
    for (const auto& [mascara, codigo, coincide] : mascaras)
        EXPECT_EQ(CoincideMascara(QString::fromLatin1(mascara), QString::fromLatin1(codigo)), coincide)
            << mascara << " " << codigo;
    // A pass is 40 characters plus 18 per column: five columns make 40 + 90 = 130, and columns 6
    // to 7 make 40 + 36 = 76.
    EXPECT_EQ(ListadoReporte::AnchoPasada(1, 5), 130);
    EXPECT_EQ(ListadoReporte::AnchoPasada(6, 7), 76);
    // Columns per pass depend on the carriage width: 80 and 77 both give 5, while 132 gives 10.
    EXPECT_EQ(ListadoReporte::ColumnasPorPasada(80), 5);
    EXPECT_EQ(ListadoReporte::ColumnasPorPasada(132), 10);
    EXPECT_EQ(ListadoReporte::ColumnasPorPasada(77), 5);
}

// The file's numbers: a blank before non-negative values, "." as point, no trailing zeros.
TEST(CodigosReporte, NumerosDelArchivo) {
    const std::pair<const char*, const char*> casos[] = {
        {"1234.56", " 1234.56"}, {"1235", " 1235"},  {"-1234.5", "-1234.5"}, {"0", " 0"},
        {"0.5", " 0.5"},         {"-0.05", "-0.05"},
    };
    for (const auto& [valor, texto] : casos)
        EXPECT_EQ(ListadoReporte::NumeroArchivo(Monto(valor)), QString::fromLatin1(texto)) << valor;
}

// A one-character report's rows are its own: report " 5" does not read report "50".
TEST_P(Reportes, UnCodigoDeUnCaracterNoLeeOtros) {
    // Keys are built as a prefix from the code, so " 5" has to stay distinct from "50". Both
    // reports are stored here, and only the " 5" row may come back.
    Renglon("5", 1, "CINCO");
    Renglon("50", 1, "CINCUENTA");
    Renglon("50", 2, "CINCUENTA 2");
    const std::vector<FilaReporte> filas = LeeFilasReporte(QStringLiteral(" 5"), cn());
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0].renglon, 1);
    EXPECT_EQ(LeeRegistro(kRenglonReporte, filas[0].funcion).descripcion.trimmed(), QStringLiteral("CINCO"));
}

// The ten kinds and their signs, for one account over the quarter and over February-March.
TEST_P(Reportes, ClasesDeImporte) {
    struct Caso {
        const char* codigo;
        int campo;
        Fecha desde;
        const char* esperado;
    };
    // From the expected values, field 1 + field 2 + field 3 gives field 4. From January this is
    // 10,000.00 + 1,210.00 - 8,199.99 = 3,010.01. From February the previous balance is 3,210.00
    // and February-March brings -199.99 of credit, giving the same closing 3,010.01.
    const Caso casos[] = {
        {"11001", 1, F(2026, 1, 1), "10000.00"}, {"11001", 2, F(2026, 1, 1), "1210.00"},
        {"11001", 3, F(2026, 1, 1), "-8199.99"}, {"11001", 4, F(2026, 1, 1), "3010.01"},
        {"11001", 1, F(2026, 2, 1), "3210.00"},  {"11001", 4, F(2026, 2, 1), "3010.01"},
        {"11002", 5, F(2026, 2, 1), "5.00"},     {"11002", 6, F(2026, 1, 1), "5.10"},
        {"11002", 8, F(2026, 1, 1), "5.10"},     {"41002", 7, F(2026, 1, 1), "-0.10"},
        {"12001", 9, F(2026, 1, 1), "1100.00"},  {"12001", 10, F(2026, 1, 1), "1200.00"},
        {"99999", 4, F(2026, 1, 1), "0.00"},
    };
    for (const Caso& c : casos) {
        const ValoresColumnas v = Valores(c.codigo, "", Formulas({{c.campo, "+1"}}), "", c.desde);
        EXPECT_EQ(Texto(v[0]), QString::fromLatin1(c.esperado)) << c.codigo << " campo " << c.campo;
    }
    // The sign is sticky, columns "0" and "A"-"J" are 10 to 20, other characters are ignored.
    const ValoresColumnas v = Valores("11001", "", Formulas({{4, "+1-20"}, {2, "Jx+3"}}));
    EXPECT_EQ(Texto(v[0]), QStringLiteral("3010.01"));
    EXPECT_EQ(Texto(v[1]), QStringLiteral("-3010.01"));
    EXPECT_EQ(Texto(v[9]), QStringLiteral("-3010.01"));
    EXPECT_EQ(Texto(v[19]), QStringLiteral("1210.00"));
    EXPECT_EQ(Texto(v[2]), QStringLiteral("1210.00"));
}

// Patterns with "?", the second code as a filter, and the swap to cost centres.
TEST_P(Reportes, MascarasYFiltros) {
    struct Caso {
        const char *codigo, *filtro, *esperado;
    };
    const Caso casos[] = {
        {"1??01", "", "4010.01"}, // 11001 and 12001
        {"5?00?", "", "4500.00"}, // 51001, 51002, 52001
        {"???02", "", "5090.00"}, // 11002, 21002, 31002, 41002, 51002
        {"1", "", "0.00"},        // one code, which does not exist
        {"51001", "ADM", "3000.00"},
        {"11001", "ADM", "0.00"},
        {"", "ADM", "3000.00"},      // the cost centre alone
        {"5????", "ADM", "3000.00"}, // swapped: cost centre ADM, accounts 5???? as the filter
        {"1????", "ADM", "0.00"},
        {"5????", "AD?", "3000.00"}, // both with "?": accounts, cost centres as a mask
        {"", "", "0.00"},
    };
    // Each case replaces report X's only sequence, and the closing-balance field 4 goes to column
    // 1.
    for (const Caso& c : casos) {
        const ValoresColumnas v = Valores(c.codigo, c.filtro, Formulas({{4, "+1"}}));
        EXPECT_EQ(Texto(v[0]), QString::fromLatin1(c.esperado)) << c.codigo << " / " << c.filtro;
    }
    // A filtered sequence's previous balance is its own lines' before "Desde", not the whole code's.
    EXPECT_EQ(Texto(Valores("11001", "ADM", Formulas({{1, "+1"}}), "", F(2026, 2, 1))[0]),
              QStringLiteral("0.00"));
    EXPECT_EQ(Texto(Valores("51001", "ADM", Formulas({{1, "+1"}}), "", F(2026, 2, 1))[0]),
              QStringLiteral("3000.00"));
    // Adjusted balances are the account's only without a filter.
    EXPECT_EQ(Texto(Valores("12001", "ADM", Formulas({{10, "+1"}}))[0]), QStringLiteral("0.00"));
}

// "N" spreads the months of the row's list over the columns: 1-12 local, 13-24 foreign.
TEST_P(Reportes, MesesEnColumnas) {
    struct Caso {
        const char *codigo, *meses;
        int campo;
        std::vector<const char*> columnas;
    };
    const Caso casos[] = {
        {"11001", "010203", 3, {"-8000.00", "-199.99", "0.00"}},
        {"11001", "010203", 2, {"1210.00", "0.00", "0.00"}},
        {"11001", "  02", 3, {"0.00", "-199.99"}},
        {"11002", "1314", 6, {"5.00", "0.10"}},
        {"11002", "1314", 2, {"0.00", "0.00"}},
        {"11002", "0102", 6, {"0.00", "0.00"}},
        {"41002", "14", 7, {"-0.10"}},
        {"41001", "0103", 2, {"0.00", "1000.00"}},
    };
    for (const Caso& c : casos) {
        // "+N" writes month k of the row's list into column k. A blank pair such as "  " gives
        // 0.00, and months 13-14 pick January-February of the foreign amounts.
        const ValoresColumnas v = Valores(c.codigo, "", Formulas({{c.campo, "+N"}}), c.meses);
        for (std::size_t z = 0; z < c.columnas.size(); ++z)
            EXPECT_EQ(Texto(v[z]), QString::fromLatin1(c.columnas[z]))
                << c.codigo << " " << c.meses << " campo " << c.campo << " columna " << z + 1;
    }
    // "N" belongs to the period's debits and credits only.
    EXPECT_EQ(Texto(Valores("11001", "", Formulas({{4, "+N"}}), "01")[0]), QStringLiteral("0.00"));
    // With the list "01", January's credits of -8,000.00 come out negated by "-N" as 8,000.00.
    EXPECT_EQ(Texto(Valores("11001", "", Formulas({{3, "-N"}}), "01")[0]), QStringLiteral("8000.00"));
}

// A row sum holds the sum of its rows; they show their share of it, the total 100.
TEST_P(Reportes, SumaDeRenglonesYPorcentajes) {
    ReporteTotales();
    ResultadoReporte r;
    // Column 1 of row 1 is 3,010.01 out of the total 7,110.01, which is 42.33%. In column 2, row
    // 3's -1,000.00 over the total -994.90 is 100.51%, and row 2's 5.10 is -0.51%.
    EvaluadorReporte e(Sesion().Parametros, cn(), port, F(2026, 1, 1), F(2026, 3, 31), 2);
    ASSERT_TRUE(e.Evalua(QStringLiteral("T1"), r));
    EXPECT_EQ(r.ultimo, 4);
    const std::pair<int, std::array<const char*, 4>> filas[] = {
        {1, {"3010.01", "0.00", "42.33", "0.00"}},
        {2, {"5100.00", "5.10", "71.73", "-0.51"}},
        {3, {"-1000.00", "-1000.00", "-14.06", "100.51"}},
        {4, {"7110.01", "-994.90", "100.00", "100.00"}},
    };
    for (const auto& [fila, e] : filas) {
        EXPECT_EQ(Texto(r.valores[fila][0]), QString::fromLatin1(e[0])) << fila;
        EXPECT_EQ(Texto(r.valores[fila][1]), QString::fromLatin1(e[1])) << fila;
        EXPECT_EQ(Texto(r.porcentajes[fila][0]), QString::fromLatin1(e[2])) << fila;
        EXPECT_EQ(Texto(r.porcentajes[fila][1]), QString::fromLatin1(e[3])) << fila;
    }
    // Only row 4 is a sum, so it is the only row recorded in `totales`.
    EXPECT_EQ(r.totales, QSet<int>{4});
    // A sum sees only the rows evaluated before it.
    Renglon("T2", 1, "ANTES");
    // Row 2 is not yet evaluated when row 1 sums it, so row 1 gets 0.00. Row 3 comes after row 2
    // and gets -3,010.01.
    Secuencia("T2", 1, 1, "R002", QStringLiteral("+"));
    Renglon("T2", 2, "CAJA");
    Secuencia("T2", 2, 1, "11001", Formulas({{4, "+1"}}));
    Renglon("T2", 3, "DESPUES");
    Secuencia("T2", 3, 1, "R002", QStringLiteral("-"));
    // The same result object is reused here and its row 1 and row 3 values are overwritten, which
    // the expectations below read.
    ASSERT_TRUE(e.Evalua(QStringLiteral("T2"), r));
    EXPECT_EQ(Texto(r.valores[1][0]), QStringLiteral("0.00"));
    EXPECT_EQ(Texto(r.valores[3][0]), QStringLiteral("-3010.01"));
}

// A row of another report; a reference that nests, or points back, is refused with a message.
TEST_P(Reportes, ReferenciasAOtroReporte) {
    ReporteTotales();
    Renglon("R", 1, "TOTAL DE T1");
    // Sequence 1 "+-" adds T1's total 7,110.01 and negates -994.90 into 994.90. Sequence 2 "+"
    // adds 7,110.01 again to column 1 only, which gives 14,220.02 and 994.90.
    Secuencia("R", 1, 1, "<T1>004", QStringLiteral("+-"));
    Secuencia("R", 1, 2, "<T1>004", QStringLiteral("+"));
    ResultadoReporte r;
    EvaluadorReporte e(Sesion().Parametros, cn(), port, F(2026, 1, 1), F(2026, 3, 31), 2);
    // Clearing the messages first lets the test show that a valid cross-report reference logs
    // nothing.
    port.registros.clear();
    ASSERT_TRUE(e.Evalua(QStringLiteral(" R"), r));
    EXPECT_EQ(Texto(r.valores[1][0]), QStringLiteral("14220.02"));
    EXPECT_EQ(Texto(r.valores[1][1]), QStringLiteral("994.90"));
    EXPECT_TRUE(port.registros.empty());

    Renglon("A", 1, "A");
    Secuencia("A", 1, 1, "< B>001", QStringLiteral("+"));
    Renglon("B", 1, "B");
    Secuencia("B", 1, 1, "< A>001", QStringLiteral("+"));
    Renglon("S", 1, "S");
    Secuencia("S", 1, 1, "< S>001", QStringLiteral("+"));
    // A refers to B and B back to A, while S refers to itself. Each case fails with exactly one
    // message.
    for (const char* reporte : {" A", " S"}) {
        port.registros.clear();
        EXPECT_FALSE(e.Evalua(QString::fromLatin1(reporte), r)) << reporte;
        ASSERT_EQ(port.registros.size(), 1u) << reporte;
        EXPECT_TRUE(port.registros[0].texto.contains(QStringLiteral("referencias anidadas")));
    }
}

// The printed report and QMTREP.TXT, byte for byte: values, percentages and both; passes of 5
// columns on an 80-column page, of 10 on a wide carriage.
TEST_P(Reportes, IgualesALosDorados) {
    // Seven columns on an 80-column page need two passes: columns 1-5 at width 130 and columns 6-7
    // at width 76. Row 6 follows an absent row 5.
    ReporteTotales(7);
    Renglon("T1", 6, "DESPUES DE UN HUECO", "0102");
    Secuencia("T1", 6, 1, "11001", Formulas({{3, "+N"}, {4, "+7"}}));
    struct Caso {
        const char* archivo;
        QChar valPor;
        bool ancho;
    };
    const Caso casos[] = {
        {"reporte-valores.txt", u'V', false},
        {"reporte-porcentajes.txt", u'P', false},
        {"reporte-ambos-132.txt", u'A', true},
    };
    for (const Caso& c : casos) {
        // Mode "A" produces both the printed text and the export, so each case is compared against
        // two golden files.
        const Corrida corrida = Corre("T1", c.valPor, u'A', c.ancho);
        EXPECT_TRUE(corrida.terminado) << c.archivo;
        EXPECT_TRUE(IgualAlDorado(corrida.impreso, QString::fromLatin1(c.archivo)));
        EXPECT_TRUE(IgualAlDorado(corrida.archivo, QStringLiteral("QMTREP.TXT")));
    }
    // The concrete shape of a row and of the passes.
    const QStringList lineas = LineasDeTexto(Corre("T1").impreso);
    // The printed form uses "." for thousands and "," for decimals, unlike the export. Each of the
    // remaining four columns of the first pass is 17 blanks and a bar.
    QString fila1 = QStringLiteral("| 001 | CAJA                           |         3.010,01|");
    for (int c = 2; c <= 5; ++c)
        fila1 += QString(17, u' ') + u'|';
    EXPECT_TRUE(lineas.contains(fila1));
    // Each of the two passes starts its own page numbered 1.
    EXPECT_EQ(lineas.filter(QStringLiteral("Pag.N.:      1")).size(), 2);
    EXPECT_TRUE(lineas.contains(QString(130, u'=')));
    EXPECT_TRUE(lineas.contains(QString(76, u'=')));
    EXPECT_EQ(lineas.filter(QStringLiteral("| COLUMNA 7       |")).size(), 1);
    // On the wide carriage all seven columns fit one pass: 40 + 7 × 18 = 166.
    EXPECT_TRUE(LineasDeTexto(Corre("T1", u'V', u'I', true).impreso).contains(QString(166, u'=')));
}

// Mode "G" writes the file and never opens a print job; a missing header is an invalid report.
TEST_P(Reportes, SoloArchivoYReporteInvalido) {
    ReporteTotales();
    const Corrida g = Corre("T1", u'V', u'G');
    EXPECT_TRUE(g.terminado);
    EXPECT_FALSE(g.huboHoja);
    EXPECT_TRUE(g.impreso.isEmpty());
    const QList<QByteArray> lineas = g.archivo.split('\n');
    // Four rows plus the empty piece after the last "\n".
    ASSERT_EQ(lineas.size(), 5);
    // Each exported line holds the row number, the quoted description and twenty values, each
    // followed by ", ". Column 1 is 3,010.01 and the other nineteen are zero, with each line
    // ending in "\r\n".
    EXPECT_EQ(lineas[0], QByteArray(" 1 ,\"CAJA\",  3010.01,  0, ") + QByteArray(" 0, ").repeated(18) + "\r");
    EXPECT_TRUE(lineas[3].startsWith(" 4 ,\"TOTAL\",  7110.01, -994.9,  0, "));

    Renglon("Z", 1, "SIN ENCABEZADO");
    port.registros.clear();
    // Report Z has a row but no header record at row 0.
    const Corrida z = Corre("Z", u'V', u'A');
    EXPECT_FALSE(z.terminado);
    EXPECT_FALSE(z.huboHoja);
    EXPECT_TRUE(z.archivo.isEmpty());
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto, QStringLiteral("Reporte Inválido"));
}

// "DRAV": values rounded to whole units in the file and printed without decimals.
TEST_P(Reportes, RedondeoDRAV) {
    // One entry of 1,234.56 lets the test check rounding half up to 1,235.
    Cuenta("13001", "Inversiones");
    Asiento(F(2026, 1, 15), "000009", "INVERSION",
            {{"13001", "D", "1234.56", "0"}, {"31001", "H", "1234.56", "0"}});
    Reporte("D", 1);
    Renglon("D", 1, "INVERSIONES");
    Secuencia("D", 1, 1, "13001", Formulas({{4, "+1"}}));
    // The variant is set on the session's parameters, which Corre passes to the listing.
    Sesion().Parametros.CodigoVariante = QStringLiteral("DRAV");
    const Corrida c = Corre("D", u'V', u'A');
    EXPECT_TRUE(c.archivo.startsWith(" 1 ,\"INVERSIONES\",  1235,  0, "));
    EXPECT_TRUE(LineasDeTexto(c.impreso).contains(QStringLiteral("| 001 | INVERSIONES                    |") +
                                                  QString(12, u' ') + QStringLiteral("1.235|")));
}

// The model company's two reports over its chart: the condensed balance sheet and the income
// statement by month.
TEST_P(Reportes, LosDelModelo) {
    // The model chart's accounts the entries use (its titles clash with the listings' company's).
    for (const CuentaModelo& c : CuentasModelo())
        if (QByteArray(c.numero) == "110101001" || QByteArray(c.numero) == "410101001" ||
            QByteArray(c.numero) == "510201001" || QByteArray(c.numero) == "310101001")
            Cuenta(c.numero, c.nombre);
    // The model reports are written straight into table "I", the same store the fixture writes to
    // through GrabaClave.
    for (const FilaParametro& f : ReportesModelo())
        ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), f.clave, f.funcion, cn())) << f.clave.toStdString();
    Asiento(F(2026, 1, 5), "000010", "VENTA",
            {{"110101001", "D", "500", "0"}, {"410101001", "H", "500", "0"}});
    Asiento(F(2026, 2, 5), "000011", "GASTOS",
            {{"510201001", "D", "200", "0"}, {"110101001", "H", "200", "0"}});
    std::vector<QString> codigos;
    // The combo lists only the model's two report codes. Reports from other tests are not in this
    // fresh database.
    for (const ItemCombo& i : ItemsCombo(QStringLiteral("RE"), 2, 20, QStringLiteral("REP"), cn()))
        codigos.push_back(i.codigo);
    EXPECT_EQ(codigos, (std::vector<QString>{QStringLiteral("BG"), QStringLiteral("ER")}));

    EvaluadorReporte e(Sesion().Parametros, cn(), port, F(2026, 1, 1), F(2026, 3, 31), 2);
    ResultadoReporte r;
    ASSERT_TRUE(e.Evalua(QStringLiteral("BG"), r));
    // The listings' own accounts 31001/31002 (-12,000) and 4/5 (4,400 of net expense) count too.
    const std::pair<int, const char*> balance[] = {
        {1, "300.00"},   {3, "300.00"},    {5, "300.00"},   {8, "0.00"},
        {9, "12000.00"}, {11, "-4100.00"}, {12, "7900.00"}, {13, "7900.00"},
    };
    for (const auto& [fila, valor] : balance)
        EXPECT_EQ(Texto(r.valores[fila][0]), QString::fromLatin1(valor)) << fila;
    EXPECT_EQ(r.textos[13].trimmed(), QStringLiteral("TOTAL PASIVO Y PATRIMONIO NETO"));

    ASSERT_TRUE(e.Evalua(QStringLiteral("ER"), r));
    const std::tuple<int, int, const char*> resultados[] = {
        {1, 0, "500.00"}, {1, 1, "0.00"},   {3, 0, "500.00"},  {5, 1, "200.00"},
        {7, 1, "200.00"}, {8, 0, "500.00"}, {8, 1, "-200.00"}, {8, 11, "0.00"},
    };
    for (const auto& [fila, columna, valor] : resultados)
        EXPECT_EQ(Texto(r.valores[fila][columna]), QString::fromLatin1(valor)) << fila << " " << columna;
    const QStringList lineas = LineasDeTexto(Corre("ER").impreso);
    // The income statement has twelve month columns, which at five per pass need three passes.
    EXPECT_EQ(lineas.filter(QStringLiteral("Pag.N.:      1")).size(), 3) << "columns 1-5, 6-10, 11-12";
    EXPECT_EQ(lineas.filter(QStringLiteral("| DICIEMBRE       |")).size(), 1);
}

// The editors' writes: the header panel, rows and sequences, copies and deletions by prefix.
TEST_P(Reportes, EdicionDeReportes) {
    DefinicionReporte d;
    d.encabezado = {QStringLiteral("CINCO"), true, false};
    d.titulos = {QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("T3"),
                 QStringLiteral("T4"), QStringLiteral("D1"), QStringLiteral("D2")};
    d.columnas[0] = {QStringLiteral("ENERO"), QStringLiteral("2026")};
    d.columnas[2] = {QStringLiteral("MARZO"), {}};
    // The header keeps the title padded to 24, followed by its two flags as "S" and "N".
    ASSERT_TRUE(GrabaDefinicionReporte(QStringLiteral(" 5"), d, cn()));
    EXPECT_EQ(LeeTabla(ClaveReporte(QStringLiteral(" 5"), SufijoRenglon(0)), cn()).trimmed(),
              QStringLiteral("CINCO                   SN"));
    // Heading columns are stored two per record from sub-record 4. Column index 2 therefore lands
    // in sub-record 5, and nothing reaches sub-record 6.
    EXPECT_FALSE(LeeTabla(ClaveReporte(QStringLiteral(" 5"), SufijoRenglon(0, 5)), cn()).isEmpty());
    EXPECT_TRUE(LeeTabla(ClaveReporte(QStringLiteral(" 5"), SufijoRenglon(0, 6)), cn()).isEmpty())
        << "a blank heading row is not kept";
    d.columnas[2] = {};
    // Rewriting with column 2 cleared removes sub-record 5, instead of leaving a blank record.
    ASSERT_TRUE(GrabaDefinicionReporte(QStringLiteral(" 5"), d, cn()));
    EXPECT_TRUE(LeeTabla(ClaveReporte(QStringLiteral(" 5"), SufijoRenglon(0, 5)), cn()).isEmpty());
    const DefinicionReporte leida = LeeDefinicionReporte(QStringLiteral(" 5"), cn());
    EXPECT_EQ(leida.titulos[5], QStringLiteral("D2"));
    EXPECT_EQ(leida.columnas[0][1], QStringLiteral("2026"));

    ASSERT_TRUE(
        GrabaRenglon(QStringLiteral(" 5"), 1, {QStringLiteral("CAJA"), QStringLiteral("0102")}, cn()));
    SecuenciaReporte s;
    s.codigo = QStringLiteral("11001");
    s.formulas = Formulas({{4, "+1"}});
    ASSERT_TRUE(GrabaSecuencia(QStringLiteral(" 5"), 1, 1, s, cn()));
    ASSERT_TRUE(GrabaRenglon(QStringLiteral(" 5"), 10, {QStringLiteral("DIEZ"), {}}, cn()));
    Renglon("50", 1, "OTRO REPORTE");

    // A copy to a taken code is refused; to a free one it takes every row.
    EXPECT_EQ(CopiaReporte(QStringLiteral(" 5"), QStringLiteral("50"), cn()),
              std::optional<QString>(QStringLiteral("El Reporte 50 ya existe.")));
    EXPECT_EQ(CopiaReporte(QStringLiteral(" 5"), QStringLiteral("C5"), cn()),
              std::optional<QString>(QString()));
    EXPECT_EQ(LeeFilasReporte(QStringLiteral("C5"), cn()).size(),
              LeeFilasReporte(QStringLiteral(" 5"), cn()).size());

    EXPECT_EQ(CopiaRenglon(QStringLiteral(" 5"), 1, 10, cn()),
              std::optional<QString>(QStringLiteral("El Renglón 010 ya existe.")));
    // Copying a row copies its sequences too, as the read of (2, 1) shows.
    EXPECT_EQ(CopiaRenglon(QStringLiteral(" 5"), 1, 2, cn()), std::optional<QString>(QString()));
    EXPECT_EQ(LeeRegistro(kSecuenciaReporte,
                          LeeTabla(ClaveReporte(QStringLiteral(" 5"), SufijoRenglon(2, 1)), cn()))
                  .codigo.trimmed(),
              QStringLiteral("11001"));

    // Row 1 goes with its sequences; row 10 and report 50 stay.
    ASSERT_TRUE(EliminaRenglon(QStringLiteral(" 5"), 1, cn()));
    std::vector<QString> quedan;
    for (const FilaReporte& f : LeeFilasReporte(QStringLiteral(" 5"), cn()))
        if (f.renglon > 0) quedan.push_back(f.sufijo);
    // Suffixes are three digits of row plus two of sequence. Row 1's "00100" and "00101" went with
    // it, while row 2's copy and row 10 stay.
    EXPECT_EQ(quedan, (std::vector<QString>{QStringLiteral("00200"), QStringLiteral("00201"),
                                            QStringLiteral("01000")}));
    ASSERT_TRUE(EliminaReporte(QStringLiteral(" 5"), cn()));
    EXPECT_TRUE(LeeFilasReporte(QStringLiteral(" 5"), cn()).empty());
    // Deleting " 5" by prefix leaves report "50" intact.
    EXPECT_EQ(LeeFilasReporte(QStringLiteral("50"), cn()).size(), 1u);

    const std::pair<const char*, const char*> codigos[] = {
        {"R001-003", ""},
        {"R000-003", "Verifique el rango"},
        {"R001-999", "Verifique el rango"},
        {"<T1>004", ""},
        {"<T1-004", "Verifique el rango"},
        {"<%%>004", "Verifique el rango"},
        {"1??4", ""},
        {"", ""},
    };
    // An empty result means the code is accepted, including an empty code and a mask.
    for (const auto& [codigo, rechazo] : codigos)
        EXPECT_EQ(ControlaCodigoSecuencia(QString::fromLatin1(codigo)), QString::fromLatin1(rechazo))
            << codigo;
}

// "...." numbers one sequence per account after the row's highest and stops at 99 with a message,
// never wrapping onto the row's own record.
TEST_P(Reportes, GeneraSecuenciasHasta99) {
    Renglon("G", 7, "GENERADAS");
    SecuenciaReporte modelo;
    modelo.filtro = QStringLiteral("ADM");
    modelo.formulas = Formulas({{2, "+1"}});
    // Sequence 95 is the row's highest, so generation starts at 96.
    Secuencia("G", 7, 95, "11001", Formulas({{4, "+1"}}));
    const QStringList cuentas{QStringLiteral("11001"), QStringLiteral("11002"), QStringLiteral("12001"),
                              QStringLiteral("21001"), QStringLiteral("21002"), QStringLiteral("31001")};
    port.registros.clear();
    // Accounts 11001, 11002, 12001 and 21001 take sequences 96 to 99. 21002 would need sequence
    // 100 and is refused with one message, so four are written.
    EXPECT_EQ(GeneraSecuencias(QStringLiteral(" G"), 7, cuentas, modelo, cn(), port), 4);
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_TRUE(port.registros[0].texto.contains(QStringLiteral("Secuencia 99")));
    EXPECT_TRUE(port.registros[0].texto.contains(QStringLiteral("21002")));
    EXPECT_EQ(UltimaSecuencia(QStringLiteral(" G"), 7, cn()), 99);
    const SecuenciaReporte s99 = LeeRegistro(
        kSecuenciaReporte, LeeTabla(ClaveReporte(QStringLiteral(" G"), SufijoRenglon(7, 99)), cn()));
    EXPECT_EQ(s99.codigo.trimmed(), QStringLiteral("21001"));
    EXPECT_EQ(s99.filtro.trimmed(), QStringLiteral("ADM"));
    // Generated sequences carry the model's filter and formulas, not those of sequence 95.
    EXPECT_EQ(FormulaSecuencia(s99, 2).trimmed(), QStringLiteral("+1"));
    EXPECT_EQ(
        LeeRegistro(kRenglonReporte, LeeTabla(ClaveReporte(QStringLiteral(" G"), SufijoRenglon(7)), cn()))
            .descripcion.trimmed(),
        QStringLiteral("GENERADAS"));
    port.registros.clear();
    // The row is already at 99, so nothing is written and one message is logged.
    EXPECT_EQ(GeneraSecuencias(QStringLiteral(" G"), 7, {QStringLiteral("41001")}, modelo, cn(), port), 0);
    EXPECT_EQ(port.registros.size(), 1u);
}

// The balance titles keep what their tab does not edit, and read back by tab.
TEST_P(Reportes, TitulosDeBalance) {
    const TablaTitulos& titulos = kTablasTitulos[2]; // CG131
    const TablaTitulos& textos = kTablasTitulos[3];  // CG141
    // The titles record for code "4" is key "CG131" + "4". Text at offset 60 is outside what the
    // titles tab writes.
    ASSERT_TRUE(GrabaClave(QStringLiteral("CG1314"), QString(60, u' ') + QStringLiteral("AJENO"), cn()));
    ASSERT_TRUE(GrabaTitulo(
        titulos, QStringLiteral("4"),
        {QStringLiteral("INGRESOS"), QStringLiteral("SSN"), QStringLiteral("S"), QStringLiteral("N")}, cn()));
    ASSERT_TRUE(GrabaTitulo(textos, QStringLiteral("4"), {QStringLiteral("TEXTO"), {}, {}, {}}, cn()));
    const QString registro = LeeTabla(QStringLiteral("CG1314"), cn());
    EXPECT_EQ(registro.left(30).trimmed(), QStringLiteral("INGRESOS"));
    // The titles tab writes the name in characters 0-29, the three flags at 30 and the next value
    // at 40. The value at 60 survives the write.
    EXPECT_EQ(registro.mid(30, 3), QStringLiteral("SSN"));
    EXPECT_EQ(registro.mid(40, 1), QStringLiteral("S"));
    EXPECT_EQ(registro.mid(60, 5), QStringLiteral("AJENO"));
    const std::vector<FilaTitulo> leidos = LeeTitulos(titulos, cn());
    ASSERT_EQ(leidos.size(), 1u);
    EXPECT_EQ(leidos[0].codigo, QStringLiteral("4"));
    EXPECT_EQ(leidos[0].valores.borra.trimmed(), QStringLiteral("N"));
    // A thirteen-character code and a blank code are both refused.
    EXPECT_FALSE(
        GrabaTitulo(titulos, QStringLiteral("1234567890123"), {QStringLiteral("X"), {}, {}, {}}, cn()));
    EXPECT_FALSE(GrabaTitulo(titulos, QStringLiteral("  "), {QStringLiteral("X"), {}, {}, {}}, cn()));
    // Deleting from the titles tab leaves the texts tab's record for the same code.
    ASSERT_TRUE(EliminaTitulo(titulos, QStringLiteral("4"), cn()));
    EXPECT_TRUE(LeeTitulos(titulos, cn()).empty());
    EXPECT_EQ(LeeTitulos(textos, cn()).size(), 1u);
    // The books' titles of the listings' company are untouched.
    EXPECT_EQ(LeeTitulos(kTablasTitulos[0], cn()).size(), 11u);
}

// Runs every Reportes test once per product.
QMT6_EN_TODOS_LOS_PRODUCTOS(Reportes);

} // namespace reportes_prueba
