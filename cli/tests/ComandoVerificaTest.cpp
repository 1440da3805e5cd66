/*
 * Tests of the verifica command, which recomputes account and cost-center balances from the entry
 * lines. It reports each stored balance that differs as a CSV row after a header line, and exits 1
 * while any difference or unbalanced entry remains; with --repara it rewrites the balances it can
 * mend. Helpers write accounts and balanced two-line entries and read back a stored balance. The
 * tests change tables by SQL behind the program's back, and use EjecutaOtro to run depura,
 * checking that purged amounts are not reported as differences.
 */
#include "cli/ComandosCli.h"
#include "cli/tests/support/PruebaComandoCli.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/ModeloParametros.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include "entries/ABMAsiento.h"
#include "entries/OperacionesAsiento.h"
#include "security/Usuarios.h"
#include <QDate>

namespace {

class ComandoVerifica : public PruebaComandoCli {
protected:
    // All entries in these tests are dated 2024.
    ComandoVerifica() : PruebaComandoCli({QStringLiteral("verifica")}, 2024) {}
    // Each account starts with zero balances. An ASSERT failing here returns only from this
    // helper, not from the test.
    void Cuentas(std::initializer_list<const char*> cuentas) {
        for (const char* c : cuentas)
            ASSERT_TRUE(EjecutaSQL(
                QStringLiteral("INSERT INTO CUENTAS (NROCUENTA, SALDOLOCAL, SALDOEXTR) VALUES ('%1', 0, 0)")
                    .arg(QString::fromLatin1(c)),
                cn()));
    }
    // A balanced entry of two lines: `importe` from `debe` to `haber`.
    void Asiento(Fecha f, const char* numero, const char* debe, const char* haber, const char* importe,
                 const QString& ccosto = {}) {
        RegistroAsiento r;
        r.FECHA = f;
        r.ASIENTO = QString::fromLatin1(numero);
        Recordset rs;
        ASSERT_TRUE(ABMCabeceraAsiento(cn(), rs, QStringLiteral("I"), r, QStringLiteral("ASIENTOC")));
        for (const auto& [rng, cuenta, dh] :
             {std::tuple{"0001", debe, "D"}, std::tuple{"0002", haber, "H"}}) {
            r.RNG = QString::fromLatin1(rng);
            r.CUENTA = QString::fromLatin1(cuenta);
            r.CCOSTO = ccosto;
            r.DH = QString::fromLatin1(dh);
            // DeTexto's result is dereferenced, so the text must parse; callers pass two decimals,
            // as in "1000.10".
            r.IMPLOCAL = *Importe::DeTexto(QString::fromLatin1(importe));
            ASSERT_TRUE(GrabaRenglonAsiento(cn(), r, QStringLiteral("AS"), false));
        }
    }
    Importe SaldoDe(const char* cuenta) {
        Recordset saldo;
        QString sql = QStringLiteral("SELECT SALDOLOCAL FROM CUENTAS WHERE NROCUENTA = '%1'")
                          .arg(QString::fromLatin1(cuenta));
        AbreRecordset(saldo, sql, cn());
        return saldo.ImporteDe(QStringLiteral("SALDOLOCAL"));
    }
};

// A consistent company passes; a balance altered behind the program's back is reported with its
// account and the exit status says so; --repara rebuilds it from the lines.
TEST_P(ComandoVerifica, InformaYReparaDiferencias) {
    Sesion().Parametros.FactorDecimales = 100;
    for (const char* c : {"110101001", "410101001"})
        ASSERT_TRUE(EjecutaSQL(
            QStringLiteral("INSERT INTO CUENTAS (NROCUENTA, SALDOLOCAL, SALDOEXTR) VALUES ('%1', 0, 0)")
                .arg(QString::fromLatin1(c)),
            cn()));
    ASSERT_TRUE(
        EjecutaSQL(QStringLiteral("INSERT INTO CCOSTOS (CCOSTO, SALDOML, SALDOME, SALDOMLP, SALDOMEP) "
                                  "VALUES ('01.01.001', 0, 0, 0, 0)"),
                   cn()));
    const Fecha f = DateAFecha(QDate(2024, 3, 1));
    RegistroAsiento r;
    r.FECHA = f;
    r.ASIENTO = QStringLiteral("000001");
    Recordset rs;
    ASSERT_TRUE(ABMCabeceraAsiento(cn(), rs, QStringLiteral("I"), r, QStringLiteral("ASIENTOC")));
    const std::tuple<const char*, const char*, const char*> renglones[] = {{"0001", "110101001", "D"},
                                                                           {"0002", "410101001", "H"}};
    for (const auto& [rng, cuenta, dh] : renglones) {
        r.RNG = QString::fromLatin1(rng);
        r.CUENTA = QString::fromLatin1(cuenta);
        r.CCOSTO = QStringLiteral("01.01.001");
        r.DH = QString::fromLatin1(dh);
        r.IMPLOCAL = Importe::DeEntero(1500);
        ASSERT_TRUE(GrabaRenglonAsiento(cn(), r, QStringLiteral("AS"), false));
    }

    QStringList lineas;
    // A consistent company gives exit 0 and only the header line.
    EXPECT_EQ(Ejecuta({}, lineas), 0);
    EXPECT_EQ(lineas.size(), 1);

    // Account 110101001 now stores 1499.99 against the 1500 from its lines, and the cost center
    // stores 7 in SALDOMEP against 0.
    ASSERT_TRUE(EjecutaSQL(
        QStringLiteral("UPDATE CUENTAS SET SALDOLOCAL = 1499.99 WHERE NROCUENTA = '110101001'"), cn()));
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("UPDATE CCOSTOS SET SALDOMEP = 7"), cn()));
    EXPECT_EQ(Ejecuta({}, lineas), 1);
    // Each row holds the table, a code and the key; then the stored local and foreign amounts, the
    // local and foreign amounts from the lines, and the local and foreign amounts kept by purges;
    // and last S or N, telling whether --repara can mend it.
    EXPECT_EQ(
        lineas.mid(1),
        (QStringList{QStringLiteral("CUENTAS,AS,110101001,1499.9900,0.0000,1500.0000,0.0000,0.0000,0.0000,S"),
                     QStringLiteral("CCOSTOS,AP,01.01.001,0.0000,7.0000,0.0000,0.0000,0.0000,0.0000,S")}));

    // The repair reports the same two rows and exits 0, and a check right after finds nothing.
    EXPECT_EQ(Ejecuta({QStringLiteral("--repara")}, lineas), 0);
    EXPECT_EQ(lineas.size(), 3);
    EXPECT_EQ(Ejecuta({}, lineas), 0);
    EXPECT_EQ(lineas.size(), 1);
    Recordset saldo;
    QString sql = QStringLiteral("SELECT SALDOLOCAL FROM CUENTAS WHERE NROCUENTA = '410101001'");
    AbreRecordset(saldo, sql, cn());
    // Credits count as negative, so the 1500 credit leaves -1500.
    EXPECT_EQ(saldo.ImporteDe(QStringLiteral("SALDOLOCAL")), Importe::DeEntero(-1500));

    // Lines of an account the chart lacks cannot be repaired: reported, and the status says so.
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("DELETE FROM CUENTAS WHERE NROCUENTA = '410101001'"), cn()));
    // With 410101001 gone from the chart, the balance of its lines cannot be written back: the row
    // ends in N, and the exit is 1 even with --repara.
    EXPECT_EQ(Ejecuta({QStringLiteral("--repara")}, lineas), 1);
    EXPECT_TRUE(lineas.contains(
        QStringLiteral("CUENTAS,AS,410101001,0.0000,0.0000,-1500.0000,0.0000,0.0000,0.0000,N")));
}

// The purge keeps the stored balances: the check counts what it took away, so the company stays
// consistent after it, and a repair keeps the purged history instead of destroying it.
TEST_P(ComandoVerifica, LaDepuracionNoEsUnaDiferencia) {
    Sesion().Parametros.FactorDecimales = 100;
    Cuentas({"110101001", "410101001"});
    ASSERT_TRUE(
        EjecutaSQL(QStringLiteral("INSERT INTO CCOSTOS (CCOSTO, SALDOML, SALDOME, SALDOMLP, SALDOMEP) "
                                  "VALUES ('01', 0, 0, 0, 0)"),
                   cn()));
    // Three entries: 1000.10 and 0.07 from 110101001 to 410101001 in February and March, then
    // 300.00 back in June. So 110101001 ends at 1000.10 + 0.07 − 300.00 = 700.17.
    Asiento(DateAFecha(QDate(2024, 2, 10)), "000001", "110101001", "410101001", "1000.10",
            QStringLiteral("01"));
    Asiento(DateAFecha(QDate(2024, 3, 10)), "000001", "110101001", "410101001", "0.07");
    Asiento(DateAFecha(QDate(2024, 6, 10)), "000001", "410101001", "110101001", "300.00");
    // This purges February and March: their lines go, but the stored balances keep their amounts.
    ASSERT_EQ(EjecutaOtro({QStringLiteral("depura")},
                          {QStringLiteral("--hasta"), QStringLiteral("31/03/2024"), QStringLiteral("--si")}),
              0);
    // Purging up to May finds nothing left, so it exits 1.
    ASSERT_EQ(EjecutaOtro({QStringLiteral("depura")},
                          {QStringLiteral("--hasta"), QStringLiteral("31/05/2024"), QStringLiteral("--si")}),
              1)
        << "nothing left to purge up to May";
    QStringList lineas;
    // After the purge the check still passes, because it adds what the purge kept to the lines
    // that remain.
    EXPECT_EQ(Ejecuta({}, lineas), 0) << lineas.join(u'\n').toStdString() << errores.toStdString();
    EXPECT_EQ(lineas.size(), 1);
    // The repair keeps the purged part: 110101001 stays at 700.17, not the −300 of its remaining
    // lines.
    EXPECT_EQ(Ejecuta({QStringLiteral("--repara")}, lineas), 0);
    EXPECT_EQ(SaldoDe("110101001"), *Importe::DeTexto(QStringLiteral("700.17")));
    EXPECT_EQ(SaldoDe("410101001"), *Importe::DeTexto(QStringLiteral("-700.17")));
    // A balance altered afterwards is still found, and repaired to lines plus purged amounts.
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("UPDATE CUENTAS SET SALDOLOCAL = 0"), cn()));
    // Stored 0, against −300 from the June line and 1000.17 kept by the purge.
    EXPECT_EQ(Ejecuta({}, lineas), 1);
    EXPECT_TRUE(lineas.contains(
        QStringLiteral("CUENTAS,AS,110101001,0.0000,0.0000,-300.0000,0.0000,1000.1700,0.0000,S")));
    EXPECT_EQ(Ejecuta({QStringLiteral("--repara")}, lineas), 0);
    // The balance is repaired to −300 + 1000.17 = 700.17.
    EXPECT_EQ(SaldoDe("110101001"), *Importe::DeTexto(QStringLiteral("700.17")));
    // A second purge adds to what the first one kept.
    ASSERT_EQ(EjecutaOtro({QStringLiteral("depura")},
                          {QStringLiteral("--hasta"), QStringLiteral("30/06/2024"), QStringLiteral("--si")}),
              0);
    // The June purge adds its −300 to the 1000.17 already kept, so the check passes and the
    // balance stays 700.17.
    EXPECT_EQ(Ejecuta({}, lineas), 0);
    EXPECT_EQ(SaldoDe("110101001"), *Importe::DeTexto(QStringLiteral("700.17")));
}

// An entry whose lines do not balance is reported with its date, number and difference, and the
// check fails while it exists: repairing balances cannot mend it.
TEST_P(ComandoVerifica, InformaAsientosDesbalanceados) {
    Sesion().Parametros.FactorDecimales = 100;
    Cuentas({"110101001", "410101001"});
    Asiento(DateAFecha(QDate(2024, 2, 10)), "000007", "110101001", "410101001", "10.00");
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("DELETE FROM ASIENTOI WHERE RNG = '0002'"), cn()));
    // Zeroing the credited account makes the stored balances match the remaining lines, so the
    // unbalanced entry is the only thing left to report.
    ASSERT_TRUE(
        EjecutaSQL(QStringLiteral("UPDATE CUENTAS SET SALDOLOCAL = 0 WHERE NROCUENTA = '410101001'"), cn()));
    QStringList lineas;
    EXPECT_EQ(Ejecuta({}, lineas), 1);
    // There is no balance row, only the header, yet the exit is 1 because of the unbalanced entry
    // reported in errores.
    EXPECT_EQ(lineas.size(), 1);
    EXPECT_TRUE(errores.contains(
        QStringLiteral("Asiento desbalanceado (contabilidad): 10/02/2024 000007, diferencia 10.00")))
        << errores.toStdString();
    // The repair cannot mend an unbalanced entry, so the exit is still 1.
    EXPECT_EQ(Ejecuta({QStringLiteral("--repara")}, lineas), 1);
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ComandoVerifica);

} // namespace
