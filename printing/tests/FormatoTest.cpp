#include "data/Importe.h"
#include "data/tests/support/Valores.h"
#include "printing/CeldasListado.h"
#include "printing/CodigosControl.h"
#include "printing/DisposicionHoja.h"
#include "printing/EditaImporte.h"
#include "printing/OpcionesSalida.h"
#include <QRectF>
#include <gtest/gtest.h>

namespace {

TEST(EditaImporte, CasosDeListado) {
    struct Caso {
        int decimales;
        const char* valor;
        int ancho, separadores;
        bool cero;
        QString esperado;
    };
    const Caso casos[] = {
        {2, "-1234567.891", 16, 0, false, "   -1.234.567,89"},
        {2, "0", 14, 0, false, QString(14, u' ')},
        {2, "0", 14, 0, true, QString(10, u' ') + "0,00"},
        {0, "1234", 8, 0, true, "   1.234"},
        {2, "0", 0, 0, false, QString(16, u' ')},     // width 0 is 16
        {2, "2.675", 6, 0, true, "  2,68"},           // exact half, no binary error
        {2, "-2.675", 7, 0, true, "  -2,68"},         // halves away from zero
        {2, "-0.004", 6, 0, false, QString(6, u' ')}, // rounds to zero: no "-"
        {2, "0.05", 6, 0, true, "  0,05"},            // at least decimals + 1 digits
        {0, "1234567890", 16, 1, true,
         QString(5, u' ') + "1234567.890"},         // one separator: the left stays whole
        {0, "1234567", 10, -1, true, "   1234567"}, // negative: no separators
        {2, "-1234567.89", 8, 0, true, "********"}, // too long: the column is filled, never cut
        {2, "-150000", 10, 1, true, "**********"},  // the sign alone would not fit
        {2, "-15000", 10, 1, true, "-15.000,00"},   // just fits
        {2, "210000", 10, 0, true, "210.000,00"},   // positive: no sign position needed
        {2, "10000", 9, 0, true, "10.000,00"},
        {2, "10000000", 13, 0, true, "10.000.000,00"},
        {2, "100000000", 14, 0, true, "100.000.000,00"},
        {2, "99999999999.99", 17, 0, true, "99.999.999.999,99"},
        {2, "99999999999.99", 16, 0, true, QString(16, u'*')}, // one digit short
        {2, "1000000", 11, 0, true, QString(11, u'*')},
        {4, "12.3456", 10, 0, true, "   12,3456"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(EditaImporte(c.decimales, Monto(c.valor), c.ancho, c.separadores, c.cero), c.esperado)
            << c.valor << " dec " << c.decimales;
}

// Paper for the PDF and the document: the widest line and the longest page always fit; a wide
// listing turns the page rather than shrink the print more than it must.
TEST(DisponeHoja, OrientacionYTamanioPorAncho) {
    struct Caso {
        int columnas, renglones;
        QPageLayout::Orientation orientacion;
        double minimo, maximo;
    };
    const Caso casos[] = {
        {80, 66, QPageLayout::Portrait, 9.5, 10},    // a narrow listing keeps a large print
        {131, 60, QPageLayout::Landscape, 7, 10},    // SALDO ACTUAL and "Pag.N." on the page
        {220, 66, QPageLayout::Landscape, 5.5, 6.5}, // the budget comparatives
        {80, 200, QPageLayout::Portrait, 2, 4},      // a long page shrinks to fit down
    };
    for (const Caso& c : casos) {
        const DisposicionHoja d = DisponeHoja(c.columnas, c.renglones, 0, 0.6, 1.2);
        const QRectF area = d.pagina.paintRect(QPageLayout::Point);
        EXPECT_EQ(d.pagina.orientation(), c.orientacion) << c.columnas;
        EXPECT_GE(d.puntos, c.minimo) << c.columnas;
        EXPECT_LE(d.puntos, c.maximo) << c.columnas;
        EXPECT_LE(c.columnas * 0.6 * d.puntos, area.width()) << c.columnas;
        EXPECT_LE(c.renglones * d.paso, area.height()) << c.columnas;
        EXPECT_DOUBLE_EQ(d.paso, 1.2 * d.puntos);
        EXPECT_EQ(d.pagina.pageSize().id(), QPageSize::A4);
    }
}

TEST(EditaImporte, SinAcentosSoloMinusculas) {
    EXPECT_EQ(SinAcentos("Depreciación Índice áéíóú"), "Depreciacion Índice aeiou");
}

TEST(CodigosControl, GruposDeTresDigitos) {
    EXPECT_EQ(CodigosControl("027015"), QByteArray("\x1b\x0f"));
    EXPECT_EQ(CodigosControl("000027256015"), QByteArray("\x1b\x0f")); // 0 and 256 skipped
    EXPECT_EQ(CodigosControl(""), QByteArray());
    EXPECT_EQ(DigitosControl("\x1b\x0f"), "027015");
    EXPECT_EQ(LineaTexto(QStringLiteral("año") + QChar(0) + "x"), QByteArray("a\xf1o x\r\n"));
}

// The row the engine takes from the job's cells 1..N.
std::vector<CeldaTipada> Fila(std::vector<CeldaTipada> celdas) {
    celdas.insert(celdas.begin(), CeldaTipada{});
    return TomaCeldas(celdas);
}

TEST(CeldasListado, FilasDelimitadas) {
    FormatoRegional f;
    struct Caso {
        std::vector<CeldaTipada> celdas;
        bool tab;
        QString esperado;
    };
    const Caso casos[] = {
        {{CeldaTexto("A;B"), CeldaTexto("x")}, false, "\"A;B\";x"},
        {{CeldaTexto("A;B"), CeldaTexto("x")}, true, "A;B\tx"},
        {{CeldaTexto("dijo \"no\""), CeldaNumero(-1234.5, 1), CeldaFecha(QDate(2026, 1, 5))},
         false,
         "\"dijo \"\"no\"\"\";-1234,5;05/01/2026"},
        {{CeldaTexto("línea\ncorta"), CeldaTexto(" "), CeldaFecha(DateAFecha(QDate(2007, 12, 31)))},
         false,
         "\"línea\ncorta\";;31/12/2007"},
        {{CeldaTexto("tab\tadentro"), CeldaNumero(7, 0)}, true, "\"tab\tadentro\"\t7"},
        // None after the last cell given; a blank text or date is still given.
        {{CeldaTexto("a  "), {}, CeldaTexto("b"), {}, {}}, false, "a;;b"},
        {{CeldaTexto("a"), {}, CeldaTexto(""), CeldaFecha(Fecha(0)), {}}, false, "a;;;"},
        {{CeldaImporte(Importe::DeDiezmilesimos(-12345000), 2), CeldaImporte(Importe(), 0)},
         false,
         "-1234,50;0"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(FilaDelimitada(Fila(c.celdas), c.tab, f), c.esperado);
    // Another quote is doubled inside; asked for, it encloses every field.
    FormatoRegional comillas = f;
    comillas.comilla = QStringLiteral("'");
    EXPECT_EQ(FilaDelimitada(Fila({CeldaTexto("O'Higgins"), CeldaTexto("dijo \"no\""), CeldaNumero(1.5, 1)}),
                             false, comillas),
              "'O''Higgins';dijo \"no\";1,5");
    comillas.comillaSiempre = true;
    comillas.separadorLista = QStringLiteral("|");
    EXPECT_EQ(FilaDelimitada(Fila({CeldaTexto("a;b"), CeldaTexto("")}), false, comillas), "'a;b'|''");
    std::vector<CeldaTipada> blancas(3);
    EXPECT_TRUE(TomaCeldas(blancas).empty());
    std::vector<CeldaTipada> usadas{{}, CeldaTexto("a"), CeldaTexto("b")};
    EXPECT_EQ(TomaCeldas(usadas).size(), 2u);
    EXPECT_TRUE(usadas.empty()); // emptied after use
}

// An amount's number is the very double its written text reads back as, at every number of
// decimals, rounded half up, beyond the range a double holds exactly too.
TEST(CeldasListado, ElNumeroDeUnImporteEsElDeSuTexto) {
    const std::int64_t valores[] = {0,
                                    1,
                                    -1,
                                    5,
                                    -5,
                                    49,
                                    50,
                                    -50,
                                    12345678,
                                    -12345678,
                                    1000000001,
                                    99999999999,
                                    3333333333,
                                    9007199254740991,
                                    9007199254740993,
                                    -9007199254740993,
                                    INT64_MAX / 2};
    for (const std::int64_t v : valores)
        for (int decimales = 0; decimales <= 4; ++decimales) {
            SCOPED_TRACE(testing::Message() << v << " / " << decimales);
            const Importe i = Importe::DeDiezmilesimos(v);
            const CeldaTipada c = CeldaImporte(i, decimales);
            EXPECT_EQ(c.tipo, CeldaTipada::Tipo::Numero);
            EXPECT_EQ(c.texto, i.Texto(decimales));
            EXPECT_EQ(c.numero, c.texto.toDouble());
        }
    EXPECT_EQ(CeldaImporte(Importe::DeDiezmilesimos(15), 3).texto, QStringLiteral("0.002"));
    EXPECT_EQ(CeldaImporte(Importe::DeDiezmilesimos(-15), 3).numero, -0.001);
}

TEST(CeldasListado, UnaSolaColumnaFija) {
    EXPECT_EQ(Columna("abc", 2), "ab");
    EXPECT_EQ(Columna("a", 3), "a  ");
    EXPECT_EQ(Columna("", 2), "  ");
}

TEST(OpcionesSalida, NombresYOpciones) {
    EXPECT_EQ(NombreArchivoSalida("/x/listado.old", "csv"), "/x/listado.csv");
    EXPECT_EQ(NombreArchivoSalida("/home/a.b/x", "txt"), "/home/a.b/x.txt");
    EXPECT_EQ(NombreArchivoSalida(" /x/y.tar.gz ", "prn"), "/x/y.prn");
    EXPECT_EQ(NombreArchivoSalida("/x/", "csv"), "");
    const std::vector<OpcionSalida> impresoras{{"A D MATRICIAL", "IA"}};
    QStringList valores;
    for (const OpcionSalida& o : OpcionesDeSalida("", impresoras))
        valores << o.valor;
    EXPECT_EQ(valores, (QStringList{"PP", "EE", "CC", "RR", "TT", "AA", "FF", "WW", "IA"}));
    valores.clear();
    for (const OpcionSalida& o : OpcionesDeSalida("X", impresoras))
        valores << o.valor;
    EXPECT_EQ(valores, QStringList{"IA"});
    EXPECT_EQ(ExtensionSalida(u'R'), "prn");
    EXPECT_TRUE(ConArchivo(u'F'));
    EXPECT_FALSE(ConArchivo(u'E'));
}

} // namespace
