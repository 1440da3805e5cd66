/*
 * These tests cover the grid's display helpers. They check how a number format is chosen from a
 * column title and how numbers are rendered with given separators and rounding. They also check
 * how values become cell text, how an elapsed time is added to a title, how rows are put into
 * clipboard text, and the default alignment for each field type.
 */
#include "ui/GrillaFormato.h"
#include "data/tests/support/EntornoPrueba.h"
#include <QDate>
#include <QDateTime>

namespace {

TEST(FormatoPorTitulo, ImportesYCotizacionesPorElTitulo) {
    const QString importe = QStringLiteral("##########,##0.00"); // DecimalesImporte 2
    const struct {
        const char *titulo, *campo, *formato;
    } casos[] = {
        {"Importe M.L.", "IMPORTE", "##########,##0.00"},
        {"Saldo ML", "SALDO", "##########,##0.00"},
        {"Debe M.Local", "DEBE", "##########,##0.00"},
        {"Importe M.E.", "IMPEXTR", "#########,##0.00"},
        {"Haber M.Ext.", "HABER", "#########,##0.00"},
        {"Cotización", "COTIZACION", "#######,##0.0000"},
        {"COTIZACION del día", "COT", "#######,##0.0000"},
        {"Imputación M.L.", "IMPUTACML", ""},
        {"Costo M.E.", "coscostvta", ""},
        {"Nombre", "NOMBRE", ""},
        {"Fecha", "FECHA", ""},
    };
    // Local-currency markers (M.L., ML, M.Local) get the amount format, foreign ones (M.E.,
    // M.Ext.) one fewer leading "#", and cotización titles four decimals. "Imputación M.L.",
    // "Costo M.E." and plain titles get no format.
    for (const auto& c : casos)
        EXPECT_EQ(FormatoPorTitulo(QString::fromUtf8(c.titulo), QString::fromLatin1(c.campo), importe),
                  QString::fromLatin1(c.formato))
            << c.titulo;
}

TEST(FormatoNumero, MilesDecimalesYRedondeo) {
    const Separadores arg{QStringLiteral(","), QStringLiteral(".")};
    const Separadores ing{QStringLiteral("."), QStringLiteral(",")};
    const struct {
        double valor;
        const char* formato;
        Separadores s;
        const char* texto;
    } casos[] = {
        {1234.5, "##########,##0.00", arg, "1.234,50"},
        {1234567.125, "##########,##0.00", ing, "1,234,567.13"},
        {-1234.565, "#########,##0.00", arg, "-1.234,57"},
        {0, "##########,##0.00", arg, "0,00"},
        {-0.001, "##########,##0.00", arg, "0,00"},
        {0.5, "#######,##0.0000", arg, "0,5000"},
        {1.23456, "#######,##0.0000", arg, "1,2346"},
        {999.995, "##########,##0.00", arg, "1.000,00"},
        {1234, "##########,###", arg, "1.234"},
        {0, "##########,###", arg, ""},
        {12.6, "##########,###", arg, "13"},
    };
    // Rounding is half away from zero: 1234567.125 gives "...567.13" and -1234.565 gives
    // "-1.234,57". 999.995 carries to "1.000,00". -0.001 shows "0,00" without a sign. A format
    // with no "0" shows zero as empty and rounds 12.6 to "13".
    for (const auto& c : casos)
        EXPECT_EQ(FormatoNumero(c.valor, QString::fromLatin1(c.formato), c.s), QString::fromLatin1(c.texto))
            << c.valor << " " << c.formato;
}

TEST(TextoValor, FechasNumerosYNulos) {
    const Separadores s;
    // Default separators put "," as the decimal point. A midnight date-time shows the date only,
    // null shows an empty string, and text ignores the number format.
    EXPECT_EQ(TextoValor(QDate(2024, 1, 5), {}, s), QStringLiteral("05/01/2024"));
    EXPECT_EQ(TextoValor(QDateTime(QDate(2024, 1, 5), QTime(0, 0)), {}, s), QStringLiteral("05/01/2024"));
    EXPECT_EQ(TextoValor(QDateTime(QDate(2024, 1, 5), QTime(9, 3, 7)), {}, s),
              QStringLiteral("05/01/2024 09:03:07"));
    EXPECT_EQ(TextoValor(150.25, {}, s), QStringLiteral("150,25"));
    EXPECT_EQ(TextoValor(qlonglong(7), {}, s), QStringLiteral("7"));
    EXPECT_EQ(TextoValor(qlonglong(7), QStringLiteral("#,##0.00"), s), QStringLiteral("7,00"));
    EXPECT_EQ(TextoValor(QVariant(), QStringLiteral("#,##0.00"), s), QString());
    EXPECT_EQ(TextoValor(QStringLiteral("Caja"), QStringLiteral("#,##0.00"), s), QStringLiteral("Caja"));
}

TEST(TituloConTiempo, CortaLaMarcaAnteriorYRedondeaACentesimas) {
    // An existing "[...]" mark is replaced, and the time is rounded to hundredths with trailing
    // zeros dropped: 0.125 gives 0.13 and 2.0 gives 2. The space before the mark is kept even when
    // nothing precedes it.
    EXPECT_EQ(TituloConTiempo(QStringLiteral("Bienes [3.2]"), 0.125), QStringLiteral("Bienes [0.13]"));
    EXPECT_EQ(TituloConTiempo(QStringLiteral("Bienes"), 3.2), QStringLiteral("Bienes [3.2]"));
    EXPECT_EQ(TituloConTiempo(QStringLiteral("Bienes"), 2.0), QStringLiteral("Bienes [2]"));
    EXPECT_EQ(TituloConTiempo(QStringLiteral("[1]"), 0.004), QStringLiteral(" [0]"));
}

TEST(TextoClipboard, TitulosYFilasConTabYFinDeLinea) {
    // Every cell, the last one included, is followed by a tab, and every line ends with CR LF.
    EXPECT_EQ(TextoClipboard({QStringLiteral("Código"), QStringLiteral("Nombre")},
                             {{QStringLiteral("01"), QStringLiteral("Caja")},
                              {QStringLiteral("02"), QStringLiteral("Banco")}}),
              QStringLiteral("Código\tNombre\t\r\n01\tCaja\t\r\n02\tBanco\t\r\n"));
}

TEST(AlineacionPorTipo, FechasAlCentroTextosALaIzquierdaNumerosALaDerecha) {
    InfoCampo c;
    c.tipo = TipoCampo::Fecha;
    EXPECT_EQ(AlineacionPorTipo(&c), AlineaCentro);
    c.tipo = TipoCampo::Numero;
    EXPECT_EQ(AlineacionPorTipo(&c), AlineaDerecha);
    c.tipo = TipoCampo::Texto;
    EXPECT_EQ(AlineacionPorTipo(&c), AlineaIzquierda);
    // A null field falls back to left alignment.
    EXPECT_EQ(AlineacionPorTipo(nullptr), AlineaIzquierda);
}

} // namespace
