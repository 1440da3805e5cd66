/*
 * Exercises copying, reversing and moving an entry, authorising pending entries, rollback after a
 * failure part-way through a statement, and the amount range, on each database product the suite
 * runs against. Each test builds its data through the PruebaAsientos helpers, calls one operation
 * on cn(), and then checks the result three ways: it reads headers back with Cabecera, counts rows
 * with raw COUNT(*) queries, and compares stored balances. Messages raised by the operations are
 * read from port. Most tests end with SinDiferencias, which fails if a stored balance no longer
 * matches the lines behind it.
 */
#include "entries/OperacionesAsiento.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Recordset.h"
#include "entries/ABMAsiento.h"
#include "entries/Numeracion.h"
#include "entries/tests/PruebaAsientos.h"
#include <QStringList>

namespace {

// Fixture adding the sample entry Fuente and a header reader; f is the date of that sample entry
// and of the copy in the rollback test.
class OperacionesAsiento : public PruebaAsientos {
protected:
    const Fecha f = Dia(2024, 8, 30);

    // Entry 000001 of `tipo`: 100.005 debit to 1 (cost centre A), 100.005 credit to 2, 12.5 foreign.
    void Fuente(const QString& tipo = QStringLiteral("AS")) {
        // Only AP lines go to CUENTAP; AS and AT both use CUENTAS, which is why the AT test can
        // compare CUENTAS balances before and after authorising.
        const QString cuentas = tipo == u"AP" ? QStringLiteral("CUENTAP") : QStringLiteral("CUENTAS");
        CreaCuenta(cuentas, QStringLiteral("1"));
        CreaCuenta(cuentas, QStringLiteral("2"));
        CreaCCosto(QStringLiteral("A"));
        RegistroAsiento c;
        c.FECHA = f;
        c.ASIENTO = QStringLiteral("000001");
        // Long enough that the reversal's text is cut at 50 characters: "REVERSION " (10
        // characters) plus the first 40 characters of this text.
        c.TEXTO = QStringLiteral("VENTA DEL MES DE AGOSTO CON UN TEXTO QUE LLEGA A CINCUENTA");
        c.ORIGEN = QStringLiteral("IM");
        c.LETRAC = QStringLiteral("B");
        c.CLTEPROV = QStringLiteral("C000001");
        c.FECHAMOVC = Dia(2024, 8, 29);
        Recordset rs;
        // Header table by type: AP uses ASIENTPC, AT uses ASIENTTC, and anything else uses
        // ASIENTOC.
        ASSERT_TRUE(ABMCabeceraAsiento(cn(), rs, QStringLiteral("I"), c,
                                       tipo == u"AP"   ? QStringLiteral("ASIENTPC")
                                       : tipo == u"AT" ? QStringLiteral("ASIENTTC")
                                                       : QStringLiteral("ASIENTOC")));
        // 100.005 has one more digit than the company's two decimals; the balances asserted below
        // count it as 100.01 per line, so one copy brings account 1 to 200.02.
        Renglon(tipo, f, QStringLiteral("000001"), QStringLiteral("0001"), QStringLiteral("1"),
                QStringLiteral("D"), "100.005", QStringLiteral("A"), "12.5");
        Renglon(tipo, f, QStringLiteral("000001"), QStringLiteral("0002"), QStringLiteral("2"),
                QStringLiteral("H"), "100.005", {}, "12.5");
    }
    // Target header for CopiaAsiento with only date, number, text and CODIGOC set, so any origin,
    // letter or customer found on the copy must come from the source.
    RegistroAsiento Nueva(Fecha fecha, const char* numero) {
        RegistroAsiento r;
        r.FECHA = fecha;
        r.ASIENTO = QString::fromLatin1(numero);
        r.TEXTO = QStringLiteral("COPIA");
        r.CODIGOC = QStringLiteral("FA");
        return r;
    }
    // Reads one header field by date and number through the R call; returns the marker <ninguna>
    // when that call fails, which is how the tests assert that a header is absent.
    QString Cabecera(const QString& tabla, Fecha fecha, const QString& asiento, const char* campo) {
        Recordset rs;
        RegistroAsiento r;
        r.FECHA = fecha;
        r.ASIENTO = asiento;
        if (!ABMCabeceraAsiento(cn(), rs, QStringLiteral("R"), r, tabla)) return QStringLiteral("<ninguna>");
        return rs.Texto(QString::fromLatin1(campo));
    }
};

// Copy and reversal: the new header keeps the source's origin, letter, customer and movement
// date; a reversal swaps each side, so the two entries cancel out; each line is audited.
TEST_P(OperacionesAsiento, CopiaYReversion) {
    Fuente();
    const Fecha g = Dia(2024, 9, 1);
    ASSERT_TRUE(
        CopiaAsiento(cn(), QStringLiteral("AS"), {f, QStringLiteral("000001")}, Nueva(g, "000002"), false));
    // Source 100.01 plus the copy's 100.01 on account 1 gives 200.02.
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("1")).first, Monto("200.02"));
    EXPECT_EQ(Cabecera(QStringLiteral("ASIENTOC"), g, QStringLiteral("000002"), "TEXTO"),
              QStringLiteral("COPIA"));
    EXPECT_EQ(Cabecera(QStringLiteral("ASIENTOC"), g, QStringLiteral("000002"), "CLTEPROV"),
              QStringLiteral("C000001"));
    EXPECT_EQ(Cabecera(QStringLiteral("ASIENTOC"), g, QStringLiteral("000002"), "ORIGEN"),
              QStringLiteral("IM"));
    // A single copy leaves three audit rows of operation C under menu AS.
    EXPECT_EQ(Auditorias(QStringLiteral("AS"), QStringLiteral("C")), 3);

    ASSERT_TRUE(
        CopiaAsiento(cn(), QStringLiteral("AS"), {f, QStringLiteral("000001")}, Nueva(g, "000003"), true));
    EXPECT_EQ(Cabecera(QStringLiteral("ASIENTOC"), g, QStringLiteral("000003"), "TEXTO"),
              QStringLiteral("REVERSION VENTA DEL MES DE AGOSTO CON UN TEXTO QUE"));
    EXPECT_EQ(
        Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI WHERE ASIENTO = '000003' AND "
                              "((RNG = '0001' AND DH = 'H' AND IMPSLOCAL = -100.01 AND IMPSEXTR = -12.5) OR "
                              "(RNG = '0002' AND DH = 'D' AND IMPSLOCAL = 100.01))")),
        2);
    // Account 1 is 100.01 + 100.01 - 100.01 = 100.01; account 2 is the mirror image, -100.01 local
    // and -12.5 foreign.
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("1")).first, Monto("100.01"));
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("2")),
              (std::pair{Monto("-100.01"), Monto("-12.5")}));
    EXPECT_EQ(SaldoCentro(QStringLiteral("A")).first, Monto("100.01"));
    EXPECT_EQ(Auditorias(QStringLiteral("AS"), QStringLiteral("V")), 3);
    // The adjustment date followed the entry's date.
    EXPECT_EQ(Cuenta(QStringLiteral(
                  "SELECT COUNT(*) AS N FROM ASIENTOI WHERE ASIENTO = '000003' AND FAJUSTE = FECHA")),
              2);
    // Onto an existing entry nothing is copied at all.
    ASSERT_FALSE(
        CopiaAsiento(cn(), QStringLiteral("AS"), {f, QStringLiteral("000001")}, Nueva(g, "000003"), true));
    // Exactly one message is raised, and it is the duplicate-number one.
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("Ya existe un Asiento con esa numeración.")});
    // Six lines in all, two each for 000001, 000002 and 000003; the refused copy added none.
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI")), 6);
    SinDiferencias();
}

// Moving to a new date and number takes the lines along, with the adjustment dates that equalled
// the old date; balances stay; an occupied target is refused.
TEST_P(OperacionesAsiento, MueveAsiento) {
    Fuente();
    RegistroAsiento r;
    r.FECHA = f;
    r.ASIENTO = QStringLiteral("000001");
    r.RNG = QStringLiteral("0002");
    Recordset rs;
    ASSERT_TRUE(ABMRenglonAsiento(cn(), rs, QStringLiteral("R"), r, QStringLiteral("ASIENTOI")));
    LeeRenglonAsiento(rs, r);
    r.FAJUSTE = Dia(2024, 1, 1);
    ASSERT_TRUE(GrabaRenglonAsiento(cn(), r, QStringLiteral("AS"), true));
    // Occupies the first target key so that the move below is refused.
    CreaCabecera(QStringLiteral("AS"), Dia(2024, 9, 2), QStringLiteral("000009"));

    EXPECT_FALSE(MueveAsiento(cn(), QStringLiteral("AS"), {f, QStringLiteral("000001")},
                              {Dia(2024, 9, 2), QStringLiteral("000009")}));
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto, QStringLiteral("Ya existe un Asiento con esa numeración."));

    const Fecha g = Dia(2024, 9, 2);
    // The target number contains a quote, so the move has to escape it in its SQL; the checks
    // below write it as 'A''7'.
    ASSERT_TRUE(
        MueveAsiento(cn(), QStringLiteral("AS"), {f, QStringLiteral("000001")}, {g, QStringLiteral("A'7")}));
    EXPECT_EQ(Cabecera(QStringLiteral("ASIENTOC"), g, QStringLiteral("A'7"), "ORIGEN"), QStringLiteral("IM"));
    EXPECT_EQ(Cabecera(QStringLiteral("ASIENTOC"), f, QStringLiteral("000001"), "ORIGEN"),
              QStringLiteral("<ninguna>"));
    EXPECT_EQ(Cuenta(QStringLiteral(
                  "SELECT COUNT(*) AS N FROM ASIENTOI WHERE ASIENTO = 'A''7' AND FAJUSTE = FECHA")),
              1);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI WHERE ASIENTO = 'A''7'")), 2);
    // The move posts nothing new; account 1 stays at Fuente's 100.01.
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("1")).first, Monto("100.01"));
    EXPECT_EQ(Auditorias(QStringLiteral("AS"), QStringLiteral("R")), 1);
    // A missing source moves nothing.
    EXPECT_FALSE(MueveAsiento(cn(), QStringLiteral("AS"), {f, QStringLiteral("000001")},
                              {g, QStringLiteral("000077")}));
    SinDiferencias();
}

// Pending entries become books entries posted once; when one already exists in the books,
// nothing at all is authorised.
TEST_P(OperacionesAsiento, AutorizaPendientes) {
    Fuente(QStringLiteral("AT"));
    // The pending AT lines have posted nothing yet, so account 1 still holds a default Importe.
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("1")).first, Importe());
    // The second pending entry shares its key with a books entry, so a batch containing it must
    // fail.
    CreaCabecera(QStringLiteral("AT"), Dia(2024, 9, 3), QStringLiteral("000002"));
    CreaCabecera(QStringLiteral("AS"), Dia(2024, 9, 3), QStringLiteral("000002"));
    const std::vector<ClaveAsiento> ambos{{f, QStringLiteral("000001")},
                                          {Dia(2024, 9, 3), QStringLiteral("000002")}};
    // All or nothing: the conflict on the second key also stops the first from being authorised,
    // so ASIENTTI keeps Fuente's two lines and ASIENTOI stays empty.
    EXPECT_FALSE(AutorizaAsientos(cn(), ambos));
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("Ya existe un Asiento con esa numeración.")});
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTTI")), 2);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI")), 0);

    // Only the first key this time: its lines move from ASIENTTI to ASIENTOI, and ASIENTTC keeps
    // just the 000002 header.
    ASSERT_TRUE(AutorizaAsientos(cn(), {{f, QStringLiteral("000001")}}));
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTTI")), 0);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTTC")), 1);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI")), 2);
    EXPECT_EQ(Cabecera(QStringLiteral("ASIENTOC"), f, QStringLiteral("000001"), "CLTEPROV"),
              QStringLiteral("C000001"));
    // Posted exactly once: 100.01 on account 1 and on centre A, not twice that.
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("1")).first, Monto("100.01"));
    EXPECT_EQ(SaldoCentro(QStringLiteral("A")).first, Monto("100.01"));
    // One U audit row under AT and one under AS.
    EXPECT_EQ(Auditorias(QStringLiteral("AT"), QStringLiteral("U")), 1);
    EXPECT_EQ(Auditorias(QStringLiteral("AS"), QStringLiteral("U")), 1);
    SinDiferencias();
}

// A statement that fails half-way through (the cost centre's balance, the last one written)
// leaves nothing of the operation: no header, no line, no account balance.
TEST_P(OperacionesAsiento, FalloAMitadNoDejaNadaAMedias) {
    Fuente();
    const QString motor = empresa->Motor();
    QStringList ddl;
    // Each product gets a trigger that aborts any update of centre A in CCOSTOS; the final branch
    // uses Firebird syntax.
    if (motor == u"SQLITE") {
        ddl << QStringLiteral("CREATE TRIGGER FALLA_CC BEFORE UPDATE ON CCOSTOS WHEN NEW.CCOSTO = 'A' "
                              "BEGIN SELECT RAISE(ABORT, 'falla inyectada'); END");
    } else if (motor == u"POSTGRESQL") {
        ddl << QStringLiteral("CREATE FUNCTION FALLA_CC() RETURNS TRIGGER AS $$ BEGIN RAISE EXCEPTION "
                              "'falla inyectada'; END $$ LANGUAGE plpgsql")
            << QStringLiteral("CREATE TRIGGER FALLA_CC BEFORE UPDATE ON CCOSTOS FOR EACH ROW EXECUTE "
                              "FUNCTION FALLA_CC()");
    } else if (motor == u"MYSQL") {
        ddl << QStringLiteral("CREATE TRIGGER FALLA_CC BEFORE UPDATE ON CCOSTOS FOR EACH ROW "
                              "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falla inyectada'");
    } else {
        ddl << QStringLiteral("CREATE EXCEPTION FALLA_INYECTADA 'falla inyectada'")
            << QStringLiteral("CREATE TRIGGER FALLA_CC FOR CCOSTOS BEFORE UPDATE AS BEGIN EXCEPTION "
                              "FALLA_INYECTADA; END");
    }
    for (const QString& s : ddl)
        ASSERT_TRUE(EjecutaSQL(s, cn()));
    // Snapshots are taken after Fuente, so each check below compares against the state before the
    // three failing calls.
    const auto antes = Saldo(QStringLiteral("CUENTAS"), QStringLiteral("1"));
    const int renglones = Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI"));
    const int auditorias = Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM AUDITC"));

    EXPECT_FALSE(
        CopiaAsiento(cn(), QStringLiteral("AS"), {f, QStringLiteral("000001")}, Nueva(f, "000002"), true));
    EXPECT_FALSE(BorraAsiento(cn(), QStringLiteral("AS"), f, QStringLiteral("000001")));
    RegistroAsiento r;
    r.FECHA = f;
    r.ASIENTO = QStringLiteral("000001");
    r.RNG = QStringLiteral("0003");
    r.CUENTA = QStringLiteral("1");
    r.CCOSTO = QStringLiteral("A");
    r.DH = QStringLiteral("D");
    r.IMPLOCAL = Monto("1");
    EXPECT_FALSE(GrabaRenglonAsiento(cn(), r, QStringLiteral("AS"), false));
    EXPECT_EQ(Cabecera(QStringLiteral("ASIENTOC"), f, QStringLiteral("000002"), "TEXTO"),
              QStringLiteral("<ninguna>"));
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI")), renglones);
    // ASIENTOC still holds only 000001: the copy left no header behind and the deletion did not
    // remove the source header.
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOC")), 1);
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("1")), antes);
    // Audit rows written before the failure are rolled back too.
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM AUDITC")), auditorias);
    SinDiferencias();
}

// The largest amount the product keeps exactly is stored and read back to the last digit; one
// ten-thousandth more is refused with a message, and neither the line nor a balance moves.
TEST_P(OperacionesAsiento, ImporteFueraDeRangoNoSeGraba) {
    CreaCuenta(QStringLiteral("CUENTAS"), QStringLiteral("1"));
    CreaCabecera(QStringLiteral("AS"), f, QStringLiteral("000001"));
    // SQLite and Firebird get the smaller maximum; the other products must keep the full 17-digit
    // value.
    const bool exactoEnDouble = empresa->Motor() == u"SQLITE" || empresa->Motor() == u"FIREBIRD";
    // Fifteen significant digits with the company's two decimals, or seventeen that no double keeps.
    const char* maximo = exactoEnDouble ? "99999999999.99" : "912345678901234.56";
    Renglon(QStringLiteral("AS"), f, QStringLiteral("000001"), QStringLiteral("0001"), QStringLiteral("1"),
            QStringLiteral("D"), maximo);
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("1")).first, Monto(maximo));
    Recordset rs;
    RegistroAsiento leido;
    leido.FECHA = f;
    leido.ASIENTO = QStringLiteral("000001");
    leido.RNG = QStringLiteral("0001");
    ASSERT_TRUE(ABMRenglonAsiento(cn(), rs, QStringLiteral("R"), leido, QStringLiteral("ASIENTOI")));
    // Reading the line back checks the stored column itself, not only the balance derived from it.
    EXPECT_EQ(rs.ImporteDe(QStringLiteral("IMPLOCAL")), Monto(maximo));

    // The server products carry every amount an Importe can hold.
    if (!exactoEnDouble) return;
    RegistroAsiento r;
    r.FECHA = f;
    r.ASIENTO = QStringLiteral("000001");
    r.RNG = QStringLiteral("0002");
    r.CUENTA = QStringLiteral("1");
    r.DH = QStringLiteral("H");
    // 99999999999.99 + 0.01, the first value past the maximum.
    r.IMPLOCAL = Monto("100000000000");
    // Cleared so the size check below sees only this call's messages.
    port.registros.clear();
    EXPECT_FALSE(GrabaRenglonAsiento(cn(), r, QStringLiteral("AS"), false));
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_TRUE(port.registros[0].texto.contains(QStringLiteral("con exactitud")))
        << port.registros[0].texto.toStdString();
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI")), 1);
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("1")).first, Monto(maximo));
    SinDiferencias();
}

// Instantiates the parameterised suite; the tests branch on empresa->Motor() because each run uses
// one database product.
QMT6_EN_TODOS_LOS_PRODUCTOS(OperacionesAsiento);

} // namespace
