/*
 * Drives the entry-posting routines through the fixture's connection cn() and checks the lines,
 * account and cost-centre balances, audits and deletions they leave behind. Each TEST_P builds its
 * accounts, cost centres and headers with the PruebaAsientos helpers. It then posts lines with
 * Renglon, GrabaRenglonAsiento or the ABM record routines. Finally it reads the results back
 * through Saldo, SaldoCentro, SaldoCuenta or SQL counts. EliminaAsiento refuses to run outside a
 * transaction, while BorraAsiento is called here without one. Balances are moved by posting,
 * un-posting and ReparaSaldos, and several tests finish with SinDiferencias.
 */
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Recordset.h"
#include "entries/ABMAsiento.h"
#include "entries/Numeracion.h"
#include "entries/OperacionesAsiento.h"
#include "entries/Saldos.h"
#include "entries/Verificacion.h"
#include "entries/tests/PruebaAsientos.h"

namespace {

// Empty fixture; it only gives the value-parameterized suite its own name over PruebaAsientos.
class RegistroAsiento_ : public PruebaAsientos {};

// A credit line of 100 stores its signed amount and lowers the balances of its account and
// cost centre; deleting the entry restores them. Each family posts to its own columns, and
// pending entries never post.
TEST_P(RegistroAsiento_, RenglonAcreedorContabilizaYSeDescontabiliza) {
    // One entry family per case: tipo is the entry kind, cuentas the table whose balance that kind
    // moves, and contabiliza says whether its lines post at all.
    struct Caso {
        const char* tipo;
        const char* cuentas;
        bool contabiliza;
    };
    // AS and AT share the CUENTAS table but only AS posts, while AP posts to its own CUENTAP
    // table.
    const Caso casos[] = {{"AS", "CUENTAS", true}, {"AP", "CUENTAP", true}, {"AT", "CUENTAS", false}};
    CreaCuenta(QStringLiteral("CUENTAS"), QStringLiteral("110101"));
    CreaCuenta(QStringLiteral("CUENTAP"), QStringLiteral("110101"));
    CreaCCosto(QStringLiteral("01"));
    const Fecha f = Dia(2024, 3, 15);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        const QString tipo = QString::fromLatin1(c.tipo), cuentas = QString::fromLatin1(c.cuentas);
        // libros is false only for AP, which makes SaldoCentro read the cost centre's other set of
        // columns.
        const bool libros = tipo != u"AP";
        // Every iteration reuses the same date and number 000001. This works only because the
        // previous iteration's BorraAsiento removed that header and its line.
        CreaCabecera(tipo, f, QStringLiteral("000001"));
        // Credit side "H" with 100 local and 12.5 foreign. IMPLOCAL keeps the unsigned 100, the
        // signed columns come back as -100 and -12.5, and the balances move by the signed value.
        const RegistroAsiento r =
            Renglon(tipo, f, QStringLiteral("000001"), QStringLiteral("0001"), QStringLiteral("110101"),
                    QStringLiteral("H"), "100", QStringLiteral("01"), "12.5");
        EXPECT_EQ(r.IMPLOCAL, Monto("100"));
        EXPECT_EQ(r.IMPSLOCAL, Monto("-100"));
        EXPECT_EQ(r.IMPSEXTR, Monto("-12.5"));
        // For AT, which does not post, every balance must stay at a default Importe both before
        // and after the delete.
        const Importe esperado = c.contabiliza ? Monto("-100") : Importe();
        EXPECT_EQ(Saldo(cuentas, QStringLiteral("110101")).first, esperado);
        EXPECT_EQ(Saldo(cuentas, QStringLiteral("110101")).second,
                  c.contabiliza ? Monto("-12.5") : Importe());
        EXPECT_EQ(SaldoCentro(QStringLiteral("01"), libros).first, esperado);
        // Deleting must reverse exactly what posting added, so the same balances return to a
        // default Importe.
        ASSERT_TRUE(BorraAsiento(cn(), tipo, f, QStringLiteral("000001")));
        EXPECT_EQ(Saldo(cuentas, QStringLiteral("110101")).first, Importe());
        EXPECT_EQ(SaldoCentro(QStringLiteral("01"), libros).first, Importe());
        // Exactly one "E" audit is written for the deleted entry of this kind.
        EXPECT_EQ(Auditorias(tipo, QStringLiteral("E")), 1);
    }
    // Books and budget columns of the cost centre are never mixed.
    EXPECT_EQ(SaldoCentro(QStringLiteral("01"), false).second, Importe());
    // After three posts and three deletes, no line may remain in ASIENTOI.
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI")), 0);
    SinDiferencias();
}

// The delete routine un-posts line by line and therefore never runs outside a transaction.
TEST_P(RegistroAsiento_, EliminaAsientoExigeUnaTransaccion) {
    CreaCuenta(QStringLiteral("CUENTAS"), QStringLiteral("1"));
    const Fecha f = Dia(2024, 1, 2);
    CreaCabecera(QStringLiteral("AS"), f, QStringLiteral("000001"));
    Renglon(QStringLiteral("AS"), f, QStringLiteral("000001"), QStringLiteral("0001"), QStringLiteral("1"),
            QStringLiteral("D"), "10");
    // No transaction is open yet, so the call must return false and leave the line in place; the
    // count stays at 1.
    EXPECT_FALSE(EliminaAsiento(cn(), f, QStringLiteral("000001"), QStringLiteral("ASIENTOC"),
                                QStringLiteral("ASIENTOI")));
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI")), 1);
    // The "B" call opens the way for the deletion, and the counts are checked only after the
    // matching "C" call below.
    ASSERT_TRUE(ManejaTransaccion(cn(), QStringLiteral("B"), true));
    // A header table of another family is refused too.
    EXPECT_FALSE(EliminaAsiento(cn(), f, QStringLiteral("000001"), QStringLiteral("ASIENTPC"),
                                QStringLiteral("ASIENTOI")));
    // With the matching header table ASIENTOC the delete succeeds and un-posts the debit of 10
    // from account 1.
    EXPECT_TRUE(EliminaAsiento(cn(), f, QStringLiteral("000001"), QStringLiteral("ASIENTOC"),
                               QStringLiteral("ASIENTOI")));
    ASSERT_TRUE(ManejaTransaccion(cn(), QStringLiteral("C"), true));
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI")), 0);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOC")), 0);
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("1")).first, Importe());
}

// With NoActualizaSaldos no balance moves, and one statement removes the lines.
TEST_P(RegistroAsiento_, SinActualizarSaldos) {
    // The flag lives in the session parameters, so it must be set before any line is posted. Here
    // three debits of 10 leave account 1 at a default Importe instead of 30.
    Sesion().Parametros.NoActualizaSaldos = QStringLiteral("S");
    CreaCuenta(QStringLiteral("CUENTAS"), QStringLiteral("1"));
    const Fecha f = Dia(2024, 1, 2);
    CreaCabecera(QStringLiteral("AS"), f, QStringLiteral("000001"));
    for (const char* rng : {"0001", "0002", "0003"})
        Renglon(QStringLiteral("AS"), f, QStringLiteral("000001"), QString::fromLatin1(rng),
                QStringLiteral("1"), QStringLiteral("D"), "10");
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("1")).first, Importe());
    // Even without balance updates, the delete still empties both the line and header tables.
    ASSERT_TRUE(BorraAsiento(cn(), QStringLiteral("AS"), f, QStringLiteral("000001")));
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI")), 0);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOC")), 0);
}

// Changing a line un-posts what is stored, not what the caller last saw.
TEST_P(RegistroAsiento_, CambioDeRenglonUsaLaImagenReleidaEnLaTransaccion) {
    for (const char* c : {"1", "2", "3"})
        CreaCuenta(QStringLiteral("CUENTAS"), QString::fromLatin1(c));
    CreaCCosto(QStringLiteral("A"));
    CreaCCosto(QStringLiteral("B"));
    const Fecha f = Dia(2024, 5, 31);
    CreaCabecera(QStringLiteral("AS"), f, QStringLiteral("000007"));
    // visto is the caller's image of the line: account 1, debit 100, cost centre A.
    RegistroAsiento visto = Renglon(QStringLiteral("AS"), f, QStringLiteral("000007"), QStringLiteral("0001"),
                                    QStringLiteral("1"), QStringLiteral("D"), "100", QStringLiteral("A"));
    // Another workstation changes the line meanwhile.
    auto otra = empresa->NuevaConexion(QStringLiteral("Otra"));
    // ajeno keeps cost centre A but moves the line to account 2 with 70, saved through a second
    // connection. The stored line now differs from visto.
    RegistroAsiento ajeno = visto;
    ajeno.CUENTA = QStringLiteral("2");
    ajeno.IMPLOCAL = Monto("70");
    ASSERT_TRUE(GrabaRenglonAsiento(*otra, ajeno, QStringLiteral("AS"), true));
    // This one, still holding the first image, moves it to account 3 as a credit of 40.
    visto.CUENTA = QStringLiteral("3");
    visto.CCOSTO = QStringLiteral("B");
    visto.DH = QStringLiteral("H");
    visto.IMPLOCAL = Monto("40");
    // Trace: after the first save, account 2 and centre A hold 70 and account 1 holds 0.
    // Un-posting the stale image would take 100 off account 1 (leaving -100) and off A (leaving
    // -30), and would leave account 2 at 70. Un-posting the re-read image takes the 70 back off
    // account 2 and A, so only account 3 and centre B end at -40.
    ASSERT_TRUE(GrabaRenglonAsiento(cn(), visto, QStringLiteral("AS"), true));
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("1")).first, Importe());
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("2")).first, Importe());
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("3")).first, Monto("-40"));
    EXPECT_EQ(SaldoCentro(QStringLiteral("A")).first, Importe());
    EXPECT_EQ(SaldoCentro(QStringLiteral("B")).first, Monto("-40"));
    // The creation stamps stay, the change is audited with what changed.
    EXPECT_EQ(visto.USUARIO, QStringLiteral("CONTADOR"));
    // Two "M" audits: one for the other connection's save and one for this one.
    EXPECT_EQ(Auditorias(QStringLiteral("AS"), QStringLiteral("M")), 2);
    SinDiferencias();
}

// A side other than "D"/"H" would store an amount that posts nothing: refused, nothing saved.
TEST_P(RegistroAsiento_, DebeHaberInvalidoSeRechaza) {
    CreaCuenta(QStringLiteral("CUENTAS"), QStringLiteral("1"));
    const Fecha f = Dia(2024, 1, 2);
    CreaCabecera(QStringLiteral("AS"), f, QStringLiteral("000001"));
    // An empty side, an unknown letter and a lowercase "d" are all refused, so the side check is
    // case-sensitive.
    for (const char* dh : {"", "X", "d"}) {
        RegistroAsiento r;
        r.FECHA = f;
        r.ASIENTO = QStringLiteral("000001");
        r.RNG = QStringLiteral("0001");
        r.CUENTA = QStringLiteral("1");
        r.DH = QString::fromLatin1(dh);
        r.IMPLOCAL = Monto("10");
        EXPECT_FALSE(GrabaRenglonAsiento(cn(), r, QStringLiteral("AS"), false)) << dh;
    }
    // None of the three attempts may store a line or move account 1.
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI")), 0);
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("1")).first, Importe());
}

// Numbers and codes with an apostrophe are stored, found, posted and deleted like any other.
TEST_P(RegistroAsiento_, ApostrofesEnNumerosYCodigos) {
    // The account, cost centre, entry number and header text all carry an apostrophe, so every
    // query built from them has to quote it.
    const QString cuenta = QStringLiteral("1'1"), ccosto = QStringLiteral("C'1"),
                  asiento = QStringLiteral("O'NE");
    CreaCuenta(QStringLiteral("CUENTAS"), cuenta);
    CreaCCosto(ccosto);
    const Fecha f = Dia(2024, 2, 29);
    CreaCabecera(QStringLiteral("AS"), f, asiento, QStringLiteral("D'ARTAGNAN"));
    Renglon(QStringLiteral("AS"), f, asiento, QStringLiteral("0001"), cuenta, QStringLiteral("D"), "5.25",
            ccosto);
    Recordset rs;
    EXPECT_TRUE(ExisteAsiento(cn(), f, asiento, QStringLiteral("ASIENTOC"), rs));
    EXPECT_EQ(TextoAsiento(cn(), f, asiento), QStringLiteral("D'ARTAGNAN"));
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), cuenta).first, Monto("5.25"));
    Importe local, extranjero;
    // FechaSinLimite gives an unbounded balance, which must agree with the 5.25 that Saldo
    // reports.
    ASSERT_TRUE(SaldoCuenta(cn(), FechaSinLimite(), cuenta, local, extranjero, QStringLiteral("ASIENTOI")));
    EXPECT_EQ(local, Monto("5.25"));
    ASSERT_TRUE(
        SaldoCCosto(cn(), f, ccosto, local, extranjero, QStringLiteral("ASIENTOI"), QStringLiteral("CC")));
    EXPECT_EQ(local, Monto("5.25"));
    ASSERT_TRUE(BorraAsiento(cn(), QStringLiteral("AS"), f, asiento));
    EXPECT_FALSE(ExisteAsiento(cn(), f, asiento, QStringLiteral("ASIENTOC"), rs));
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), cuenta).first, Importe());
    // No message was recorded by the port during any of the steps above.
    EXPECT_TRUE(port.registros.empty());
}

// Balances up to a date; 31/12/3099 means no limit.
TEST_P(RegistroAsiento_, SaldosHastaUnaFecha) {
    CreaCuenta(QStringLiteral("CUENTAS"), QStringLiteral("1"));
    CreaCuenta(QStringLiteral("CUENTAS"), QStringLiteral("2"));
    // All three entries share the number 000001 but differ in date, so the date is part of what
    // identifies an entry.
    const Fecha fechas[] = {Dia(2024, 1, 10), Dia(2024, 2, 10), Dia(2024, 3, 10)};
    for (Fecha f : fechas) {
        CreaCabecera(QStringLiteral("AS"), f, QStringLiteral("000001"));
        // Each date debits 10.10 (foreign 1) to account 1 and credits the same to account 2, so
        // account 1 grows by 10.10 per date.
        Renglon(QStringLiteral("AS"), f, QStringLiteral("000001"), QStringLiteral("0001"),
                QStringLiteral("1"), QStringLiteral("D"), "10.10", {}, "1");
        Renglon(QStringLiteral("AS"), f, QStringLiteral("000001"), QStringLiteral("0002"),
                QStringLiteral("2"), QStringLiteral("H"), "10.10", {}, "1");
    }
    // The limit is inclusive. 9 January precedes all lines and gives 0. 10 February takes the
    // January and February lines, giving 20.20 and 2. No limit takes all three, giving 30.30 and
    // 3.
    const std::tuple<Fecha, const char*, const char*> casos[] = {
        {Dia(2024, 1, 9), "0", "0"},
        {Dia(2024, 2, 10), "20.20", "2"},
        {FechaSinLimite(), "30.30", "3"},
    };
    for (const auto& [hasta, local, extranjero] : casos) {
        Importe l, e;
        ASSERT_TRUE(SaldoCuenta(cn(), hasta, QStringLiteral("1"), l, e, QStringLiteral("ASIENTOI")));
        EXPECT_EQ(l, Monto(local));
        EXPECT_EQ(e, Monto(extranjero));
    }
    Importe l, e;
    // An unknown cost-centre kind ("XX") and a table of accounts instead of lines are both refused
    // with false.
    EXPECT_FALSE(SaldoCCosto(cn(), FechaSinLimite(), QStringLiteral("1"), l, e, QStringLiteral("ASIENTOI"),
                             QStringLiteral("XX")));
    EXPECT_FALSE(SaldoCuenta(cn(), FechaSinLimite(), QStringLiteral("1"), l, e, QStringLiteral("CUENTAS")));
}

// The record routines write the columns of each family; the tax detail only with a subledger.
TEST_P(RegistroAsiento_, ColumnasPorFamiliaEImpuestosConSubdiario) {
    Sesion().Parametros.CodigoVariante = QStringLiteral("VELK");
    const Fecha f = Dia(2024, 6, 1);
    RegistroAsiento r;
    r.FECHA = f;
    r.ASIENTO = QStringLiteral("000001");
    r.RNG = QStringLiteral("0001");
    r.CUENTA = QStringLiteral("1");
    r.DH = QStringLiteral("D");
    // A debit of 121 carrying IVA 21 at rate 21, with first reference code FA and number 00000001.
    r.IMPLOCAL = r.IMPSLOCAL = Monto("121");
    r.IVA = Monto("21");
    r.TASAIVA = 21;
    r.CODIGOS[0] = QStringLiteral("FA");
    r.NUMEROS[0] = QStringLiteral("00000001");
    Recordset rs;
    // The same record is inserted into the line table of each of the three families, and each must
    // accept it.
    for (const char* tabla : {"ASIENTOI", "ASIENTPI", "ASIENTTI"})
        ASSERT_TRUE(ABMRenglonAsiento(cn(), rs, QStringLiteral("I"), r, QString::fromLatin1(tabla))) << tabla;
    r.RNG = QStringLiteral("0002");
    // Only this second line has a subledger.
    r.SUBDIARIO = QStringLiteral("V0001");
    ASSERT_TRUE(ABMRenglonAsiento(cn(), rs, QStringLiteral("I"), r, QStringLiteral("ASIENTOI")));
    // CODIGOS[0] lands in CODIGO1. The line without a subledger stores NULL in both tax columns
    // even though the record carried 21.
    EXPECT_EQ(
        Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI WHERE IVA IS NULL AND TASAIVA IS NULL AND "
                              "RNG = '0001' AND CODIGO1 = 'FA'")),
        1);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI WHERE IVA = 21 AND RNG = '0002'")),
              1);
    // Only entry tables are accepted, whatever the caller names.
    EXPECT_FALSE(ABMRenglonAsiento(cn(), rs, QStringLiteral("I"), r, QStringLiteral("CUENTAS")));
    EXPECT_FALSE(ABMRenglonAsiento(cn(), rs, QStringLiteral("I"), r, QStringLiteral("ASIENTOC")));
    EXPECT_FALSE(
        ABMCabeceraAsiento(cn(), rs, QStringLiteral("R"), r, QStringLiteral("ASIENTOI; DROP TABLE X")));
    // The modes used here are "I", "R" and "U"; an unknown mode such as "Q" returns false.
    EXPECT_FALSE(ABMRenglonAsiento(cn(), rs, QStringLiteral("Q"), r, QStringLiteral("ASIENTOI")));
    // Read and update by key.
    r.RNG = QStringLiteral("0001");
    // "R" reads the line matching the key fields set on r into rs. The "U" below then changes
    // CONCEPTO on that same line.
    ASSERT_TRUE(ABMRenglonAsiento(cn(), rs, QStringLiteral("R"), r, QStringLiteral("ASIENTPI")));
    EXPECT_EQ(rs.ImporteDe(QStringLiteral("IMPLOCAL")), Monto("121"));
    r.CONCEPTO = QStringLiteral("CAMBIADO");
    ASSERT_TRUE(ABMRenglonAsiento(cn(), rs, QStringLiteral("U"), r, QStringLiteral("ASIENTPI")));
    ASSERT_TRUE(ABMRenglonAsiento(cn(), rs, QStringLiteral("R"), r, QStringLiteral("ASIENTPI")));
    EXPECT_EQ(rs.Texto(QStringLiteral("CONCEPTO")), QStringLiteral("CAMBIADO"));
    // The header update leaves origin and creation stamps alone.
    CreaCabecera(QStringLiteral("AS"), f, QStringLiteral("000001"), QStringLiteral("PRIMERO"));
    RegistroAsiento c;
    c.FECHA = f;
    c.ASIENTO = QStringLiteral("000001");
    c.TEXTO = QStringLiteral("SEGUNDO");
    c.ORIGEN = QStringLiteral("ZZ");
    // c carries only the key, a new text and a different origin. After the update, the read-back
    // shows the new text but still the origin CC and the user CONTADOR from creation.
    ASSERT_TRUE(ABMCabeceraAsiento(cn(), rs, QStringLiteral("U"), c, QStringLiteral("ASIENTOC")));
    ASSERT_TRUE(ABMCabeceraAsiento(cn(), rs, QStringLiteral("R"), c, QStringLiteral("ASIENTOC")));
    EXPECT_EQ(rs.Texto(QStringLiteral("TEXTO")), QStringLiteral("SEGUNDO"));
    EXPECT_EQ(rs.Texto(QStringLiteral("ORIGEN")), QStringLiteral("CC"));
    EXPECT_EQ(rs.Texto(QStringLiteral("USUARIO")), QStringLiteral("CONTADOR"));
}

// Repairing rebuilds every stored balance as the exact sum of its lines, also where the product
// keeps amounts as binary fractions: lines of 0.10 and 0.20 posted one by one leave their sum
// off by a residue, and a sum of -1.14 must not come back as -1.1400000000000001.
TEST_P(RegistroAsiento_, ReparaSaldosExactos) {
    CreaCuenta(QStringLiteral("CUENTAS"), QStringLiteral("1"));
    CreaCuenta(QStringLiteral("CUENTAS"), QStringLiteral("2"));
    CreaCCosto(QStringLiteral("A"));
    const Fecha f = Dia(2024, 5, 31);
    CreaCabecera(QStringLiteral("AS"), f, QStringLiteral("000001"));
    int rng = 0;
    // Each call numbers the next line with four digits (1 becomes "0001", 43 becomes "0043") and
    // passes the amount as both local and foreign.
    auto linea = [&](const char* cuenta, const char* dh, const char* importe, const QString& ccosto) {
        Renglon(QStringLiteral("AS"), f, QStringLiteral("000001"),
                QString::number(++rng).rightJustified(4, u'0'), QString::fromLatin1(cuenta),
                QString::fromLatin1(dh), importe, ccosto, importe);
    };
    // Twenty pairs of 0.1 and 0.2 debits, so account 1 and centre A sum to exactly 6 in both
    // currencies.
    for (int i = 0; i < 20; ++i) {
        linea("1", "D", "0.1", QStringLiteral("A"));
        linea("1", "D", "0.2", QStringLiteral("A"));
    }
    // Three credits of 0.38 with no cost centre, so account 2 sums to -1.14.
    for (int i = 0; i < 3; ++i)
        linea("2", "H", "0.38", {});
    // Two stored balances are spoiled: account 2's local balance and every centre's foreign
    // balance. VerificaSaldos must then report two differences, one for account 2 and one for
    // centre A.
    ASSERT_TRUE(
        EjecutaSQL(QStringLiteral("UPDATE CUENTAS SET SALDOLOCAL = 999 WHERE NROCUENTA = '2'"), cn()));
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("UPDATE CCOSTOS SET SALDOME = 0"), cn()));
    bool ok = false;
    EXPECT_EQ(VerificaSaldos(cn(), ok).size(), 2u);

    // ReparaSaldos must rewrite both spoiled values from the lines, after which SinDiferencias is
    // run.
    ASSERT_TRUE(ReparaSaldos(cn()));
    SinDiferencias();
    // Compared in SQL with the decimal itself: a residue, however small, is not equal.
    const char* exactos[] = {
        "CUENTAS WHERE NROCUENTA = '1' AND SALDOLOCAL = 6 AND SALDOEXTR = 6",
        "CUENTAS WHERE NROCUENTA = '2' AND SALDOLOCAL = -1.14 AND SALDOEXTR = -1.14",
        "CCOSTOS WHERE CCOSTO = 'A' AND SALDOML = 6 AND SALDOME = 6",
    };
    for (const char* donde : exactos)
        EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ") + QString::fromLatin1(donde)), 1)
            << donde;
    // Read back through Importe, the repaired balance of account 2 is also -1.14.
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("2")).first, Monto("-1.14"));
}

// Instantiates the value-parameterized suite; without an instantiation, gtest runs none of the
// TEST_P cases above.
QMT6_EN_TODOS_LOS_PRODUCTOS(RegistroAsiento_);

} // namespace
