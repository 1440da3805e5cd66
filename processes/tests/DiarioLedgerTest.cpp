/*
 * Checks that ledger-journal text and entry lines convert both ways. TransaccionLedger writes an
 * entry's heading line and PostingLedger writes one indented posting per line, taking the
 * posting's name separately from the account. LeeDiarioLedger parses such text back into
 * RegistroAsiento rows, returning nothing and filling the reason out-parameter when the text is
 * refused. The tests cover an exact round trip, a journal typed by hand and a table of refusals,
 * and each refusal must name the line where reading stopped.
 */
#include "processes/DiarioLedger.h"
#include <gtest/gtest.h>

namespace {

// Builds one line of entry 000042 of 5 March 2024, whose text holds both ";" and ":" so that
// escaping is exercised.
RegistroAsiento RenglonDiario(const char* cuenta, const char* dh, const char* monto, const char* cc,
                              const char* concepto) {
    RegistroAsiento r;
    r.FECHA = DateAFecha(QDate(2024, 3, 5));
    r.ASIENTO = QStringLiteral("000042");
    r.TEXTO = QStringLiteral("Venta; factura A: 0001-00000012");
    r.CUENTA = QLatin1String(cuenta);
    r.DH = QLatin1String(dh);
    r.IMPLOCAL = *Importe::DeTexto(QLatin1String(monto));
    // The signed amount follows DH: "1210.0005" with "H" gives -1210.0005, and with "D" it stays
    // positive.
    r.IMPSLOCAL = r.DH == u"D" ? r.IMPLOCAL : -r.IMPLOCAL;
    r.CCOSTO = QLatin1String(cc);
    r.CONCEPTO = QLatin1String(concepto);
    return r;
}

// What is written is read back as it was: a ";" in the text would start a comment and becomes ",";
// the name's ":" would make a sub-account; the exact amount keeps its fourth decimal.
TEST(DiarioLedger, EscritoYLeido) {
    const RegistroAsiento debe = RenglonDiario("110101", "D", "1210.0005", "0001", "Cliente 12");
    const RegistroAsiento haber = RenglonDiario("410101", "H", "1210.0005", "", "");
    // The credit line has neither cost centre nor concept, so its posting ends at the amount with
    // no trailing comment.
    const QString texto = TransaccionLedger(debe) + PostingLedger(debe, QStringLiteral("Caja: pesos")) +
                          PostingLedger(haber, QStringLiteral("Ventas"));
    // The debit amount is written positive and the credit amount negated. The cost centre and
    // concept go after "; " as a comment.
    EXPECT_EQ(texto, QStringLiteral("2024-03-05 (000042) Venta, factura A: 0001-00000012\n"
                                    "    110101 Caja. pesos  1210.0005  ; cc:0001, Cliente 12\n"
                                    "    410101 Ventas  -1210.0005\n"));
    QString motivo;
    const auto leidos = LeeDiarioLedger(texto, &motivo);
    ASSERT_TRUE(leidos) << motivo.toStdString();
    ASSERT_EQ(leidos->size(), 2u);
    const RegistroAsiento& a = (*leidos)[0];
    const RegistroAsiento& b = (*leidos)[1];
    EXPECT_EQ(a.FECHA, debe.FECHA);
    EXPECT_EQ(a.ASIENTO, QStringLiteral("000042"));
    // RNG is numbered by position within the entry, 0001 then 0002.
    EXPECT_EQ(a.RNG, QStringLiteral("0001"));
    EXPECT_EQ(b.RNG, QStringLiteral("0002"));
    EXPECT_EQ(a.CUENTA, QStringLiteral("110101"));
    EXPECT_EQ(a.CCOSTO, QStringLiteral("0001"));
    EXPECT_EQ(a.CONCEPTO, QStringLiteral("Cliente 12"));
    EXPECT_EQ(a.DH, QStringLiteral("D"));
    EXPECT_EQ(a.IMPLOCAL, debe.IMPLOCAL);
    EXPECT_EQ(b.DH, QStringLiteral("H"));
    EXPECT_EQ(b.IMPLOCAL, debe.IMPLOCAL);
    // A negative amount read back gives DH "H" and a positive IMPLOCAL, while IMPSLOCAL keeps the
    // minus sign.
    EXPECT_EQ(b.IMPSLOCAL, -debe.IMPLOCAL);
}

// A journal written by hand: comments, a status mark, "/" dates, no entry number (numbered in
// order), and one amount left out, which is the one that balances the entry.
TEST(DiarioLedger, EscritoAMano) {
    // The input has a leading comment line, a "*" mark, a CR LF line end, an indented comment, a
    // blank separator line and no "(n)" entry numbers.
    const auto leidos = LeeDiarioLedger(QStringLiteral("; alquileres\n"
                                                       "2024/01/31 * Alquiler enero\r\n"
                                                       "    510101 Alquileres  250.50\n"
                                                       "    ; pagado por banco\n"
                                                       "    110201\n"
                                                       "\n"
                                                       "2024-02-29 Alquiler febrero\n"
                                                       "    510101  250.5\n"
                                                       "    110201  -250.5\n"));
    ASSERT_TRUE(leidos);
    ASSERT_EQ(leidos->size(), 4u);
    // With no number in the heading, entries are numbered 000001, 000002 in the order they appear.
    EXPECT_EQ((*leidos)[0].ASIENTO, QStringLiteral("000001"));
    EXPECT_EQ((*leidos)[2].ASIENTO, QStringLiteral("000002"));
    // The posting with no amount takes the one that balances the entry: 250.50 of debit is matched
    // by "H" 250.5.
    EXPECT_EQ((*leidos)[1].CUENTA, QStringLiteral("110201"));
    EXPECT_EQ((*leidos)[1].DH, QStringLiteral("H"));
    EXPECT_EQ((*leidos)[1].IMPLOCAL, *Importe::DeTexto(QStringLiteral("250.5")));
    EXPECT_EQ((*leidos)[2].FECHA, DateAFecha(QDate(2024, 2, 29)));
}

// Anything this journal cannot hold exactly is refused with its line, never read as another number.
TEST(DiarioLedger, RechazosConSuLinea) {
    struct Caso {
        const char* texto;
        const char* motivo;
    };
    const Caso casos[] = {
        {"2024-01-02 (1)\n    1  1,000.00\n    2  -1000\n", "Línea 2: \"1,000.00\" no es un importe"},
        {"2024-01-02 (1)\n    1  $100\n    2  -100\n", "Línea 2: \"$100\" no es un importe"},
        {"2024-01-02 (1)\n    1  10.12345\n    2  -10.12345\n", "Línea 2: \"10.12345\" no es un importe"},
        {"2024-01-02 (1)\n    1  1e3\n    2  -1000\n", "Línea 2: \"1e3\" no es un importe"},
        {"2024-01-02 (1)\n    1  10\n    2  -9.99\n", "Línea 1: el asiento no balancea"},
        {"2024-01-02 (1)\n    1\n    2\n", "Línea 3: dos renglones sin importe"},
        {"    1  10\n", "Línea 1: un renglón fuera de un asiento"},
        {"2024-02-30 (1)\n    1  10\n    2  -10\n", "Línea 1: no es la fecha de un asiento"},
        {"2024-01-02 (1234567)\n    1  10\n    2  -10\n",
         "Línea 1: el número de asiento tiene más de 6 caracteres"},
        {"2024-01-02 (1)\n    1  10\n    2  -10\n2024-01-03 (2)\n    1  5\n",
         "Línea 4: el asiento no balancea"},
    };
    for (const Caso& c : casos) {
        QString motivo;
        // Each text must be refused and its reason must match exactly.
        EXPECT_FALSE(LeeDiarioLedger(QString::fromUtf8(c.texto), &motivo)) << c.texto;
        EXPECT_EQ(motivo, QString::fromUtf8(c.motivo)) << c.texto;
    }
}

} // namespace
