/*
 * Tests of the depura, revierte, repite, cierre and traslacion commands, on a fixture built for
 * 2024. SetUp writes two accounts and two balanced entries of 1500 each: one is marked for
 * reversal and the other for three repetitions. The helpers Ejecuta, Cuenta and Cabecera run a
 * command and then read ASIENTOC and ASIENTOI directly. Each test first runs the refusals and
 * checks that nothing was written, then makes a confirmed run with --si and checks its effects.
 * Later steps depend on earlier ones, because each run changes the entries and takes up entry
 * numbers.
 */
#include "cli/ComandosCli.h"
#include "cli/tests/support/PruebaComandoCli.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/ModeloParametros.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include "entries/ABMAsiento.h"
#include "entries/OperacionesAsiento.h"
#include "security/Usuarios.h"
#include <QDate>
#include <QFile>
#include <QTemporaryDir>

namespace {

class ComandoProcesos : public PruebaComandoCli {
protected:
    // There is no default command here, because each call names its own.
    ComandoProcesos() : PruebaComandoCli({}, 2024) {}
    // The command is the first argument.
    int Ejecuta(const QStringList& argumentos) {
        // If the argument list is empty, the command name becomes an empty string, since value(0)
        // on an empty list returns a default-constructed string.
        return EjecutaOtro({argumentos.value(0)}, argumentos.mid(1));
    }
    void SetUp() override {
        PruebaComandoCli::SetUp();
        Sesion().Parametros.FactorDecimales = 100;
        for (const char* c : {"110101001", "410101001"})
            ASSERT_TRUE(EjecutaSQL(
                QStringLiteral("INSERT INTO CUENTAS (NROCUENTA, SALDOLOCAL, SALDOEXTR) VALUES ('%1', 0, 0)")
                    .arg(QString::fromLatin1(c)),
                cn()));
        // 000001 of March marked for reversal, 000002 of June for three repetitions.
        Asiento(QDate(2024, 3, 1), "000001", "S", "");
        // The REPETICION of "03" is what repite counts down in DepuraRevierteRepite.
        Asiento(QDate(2024, 6, 1), "000002", "R", "03");
    }
    void Asiento(const QDate& fecha, const char* numero, const char* reversion, const char* repeticion) {
        RegistroAsiento r;
        r.FECHA = DateAFecha(fecha);
        r.ASIENTO = QString::fromLatin1(numero);
        r.REVERSION = QString::fromLatin1(reversion);
        r.REPETICION = QString::fromLatin1(repeticion);
        Recordset rs;
        ASSERT_TRUE(ABMCabeceraAsiento(cn(), rs, QStringLiteral("I"), r, QStringLiteral("ASIENTOC")));
        const std::pair<const char*, const char*> renglones[] = {{"0001", "D"}, {"0002", "H"}};
        for (const auto& [rng, dh] : renglones) {
            r.RNG = QString::fromLatin1(rng);
            r.CUENTA = QString::fromLatin1(*dh == 'D' ? "110101001" : "410101001");
            r.DH = QString::fromLatin1(dh);
            r.IMPLOCAL = Importe::DeEntero(1500);
            ASSERT_TRUE(GrabaRenglonAsiento(cn(), r, QStringLiteral("AS"), false));
        }
    }
    // The argument is the text that follows FROM, so a caller can pass a table alone or a table
    // with a WHERE clause.
    int Cuenta(const QString& sql) {
        Recordset rs;
        QString s = QStringLiteral("SELECT COUNT(*) AS N FROM ") + sql;
        AbreRecordset(rs, s, cn());
        return static_cast<int>(rs.Entero(QStringLiteral("N")));
    }
    // Reads the first header that matches the condition. When nothing matches it returns
    // "<ninguna>", so a missing entry fails the comparison in a visible way, and it trims the
    // spaces around the field.
    QString Cabecera(const char* condicion, const char* campo) {
        Recordset rs;
        QString s = QStringLiteral("SELECT * FROM ASIENTOC WHERE ") + QString::fromLatin1(condicion);
        AbreRecordset(rs, s, cn());
        return rs.Eof() ? QStringLiteral("<ninguna>") : rs.Texto(QString::fromLatin1(campo)).trimmed();
    }
};

// Usage errors, refusals and runs: without --si nothing changes; the checks of the form refuse a
// generation date not after Hasta or a taken first number; accepted, each process does its work.
TEST_P(ComandoProcesos, DepuraRevierteRepite) {
    const QString si = QStringLiteral("--si");
    // 31/02/2024 is not a real date, so parsing fails with usage error 2.
    EXPECT_EQ(Ejecuta({QStringLiteral("depura"), QStringLiteral("--hasta"), QStringLiteral("31/02/2024")}),
              2);
    // depura has no --fecha option, so this is also a usage error.
    EXPECT_EQ(Ejecuta({QStringLiteral("depura"), QStringLiteral("--fecha"), QStringLiteral("01/01/2025")}),
              2);
    // Without --hasta the form's checks refuse the run with 1, not with a usage error.
    EXPECT_EQ(
        Ejecuta({QStringLiteral("revierte"), QStringLiteral("--fecha"), QStringLiteral("01/01/2025"), si}),
        1);
    // A generation date equal to Hasta is not after it, so the run is refused.
    EXPECT_EQ(Ejecuta({QStringLiteral("revierte"), QStringLiteral("--hasta"), QStringLiteral("31/12/2024"),
                       QStringLiteral("--fecha"), QStringLiteral("31/12/2024"), si}),
              1);
    // Every argument is valid but --si is missing, so the run is refused; the count below shows
    // that nothing was written.
    EXPECT_EQ(Ejecuta({QStringLiteral("revierte"), QStringLiteral("--hasta"), QStringLiteral("31/12/2024"),
                       QStringLiteral("--fecha"), QStringLiteral("01/03/2025"), QStringLiteral("--asiento"),
                       QStringLiteral("1")}),
              1);
    EXPECT_EQ(Cuenta(QStringLiteral("ASIENTOC")), 2);

    // --asiento 7 gives the number of the generated entry, which is stored as 000007.
    EXPECT_EQ(Ejecuta({QStringLiteral("revierte"), QStringLiteral("--hasta"), QStringLiteral("31/12/2024"),
                       QStringLiteral("--fecha"), QStringLiteral("01/03/2025"), QStringLiteral("--asiento"),
                       QStringLiteral("7"), si}),
              0);
    EXPECT_EQ(Cabecera("ASIENTO = '000007'", "REVERSION"), QStringLiteral("N"));
    // The reversed entry loses its mark, so a later revierte will not reverse it a second time.
    EXPECT_EQ(Cabecera("ASIENTO = '000001'", "REVERSION"), QStringLiteral("N"));
    // The reversal swaps debit and credit: 110101001, which 000001 debited, is credited in 000007.
    EXPECT_EQ(
        Cuenta(QStringLiteral("ASIENTOI WHERE ASIENTO = '000007' AND DH = 'H' AND CUENTA = '110101001'")), 1);
    // The generated number is taken now: a second run is refused before anything.
    EXPECT_EQ(Ejecuta({QStringLiteral("repite"), QStringLiteral("--hasta"), QStringLiteral("31/12/2024"),
                       QStringLiteral("--fecha"), QStringLiteral("01/03/2025"), QStringLiteral("--asiento"),
                       QStringLiteral("000007"), si}),
              1);
    // Without --asiento, repite picks its own number. The header marked R then shows 2 where it
    // was written with 03.
    EXPECT_EQ(Ejecuta({QStringLiteral("repite"), QStringLiteral("--hasta"), QStringLiteral("31/12/2024"),
                       QStringLiteral("--fecha"), QStringLiteral("02/03/2025"), si}),
              0);
    EXPECT_EQ(Cabecera("REVERSION = 'R'", "REPETICION"), QStringLiteral("2"));

    // There are now four headers: the two of 2024, the reversal and the repetition, the last two
    // dated March 2025.
    EXPECT_EQ(Ejecuta({QStringLiteral("depura"), QStringLiteral("--hasta"), QStringLiteral("31/12/2024")}),
              1);
    EXPECT_EQ(Cuenta(QStringLiteral("ASIENTOC")), 4);
    // The purge up to the end of 2024 removes the two original headers and all their lines, which
    // leaves the two headers of 2025.
    EXPECT_EQ(
        Ejecuta({QStringLiteral("depura"), QStringLiteral("--hasta"), QStringLiteral("31/12/2024"), si}), 0);
    EXPECT_EQ(Cuenta(QStringLiteral("ASIENTOC")), 2);
    EXPECT_EQ(Cuenta(QStringLiteral("ASIENTOI WHERE FECHA < '2025-01-01'")), 0);
    // Total purge: the model company does not allow it.
    EXPECT_EQ(Ejecuta({QStringLiteral("depura"), si}), 1);
    // The count is unchanged after the refused total purge.
    EXPECT_EQ(Cuenta(QStringLiteral("ASIENTOC")), 2);
}

// cierre: the form's checks and the process's refusals exit 1 and leave nothing; a run closes
// the year's results into the unassigned-results account and opens the next year.
TEST_P(ComandoProcesos, Cierre) {
    // Shared arguments: close at 31/12/2024, first number 7, voucher 01 for the closing and 02 for
    // the opening. Each case adds the argument it tests.
    const QStringList base{QStringLiteral("cierre"),     QStringLiteral("--hasta"),
                           QStringLiteral("31/12/2024"), QStringLiteral("--asiento"),
                           QStringLiteral("7"),          QStringLiteral("--comprobante-cierre"),
                           QStringLiteral("01"),         QStringLiteral("--comprobante-apertura"),
                           QStringLiteral("02")};
    const QStringList apertura{QStringLiteral("--apertura"), QStringLiteral("01/01/2025")};
    const QString si = QStringLiteral("--si");
    EXPECT_EQ(Ejecuta(base + QStringList{si}), 1); // no opening date: "Datos Incompletos"
    // An unknown --modo is a usage error, even though --si is given.
    EXPECT_EQ(Ejecuta(base + apertura + QStringList{QStringLiteral("--modo"), QStringLiteral("X"), si}), 2);
    // A second --apertura with month 13 is a usage error, found before the missing --si would
    // matter.
    EXPECT_EQ(
        Ejecuta(base + apertura + QStringList{QStringLiteral("--apertura"), QStringLiteral("1/13/2025")}), 2);
    EXPECT_EQ(Ejecuta(base + apertura + QStringList{si}), 1); // the unassigned-results account is missing
    // Once 320101001 is in the chart, the closing can go ahead.
    ASSERT_TRUE(EjecutaSQL(
        QStringLiteral("INSERT INTO CUENTAS (NROCUENTA, SALDOLOCAL, SALDOEXTR) VALUES ('320101001', 0, 0)"),
        cn()));
    EXPECT_EQ(Ejecuta(base + apertura), 1); // not confirmed
    // Neither refusal wrote a header.
    EXPECT_EQ(Cuenta(QStringLiteral("ASIENTOC")), 2);

    // The two closing entries take numbers 7 and 8. The opening of 2025 starts again at 000001
    // under voucher 02, and CODIGO tells it apart from the 000001 of 2024.
    EXPECT_EQ(Ejecuta(base + apertura + QStringList{si}), 0);
    EXPECT_EQ(Cabecera("ASIENTO = '000007'", "TEXTO"), QStringLiteral("REFUNDICION DE RESULTADOS"));
    EXPECT_EQ(Cabecera("ASIENTO = '000008'", "TEXTO"), QStringLiteral("ASIENTO DE CIERRE"));
    EXPECT_EQ(Cabecera("ASIENTO = '000001' AND CODIGO = '02'", "TEXTO"),
              QStringLiteral("ASIENTO DE APERTURA"));
    // SetUp gave the income account two credits of 1500, 3000 in all, so the closing of results
    // debits it 3000.
    EXPECT_EQ(
        Cuenta(QStringLiteral("ASIENTOI WHERE ASIENTO = '000007' AND CUENTA = '410101001' AND DH = 'D' AND "
                              "IMPLOCAL = 3000")),
        1);
    // The same 3000 reaches the opening as a credit to the unassigned-results account.
    EXPECT_EQ(Cuenta(QStringLiteral("ASIENTOI WHERE ASIENTO = '000001' AND CODIGO = '02' AND CUENTA = "
                                    "'320101001' AND DH = 'H' AND IMPLOCAL = 3000")),
              1);
    // The same closing again: its numbers are taken.
    EXPECT_EQ(Ejecuta(base + apertura + QStringList{si}), 1);
    // The count is 5: the two headers of SetUp plus 000007, 000008 and the opening, the same as
    // before the refused rerun.
    EXPECT_EQ(Cuenta(QStringLiteral("ASIENTOC")), 5);
    // The next year, its opening numbered as asked.
    EXPECT_EQ(
        Ejecuta({QStringLiteral("cierre"), QStringLiteral("--hasta"), QStringLiteral("31/12/2025"),
                 QStringLiteral("--apertura"), QStringLiteral("01/01/2026"), QStringLiteral("--asiento"),
                 QStringLiteral("20"), QStringLiteral("--comprobante-cierre"), QStringLiteral("01"),
                 QStringLiteral("--comprobante-apertura"), QStringLiteral("02"),
                 QStringLiteral("--asiento-apertura"), QStringLiteral("50"), si}),
        0);
    // --asiento-apertura sets the opening's number, here 50, stored as 000050.
    EXPECT_EQ(Cabecera("ASIENTO = '000050'", "TEXTO"), QStringLiteral("ASIENTO DE APERTURA"));
}

// traslacion: the form's checks, then the listing written and the difference booked against the
// balancing account; --lista only lists; without --si nothing at all.
TEST_P(ComandoProcesos, Traslacion) {
    // 120101001 is in foreign currency: 1000 local for 100 foreign.
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("INSERT INTO CUENTAS (NROCUENTA, CODMONEDA, SALDOLOCAL, SALDOEXTR) "
                                          "VALUES ('120101001', 'E', 0, 0)"),
                           cn()));
    // Entry 000003 of May debits the foreign-currency account with 1000 local and 100 foreign, and
    // credits 410101001 with 1000 local and no foreign amount.
    RegistroAsiento r;
    r.FECHA = DateAFecha(QDate(2024, 5, 1));
    r.ASIENTO = QStringLiteral("000003");
    Recordset rs;
    ASSERT_TRUE(ABMCabeceraAsiento(cn(), rs, QStringLiteral("I"), r, QStringLiteral("ASIENTOC")));
    for (const char* dh : {"D", "H"}) {
        r.RNG = *dh == 'D' ? QStringLiteral("0001") : QStringLiteral("0002");
        r.CUENTA = *dh == 'D' ? QStringLiteral("120101001") : QStringLiteral("410101001");
        r.DH = QString::fromLatin1(dh);
        r.IMPLOCAL = Importe::DeEntero(1000);
        r.IMPEXTR = *dh == 'D' ? Importe::DeEntero(100) : Importe();
        ASSERT_TRUE(GrabaRenglonAsiento(cn(), r, QStringLiteral("AS"), false));
    }
    // The listing goes to a temporary directory, which is removed when the test ends.
    QTemporaryDir dir;
    const QString listado = dir.filePath(QStringLiteral("traslacion.txt"));
    // Shared arguments: close at 31/12/2024, entry 40, voucher 07, the two quotes and the listing
    // file.
    const QStringList base{QStringLiteral("traslacion"),
                           QStringLiteral("--hasta"),
                           QStringLiteral("31/12/2024"),
                           QStringLiteral("--asiento"),
                           QStringLiteral("40"),
                           QStringLiteral("--comprobante"),
                           QStringLiteral("07"),
                           QStringLiteral("--cotizacion1"),
                           QStringLiteral("12"),
                           QStringLiteral("--cotizacion2"),
                           QStringLiteral("15"),
                           QStringLiteral("--salida"),
                           listado};
    const QString si = QStringLiteral("--si");
    // A --nivel that is not valid is a usage error.
    EXPECT_EQ(Ejecuta(base + QStringList{QStringLiteral("--nivel"), QStringLiteral("X"), si}), 2);
    // A second --salida that names a .pdf file is a usage error.
    EXPECT_EQ(
        Ejecuta(base + QStringList{QStringLiteral("--salida"), dir.filePath(QStringLiteral("t.pdf")), si}),
        2);
    EXPECT_EQ(Ejecuta(base + QStringList{si}), 1); // no balancing accounts
    // Both table keys get 410101001 as the balancing account, padded with spaces to 100
    // characters.
    for (const char* clave : {"CG00111", "CG00112"})
        ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QString::fromLatin1(clave),
                               QStringLiteral("410101001").leftJustified(100), cn()));
    // Without confirmation the run is refused, and no listing is written.
    EXPECT_EQ(Ejecuta(base), 1); // not confirmed
    EXPECT_FALSE(QFile::exists(listado));
    // --lista writes the listing and nothing more, so no entry 000040 is booked.
    EXPECT_EQ(Ejecuta(base + QStringList{QStringLiteral("--lista"), si}), 0);
    EXPECT_TRUE(QFile::exists(listado));
    EXPECT_EQ(Cuenta(QStringLiteral("ASIENTOC WHERE ASIENTO = '000040'")), 0);

    // The confirmed run books the difference as entry 000040: a debit to the foreign-currency
    // account and a credit to the balancing account, both 200.
    EXPECT_EQ(Ejecuta(base + QStringList{si}), 0);
    EXPECT_EQ(
        Cuenta(QStringLiteral("ASIENTOI WHERE ASIENTO = '000040' AND CUENTA = '120101001' AND DH = 'D' AND "
                              "IMPLOCAL = 200")),
        1);
    EXPECT_EQ(
        Cuenta(QStringLiteral("ASIENTOI WHERE ASIENTO = '000040' AND CUENTA = '410101001' AND DH = 'H' AND "
                              "IMPLOCAL = 200")),
        1);
    // The listing from this run holds a local-currency total line that names the balancing
    // account.
    QFile f(listado);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("TOTAL MON.LOCAL 410101001"));
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ComandoProcesos);

} // namespace
