/*
 * Unit tests for the entry rules: entry numbers padded with a prefix, the lock positions each
 * command checks, the checks run before a command on a grid entry, the date offered and allowed
 * for a new entry, cost-centre code matching, automatic balancing, and value cycles and currency
 * conversion. Most tests are tables of cases run in a loop, and each failure message prints the
 * inputs of its case. The Bloqueos helper builds the 20-character lock text that the rule
 * functions read position by position.
 */
#include "entries/ReglasAsiento.h"
#include "entries/tests/PruebaAsientos.h"
#include <gtest/gtest.h>

namespace {

// Lock text with "S" at the given positions, "N" elsewhere.
QString Bloqueos(std::initializer_list<int> posiciones) {
    // Positions are 1-based, so Bloqueos({11}) sets index 10; a position outside 1..20 would index
    // past the text.
    QString b(20, u'N');
    for (int p : posiciones)
        b[p - 1] = u'S';
    return b;
}

// The cases pin down the rules: pad with zeros to six characters after the prefix, keep the
// rightmost digits when too long ("1234567" becomes "234567"), trim spaces, treat a blank prefix
// as none, keep an already-prefixed number, and return empty for empty input.
TEST(AsientosReglas, NumeroConPrefijo) {
    const struct {
        const char *tecleado, *prefijo, *esperado;
    } casos[] = {
        {"57", "A", "A00057"},   {"57", "", "000057"}, {"A00057", "A", "A00057"}, {"1234567", "", "234567"},
        {" 9 ", "AB", "AB0009"}, {"", "A", ""},        {"123", "  ", "000123"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(NumeroAsiento(QString::fromLatin1(c.tecleado), QString::fromLatin1(c.prefijo)),
                  QString::fromLatin1(c.esperado))
            << c.tecleado << " / " << c.prefijo;
    EXPECT_EQ(CeroIzquierda(QStringLiteral("7"), 4), QStringLiteral("0007"));
    // Overlong input keeps the rightmost characters: nine digits cut to eight drops the leading
    // "1".
    EXPECT_EQ(CeroIzquierda(QStringLiteral("123456789"), 8), QStringLiteral("23456789"));
    // Blank input yields an empty string, not zeros.
    EXPECT_EQ(CeroIzquierda(QStringLiteral(" "), 8), QString());
}

TEST(AsientosReglas, BloqueosDeCadaComando) {
    // Order matters because vectors compare element by element: command "10" checks lock 14, then
    // 11, then 6.
    EXPECT_EQ(BloqueosComando(QStringLiteral("10")), (std::vector<int>{14, 11, 6}));
    EXPECT_EQ(BloqueosComando(QStringLiteral("6")), std::vector<int>{5});
    EXPECT_EQ(BloqueosComando(QStringLiteral("12")), std::vector<int>{13});
    EXPECT_TRUE(BloqueosComando(QStringLiteral("X")).empty());
    EXPECT_EQ(BloqueosComandoRenglon(QStringLiteral("9")), std::vector<int>{16});
    EXPECT_EQ(BloqueosComandoRenglon(QStringLiteral("8")), std::vector<int>{3});
    EXPECT_TRUE(BloqueosComandoRenglon(QStringLiteral("N")).empty());
    // BloqueoQueImpide returns the first listed position marked "S", here 11; with only 1 and 2
    // set, none of 14, 11, 6 applies, so it returns 0.
    EXPECT_EQ(BloqueoQueImpide(BloqueosComando(QStringLiteral("10")), Bloqueos({11})), 11);
    EXPECT_EQ(BloqueoQueImpide(BloqueosComando(QStringLiteral("10")), Bloqueos({1, 2})), 0);
}

// An entry number starting with "(" is refused for "M" and "6" but passes for "E" and "11". Type
// "IM" is refused only when lock 10 is set, and not for command "8". Lock 6 turns off the period
// check.
TEST(AsientosReglas, ControlesPreviosDeUnComando) {
    const PeriodoAsientos periodo{Dia(2024, 1, 1), Dia(2024, 12, 31)};
    const AsientoGrilla dentro{Dia(2024, 5, 1), QStringLiteral("A00001"), QStringLiteral("CC")};
    const AsientoGrilla fuera{Dia(2023, 5, 1), QStringLiteral("A00001"), QStringLiteral("CC")};
    const AsientoGrilla importado{Dia(2024, 5, 1), QStringLiteral("A00001"), QStringLiteral("IM")};
    const AsientoGrilla cierre{Dia(2024, 5, 1), QStringLiteral("(00001"), QStringLiteral("CC")};
    const QString fechaFuera = QStringLiteral("Fecha Fuera de Rango.");
    const QString otraOpcion = QStringLiteral("Este Asiento fue generado por otra Opción.");
    const QString deCierre = QStringLiteral("No se puede realizar esta operación con este Asiento.");
    const struct {
        const char* comando;
        AsientoGrilla asiento;
        QString bloqueos;
        QString esperado;
    } casos[] = {
        {"M", dentro, Bloqueos({}), {}},
        {"M", fuera, Bloqueos({}), fechaFuera},
        {"M", fuera, Bloqueos({6}), {}}, // no date control
        {"M", importado, Bloqueos({}), {}},
        {"M", importado, Bloqueos({10}), otraOpcion},
        {"11", importado, Bloqueos({10}), otraOpcion},
        {"8", importado, Bloqueos({10}), {}},
        {"M", cierre, Bloqueos({}), deCierre},
        {"6", cierre, Bloqueos({}), deCierre},
        {"E", cierre, Bloqueos({}), {}},
        {"11", cierre, Bloqueos({}), {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ControlPrevio(QString::fromLatin1(c.comando), c.asiento, c.bloqueos, periodo), c.esperado)
            << c.comando << " " << c.asiento.asiento.toStdString() << " " << c.bloqueos.toStdString();
}

// The proposed date is today when it lies in the period; otherwise it is the period end, unless
// lock 9 or lock 6 is set, which keeps today.
TEST(AsientosReglas, FechaDeUnAsientoNuevo) {
    const PeriodoAsientos periodo{Dia(2024, 1, 1), Dia(2024, 12, 31)};
    const Fecha hoyDentro = Dia(2024, 6, 1), hoyFuera = Dia(2025, 2, 1);
    EXPECT_EQ(FechaPropuesta(hoyDentro, Bloqueos({}), periodo), hoyDentro);
    EXPECT_EQ(FechaPropuesta(hoyFuera, Bloqueos({}), periodo), periodo.hasta);
    EXPECT_EQ(FechaPropuesta(hoyFuera, Bloqueos({9}), periodo), hoyFuera);
    EXPECT_EQ(FechaPropuesta(hoyFuera, Bloqueos({6}), periodo), hoyFuera);
    // ControlNuevo complains only when lock 9 forces today's date and today falls outside the
    // period.
    EXPECT_EQ(ControlNuevo(hoyFuera, Bloqueos({9}), periodo),
              QStringLiteral("Sólo puede ingresar Fecha del día."));
    EXPECT_EQ(ControlNuevo(hoyFuera, Bloqueos({}), periodo), QString());
    EXPECT_EQ(ControlNuevo(hoyDentro, Bloqueos({9}), periodo), QString());
    // Lock 9: today only; lock 6 "N": the period.
    EXPECT_FALSE(FechaAdmitida(Dia(2024, 6, 2), hoyDentro, Bloqueos({9}), periodo));
    EXPECT_TRUE(FechaAdmitida(hoyDentro, hoyDentro, Bloqueos({9}), periodo));
    EXPECT_FALSE(FechaAdmitida(Dia(2023, 6, 2), hoyDentro, Bloqueos({}), periodo));
    EXPECT_TRUE(FechaAdmitida(Dia(2023, 6, 2), hoyDentro, Bloqueos({6}), periodo));
}

TEST(AsientosReglas, PrefijoDelCentroDeCosto) {
    // A code matches when it is a prefix of the full code; a blank code (97) matches anything.
    EXPECT_TRUE(CoincideCodigo(QStringLiteral("01"), QStringLiteral("0102")));
    EXPECT_FALSE(CoincideCodigo(QStringLiteral("01"), QStringLiteral("0201")));
    EXPECT_TRUE(CoincideCodigo(QStringLiteral("  "), QStringLiteral("0201")));
}

TEST(AsientosReglas, BalanceoAutomatico) {
    const Importe limite = LimiteBalanceo(QStringLiteral("0.05"));
    EXPECT_EQ(limite, Monto("0.05"));
    // Parsing accepts a comma as decimal mark and leading spaces; unreadable text gives a zero
    // amount (104).
    EXPECT_EQ(LimiteBalanceo(QStringLiteral(" 0,05")), Monto("0.05"));
    EXPECT_EQ(LimiteBalanceo(QStringLiteral("abc")), Importe());
    // Fields: local and foreign differences, the last line's amount, whether that line is a debit,
    // and its expected new amount. Example: foreign difference 0.01 is within the 0.05 limit and
    // the credit line of 99.99 becomes 100; -0.05 sits exactly on the limit and is accepted, 0.06
    // is not.
    const struct {
        const char *local, *extranjera, *ultima;
        bool debe;
        std::optional<const char*> nueva;
    } casos[] = {
        {"0", "0.01", "-99.99", false, "100"},   // last line H 99.99: its 100 with the rest
        {"0", "-0.05", "100.05", true, "100.1"}, // at the limit
        {"0", "0.06", "-99.94", false, std::nullopt},
        {"0.01", "0.01", "-99.99", false, std::nullopt}, // a local difference is never absorbed
        {"0", "0", "-100", false, std::nullopt},
        // A last line without a foreign amount takes the difference on its own side only: a debit
        // line cannot absorb an excess of debits (D 0.01 would make the difference 0.02).
        {"0", "-0.01", "0", true, "0.01"},
        {"0", "0.01", "0", false, "0.01"},
        {"0", "0.01", "0", true, std::nullopt},
        {"0", "-0.01", "0", false, std::nullopt},
        {"0", "0.03", "0.02", true, std::nullopt}, // D 0.02 would have to become -0.01
        {"0", "0.01", "0.02", true, "0.01"},
    };
    for (const auto& c : casos) {
        const auto r = AjusteBalanceo({Monto(c.local), Monto(c.extranjera)}, limite, Monto(c.ultima), c.debe);
        ASSERT_EQ(r.has_value(), c.nueva.has_value()) << c.local << " " << c.extranjera << " " << c.debe;
        if (r) EXPECT_EQ(*r, Monto(*c.nueva)) << c.extranjera << " " << c.debe;
    }
    // A zero limit absorbs nothing, not even 0.01.
    EXPECT_FALSE(AjusteBalanceo({Importe(), Monto("0.01")}, Importe(), Monto("1"), true).has_value());
}

TEST(AsientosReglas, CiclosYPropuestas) {
    QString l;
    QStringList vistos;
    // Starting from empty, CicloLetra steps A, B, C, M, E and back to empty.
    for (int i = 0; i < 6; ++i)
        vistos << (l = CicloLetra(l));
    EXPECT_EQ(vistos, (QStringList{"A", "B", "C", "M", "E", ""}));
    EXPECT_EQ(CicloReversion(QStringLiteral("N")), QStringLiteral("S"));
    EXPECT_EQ(CicloReversion(QStringLiteral("S")), QStringLiteral("R"));
    EXPECT_EQ(CicloReversion(QStringLiteral("R")), QStringLiteral("N"));
    // An unknown value restarts the cycle at "N".
    EXPECT_EQ(CicloReversion(QStringLiteral("X")), QStringLiteral("N"));
    // Division rounds to two decimals: 1000 / 3 = 333.33. A rate of 0 gives zero (143).
    EXPECT_EQ(ExtranjeroDeLocal(Monto("1000"), 3), Monto("333.33"));
    EXPECT_EQ(ExtranjeroDeLocal(Monto("1000"), 0), Importe());
    // Converting back multiplies without restoring the lost cent: 333.33 × 3 = 999.99.
    EXPECT_EQ(LocalDeExtranjero(Monto("333.33"), 3, 2), Monto("999.99"));
}

// Leaving the rate: class "L" fills an empty foreign amount, other classes an empty local one;
// a typed amount or a rate of 0 is left alone.
TEST(AsientosReglas, PropuestaAlSalirDeLaCotizacion) {
    struct Caso {
        const char *moneda, *local, *extranjera;
        double cotizacion;
        // In the expected proposal, true means the foreign amount is proposed, false the local
        // one, paired with the amount.
        std::optional<std::pair<bool, const char*>> propuesta;
    };
    const Caso casos[] = {
        {"L", "1000", "0", 4, std::pair{true, "250"}},
        {"L", "1000", "0", 3, std::pair{true, "333.33"}},
        {"L", "1000", "5", 4, std::nullopt},
        {"L", "1000", "0", 0, std::nullopt},
        {"E", "0", "250", 4, std::pair{false, "1000"}},
        {"E", "0", "333.33", 3, std::pair{false, "999.99"}},
        {"E", "7", "250", 4, std::nullopt},
        {"", "0", "10.5", 2, std::pair{false, "21"}},
        {"E", "0", "250", 0, std::nullopt},
    };
    for (const Caso& c : casos) {
        const auto p = PropuestaCotizacion(QString::fromLatin1(c.moneda), Monto(c.local), Monto(c.extranjera),
                                           c.cotizacion, 2);
        SCOPED_TRACE(std::string(c.moneda) + " " + c.local + " " + c.extranjera);
        ASSERT_EQ(p.has_value(), c.propuesta.has_value());
        // Only a present proposal may be dereferenced; the has_value check above has already
        // failed the test on a mismatch.
        if (!p) continue;
        EXPECT_EQ(p->extranjero, c.propuesta->first);
        EXPECT_EQ(p->importe, Monto(c.propuesta->second));
    }
}

} // namespace
