/*
 * Tests of the year-end closing: the first group calls its rule functions directly, and the second
 * runs the whole closing against a database for each product. The rule tests check how an amount
 * pair becomes a line, how entry numbers are formed, which accounts count as results, and the cap
 * on lines per entry. The database fixture sets the general parameters and creates a chart of
 * accounts. It posts entries through Movimiento and runs the closing through Corre. It then reads
 * the written lines back through Lineas and balances through SaldoAl. Most tests end with
 * Balanceados and SinDiferencias, so every written entry is checked to sum to zero.
 */
#include "processes/CierreEjercicio.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "entries/Saldos.h"
#include "processes/AsientosArmados.h"
#include "processes/ReglasCierres.h"
#include "processes/tests/PruebaCierres.h"

namespace {

// Fixture for the tests that only call the rule functions, so none of them posts entries; it still
// supplies port, whose messages the line-cap test reads.
class CierreSinBase : public PruebaSinBase {};

// The line of (L, F): side, unsigned amounts, rate and signed amounts.
TEST_F(CierreSinBase, TablaDeReglasDelRenglon) {
    // One row per (local, foreign) pair: the side expected, the unsigned and signed amounts, and
    // the rate; dh left null means no line should come out.
    struct Caso {
        const char* l;
        const char* f;
        const char* dh; // nullptr: no line
        const char* implocal;
        const char* impextr;
        double cotizacion;
        const char* impslocal;
        const char* impsextr;
    };
    // Traced rows: 250/100 gives D with a rate of 2.5 = 250/100. -100/10 gives H, local 100, and
    // the foreign amount flipped to -10 with the local sign, so the rate is -10. 0/-5 gives H from
    // the foreign sign alone, with rate 0. 0/0 gives no line.
    const Caso casos[] = {
        {"250", "100", "D", "250", "100", 2.5, "250", "100"},
        {"-100", "10", "H", "100", "-10", -10, "-100", "10"},
        {"0", "-5", "H", "0", "5", 0, "0", "-5"},
        {"0", "0", nullptr, "", "", 0, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.l) + " " + c.f);
        const auto r = RenglonDeImportes(Monto(c.l), Monto(c.f));
        // A missing line is checked before any field is read, and the loop skips the rest for that
        // row.
        ASSERT_EQ(r.has_value(), c.dh != nullptr);
        if (!r) continue;
        EXPECT_EQ(r->DH, QString::fromLatin1(c.dh));
        EXPECT_EQ(r->IMPLOCAL, Monto(c.implocal));
        EXPECT_EQ(r->IMPEXTR, Monto(c.impextr));
        EXPECT_DOUBLE_EQ(r->COTIZACION, c.cotizacion);
        EXPECT_EQ(r->IMPSLOCAL, Monto(c.impslocal));
        EXPECT_EQ(r->IMPSEXTR, Monto(c.impsextr));
    }
}

// N from the prefix and the typed number; the result closing after the adjustment only in mode
// S; the opening at "…0001" whatever was typed.
TEST_F(CierreSinBase, NumerosConPrefijoYModos) {
    // The blank-padded prefix "A  " counts as "A", and numbers are zero-filled to six characters.
    // In mode S the typed 7 goes to the adjustment, and results, closing, opening and reversal
    // follow as shown.
    const NumerosCierre s = NumerosDeCierre(QStringLiteral("A  "), QStringLiteral("7"), u'S');
    EXPECT_EQ(QStringList({s.ajuste, s.refundicion, s.cierre, s.apertura, s.reversion}),
              QStringList({"A00007", "A00008", "A00009", "A00001", "A00002"}));
    // A number typed with its prefix already on, "A00007", is kept as it is. In mode N there is no
    // adjustment, so the results closing takes that number itself.
    const NumerosCierre n = NumerosDeCierre(QStringLiteral("A"), QStringLiteral("A00007"), u'N');
    EXPECT_EQ(QStringList({n.refundicion, n.cierre, n.apertura}),
              QStringList({"A00007", "A00008", "A00001"}));
    // With no prefix the number is filled to "000099". The closing then runs past the width of the
    // typed text to "000100".
    const NumerosCierre sin = NumerosDeCierre(QString(), QStringLiteral("99"), u'N');
    EXPECT_EQ(QStringList({sin.refundicion, sin.cierre, sin.apertura}),
              QStringList({"000099", "000100", "000001"}));
}

// Blank-padded text order; nothing after CtaResultado2 is a result account.
TEST_F(CierreSinBase, RangoDeResultados) {
    // Comparison is on text, so "3001" sorts before "4" and is outside the range. Both bounds, "4"
    // and "5999", are inside.
    EXPECT_FALSE(EsCuentaResultado(QStringLiteral("3001"), QStringLiteral("4"), QStringLiteral("5999")));
    EXPECT_TRUE(EsCuentaResultado(QStringLiteral("4"), QStringLiteral("4"), QStringLiteral("5999")));
    EXPECT_TRUE(EsCuentaResultado(QStringLiteral("5999"), QStringLiteral("4"), QStringLiteral("5999")));
    EXPECT_FALSE(EsCuentaResultado(QStringLiteral("6001"), QStringLiteral("4"), QStringLiteral("5999")));
    // With an empty upper bound, every account from CtaResultado1 on counts as a result account.
    EXPECT_TRUE(EsCuentaResultado(QStringLiteral("9"), QStringLiteral("4"), QString()));
}

// The 10,000th line is refused and the set is refused with a message, instead of an entry cut
// short that would not balance.
TEST_F(CierreSinBase, NoPasaDe9999Renglones) {
    // Fills one entry exactly to kMaxRenglones lines, each a non-zero amount so that each one is
    // kept.
    AsientoArmado a;
    a.asiento = QStringLiteral("A00008");
    for (int i = 0; i < kMaxRenglones; ++i)
        ASSERT_TRUE(a.Agrega(QStringLiteral("1"), Monto("1"), {}));
    // At exactly the cap the set still passes.
    EXPECT_TRUE(CabenLosRenglones({&a}, QStringLiteral("Generar Asientos")));
    // Agrega reports success for a zero amount without adding a line.
    EXPECT_TRUE(a.Agrega(QStringLiteral("1"), {}, {})); // a zero line is no line
    EXPECT_FALSE(a.Agrega(QStringLiteral("2"), Monto("-1"), {}));
    EXPECT_EQ(a.renglones.size(), size_t(kMaxRenglones));
    // The size is the same as when the set passed at the cap, yet it now fails. The refused Agrega
    // is therefore remembered by the entry itself, and CabenLosRenglones reports that entry's
    // number through port.
    EXPECT_FALSE(CabenLosRenglones({&a}, QStringLiteral("Generar Asientos")));
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("El Asiento A00008 Supera los 9999 Renglones")});
}

// Fixture for the database tests, parameterized so that each test runs once per product (see the
// instantiation at the end).
class CierreEjercicio : public PruebaCierres {
protected:
    // Result range 4..5999 and unassigned results on 3001. 8000 and 9001 fall after the range and
    // so are carried over; 8000 also serves as the work account for the centre groups.
    void SetUp() override {
        PruebaCierres::SetUp();
        ParametrosGenerales& p = Sesion().Parametros;
        p.PrefijoAsiento = QStringLiteral("A  ");
        p.CtaResultado1 = QStringLiteral("4");
        p.CtaResultado2 = QStringLiteral("5999");
        p.CtaResultadoNoAsig = QStringLiteral("3001");
        for (const char* c : {"1001", "1002", "2001", "3001", "4001", "5001", "9001", "8000"})
            CreaCuenta(QStringLiteral("CUENTAS"), QString::fromLatin1(c));
    }
    // One entry of lines "account D/H amount [foreign]" at a date.
    void Movimiento(Fecha fecha, const char* numero, std::initializer_list<const char*> renglones,
                    const QString& ccosto = {}) {
        // Writes a header of type AS at the date, then one line per text. Each text is split on
        // single spaces into account, side, amount and an optional foreign amount that defaults to
        // 0.
        CreaCabecera(QStringLiteral("AS"), fecha, QString::fromLatin1(numero));
        int rng = 0;
        for (const char* r : renglones) {
            const QStringList p = QString::fromLatin1(r).split(u' ');
            // The byte arrays stay alive until the Renglon call returns, because only their
            // constData pointers are passed on.
            const QByteArray importe = p[2].toLatin1(), extr = p.value(3, QStringLiteral("0")).toLatin1();
            // Lines are numbered 0001, 0002… in the order given. The cost centre goes only on
            // accounts starting with 4 or 5, which in this chart are the result accounts.
            Renglon(QStringLiteral("AS"), fecha, QString::fromLatin1(numero),
                    QString::number(++rng).rightJustified(4, u'0'), p[0], p[1], importe.constData(),
                    p[0].startsWith(u'4') || p[0].startsWith(u'5') ? ccosto : QString(), extr.constData());
        }
    }
    // Clears the recorded messages first, so that port.Textos() afterwards holds only this run's
    // messages.
    FinProceso Corre(QChar modo, const char* asiento = "7") {
        port.registros.clear();
        // The leading :: reaches the closing function rather than the fixture class of the same
        // name. The request carries the closing date, the opening date, the typed number, closing
        // code 01, opening code 02, the mode, and an empty requested opening number.
        return ::CierreEjercicio(cn(), LadoDeCierres(QStringLiteral("CI")),
                                 {hasta,
                                  apertura,
                                  QString::fromLatin1(asiento),
                                  QStringLiteral("01"),
                                  QStringLiteral("02"),
                                  modo,
                                  {}},
                                 control);
    }
    // "account DH local" per line, in line order ("+foreign" when not 0, "/cc" with a centre).
    QStringList Lineas(Fecha fecha, const char* asiento) {
        // Reads one entry's lines at a date in RNG order, so the comparisons also check the order
        // in which lines were generated.
        QString sql = QStringLiteral("SELECT * FROM ASIENTOI WHERE FECHA = ") +
                      FechaSQLDesde(fecha, cn().Config()) + QStringLiteral(" AND ASIENTO = ") +
                      CadenaSQL(QString::fromLatin1(asiento), cn().Config()) +
                      QStringLiteral(" ORDER BY RNG");
        QStringList l;
        Recordset rs;
        for (AbreRecordset(rs, sql, cn()); !rs.Eof(); rs.Siguiente()) {
            QString t = rs.Texto(QStringLiteral("CUENTA")).trimmed() + u' ' + rs.Texto(QStringLiteral("DH")) +
                        u' ' + rs.ImporteDe(QStringLiteral("IMPLOCAL")).Texto(2);
            if (!rs.ImporteDe(QStringLiteral("IMPEXTR")).EsCero())
                t += u'+' + rs.ImporteDe(QStringLiteral("IMPEXTR")).Texto(2);
            // Cost centre and business area are joined before trimming, so a line carrying either
            // one shows it after "/".
            const QString cc =
                (rs.Texto(QStringLiteral("CCOSTO")) + rs.Texto(QStringLiteral("ANEGOC"))).trimmed();
            if (!cc.isEmpty()) t += u'/' + cc;
            l << t;
        }
        return l;
    }
    Importe SaldoAl(Fecha fecha, const char* cuenta) {
        Importe l, e;
        // Only the local balance is returned; the foreign one is read and dropped.
        SaldoCuenta(cn(), fecha, QString::fromLatin1(cuenta), l, e, QStringLiteral("ASIENTOI"));
        return l;
    }
    // Balances and adjusted balances for modes S and I: 1001 adjusts by 100 on 1002, 4001 by -10
    // on itself, the unassigned results by -90.
    void ConAjuste() {
        // Balances: 1001 = 1000 - 0.01 = 999.99, 1002 = 50, 2001 = -950 - 99.99 = -1049.99, 4001 =
        // -100, 5001 = 100; 3001 has no lines, so its balance is 0.
        Movimiento(Dia(2024, 3, 1), "000001", {"1001 D 1000", "1002 D 50", "2001 H 950", "4001 H 100"});
        Movimiento(Dia(2024, 3, 2), "000002", {"5001 D 100", "1001 H 0.01", "2001 H 99.99"});
        // Sets an account's adjusted balance and its adjustment account directly in CUENTAS. An
        // empty ctaAjuste writes an empty text.
        auto Ajusta = [&](const char* cuenta, const char* saldo, const char* ctaAjuste) {
            EXPECT_TRUE(EjecutaSQL(QStringLiteral("UPDATE CUENTAS SET SALAJUSACT = ") +
                                       QString::fromLatin1(saldo) + QStringLiteral(", CTAAJUSTE = ") +
                                       TextoSQL(QString::fromLatin1(ctaAjuste), cn().Config()) +
                                       QStringLiteral(" WHERE NROCUENTA = '") + QString::fromLatin1(cuenta) +
                                       u'\'',
                                   cn()));
        };
        Ajusta("1001", "1099.99", "1002"); // adj 100
        Ajusta("1002", "50", "");
        Ajusta("2001", "-1049.99", ""); // adj 0
        // -110 against a balance of -100 gives an adjustment of -10, posted on 4001 itself.
        Ajusta("4001", "-110", "4001"); // adj -10, CTAAJUSTE on itself is none
        Ajusta("5001", "100", "");
        // 3001 has no balance, so its whole adjusted -90 is the adjustment. The adjustments 100,
        // -10 and -90 sum to zero.
        Ajusta("3001", "-90", ""); // adj -90
    }
    // Counts every header in ASIENTOC, including the ones the tests create.
    int Cabeceras() { return Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOC")); }
    // Every entry's lines add up to zero.
    void Balanceados() {
        // Groups all lines by date and entry, so a single unbalanced entry anywhere fails with its
        // number.
        QString sql =
            QStringLiteral("SELECT FECHA, ASIENTO, SUM(IMPSLOCAL) AS S FROM ASIENTOI GROUP BY FECHA, "
                           "ASIENTO");
        Recordset rs;
        for (AbreRecordset(rs, sql, cn()); !rs.Eof(); rs.Siguiente())
            EXPECT_TRUE(rs.ImporteDe(QStringLiteral("S")).EsCero())
                << rs.Texto(QStringLiteral("ASIENTO")).toStdString();
    }
    // Closing date and the following opening date shared by the tests.
    const Fecha hasta = Dia(2024, 12, 31);
    const Fecha apertura = Dia(2025, 1, 1);
};

// Mode N on 1001 = 1000, 2001 = -600, 3001 (unassigned results) = -300, 4001 = -100: exactly
// these lines, headers written as the closing marks them, balances posted.
TEST_P(CierreEjercicio, ModoNSinAjuste) {
    // Balances 1001 = 1000, 2001 = -600, 3001 = -300 and 4001 = -100 sum to zero.
    Movimiento(Dia(2024, 3, 1), "000001", {"1001 D 1000", "2001 H 600", "3001 H 300", "4001 H 100"});
    ASSERT_EQ(Corre(u'N'), FinProceso::Terminado);
    // Results closing: 4001's -100 is cleared with D 100, and the net result goes to 3001,
    // bringing it to -400.
    EXPECT_EQ(Lineas(hasta, "A00007"), QStringList({"4001 D 100.00", "3001 H 100.00"}));
    // Closing entry: each balance-sheet account is reversed, with 3001 closed at its new -400.
    EXPECT_EQ(Lineas(hasta, "A00008"), QStringList({"1001 H 1000.00", "2001 D 600.00", "3001 D 400.00"}));
    EXPECT_EQ(Lineas(apertura, "A00001"), QStringList({"1001 D 1000.00", "2001 H 600.00", "3001 H 400.00"}));
    // One posted movement plus results closing, closing and opening.
    EXPECT_EQ(Cabeceras(), 1 + 3);
    EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), hasta, "A00007", "TEXTO"),
              QStringLiteral("REFUNDICION DE RESULTADOS"));
    EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), hasta, "A00008", "TEXTO"),
              QStringLiteral("ASIENTO DE CIERRE"));
    EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), apertura, "A00001", "TEXTO"),
              QStringLiteral("ASIENTO DE APERTURA"));
    // NUMERO is the entry number followed by "00".
    EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), hasta, "A00008", "NUMERO"), QStringLiteral("A0000800"));
    EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), hasta, "A00008", "CODIGO"), QStringLiteral("01"));
    EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), apertura, "A00001", "CODIGO"), QStringLiteral("02"));
    EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), hasta, "A00008", "ORIGEN"), QStringLiteral("CC"));
    EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), hasta, "A00008", "REVERSION"), QStringLiteral("N"));
    // The third closing line, 3001, carries the same NUMERO, CASA and CODIGO as its header.
    EXPECT_EQ(
        Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI WHERE ASIENTO = 'A00008' AND RNG = '0003' "
                              "AND NUMERO = 'A0000800' AND CASA = '0000' AND CODIGO = '01'")),
        1);
    for (const char* c : {"1001", "2001", "3001", "4001"})
        EXPECT_TRUE(SaldoAl(hasta, c).EsCero()) << c;
    // After the run CUENTAS shows 3001 at -400, the balance carried into the opening.
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("3001")).first, Monto("-400"));
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("1001")).first, Monto("1000"));
    // Audit records for the three headers plus their 2 + 3 + 3 lines.
    EXPECT_EQ(Auditorias(QStringLiteral("IA"), QStringLiteral("N")), 3 + 8);
    Balanceados();
    SinDiferencias();
}

// A year of entries, with foreign amounts, closed and reopened: the result accounts end at zero,
// the unassigned results take the year's result, the balance sheet reopens at its balances, and
// the memorandum account after the result range is carried over, not closed into results.
TEST_P(CierreEjercicio, UnAnioCerradoYReabierto) {
    // Each month: 1001 D 121.50 (foreign 10) against income 4001 100 and 5001 21.50; then 5001 D
    // 40.25 against 2001 (foreign -3), and a 7 between 9001 and 8000.
    for (int mes = 1; mes <= 12; ++mes) {
        const QByteArray n = QByteArray::number(mes).rightJustified(6, '0');
        Movimiento(Dia(2024, mes, 10), n.constData(), {"1001 D 121.50 10", "4001 H 100", "5001 H 21.50"});
        // The second entry of each month is numbered "B" plus the last five digits, so it does not
        // clash with the first.
        Movimiento(Dia(2024, mes, 20), ("B" + n.right(5)).constData(),
                   {"5001 D 40.25", "2001 H 40.25 -3", "9001 D 7", "8000 H 7"});
    }
    // Dated after the closing date, so it stays out of the closing but still counts in CUENTAS.
    Movimiento(apertura + 5, "000099", {"1001 D 1", "4001 H 1"}); // next year: not closed
    ASSERT_EQ(Corre(u'N'), FinProceso::Terminado);
    EXPECT_TRUE(SaldoAl(hasta, "4001").EsCero());
    EXPECT_TRUE(SaldoAl(hasta, "5001").EsCero());
    EXPECT_EQ(SaldoAl(apertura, "3001"), Monto("-975")); // 12 × (100 + 21.50 - 40.25) of income
    // 12 × 121.50 = 1458 and 12 × -40.25 = -483; 9001 and 8000 reopen at 12 × 7 = 84.
    EXPECT_EQ(SaldoAl(apertura, "1001"), Monto("1458"));
    EXPECT_EQ(SaldoAl(apertura, "2001"), Monto("-483"));
    EXPECT_EQ(SaldoAl(apertura, "9001"), Monto("84"));
    EXPECT_EQ(SaldoAl(apertura, "8000"), Monto("-84"));
    EXPECT_FALSE(Lineas(hasta, "A00007").join(u',').contains(QStringLiteral("9001")));
    EXPECT_TRUE(Lineas(hasta, "A00008").contains(QStringLiteral("9001 H 84.00")));
    // The foreign balances reopen too: 12 × 10 = 120 and 12 × -3 = -36.
    EXPECT_TRUE(Lineas(apertura, "A00001").contains(QStringLiteral("1001 D 1458.00+120.00")));
    EXPECT_TRUE(Lineas(apertura, "A00001").contains(QStringLiteral("2001 H 483.00+-36.00")));
    // Only the next-year entry's -1 remains on 4001 in CUENTAS.
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("4001")).first, Monto("-1"));
    Balanceados();
    SinDiferencias();
}

// Mode S: the adjustment to SALAJUSACT, on CTAAJUSTE where set; the account's own lines close
// and reopen its historic balance, and the reversal takes the adjustment out again in the new
// year. 1001 adjusts on 1002, which comes later in the chart: its closing line is its own
// balance, not the adjustment just generated on it.
TEST_P(CierreEjercicio, ModoSConAjusteYReversion) {
    // Mode S writes the adjustment at A00007, then results at A00008 and the closing at A00009.
    ConAjuste();
    ASSERT_EQ(Corre(u'S'), FinProceso::Terminado);
    // Adjustment entry: 1001's +100 is posted on 1002, and 4001's -10 on 4001 itself. 3001 takes
    // the -90.
    EXPECT_EQ(Lineas(hasta, "A00007"), QStringList({"1002 D 100.00", "3001 H 90.00", "4001 H 10.00"}));
    // Results closing: 4001 adjusted to -110 is cleared with D 110 and 5001 with H 100. The net
    // -10 goes to 3001, which then stands at -100.
    EXPECT_EQ(Lineas(hasta, "A00008"), QStringList({"4001 D 110.00", "5001 H 100.00", "3001 H 10.00"}));
    // The adjustment line on 1002 closes right before 1001, whose own line closes the historic
    // 999.99. 1002 then closes its own 50, and 3001 closes its -100.
    EXPECT_EQ(Lineas(hasta, "A00009"), QStringList({"1002 H 100.00", "1001 H 999.99", "1002 H 50.00",
                                                    "2001 D 1049.99", "3001 D 100.00"}));
    EXPECT_EQ(Lineas(apertura, "A00001"), QStringList({"1002 D 100.00", "1001 D 999.99", "1002 D 50.00",
                                                       "2001 H 1049.99", "3001 H 100.00"}));
    // Reversal on the opening date: 1002 gives back the 100 and 3001 takes it, leaving 3001 at
    // -100 + 100 = 0.
    EXPECT_EQ(Lineas(apertura, "A00002"), QStringList({"1002 H 100.00", "3001 D 100.00"}));
    EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), apertura, "A00002", "TEXTO"),
              QStringLiteral("REVERSION AJUSTE POR INFLACION"));
    // The new year starts at the historic balances.
    EXPECT_EQ(SaldoAl(apertura, "1001"), Monto("999.99"));
    // 1002 reopens at 100 + 50 and the reversal takes 100 off, leaving 50.
    EXPECT_EQ(SaldoAl(apertura, "1002"), Monto("50"));
    EXPECT_EQ(SaldoAl(apertura, "3001"), Monto("0"));
    Balanceados();
    SinDiferencias();
}

// Peru keeps the adjustment on the account itself in the opening and the reversal; the closing
// still separates it onto CTAAJUSTE.
TEST_P(CierreEjercicio, PeruAjustaEnLaCuenta) {
    // Country code R selects the handling in which the adjustment stays on the account.
    Sesion().Parametros.Pais = QStringLiteral("R");
    ConAjuste();
    ASSERT_EQ(Corre(u'S'), FinProceso::Terminado);
    EXPECT_EQ(Lineas(hasta, "A00009"), QStringList({"1002 H 100.00", "1001 H 999.99", "1002 H 50.00",
                                                    "2001 D 1049.99", "3001 D 100.00"}));
    // The opening puts 1001 at its adjusted 1099.99 instead of splitting 999.99 and 100 onto 1002.
    EXPECT_EQ(Lineas(apertura, "A00001"),
              QStringList({"1001 D 1099.99", "1002 D 50.00", "2001 H 1049.99", "3001 H 100.00"}));
    // The reversal takes the 100 off 1001 itself, so the new year still starts at 999.99.
    EXPECT_EQ(Lineas(apertura, "A00002"), QStringList({"1001 H 100.00", "3001 D 100.00"}));
    EXPECT_EQ(SaldoAl(apertura, "1001"), Monto("999.99"));
    Balanceados();
    SinDiferencias();
}

// Each cost-centre group closes its centres on its work account and reopens them; "_" in a
// group code matches itself only; a group marked "S" gets no opening; a group without its work
// account is told and skipped; business areas likewise. The numbers run per group that has lines.
TEST_P(CierreEjercicio, GruposDeCentrosYAreas) {
    // A_1 and A_2 belong to group "A_", AB1 to "AB", and C1 to "C". N1 is a business area in
    // CCOSTO2.
    for (const char* c : {"A_1", "A_2", "AB1", "C1"})
        CreaCCosto(QString::fromLatin1(c));
    ASSERT_TRUE(
        EjecutaSQL(QStringLiteral("INSERT INTO CCOSTO2 (CCOSTO, NOMBRE) VALUES ('N1', 'AREA')"), cn()));
    // Writes a group row in table I: "GRUPO" padded to 30 characters, then the mark, a space and
    // the work account.
    auto Grupo = [&](const char* clave, const char* marca, const char* cuenta) {
        const QString f = QStringLiteral("GRUPO").leftJustified(30) + QString::fromLatin1(marca) + u' ' +
                          QString::fromLatin1(cuenta);
        ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QString::fromLatin1(clave), f, cn()));
    };
    // Keys CG021… name cost-centre groups and CG221… name business-area groups, followed by the
    // group code.
    Grupo("CG021A_", "N", "8000");
    Grupo("CG021AB", "S", "8000");
    Grupo("CG021C", "N", "7777"); // no such account
    Grupo("CG021D", "N", "");     // no work account: skipped without a word
    Grupo("CG221N", "N", "8000");
    Movimiento(Dia(2024, 5, 1), "000001", {"1001 D 100", "4001 H 60"}, QStringLiteral("A_1"));
    // A third line on the first entry puts 40 of income on centre AB1, so that group AB has
    // something to close.
    Renglon(QStringLiteral("AS"), Dia(2024, 5, 1), QStringLiteral("000001"), QStringLiteral("0003"),
            QStringLiteral("4001"), QStringLiteral("H"), "40", QStringLiteral("AB1"));
    Movimiento(Dia(2024, 5, 2), "000002", {"5001 D 30", "1001 H 30"}, QStringLiteral("A_2"));
    // The 30 on 5001 also gets business area N1, so the area group has a line.
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("UPDATE ASIENTOI SET ANEGOC = 'N1' WHERE CUENTA = '5001'"), cn()));
    // A group number already taken stops the run before anything is written.
    CreaCabecera(QStringLiteral("AS"), hasta, QStringLiteral("{C0002"));
    // The planted "{C0002" collides with the number of the second centre group. The run stops
    // after the missing-work-account message, and the header count stays at the two movements plus
    // the planted header.
    EXPECT_EQ(Corre(u'N'), FinProceso::Interrumpido);
    EXPECT_EQ(port.Textos(), (QStringList{QStringLiteral("No existe la Cuenta de Trabajo del C.Costo C"),
                                          QStringLiteral("Fecha-Asiento 12/31/2024-{C0002 Ya Existe")}));
    EXPECT_EQ(Cabeceras(), 3);
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("DELETE FROM ASIENTOC WHERE ASIENTO = '{C0002'"), cn()));

    // Second run with the planted header removed; the message about C is repeated, and D is still
    // skipped without a message.
    ASSERT_EQ(Corre(u'N'), FinProceso::Terminado);
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("No existe la Cuenta de Trabajo del C.Costo C")});
    // Key order: "AB" before "A_".
    EXPECT_EQ(Lineas(hasta, "{C0001"), QStringList({"8000 D 40.00/AB1", "8000 H 40.00"}));
    EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), apertura, "(C0001", "ASIENTO"), QStringLiteral("<ninguna>"));
    EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), hasta, "{C0001", "TEXTO"),
              QStringLiteral("ASIENTO DE CIERRE C.COSTO AB"));
    // Group A_ closes A_1 (-60) and A_2 (+30) under their centres and balances the remaining -30
    // on 8000 without a centre; its opening mirrors every line.
    EXPECT_EQ(Lineas(hasta, "{C0002"), QStringList({"8000 D 60.00/A_1", "8000 H 30.00/A_2", "8000 H 30.00"}));
    EXPECT_EQ(Lineas(apertura, "(C0002"),
              QStringList({"8000 H 60.00/A_1", "8000 D 30.00/A_2", "8000 D 30.00"}));
    // The business-area entries use "{A"/"(A" and their own numbering. N1 carries the debit 30
    // from 5001.
    EXPECT_EQ(Lineas(hasta, "{A0001"), QStringList({"8000 H 30.00/N1", "8000 D 30.00"}));
    EXPECT_EQ(Lineas(apertura, "(A0001"), QStringList({"8000 D 30.00/N1", "8000 H 30.00"}));
    EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), apertura, "(A0001", "TEXTO"),
              QStringLiteral("ASIENTO DE APERTURA A.NEGOCIO N"));
    // A_1 ends at -60 again: closed at the closing date and reopened.
    EXPECT_EQ(SaldoCentro(QStringLiteral("A_1")).first, Monto("-60"));
    Balanceados();
    SinDiferencias();
}

// With ControlKVT "S" a number is taken once whatever its date: the opening takes the next free
// number (or the one asked for), the group entries go on after the previous year's, and every
// year closes.
TEST_P(CierreEjercicio, ControlKVTAniosSeguidos) {
    // With ControlKVT S an entry number is unique across all dates, so each year's numbers must
    // avoid the earlier years' numbers.
    Sesion().Parametros.ControlKVT = QStringLiteral("S");
    CreaCCosto(QStringLiteral("A1"));
    // A single centre group A on work account 8000, which each year closes as C0001, C0002, C0003
    // in turn.
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QStringLiteral("CG021A"),
                           QStringLiteral("GRUPO").leftJustified(30) + QStringLiteral("N 8000"), cn()));
    struct Anio {
        int anio;
        const char* asiento;
        const char* apertura; // as asked; blank: the process's own
        const char* numeroApertura;
        const char* grupo;
    };
    // In 2025 the opening is A00009. That follows 2024's A00008: the free A00002–A00006 are not
    // used, and neither are this run's own A00020 and A00021. In 2026 the requested 50 is used.
    const Anio anios[] = {
        {2024, "7", "", "A00001", "C0001"},
        {2025, "20", "", "A00009", "C0002"},
        {2026, "30", "50", "A00050", "C0003"},
    };
    for (const Anio& a : anios) {
        SCOPED_TRACE(a.anio);
        const QByteArray numero = "B" + QByteArray::number(a.anio);
        Movimiento(Dia(a.anio, 3, 1), numero.constData(), {"1001 D 100", "4001 H 100"}, QStringLiteral("A1"));
        // Messages are cleared by hand because this loop calls the closing directly, not through
        // Corre.
        port.registros.clear();
        PedidoCierre p{Dia(a.anio, 12, 31),
                       Dia(a.anio + 1, 1, 1),
                       QString::fromLatin1(a.asiento),
                       QStringLiteral("01"),
                       QStringLiteral("02"),
                       u'N',
                       QString::fromLatin1(a.apertura)};
        // On failure, the run's messages are joined into the assertion text.
        ASSERT_EQ(::CierreEjercicio(cn(), LadoDeCierres(QStringLiteral("CI")), p, control),
                  FinProceso::Terminado)
            << port.Textos().join(u'|').toStdString();
        EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), Dia(a.anio + 1, 1, 1), a.numeroApertura, "TEXTO"),
                  QStringLiteral("ASIENTO DE APERTURA"));
        EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), Dia(a.anio, 12, 31),
                        (QByteArray("{") + a.grupo).constData(), "TEXTO"),
                  QStringLiteral("ASIENTO DE CIERRE C.COSTO A"));
        EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), Dia(a.anio + 1, 1, 1),
                        (QByteArray("(") + a.grupo).constData(), "TEXTO"),
                  QStringLiteral("ASIENTO DE APERTURA C.COSTO A"));
    }
    Balanceados();
    SinDiferencias();
}

// Refusals and interruptions leave nothing written.
TEST_P(CierreEjercicio, RechazosNoDejanNada) {
    // A one-entry year: 1001 at 10 against income 4001 at -10.
    Movimiento(Dia(2024, 3, 1), "000001", {"1001 D 10", "4001 H 10"});
    // A header already at A00008 blocks the closing number that follows the typed 7.
    CreaCabecera(QStringLiteral("AS"), hasta, QStringLiteral("A00008"));
    EXPECT_EQ(Corre(u'N'), FinProceso::Interrumpido);
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("Fecha-Asiento 12/31/2024-A00008 Ya Existe")});
    // Only the movement and the planted header exist, so nothing was written.
    EXPECT_EQ(Cabeceras(), 2);

    // The progress callback asks to stop when it reaches account 4001, partway through generation.
    control.avance = [&](Fecha, const QString& cuenta, int, int) { control.interrumpir = cuenta == u"4001"; };
    // Number 20 avoids the planted A00008, so the run reaches generation before it is cancelled.
    EXPECT_EQ(Corre(u'N', "20"), FinProceso::Interrumpido);
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("La Generación ha sido Cancelada")});
    control.avance = nullptr;
    control.interrumpir = false;

    // Points the unassigned results at an account that does not exist in CUENTAS.
    Sesion().Parametros.CtaResultadoNoAsig = QStringLiteral("3999");
    EXPECT_EQ(Corre(u'N', "20"), FinProceso::Interrumpido);
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("No existe la Cuenta de Resultados No Asignados")});
    // Neither the cancelled run nor the refused one left a header behind.
    EXPECT_EQ(Cabeceras(), 2);
    SinDiferencias();
}

// Mode I writes only the adjustment entry.
TEST_P(CierreEjercicio, ModoISoloAjuste) {
    // 1001 at 10 and 4001 at -10; adjusted to 12 and -12, the adjustments are +2 and -2.
    Movimiento(Dia(2024, 3, 1), "000001", {"1001 D 10", "4001 H 10"});
    ASSERT_TRUE(
        EjecutaSQL(QStringLiteral("UPDATE CUENTAS SET SALAJUSACT = 12 WHERE NROCUENTA = '1001'"), cn()));
    ASSERT_TRUE(
        EjecutaSQL(QStringLiteral("UPDATE CUENTAS SET SALAJUSACT = -12 WHERE NROCUENTA = '4001'"), cn()));
    ASSERT_EQ(Corre(u'I'), FinProceso::Terminado);
    // Neither account has CTAAJUSTE, so each adjustment is posted on the account itself.
    EXPECT_EQ(Lineas(hasta, "A00007"), QStringList({"1001 D 2.00", "4001 H 2.00"}));
    // Only the movement and the adjustment header exist; there is no results, closing or opening
    // entry.
    EXPECT_EQ(Cabeceras(), 2);
    SinDiferencias();
}

// The budget closes its own tables with its own result accounts, never with an adjustment.
TEST_P(CierreEjercicio, Presupuesto) {
    // The budget side reads its own P parameters; CtaResultado2P is left unset.
    ParametrosGenerales& p = Sesion().Parametros;
    p.CtaResultado1P = QStringLiteral("4");
    p.CtaResultadoNoAsigP = QStringLiteral("3001");
    for (const char* c : {"1001", "3001", "4001"})
        CreaCuenta(QStringLiteral("CUENTAP"), QString::fromLatin1(c));
    CreaCabecera(QStringLiteral("AP"), Dia(2024, 3, 1), QStringLiteral("000001"));
    Renglon(QStringLiteral("AP"), Dia(2024, 3, 1), QStringLiteral("000001"), QStringLiteral("0001"),
            QStringLiteral("1001"), QStringLiteral("D"), "70");
    Renglon(QStringLiteral("AP"), Dia(2024, 3, 1), QStringLiteral("000001"), QStringLiteral("0002"),
            QStringLiteral("4001"), QStringLiteral("H"), "70");
    ASSERT_TRUE(
        EjecutaSQL(QStringLiteral("UPDATE CUENTAP SET SALAJUSACT = 99 WHERE NROCUENTA = '1001'"), cn()));
    // Side CJ with mode S. Despite the 99 set as adjusted balance on 1001, A00007 is the results
    // closing, not an adjustment.
    ASSERT_EQ(
        ::CierreEjercicio(
            cn(), LadoDeCierres(QStringLiteral("CJ")),
            {hasta, apertura, QStringLiteral("7"), QStringLiteral("01"), QStringLiteral("02"), u'S', {}},
            control),
        FinProceso::Terminado);
    EXPECT_EQ(Campo(QStringLiteral("ASIENTPC"), hasta, "A00007", "TEXTO"),
              QStringLiteral("REFUNDICION DE RESULTADOS"));
    EXPECT_EQ(Campo(QStringLiteral("ASIENTPC"), hasta, "A00008", "TEXTO"),
              QStringLiteral("ASIENTO DE CIERRE"));
    // No reversal entry is written at the opening date.
    EXPECT_EQ(Campo(QStringLiteral("ASIENTPC"), apertura, "A00002", "ASIENTO"), QStringLiteral("<ninguna>"));
    // The budget writes only to its own tables, so ASIENTOC stays empty, with not even the AP
    // movement in it.
    EXPECT_EQ(Cabeceras(), 0);
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAP"), QStringLiteral("3001")).first, Monto("-70"));
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAP"), QStringLiteral("4001")).first, Monto("0"));
    // Three headers plus 2 results lines, 2 closing lines and 2 opening lines.
    EXPECT_EQ(Auditorias(QStringLiteral("IP"), QStringLiteral("N")), 3 + 6);
    SinDiferencias();
}

// The form's checks of option 2, then the number rewritten as N.
TEST_P(CierreEjercicio, ChequeosDeLaOpcion) {
    // Option 2 with an opening date equal to the closing date, which is refused as incomplete
    // data.
    DatosCierres d;
    d.opcion = 2;
    d.hasta = hasta;
    d.fechaApertura = hasta;
    d.nroCierre = QStringLiteral("7");
    d.codigoCierre = d.codigoApertura = QStringLiteral("01");
    const LadoCierres libros = LadoDeCierres(QStringLiteral("CI"));
    EXPECT_EQ(PreparaCierres(cn(), libros, d).mensaje, QStringLiteral("Datos Incompletos"));
    d.fechaApertura = apertura;
    d.codigoApertura.clear();
    // With the opening code blank, the check sends the focus to the closing-number field.
    EXPECT_EQ(PreparaCierres(cn(), libros, d).foco, CampoCierres::NroCierre);
    d.codigoApertura = QStringLiteral("02");
    d.modoAjuste = u'S';
    // A valid check rewrites the typed 7 as A00007 in the data.
    ASSERT_TRUE(PreparaCierres(cn(), libros, d).Valida());
    EXPECT_EQ(d.nroCierre, QStringLiteral("A00007"));
    DatosCierres p = d;
    // The same data on the budget side is accepted, and the mode is forced from S to N.
    ASSERT_TRUE(PreparaCierres(cn(), LadoDeCierres(QStringLiteral("CJ")), p).Valida());
    EXPECT_EQ(p.modoAjuste, QChar(u'N'));
}

// Instantiates every TEST_P of the fixture once per product.
QMT6_EN_TODOS_LOS_PRODUCTOS(CierreEjercicio);

} // namespace
