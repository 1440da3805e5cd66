/*
 * Tests the fixed-width interchange codec: number fields written by ImporteFijo, TasaFija and
 * PorcentajeFijo and read by LeeNumeroFijo, and whole records written by
 * EscribeRegistroIntercambio and read by LeeRegistroIntercambio in formats '6', '5', 'H' and '3'.
 * Byte buffers are built with Blancos and Pone, and Ejemplo supplies a record with most fields
 * set. The tests pin field positions in the 582-byte version-6 record, the defaults when older
 * versions are converted, refusals with their reasons, and a randomized run where anything the
 * decoder accepts must write back and read again unchanged.
 */
#include "data/Fecha.h"
#include "data/tests/support/Valores.h"
#include "processes/RegistroIntercambio.h"
#include <QDate>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// Numbers are right-aligned in their fields, so the expected text is this many blanks followed by
// the digits; for example, Blancos(10) + "123450" is a full 16-byte amount field.
QByteArray Blancos(int n) {
    return QByteArray(n, ' ');
}

// The encodings of the file's numbers, and reading each back.
TEST(IntercambioNumeros, CodificaYDecodifica) {
    struct Caso {
        const char* valor;
        // Amounts and percentages carry two implied decimals and rates carry four: 1234.5 as an
        // amount is 123450, 3.5 as a rate is 35000, and 21 as a percentage is 2100.
        char clase; // I amount, T rate, P percentage
        QByteArray esperado;
    };
    // Amounts and rates fill 16 bytes and percentages fill 6. A sign takes one of the 16 bytes, as
    // in -0.05 giving 12 blanks plus "-005". Zero is written as "000", and 99999999999999.99 uses
    // every byte with no blank.
    const Caso casos[] = {
        {"1234.5", 'I', Blancos(10) + "123450"},
        {"-0.05", 'I', Blancos(12) + "-005"},
        {"0", 'I', Blancos(13) + "000"},
        {"-98765432109.87", 'I', Blancos(2) + "-9876543210987"},
        {"99999999999999.99", 'I', "9999999999999999"},
        {"3.5", 'T', Blancos(11) + "35000"},
        {"-1.2345", 'T', Blancos(10) + "-12345"},
        {"21", 'P', "  2100"},
        {"10.5", 'P', "  1050"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        const Importe v = Monto(c.valor);
        // Rates and percentages are doubles in the record, so they are encoded from the amount's
        // double value rather than from the amount itself.
        const std::optional<QByteArray> t = c.clase == 'I' ? ImporteFijo(v)
                                            : c.clase == 'T'
                                                ? TasaFija(static_cast<double>(v.ADouble()))
                                                : PorcentajeFijo(static_cast<double>(v.ADouble()));
        ASSERT_TRUE(t.has_value());
        EXPECT_EQ(*t, c.esperado);
        // Reading back with the class's decimals (4 for a rate, 2 otherwise) must give exactly the
        // amount that was encoded.
        EXPECT_EQ(LeeNumeroFijo(*t, c.clase == 'T' ? 4 : 2), std::optional(v));
    }
}

// Halves go away from zero; a value wider than its field is refused, never cut.
TEST(IntercambioNumeros, RedondeoYDesborde) {
    // 0.005 becomes 0.01 and -0.005 becomes -0.01, but 1.0049 becomes 1.00 because only the part
    // past the second decimal is rounded.
    EXPECT_EQ(*ImporteFijo(Monto("0.005")), Blancos(13) + "001");
    EXPECT_EQ(*ImporteFijo(Monto("-0.005")), Blancos(12) + "-001");
    EXPECT_EQ(*ImporteFijo(Monto("1.0049")), Blancos(13) + "100");
    // The sign makes this 17 characters for a 16-byte field, and 100000000000000 below needs 17
    // digits.
    EXPECT_FALSE(ImporteFijo(Monto("-99999999999999.99")).has_value());
    EXPECT_FALSE(ImporteFijo(Monto("100000000000000")).has_value());
    // 9999.99 fills all six bytes as 999999, while 10000 would need 7; on the negative side
    // -999.99 fits as "-99999" and -1000 would need "-100000".
    EXPECT_EQ(*PorcentajeFijo(9999.99), "999999");
    EXPECT_FALSE(PorcentajeFijo(10000).has_value());
    EXPECT_EQ(*PorcentajeFijo(-999.99), "-99999");
    EXPECT_FALSE(PorcentajeFijo(-1000).has_value());
    EXPECT_FALSE(TasaFija(1e300).has_value());
}

// Reading takes leading blanks, an optional sign and digits, the value as written; anything else
// is a damaged field and is refused rather than read as its leading digits.
TEST(IntercambioNumeros, LecturaEstricta) {
    struct Caso {
        QByteArray campo;
        int decimales;
        // The text the field must read as, with the case's decimals applied.
        const char* valor; // nullptr: refused
    };
    // Only leading blanks, one sign and digits are read. A field of all blanks is zero, "01" with
    // two decimals is 0.01, and a plus sign is accepted. Inner or trailing blanks, a decimal
    // point, a sign after a digit, or a 17th digit each cause a refusal.
    const Caso casos[] = {
        {Blancos(16), 2, "0"},
        {"   -12345", 2, "-123.45"},
        {"01", 2, "0.01"},
        {"  +123456", 4, "12.3456"},
        {Blancos(15) + "5", 2, "0.05"}, // right-aligned, as "005"
        {"005", 2, "0.05"},
        {"9999999999999999", 2, "99999999999999.99"},
        {"  12A450", 2, nullptr},
        {"  1O0000", 2, nullptr}, // letter O
        {"xyz###", 2, nullptr},
        {"       1 2 3 450", 2, nullptr},
        {"   123 ", 2, nullptr},
        {"--5", 2, nullptr},
        {"  -", 2, nullptr},
        {"12-3", 2, nullptr},
        {"  12.50", 2, nullptr},
        {"99999999999999999", 2, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo.toStdString());
        const std::optional<Importe> v = LeeNumeroFijo(c.campo, c.decimales);
        if (c.valor)
            EXPECT_EQ(v, std::optional(Monto(c.valor)));
        else
            EXPECT_FALSE(v.has_value());
    }
}

// CUENTA holds a quote, percent, underscore and backslash, and CONCEPTO holds non-ASCII letters
// and the euro sign, so they test that text is written as is and in the file's encoding. FECALTA
// carries a time of day, and four code/number pairs are given though the record has room for only
// three numbers.
RegistroAsiento Ejemplo() {
    RegistroAsiento r;
    r.FECHA = DateAFecha(QDate(2024, 3, 31));
    r.ASIENTO = QStringLiteral("A00012");
    r.RNG = QStringLiteral("0002");
    r.CUENTA = QStringLiteral("1.1.01'%_\\");
    r.CCOSTO = QStringLiteral("CC1");
    r.ANEGOC = QStringLiteral("AN");
    r.SUBDIARIO = QStringLiteral("PROV01");
    r.CODIGO = QStringLiteral("FA");
    r.CASA = QStringLiteral("0001");
    r.NUMERO = QStringLiteral("00001234");
    r.DH = QStringLiteral("H");
    r.IMPLOCAL = Monto("1234.5");
    r.IMPEXTR = Monto("-0.05");
    r.COTIZACION = 3.5;
    r.CONCEPTO = QStringLiteral("Pago año señal €");
    r.LETRA = QStringLiteral("A");
    r.FECHAMOV = DateAFecha(QDate(2024, 3, 30));
    r.IMPORTE = Monto("10");
    r.IVA = Monto("2.1");
    r.TASAIVA = 21;
    r.FECEMISION = DateAFecha(QDate(2024, 3, 1));
    r.FECALTA = DateTimeAFecha(QDateTime(QDate(2024, 4, 2), QTime(10, 30)));
    r.USUARIO = QStringLiteral("ANA");
    r.FAJUSTE = r.FECHA;
    r.TEXTO = QStringLiteral("Texto de la cabecera");
    r.REVERSION = QStringLiteral("R");
    r.REPETICION = QStringLiteral("03");
    r.CODIGOC = QStringLiteral("RC");
    r.ORIGEN = QStringLiteral("CC");
    r.CLTEPROV = QStringLiteral("C000001");
    r.USRMODIC = QStringLiteral("LUIS");
    r.CODIGOS = {QStringLiteral("A1"), QStringLiteral("B2"), QStringLiteral("C3"), QStringLiteral("D4")};
    r.NUMEROS = {QStringLiteral("11111111"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
    return r;
}

// The version-6 record: positions, Windows-1252 bytes, CR LF, and the same fields read back.
TEST(IntercambioRegistro, VersionSeisIdaYVuelta) {
    const RegistroAsiento r = Ejemplo();
    const std::optional<QByteArray> b = EscribeRegistroIntercambio(r, true, true);
    ASSERT_TRUE(b.has_value());
    // 582 bytes including the final CR LF. mid() offsets are zero-based, so FECHA at offset 2 is
    // position 3 in the refusal messages below.
    ASSERT_EQ(b->size(), 582);
    EXPECT_EQ(b->left(2), "60");
    EXPECT_EQ(b->right(2), "\r\n");
    EXPECT_EQ(b->mid(2, 8), "20240331");
    // Text fields are left-aligned and blank-padded: the 10-character account takes 12 bytes.
    EXPECT_EQ(b->mid(20, 12), "1.1.01'%_\\  ");
    EXPECT_EQ(b->mid(83, 16), Blancos(10) + "123450");
    EXPECT_EQ(b->mid(115, 16), Blancos(11) + "35000");
    // CONCEPTO is written in Windows-1252, where ñ and € take one byte each, in a 30-byte field.
    EXPECT_EQ(b->mid(131, 30), QByteArray("Pago a\xF1o se\xF1"
                                          "al \x80")
                                   .leftJustified(30, ' '));
    EXPECT_EQ(b->mid(322, 6), "  2100");
    EXPECT_EQ(b->mid(344, 8), "20240402");
    // 10 blanks, then each code followed by its number padded to 8: A1 with 11111111, B2 with 2,
    // C3 with 3, then only D4. That totals 10 + 10 + 10 + 10 + 2 = 42 bytes, so the fourth number
    // does not fit.
    EXPECT_EQ(b->mid(368, 42), Blancos(10) + "A111111111B22       C33       D4");
    // REVERSION and REPETICION sit next to each other, one byte then two.
    EXPECT_EQ(b->mid(460, 3), "R03");

    const std::optional<RegistroLeido> l = LeeRegistroIntercambio(*b, '6', true);
    ASSERT_TRUE(l.has_value());
    EXPECT_FALSE(l->soloCabecera);
    EXPECT_EQ(l->r.CUENTA, r.CUENTA);
    EXPECT_EQ(l->r.CONCEPTO, r.CONCEPTO);
    EXPECT_EQ(l->r.IMPLOCAL, r.IMPLOCAL);
    EXPECT_EQ(l->r.IMPEXTR, r.IMPEXTR);
    EXPECT_DOUBLE_EQ(l->r.COTIZACION, 3.5);
    EXPECT_DOUBLE_EQ(l->r.TASAIVA, 21);
    // The file holds only the day, so the 10:30 in FECALTA does not come back.
    EXPECT_EQ(l->r.FECALTA, DateAFecha(QDate(2024, 4, 2)));
    EXPECT_EQ(l->r.FECHAMOV, r.FECHAMOV);
    EXPECT_EQ(l->r.USRMODIC, r.USRMODIC);
    EXPECT_EQ(l->r.CODIGOS[3], u"D4");
    EXPECT_EQ(l->r.NUMEROS[3], QString()); // no room for the fourth number
    EXPECT_EQ(l->r.NUMEROS[0], u"11111111");
    // Writing the record that was read gives the same bytes, so nothing that reached the file was
    // lost in reading it.
    EXPECT_EQ(EscribeRegistroIntercambio(l->r, true, true), b);

    // Without the variant the line FILLER is blank; the budget side blanks the books-only fields.
    const QByteArray p = *EscribeRegistroIntercambio(r, false, false);
    EXPECT_EQ(p.mid(368, 42), Blancos(42));
    // With both flags false, the code/number area and these other fields are blank, while IMPLOCAL
    // is unchanged.
    EXPECT_EQ(p.mid(56, 12), Blancos(12));
    EXPECT_EQ(p.mid(170, 16), Blancos(16));
    EXPECT_EQ(p.mid(322, 6), Blancos(6));
    EXPECT_EQ(p.mid(83, 16), b->mid(83, 16));
}

// A value that does not fit its field refuses the record and names the field.
TEST(IntercambioRegistro, CampoQueNoCabe) {
    struct Caso {
        // Pushes one field of the example past its width. The fourth argument of the writer
        // receives that field's name.
        void (*cambia)(RegistroAsiento&);
        const char* campo;
    };
    // Each value needs 17 bytes in a 16-byte amount field, 7 in the 6-byte percentage field, or 13
    // characters in the 12-byte account field.
    const Caso casos[] = {
        {[](RegistroAsiento& r) { r.IMPLOCAL = Monto("100000000000000"); }, "IMPLOCAL"},
        {[](RegistroAsiento& r) { r.RETIVA = Monto("-99999999999999"); }, "RETIVA"},
        {[](RegistroAsiento& r) { r.TASAIVA = 10000; }, "TASAIVA"},
        {[](RegistroAsiento& r) { r.CUENTA = QStringLiteral("1234567890123"); }, "CUENTA"},
    };
    for (const Caso& c : casos) {
        RegistroAsiento r = Ejemplo();
        c.cambia(r);
        QString campo;
        EXPECT_FALSE(EscribeRegistroIntercambio(r, true, false, &campo).has_value());
        EXPECT_EQ(campo, QString::fromLatin1(c.campo));
    }
}

// Overwrites t.size() bytes starting at one-based position desde, so the record keeps its length.
// Positions match the ones given in the refusal messages.
QByteArray Pone(QByteArray b, int desde, const QByteArray& t) {
    return b.replace(desde - 1, t.size(), t);
}

// Versions 5 and "H" become version 6 with the conversion's defaults.
TEST(IntercambioRegistro, VersionCincoYVelkamp) {
    QByteArray v5 = Blancos(400);
    v5 = Pone(v5, 1, "50");
    // FECHA 20231130, ASIENTO 000045, RNG 0003, then the account starting at position 21.
    v5 = Pone(v5, 3, "20231130000045000321.1.01");
    v5 = Pone(v5, 33, "CC9");
    // D/H byte, then two 16-byte amounts: 150000 is 1500.00 and 500 is 5.00. CONCEPTO starts right
    // after, at 71 + 1 + 16 + 16 = 104.
    v5 = Pone(v5, 71, "D" + Blancos(10) + "150000" + Blancos(13) + "500");
    v5 = Pone(v5, 104, "CONCEPTO V5");
    v5 = Pone(v5, 287, "20231201PEDRO");
    v5 = Pone(v5, 303, "TEXTO V5");
    // REVERSION S, REPETICION 02, CODTEXT ABC, CODIGOC FA.
    v5 = Pone(v5, 353, "S02ABCFA");
    v5 = Pone(v5, 373, "20231202JUAN");
    const std::optional<RegistroLeido> l = LeeRegistroIntercambio(v5, '5', false);
    ASSERT_TRUE(l.has_value());
    const RegistroAsiento& r = l->r;
    const Fecha fecha = DateAFecha(QDate(2023, 11, 30));
    EXPECT_EQ(r.FECHA, fecha);
    EXPECT_EQ(r.ASIENTO, u"000045");
    EXPECT_EQ(r.RNG, u"0003");
    EXPECT_EQ(r.CUENTA, u"21.1.01");
    EXPECT_EQ(r.CCOSTO, u"CC9");
    EXPECT_EQ(r.ANEGOC, QString());
    EXPECT_EQ(r.IMPLOCAL, Monto("1500"));
    EXPECT_EQ(r.IMPEXTR, Monto("5"));
    // No rate is placed in the record, and 300 matches 1500 / 5.
    EXPECT_DOUBLE_EQ(r.COTIZACION, 300);
    // The dates that version 5 lacks take FECHA, and the change stamps repeat the creation stamp
    // and user.
    EXPECT_EQ(r.FAJUSTE, fecha);
    EXPECT_EQ(r.FECHAMOV, fecha);
    EXPECT_EQ(r.FECHAMOVC, fecha);
    EXPECT_EQ(r.ORIGEN, u"CC");
    EXPECT_EQ(r.FECALTA, DateAFecha(QDate(2023, 12, 1)));
    EXPECT_EQ(r.FECMODI, r.FECALTA);
    EXPECT_EQ(r.USUARIO, u"PEDRO");
    EXPECT_EQ(r.USRMODI, u"PEDRO");
    EXPECT_EQ(r.USUARIOC, u"JUAN");
    EXPECT_EQ(r.FECMODIC, DateAFecha(QDate(2023, 12, 2)));
    EXPECT_EQ(r.REVERSION, u"S");
    EXPECT_EQ(r.REPETICION, u"02");
    EXPECT_EQ(r.CODTEXT, u"ABC");
    EXPECT_EQ(r.CODIGOC, u"FA");

    // An "H" record is the version-5 record plus 40 bytes: four pairs of a 2-byte code and an
    // 8-byte number.
    const QByteArray h = v5 + "A111111111B222222222C333333333D444444444";
    EXPECT_FALSE(LeeRegistroIntercambio(v5, 'H', true).has_value()); // 400 bytes are not an "H" record
    const std::optional<RegistroLeido> lh = LeeRegistroIntercambio(h, 'H', true);
    ASSERT_TRUE(lh.has_value());
    EXPECT_EQ(lh->r.CODIGOS[1], u"B2");
    EXPECT_EQ(lh->r.NUMEROS[2], u"33333333");
    // The fourth number is expected to be empty even though 44444444 is present in the bytes.
    EXPECT_EQ(lh->r.NUMEROS[3], QString());
    // With the third argument false, the codes are not taken from the record.
    EXPECT_EQ(LeeRegistroIntercambio(h, 'H', false)->r.CODIGOS[0], QString());

    // A version-5 record is not read as version 6, nor the reverse.
    EXPECT_FALSE(LeeRegistroIntercambio(v5.leftJustified(582, ' '), '6', false).has_value());
    QByteArray v6 = *EscribeRegistroIntercambio(Ejemplo(), true, false);
    EXPECT_FALSE(LeeRegistroIntercambio(v6.left(400), '5', false).has_value());
}

// Version 3: two-digit years by the system's one rule, separate header records.
TEST(IntercambioRegistro, VersionTres) {
    // Six-digit date 491231, ASIENTO 000012, RNG 0000. The line record below has RNG 0001, and
    // only this record is flagged as a header.
    QByteArray c = Pone(Blancos(288), 1, "4912310000120000");
    // CODIGOC RC, then 0001, NUMEROC 00000099, and the header text.
    c = Pone(c, 51, "RC000100000099TEXTO V3");
    // Version 3 has a single-digit REPETICION.
    c = Pone(c, 115, "S3XYZ");
    const std::optional<RegistroLeido> lc = LeeRegistroIntercambio(c, '3', false);
    ASSERT_TRUE(lc.has_value());
    EXPECT_TRUE(lc->soloCabecera);
    // Year 49 becomes 2049, while 70 below becomes 1970 and 50 becomes 2050.
    EXPECT_EQ(lc->r.FECHA, DateAFecha(QDate(2049, 12, 31)));
    EXPECT_EQ(lc->r.ASIENTO, u"000012");
    EXPECT_EQ(lc->r.CODIGOC, u"RC");
    EXPECT_EQ(lc->r.NUMEROC, u"00000099");
    EXPECT_EQ(lc->r.TEXTO, u"TEXTO V3");
    EXPECT_EQ(lc->r.REVERSION, u"S");
    EXPECT_EQ(lc->r.REPETICION, u"3");
    EXPECT_EQ(lc->r.CODTEXT, u"XYZ");

    QByteArray l = Pone(Blancos(288), 1, "7001010000120001CUENTA10X");
    l = Pone(l, 27, "CC0001SUB001");
    // 16-byte amounts: 1000 is 10.00 and -200 is -2.00. The expected rate of -5 matches 10 / -2.
    l = Pone(l, 65, "H" + Blancos(12) + "1000" + Blancos(12) + "-200");
    // FECEMISION, written as YYMMDD.
    l = Pone(l, 257, "500228");
    const std::optional<RegistroLeido> ll = LeeRegistroIntercambio(l, '3', false);
    ASSERT_TRUE(ll.has_value());
    EXPECT_FALSE(ll->soloCabecera);
    EXPECT_EQ(ll->r.FECHA, DateAFecha(QDate(1970, 1, 1)));
    EXPECT_EQ(ll->r.CUENTA, u"CUENTA10X");
    EXPECT_EQ(ll->r.CCOSTO, u"CC0001");
    EXPECT_EQ(ll->r.SUBDIARIO, u"SUB001");
    EXPECT_EQ(ll->r.DH, u"H");
    EXPECT_EQ(ll->r.IMPLOCAL, Monto("10"));
    EXPECT_EQ(ll->r.IMPEXTR, Monto("-2"));
    EXPECT_DOUBLE_EQ(ll->r.COTIZACION, -5);
    EXPECT_EQ(ll->r.FECEMISION, DateAFecha(QDate(2050, 2, 28))); // 50 is 2050
    EXPECT_TRUE(ll->r.IMPORTE.EsCero());

    // A "5" or "6" first is a newer file.
    EXPECT_FALSE(LeeRegistroIntercambio(Pone(l, 1, "6"), '3', false).has_value());
}

// Records that are not of the format: each is refused as a whole, with the reason.
TEST(IntercambioRegistro, RegistrosInvalidos) {
    const QByteArray b = *EscribeRegistroIntercambio(Ejemplo(), true, false);
    struct Caso {
        QByteArray registro;
        const char* motivo;
    };
    const Caso casos[] = {
        {b.left(581), "largo 581 en lugar de 582"},
        {b + ' ', "largo 583 en lugar de 582"},
        {Pone(b, 1, "5"), "versión \"5\" en lugar de \"6\""},
        {Pone(b, 581, " \n"), "falta el fin de línea (CR LF)"},
        {Pone(b, 3, "20241332"), "fecha inválida en FECHA (posición 3: \"20241332\")"},
        {Pone(b, 3, "2024 331"), "fecha inválida en FECHA"},
        {Pone(b, 3, Blancos(8)), "fecha inválida en FECHA (en blanco)"},
        {Pone(b, 140, QByteArray(1, '\0')), "carácter de control en la posición 140"},
        {Pone(b, 200, "\x1b"), "carácter de control en la posición 200"},
        {Pone(b, 84, "      12A450    "), "importe inválido en IMPLOCAL (posición 84: \"      12A450    \")"},
        {Pone(b, 100, "  1O0000"), "importe inválido en IMPEXTR"},
        {Pone(b, 116, "xyz###"), "importe inválido en COTIZACION"},
        {Pone(b, 323, "  21,0"), "importe inválido en TASAIVA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.motivo);
        QString motivo;
        EXPECT_FALSE(LeeRegistroIntercambio(c.registro, '6', false, &motivo).has_value());
        // Only the start of the message is checked, so the quoted field content may follow it.
        EXPECT_TRUE(motivo.startsWith(QString::fromUtf8(c.motivo))) << motivo.toStdString();
    }
    // '2' is not one of the formats the reader takes.
    EXPECT_FALSE(LeeRegistroIntercambio(b, '2', false).has_value());
}

// Any bytes at all: the decoder never fails hard, and what it accepts writes back to a record
// that reads as the same fields.
TEST(IntercambioRegistro, DecodificadorAnteCualquierEntrada) {
    // A fixed seed makes every run try the same inputs.
    QRandomGenerator azar(20240331);
    const QByteArray base = *EscribeRegistroIntercambio(Ejemplo(), true, true);
    int aceptados = 0;
    for (int i = 0; i < 20000; ++i) {
        QByteArray b = base;
        const int cambios = 1 + azar.bounded(8);
        for (int k = 0; k < cambios; ++k) {
            // Only on iterations that read as version 6 can the final CR LF bytes (580 and 581) be
            // changed; the other formats keep them.
            const int p = azar.bounded(i % 4 == 0 ? 582 : 580);
            // Any byte, a digit, or a blank, sign or punctuation mark, to exercise the strict
            // number reading.
            const int clase = azar.bounded(3);
            b[p] = clase == 0   ? static_cast<char>(azar.bounded(256))
                   : clase == 1 ? static_cast<char>('0' + azar.bounded(10))
                                : " -+.,"[azar.bounded(5)];
        }
        // Every 50th input is cut to a random length, testing the length checks.
        if (i % 50 == 0) b = b.left(azar.bounded(600));
        // Formats cycle 6, 5, 3, H, so only the format-6 iterations may damage the line end.
        const char formato = "653H"[i % 4];
        const std::optional<RegistroLeido> l = LeeRegistroIntercambio(b, formato, true);
        if (!l) continue;
        ++aceptados;
        const std::optional<QByteArray> e1 = EscribeRegistroIntercambio(l->r, true, true);
        if (!e1) continue; // a negative amount of every digit has no room for its sign
        const std::optional<RegistroLeido> l2 = LeeRegistroIntercambio(*e1, '6', true);
        // The hex of the input is printed so a failing case can be rebuilt.
        ASSERT_TRUE(l2.has_value()) << b.toHex().toStdString();
        // A second write must equal the first, so a record decoded from damaged input settles
        // after one round trip.
        EXPECT_EQ(EscribeRegistroIntercambio(l2->r, true, true), e1);
    }
    // Damaged amounts are refused, so fewer of the changed records are read at all.
    EXPECT_GT(aceptados, 500);
}

} // namespace
