#include "processes/RevierteAsientos.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "processes/tests/PruebaCierres.h"

namespace {

class RevierteAsientos : public PruebaCierres {
protected:
    void SetUp() override {
        PruebaCierres::SetUp();
        Plan(QStringLiteral("CUENTAS"));
    }
    FinProceso Corre(bool repeticion, Fecha fecha, const char* asiento, const char* desde = "000000",
                     const char* hasta = "zzzzzz") {
        port.registros.clear();
        const GeneracionAsientos g{repeticion,
                                   Dia(2024, 1, 1),
                                   Dia(2024, 12, 31),
                                   QString::fromLatin1(desde),
                                   QString::fromLatin1(hasta),
                                   fecha,
                                   QString::fromLatin1(asiento)};
        return ::RevierteAsientos(cn(), LadoDeCierres(QStringLiteral("CI")), g, control);
    }
    int Renglones(const char* condicion) {
        return Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI WHERE ") +
                      QString::fromLatin1(condicion));
    }
    const Fecha f = Dia(2024, 8, 30);
    const Fecha g = Dia(2025, 1, 1);
};

// Each marked entry of the range gets its reversal, numbered on from the first number: sides
// swapped, the source date as adjustment date, posted so the two cancel out; the sources lose
// their mark, unmarked or out-of-range entries are left alone.
TEST_P(RevierteAsientos, ReversionCruzaLosLados) {
    Asiento(QStringLiteral("AS"), f, "000001", 3, QStringLiteral("S"));
    Asiento(QStringLiteral("AS"), f, "000002", 2, QStringLiteral("N"));
    Asiento(QStringLiteral("AS"), f, "000003", 2, QStringLiteral("S"));
    Asiento(QStringLiteral("AS"), f, "000009", 2, QStringLiteral("S"));
    ASSERT_EQ(Corre(false, g, "000100", "000000", "000005"), FinProceso::Terminado);
    EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), g, "000100", "REVERSION"), QStringLiteral("N"));
    EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), g, "000100", "TEXTO"), QStringLiteral("ALQUILER D'ORO"));
    EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), g, "000100", "REPETICION"), QString());
    EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), g, "000101", "CODTEXT"), QStringLiteral("ALQ"));
    EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), g, "000102", "ASIENTO"), QStringLiteral("<ninguna>"));
    EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), f, "000001", "REVERSION"), QStringLiteral("N"));
    EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), f, "000009", "REVERSION"), QStringLiteral("S"));
    EXPECT_EQ(Renglones("ASIENTO = '000100' AND ((RNG = '0001' AND DH = 'H' AND IMPSLOCAL = -10.25 AND "
                        "CCOSTO = 'A') OR (RNG = '0003' AND DH = 'D' AND IMPSLOCAL = 20.5))"),
              2);
    EXPECT_EQ(Renglones("ASIENTO IN ('000100', '000101') AND FAJUSTE = FECHA"), 0);
    EXPECT_EQ(
        Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI WHERE ASIENTO = '000100' AND FAJUSTE = ") +
               FechaSQLDesde(f, cn().Config())),
        3);
    // Only the unreversed entries 2 and 9 remain on the balances: 10.25 + 10.25 in debits to 1.
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("1")).first, Monto("20.5"));
    EXPECT_EQ(SaldoCentro(QStringLiteral("A")).first, Monto("20.5"));
    EXPECT_EQ(Auditorias(QStringLiteral("CI"), QStringLiteral("M")), 2);
    EXPECT_EQ(Auditorias(QStringLiteral("IA"), QStringLiteral("N")), 2 + 5);
    SinDiferencias();
}

// REPETICION "03" gives a copy with "2" and the source's mark off; two more runs over the newest
// copy give "1" and "0", and the "0" copy is no longer selected. The copies keep the sides and
// take their own date as adjustment date.
TEST_P(RevierteAsientos, RepeticionCuentaHastaCero) {
    Asiento(QStringLiteral("AS"), f, "000001", 2, QStringLiteral("R"), QStringLiteral("03"));
    const char* esperado[] = {"2", "1", "0"};
    Fecha desde = f;
    for (int i = 0; i < 3; ++i) {
        const Fecha nueva = Dia(2024, 9, 1 + i);
        ASSERT_EQ(Corre(true, nueva, "000050"), FinProceso::Terminado) << i;
        EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), nueva, "000050", "REVERSION"), QStringLiteral("R"));
        EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), nueva, "000050", "REPETICION"),
                  QString::fromLatin1(esperado[i]));
        EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), desde, i ? "000050" : "000001", "REVERSION"),
                  QStringLiteral("N"));
        desde = nueva;
    }
    EXPECT_EQ(Corre(true, Dia(2024, 10, 1), "000050"), FinProceso::Terminado);
    EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), Dia(2024, 10, 1), "000050", "ASIENTO"),
              QStringLiteral("<ninguna>"));
    EXPECT_EQ(Renglones("DH = 'D' AND CUENTA = '1'"), 4);
    EXPECT_EQ(Renglones("ASIENTO = '000050' AND FAJUSTE = FECHA"), 6);
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("1")).first, Monto("41"));
    SinDiferencias();
}

// A generated number that is already taken, even after the first, stops the whole run: nothing
// is written and the sources keep their marks. So does an interruption.
TEST_P(RevierteAsientos, NumeroOcupadoOInterrupcionNoDejanNada) {
    Asiento(QStringLiteral("AS"), f, "000001", 2, QStringLiteral("S"));
    Asiento(QStringLiteral("AS"), f, "000002", 2, QStringLiteral("S"));
    Asiento(QStringLiteral("AS"), g, "000011", 2);
    EXPECT_EQ(Corre(false, g, "000010"), FinProceso::Interrumpido);
    EXPECT_EQ(port.Textos(), (QStringList{QStringLiteral("Asiento 20250101 000011 Ya Existe."),
                                          QStringLiteral("La Generación ha sido Cancelada")}));
    EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), g, "000010", "ASIENTO"), QStringLiteral("<ninguna>"));
    EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), f, "000001", "REVERSION"), QStringLiteral("S"));

    control.avance = [&](Fecha, const QString& asiento, int, int) {
        control.interrumpir = asiento == u"000002";
    };
    EXPECT_EQ(Corre(false, g, "000020"), FinProceso::Interrumpido);
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("La Generación ha sido Cancelada")});
    EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), g, "000020", "ASIENTO"), QStringLiteral("<ninguna>"));
    EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), f, "000001", "REVERSION"), QStringLiteral("S"));
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI")), 6);
    SinDiferencias();
}

// A typed range is a value, never SQL: a quote in it selects nothing instead of everything.
TEST_P(RevierteAsientos, RangoConComillas) {
    Asiento(QStringLiteral("AS"), f, "000001", 2, QStringLiteral("S"));
    EXPECT_EQ(Corre(false, g, "000010", "' OR '1'='1", "' OR '1'='1"), FinProceso::Terminado);
    EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), f, "000001", "REVERSION"), QStringLiteral("S"));
    EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), g, "000010", "ASIENTO"), QStringLiteral("<ninguna>"));
}

// The budget side reverses its own entries into its own tables and balances.
TEST_P(RevierteAsientos, Presupuesto) {
    Plan(QStringLiteral("CUENTAP"));
    Asiento(QStringLiteral("AP"), f, "000001", 2, QStringLiteral("S"));
    Asiento(QStringLiteral("AS"), f, "000001", 2, QStringLiteral("S"));
    const GeneracionAsientos gen{
        false, Dia(2024, 1, 1),         Dia(2024, 12, 31), QStringLiteral("000000"), QStringLiteral("zzzzzz"),
        g,     QStringLiteral("000001")};
    ASSERT_EQ(::RevierteAsientos(cn(), LadoDeCierres(QStringLiteral("CJ")), gen, control),
              FinProceso::Terminado);
    EXPECT_EQ(Campo(QStringLiteral("ASIENTPC"), g, "000001", "REVERSION"), QStringLiteral("N"));
    EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), f, "000001", "REVERSION"), QStringLiteral("S"));
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAP"), QStringLiteral("1")).first, Monto("0"));
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("1")).first, Monto("10.25"));
    EXPECT_EQ(Auditorias(QStringLiteral("IP"), QStringLiteral("N")), 3);
    EXPECT_EQ(Auditorias(QStringLiteral("CJ"), QStringLiteral("M")), 1);
    SinDiferencias();
}

QMT6_EN_TODOS_LOS_PRODUCTOS(RevierteAsientos);

} // namespace
