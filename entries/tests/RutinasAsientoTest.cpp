/*
 * Checks the entry module's routines that need no database: trailing-digit numbering, half-up
 * rounding of Importe and double values, and validation and reformatting of raw date texts. The
 * date tests run under PruebaSinBase, whose port records each message shown, so ControlFecha's
 * warning can be counted.
 */
#include "data/ContextoSesion.h"
#include "data/Importe.h"
#include "data/tests/support/EntornoPrueba.h"
#include "entries/FechasAsiento.h"
#include "entries/Numeracion.h"

namespace {

TEST(Sequence, IncrementaLosDigitosFinales) {
    // Only the trailing run of digits changes, and it keeps its width. "A0999" carries to "A1000",
    // "999999" wraps to "000000", and "ABC", which has no digits, comes back unchanged.
    const std::pair<const char*, const char*> casos[] = {
        {"000009", "000010"}, {"1", "2"},         {"A000", "A001"},     {"(C0001", "(C0002"},
        {"A00057", "A00058"}, {"A0999", "A1000"}, {"999999", "000000"}, {"ABC", "ABC"},
    };
    for (const auto& [antes, despues] : casos) {
        QString t = QString::fromLatin1(antes);
        EXPECT_EQ(Sequence(t), QString::fromLatin1(despues)) << antes;
    }
}

TEST(Redondeo, MitadesHaciaArribaTambienNegativas) {
    struct Caso {
        const char* valor;
        int decimales;
        const char* esperado;
    };
    // Halves go toward positive infinity: 1.235 gives 1.24 but -1.235 gives -1.23, and -2.5 gives
    // -2 while -2.51 still gives -3.
    const Caso casos[] = {
        {"-1.235", 2, "-1.23"}, {"1.235", 2, "1.24"}, {"1.005", 2, "1.01"}, {"-1.005", 2, "-1"},
        {"-2.5", 0, "-2"},      {"2.5", 0, "3"},      {"-2.51", 0, "-3"},
    };
    for (const Caso& c : casos) {
        const Importe x = *Importe::DeTexto(QString::fromLatin1(c.valor));
        EXPECT_EQ(RedondeoDecimales(x, c.decimales), *Importe::DeTexto(QString::fromLatin1(c.esperado)))
            << c.valor;
        // The double overload must give the same results, including 1.005 to 1.01, even though
        // 1.005 has no exact binary value and sits just under the half.
        EXPECT_DOUBLE_EQ(RedondeoDecimales(QString::fromLatin1(c.valor).toDouble(), c.decimales),
                         QString::fromLatin1(c.esperado).toDouble())
            << c.valor;
    }
    // Rates keep their own decimals (a Peruvian index to six).
    EXPECT_DOUBLE_EQ(RedondeoDecimales(1.2345675, 6), 1.234568);
}

TEST(Redondeo, ImporteSegunLosDecimalesDeLaEmpresa) {
    const Importe x = *Importe::DeTexto(QStringLiteral("-12.345"));
    // The second argument is the power of ten of the decimals kept. 100 keeps two, so -12.345
    // becomes -12.34 by the same half-up rule. 1 keeps none, and 1000 keeps all three, leaving the
    // value unchanged.
    EXPECT_EQ(RedondeoImporte(x, 100), *Importe::DeTexto(QStringLiteral("-12.34")));
    EXPECT_EQ(RedondeoImporte(x, 1), *Importe::DeTexto(QStringLiteral("-12")));
    EXPECT_EQ(RedondeoImporte(x, 1000), x);
}

class FechasAsiento : public PruebaSinBase {};

TEST_F(FechasAsiento, FechaInvalida) {
    // Texts are DDMMYYYY or DDMMYY. 29 February is invalid in 2007 and valid in 2008. Day 00,
    // month 13, a seven-character text and any "_" all make a date invalid.
    const std::pair<const char*, bool> casos[] = {
        {"29022100", false}, {"29022007", true}, {"29022008", false}, {"31042007", true},
        {"30042007", false}, {"290220__", true}, {"00012007", true},  {"01132007", true},
        {"31122007", false}, {"________", true}, {"3112200", true},   {"311250", false},
    };
    for (const auto& [texto, invalida] : casos)
        EXPECT_EQ(FechaInvalida(QString::fromLatin1(texto)), invalida) << texto;
}

TEST_F(FechasAsiento, ConvierteFechaConUnaSolaReglaDeSiglo) {
    struct Caso {
        const char* crudo;
        const char* formato;
        const char* esperado;
    };
    // A two-digit year pivots at 50: "50" becomes 2050 and "51" becomes 1951. "311200__" is read
    // in its six-digit form, and an unknown format such as "AAAA" returns the raw text unchanged.
    const Caso casos[] = {
        {"31122007", "YYYYMMDD", "20071231"},     {"31122007", "YYMMDD", "071231"},
        {"31122007", "DDMMYY", "311207"},         {"31122007", "DD/MM/YYYY", "31/12/2007"},
        {"31122007", "DD/MM/YY", "31/12/07"},     {"31122007", "MM/DD/YYYY", "12/31/2007"},
        {"311250", "YYYYMMDD", "20501231"},       {"311251", "YYYYMMDD", "19511231"},
        {"311200__", "DD/MM/YYYY", "31/12/2000"}, {"31122007", "AAAA", "31122007"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ConvierteFecha(QString::fromLatin1(c.crudo), QString::fromLatin1(c.formato)),
                  QString::fromLatin1(c.esperado))
            << c.crudo << " " << c.formato;
}

TEST_F(FechasAsiento, ControlFechaAvisaSoloLasInvalidas) {
    // An all-blank entry and a valid date both return false and show no message.
    EXPECT_FALSE(ControlFecha(QStringLiteral("________"), QStringLiteral("__/__/____")));
    EXPECT_FALSE(ControlFecha(QStringLiteral("31122007"), QStringLiteral("31/12/2007")));
    EXPECT_TRUE(port.registros.empty());
    // A raw text with "_" is read again from what the box shows.
    EXPECT_FALSE(ControlFecha(QStringLiteral("311207__"), QStringLiteral("31/12/2007")));
    // Only the invalid date returns true, and it records exactly one message with its own text and
    // title.
    EXPECT_TRUE(ControlFecha(QStringLiteral("31042007"), QStringLiteral("31/04/2007")));
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto, QStringLiteral("Fecha Inválida"));
    EXPECT_EQ(port.registros[0].titulo, QStringLiteral("Control de Fecha"));
}

} // namespace
