/*
 * Tests the entry templates. A template code is trimmed and padded to two digits, then joined with
 * a three-digit line number into a table key. Each header or line is stored as a fixed-width text
 * record whose fields sit at set positions. The fixture builds templates through the same save
 * calls the editor uses, then reads the raw rows back to check field positions, deletion, copying,
 * line generation from chosen accounts or from a posted entry, and the model company's templates.
 * Confirmation answers are queued in, and messages collected from, the port the fixture owns.
 */
#include "entries/AsientosTipo.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/ModeloAsientosTipo.h"
#include "data/ModeloCuentas.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "entries/tests/PruebaAsientos.h"
#include <gtest/gtest.h>

namespace {

// Title passed to every save, delete and copy; the tests check that messages raised by a rejection
// or a copy carry it.
const QString kTitulo = QStringLiteral("Asientos Tipo");

// Database-backed fixture whose helpers read template rows straight from the table, so tests see
// stored positions rather than what the editor shows.
class AsientosTipoPrueba : public PruebaAsientos {
protected:
    // Every template row, "key|FUNCION right-trimmed".
    QStringList Filas() {
        // Tests index these rows by position, so they rely on LeeFilasTabla returning them in key
        // order; the lambda gives every row an empty display text since only key and FUNCION are
        // compared.
        QStringList r;
        for (const FilaTabla& f : LeeFilasTabla(
                 kPrefijoTipo, [](const FilaTabla&) { return QString(); }, cn())) {
            QString t = f.funcion;
            // Trailing blanks are dropped so expected strings need not spell out the padding up to
            // the full record length.
            while (t.endsWith(u' '))
                t.chop(1);
            r << f.clave + u'|' + t;
        }
        return r;
    }
    // Keeps only the display text of each listed row, the form CabecerasTipo and RenglonesTipo
    // produce for the user.
    static QStringList Textos(const std::vector<FilaTabla>& filas) {
        QStringList r;
        for (const FilaTabla& f : filas)
            r << f.texto;
        return r;
    }
    // Writes a header with flag false, then one debit line per account numbered 1, 2, ...; an
    // empty list gives a header-only template. An ASSERT failing here only returns from this
    // helper, so the calling test carries on after a failed setup.
    void Plantilla(const char* codigo, const char* texto, std::initializer_list<const char*> cuentas) {
        ASSERT_EQ(GrabaCabeceraTipo(QString::fromLatin1(codigo), {QString::fromLatin1(texto), false}, kTitulo,
                                    cn()),
                  Grabacion::Insertada);
        int n = 0;
        for (const char* c : cuentas) {
            RenglonTipo r;
            r.Cuenta = QString::fromLatin1(c);
            r.DH = QStringLiteral("D");
            // The line number is passed unpadded ("1"); it is padded to three digits when saved,
            // giving keys such as CG06101001.
            ASSERT_EQ(GrabaRenglonTipo(QString::fromLatin1(codigo), QString::number(++n), r, kTitulo, cn()),
                      Grabacion::Insertada);
        }
    }
};

TEST(AsientosTipoClaves, CodigosYPosiciones) {
    EXPECT_EQ(CodigoTipo(QStringLiteral("1")), QStringLiteral("01"));
    EXPECT_EQ(CodigoTipo(QStringLiteral(" 7 ")), QStringLiteral("07"));
    EXPECT_EQ(CodigoTipo(QStringLiteral("12")), QStringLiteral("12"));
    // "1","1" becomes "01" and "001", so the key is CG06101001; line "000" gives the header's key
    // CG06101000.
    EXPECT_EQ(ClaveTipo(QStringLiteral("1"), QStringLiteral("1")), QStringLiteral("CG06101001"));
    EXPECT_EQ(ClaveTipo(QStringLiteral("1"), QStringLiteral("000")), QStringLiteral("CG06101000"));
    EXPECT_EQ(CodigoDeClave(QStringLiteral("CG06142017")), QStringLiteral("42"));
    EXPECT_EQ(LineaDeClave(QStringLiteral("CG06142017")), QStringLiteral("017"));

    // Template 1, line 1: account 1101, D, 25, CC 0102.
    RenglonTipo r;
    r.Cuenta = QStringLiteral("1101");
    r.DH = QStringLiteral("D");
    r.Porcentaje = QStringLiteral("25");
    r.CCosto = QStringLiteral("0102");
    // Starts from an all-blank record of kLargoFuncion characters so that only the fields actually
    // written change.
    QString funcion(kLargoFuncion, u' ');
    ASSERT_TRUE(EscribeRegistroFijo(kRenglonTipo, r, funcion));
    // Layout traced by index: Cuenta fills 0 to 11, DH is at 12, 13 stays blank, Porcentaje fills
    // 14 to 23, the N sits at 25 and CCosto starts at 26; the 70 trailing blanks complete the
    // record.
    const QString esperado = QStringLiteral("1101        D 25         N0102") + QString(70, u' ');
    EXPECT_EQ(funcion, esperado);
    // The stored "25" reads back as the number 25, so writing and reading the line record agree.
    EXPECT_DOUBLE_EQ(PorcentajeTipo(LeeRegistro(kRenglonTipo, funcion)), 25);

    CabeceraTipo c{QStringLiteral("VENTA CONTADO"), true};
    // Filled with 'x' rather than blanks to reveal which positions the header write touches.
    QString cabecera(kLargoFuncion, u'x');
    ASSERT_TRUE(EscribeRegistroFijo(kCabeceraTipo, c, cabecera));
    // The text is padded to 50 characters, index 50 keeps its x, and the true flag is written as S
    // at index 51.
    EXPECT_EQ(cabecera.left(52), QStringLiteral("VENTA CONTADO").leftJustified(50) + QStringLiteral("xS"))
        << "position 51 is not the header's";
}

TEST_P(AsientosTipoPrueba, AceptarInsertaYActualizaConservandoPosiciones) {
    Plantilla("1", "VENTA CONTADO", {"1101", "4101"});
    // A position no field owns (14) survives an update.
    QString f = LeeTabla(QStringLiteral("CG06101001"), cn());
    // Index 13 lies between DH and Porcentaje; GrabaTabla with "U" rewrites the raw row without
    // going through the record layout.
    f[13] = u'*';
    ASSERT_TRUE(GrabaTabla(QStringLiteral("U"), QStringLiteral("CG06101001"), f, cn()));
    // Reads the stored line into the structure so the update starts from the stored values and not
    // from a blank record.
    RenglonTipo r = LeeRenglonesTipo(QStringLiteral("01"), cn()).at(0);
    r.Porcentaje = QStringLiteral("12.5");
    r.ANegocioP = QStringLiteral("AN9");
    // The key already exists, hence Actualizada rather than Insertada.
    EXPECT_EQ(GrabaRenglonTipo(QStringLiteral("1"), QStringLiteral("1"), r, kTitulo, cn()),
              Grabacion::Actualizada);
    const QString leida = LeeTabla(QStringLiteral("CG06101001"), cn());
    EXPECT_EQ(leida.mid(13, 1), QStringLiteral("*"));
    // Porcentaje 12.5 occupies the ten characters from index 14, padded on the right.
    EXPECT_EQ(leida.mid(14, 10), QStringLiteral("12.5      "));
    // ANegocioP occupies the twelve characters starting at index 88.
    EXPECT_EQ(leida.mid(88, 12), QStringLiteral("AN9         "));

    // The header list shows the code, a space, the text padded to the header width and the flag,
    // which is N because Plantilla saved it as false.
    EXPECT_EQ(Textos(CabecerasTipo(cn())),
              QStringList{QStringLiteral("01 VENTA CONTADO                                      N")});
    const QStringList renglones = Textos(RenglonesTipo(QStringLiteral("1"), cn()));
    ASSERT_EQ(renglones.size(), 2);
    // Line texts are code plus line number (01001), a space, then the raw record, which is why the
    // starred index shows up between D and 12.5.
    EXPECT_TRUE(renglones[0].startsWith(QStringLiteral("01001 1101        D*12.5       N")))
        << renglones[0].toStdString();
    EXPECT_TRUE(renglones[1].startsWith(QStringLiteral("01002 4101        D"))) << renglones[1].toStdString();
}

// A percentage longer than its 10-character field is refused with a message instead of being
// stored truncated.
TEST_P(AsientosTipoPrueba, PorcentajeQueNoCabeSeRechaza) {
    Plantilla("1", "X", {});
    RenglonTipo r;
    r.Cuenta = QStringLiteral("1101");
    // Thirteen characters, more than the ten that Porcentaje holds.
    r.Porcentaje = QStringLiteral("33.3333333333");
    EXPECT_EQ(GrabaRenglonTipo(QStringLiteral("1"), QStringLiteral("1"), r, kTitulo, cn()),
              Grabacion::Rechazada);
    // Exactly one message, naming the field and its width, under the caller's title.
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto, QStringLiteral("Porcentaje: el valor no cabe en 10 caracteres"));
    EXPECT_EQ(port.registros[0].titulo, kTitulo);
    // RenglonesTipo accepts the code unpadded ("1") as well as padded ("01").
    EXPECT_TRUE(RenglonesTipo(QStringLiteral("1"), cn()).empty()) << "nothing stored cut";
}

// Deletion asks for confirmation. With no line given it removes the whole template, and with a
// line only that row, and the code is matched literally.
TEST_P(AsientosTipoPrueba, EliminarLaPlantillaOUnRenglon) {
    Plantilla("1", "UNO", {"1101", "1102", "1103"});
    Plantilla("2", "DOS", {"2101"});
    // A code with a LIKE wildcard must not reach other templates.
    ASSERT_TRUE(
        GrabaTabla(QStringLiteral("I"), QStringLiteral("CG061_1000"), QStringLiteral("COMODIN"), cn()));

    // The queued answer declines the confirmation, so EliminaTipo returns false and removes
    // nothing.
    port.respuestas = {false};
    EXPECT_FALSE(EliminaTipo(QStringLiteral("1"), {}, kTitulo, cn()));
    // Seven rows: header plus three lines of 01, header plus one line of 02, and the raw _1 row.
    EXPECT_EQ(Filas().size(), 7);
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto, QStringLiteral("Confirma la eliminación ?"));

    port.respuestas = {true};
    EXPECT_TRUE(EliminaTipo(QStringLiteral("1"), QStringLiteral("2"), kTitulo, cn()));
    EXPECT_EQ(Textos(RenglonesTipo(QStringLiteral("01"), cn())).size(), 2);

    port.respuestas = {true, true};
    // Two answers are queued for this call; deleting code _1 removes only its own row, and
    // templates 01 and 02 remain as listed below.
    EXPECT_TRUE(EliminaTipo(QStringLiteral("_1"), {}, kTitulo, cn()));
    // Filas right-trims each row: the header text is padded to 51 characters before its N, and
    // each line has its account, D, and blanks up to the N at index 25.
    EXPECT_EQ(Filas(), (QStringList{QStringLiteral("CG06101000|UNO") + QString(48, u' ') + u'N',
                                    QStringLiteral("CG06101001|1101        D") + QString(12, u' ') + u'N',
                                    QStringLiteral("CG06101003|1103        D") + QString(12, u' ') + u'N',
                                    QStringLiteral("CG06102000|DOS") + QString(48, u' ') + u'N',
                                    QStringLiteral("CG06102001|2101        D") + QString(12, u' ') + u'N'}));
    // The padded code 01 deletes the header and its two remaining lines, leaving only template
    // 02's two rows.
    EXPECT_TRUE(EliminaTipo(QStringLiteral("01"), {}, kTitulo, cn()));
    ASSERT_EQ(Filas().size(), 2);
    EXPECT_TRUE(Filas()[0].startsWith(QStringLiteral("CG06102000")));
}

// Copying template 01: an empty code, zero or the same code does nothing, an existing code is
// refused with a message, and a free code receives every row under new keys.
TEST_P(AsientosTipoPrueba, CopiarAOtroCodigo) {
    Plantilla("1", "UNO", {"1101", "1102"});
    Plantilla("2", "DOS", {"2101"});
    struct Caso {
        const char* nuevo;
        Copia esperado;
    };
    // "1" pads to the source code itself and "2" finds template 02; the single message checked
    // below shows that only the Existe case speaks.
    const Caso casos[] = {{"", Copia::Nada}, {"0", Copia::Nada}, {"1", Copia::Nada}, {"2", Copia::Existe}};
    for (const Caso& c : casos)
        EXPECT_EQ(CopiaTipo(QStringLiteral("1"), QString::fromLatin1(c.nuevo), kTitulo, cn()), c.esperado)
            << c.nuevo;
    // The message shows the target code padded to two digits.
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("El Asiento Tipo 02 ya existe.")});
    EXPECT_EQ(port.registros[0].titulo, kTitulo);
    // None of the four calls wrote anything: still 3 + 2 rows.
    EXPECT_EQ(Filas().size(), 5);

    // Code 7 becomes 07, whose header and two lines sort after template 02.
    EXPECT_EQ(CopiaTipo(QStringLiteral("1"), QStringLiteral("7"), kTitulo, cn()), Copia::Hecha);
    const QStringList filas = Filas();
    ASSERT_EQ(filas.size(), 8);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(filas[5 + i].mid(10), filas[i].mid(10)) << "copy of " << filas[i].toStdString();
    EXPECT_TRUE(filas[5].startsWith(QStringLiteral("CG06107000|UNO")));
    EXPECT_TRUE(filas[7].startsWith(QStringLiteral("CG06107002|1102")));
}

// Lines are taken from a posted entry. Only lines numbered up to 0999 are copied, renumbered 001,
// 002 and so on, and a budget template fills the budget fields instead.
TEST_P(AsientosTipoPrueba, CopiarAsientoTomaLosRenglonesHasta0999) {
    CreaCuenta(QStringLiteral("CUENTAS"), QStringLiteral("1101"));
    CreaCuenta(QStringLiteral("CUENTAS"), QStringLiteral("4101"));
    CreaCCosto(QStringLiteral("0102"));
    const Fecha fecha = Dia(2026, 3, 10);
    CreaCabecera(QStringLiteral("AS"), fecha, QStringLiteral("000005"));
    Renglon(QStringLiteral("AS"), fecha, QStringLiteral("000005"), QStringLiteral("0001"),
            QStringLiteral("1101"), QStringLiteral("D"), "121", QStringLiteral("0102"));
    Renglon(QStringLiteral("AS"), fecha, QStringLiteral("000005"), QStringLiteral("0002"),
            QStringLiteral("4101"), QStringLiteral("H"), "100");
    Renglon(QStringLiteral("AS"), fecha, QStringLiteral("000005"), QStringLiteral("0003"),
            QStringLiteral("4101"), QStringLiteral("H"), "21");
    Renglon(QStringLiteral("AS"), fecha, QStringLiteral("000005"), QStringLiteral("1000"),
            QStringLiteral("1101"), QStringLiteral("D"), "0");

    Plantilla("3", "LIBROS", {});
    // A header-only template has no lines until the copy.
    ASSERT_FALSE(TieneRenglones(QStringLiteral("3"), cn()));
    ASSERT_TRUE(CopiaRenglonesDeAsiento(QStringLiteral("3"), false, fecha, QStringLiteral("000005"), cn()));
    EXPECT_TRUE(TieneRenglones(QStringLiteral("3"), cn()));
    const QStringList filas = Filas();
    ASSERT_EQ(filas.size(), 4) << filas.join(u'\n').toStdString();
    // Account, side and cost centre are copied but not the amount, so the percentage field stays
    // blank before the N.
    EXPECT_EQ(filas[1],
              QStringLiteral("CG06103001|1101        D") + QString(12, u' ') + QStringLiteral("N0102"));
    EXPECT_EQ(filas[2], QStringLiteral("CG06103002|4101        H") + QString(12, u' ') + u'N');
    EXPECT_TRUE(filas[3].startsWith(QStringLiteral("CG06103003|4101        H")));

    // A budget template takes the budget positions.
    CreaCuenta(QStringLiteral("CUENTAP"), QStringLiteral("5101"));
    CreaCabecera(QStringLiteral("AP"), fecha, QStringLiteral("000001"));
    Renglon(QStringLiteral("AP"), fecha, QStringLiteral("000001"), QStringLiteral("0001"),
            QStringLiteral("5101"), QStringLiteral("H"), "10", QStringLiteral("0102"));
    // Template 4 was never created with Plantilla, yet the copy writes its lines; with the budget
    // flag true, the account goes to CuentaP and the cost centre to CCostoP.
    ASSERT_TRUE(CopiaRenglonesDeAsiento(QStringLiteral("4"), true, fecha, QStringLiteral("000001"), cn()));
    const RenglonTipo p = LeeRenglonesTipo(QStringLiteral("4"), cn()).at(0);
    // The ordinary account field stays blank on a budget line.
    EXPECT_EQ(p.Cuenta.trimmed(), QString());
    EXPECT_EQ(p.CuentaP.trimmed(), QStringLiteral("5101"));
    EXPECT_EQ(p.CCostoP.trimmed(), QStringLiteral("0102"));
    EXPECT_EQ(p.DH, QStringLiteral("H"));
}

// Lines generated from a list of chosen accounts are numbered after the last existing line and
// take the base line's side, percentage and cost centre.
TEST_P(AsientosTipoPrueba, VariasCuentasNumeranTrasElUltimoRenglon) {
    Plantilla("1", "UNO", {"1101", "1102"});
    RenglonTipo base;
    base.DH = QStringLiteral("H");
    base.Porcentaje = QStringLiteral("50");
    base.CCosto = QStringLiteral("01");
    // Four 12-character slots: 2101, 2102, a blank slot and 9999.
    const QString elegidas = QStringLiteral("2101").leftJustified(12) +
                             QStringLiteral("2102").leftJustified(12) + QString(12, u' ') +
                             QStringLiteral("9999").leftJustified(12);
    EXPECT_EQ(GeneraRenglones(QStringLiteral("1"), base, false, elegidas, kTitulo, cn()),
              (QStringList{QStringLiteral("003"), QStringLiteral("004")}));
    const std::vector<RenglonTipo> r = LeeRenglonesTipo(QStringLiteral("1"), cn());
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[2].Cuenta.trimmed(), QStringLiteral("2101"));
    EXPECT_EQ(r[3].Cuenta.trimmed(), QStringLiteral("2102"));
    EXPECT_EQ(r[3].DH, QStringLiteral("H"));
    EXPECT_DOUBLE_EQ(PorcentajeTipo(r[3]), 50);
    EXPECT_EQ(r[3].CCosto.trimmed(), QStringLiteral("01"));

    // A budget template, empty: numbering starts at 001 and fills the budget account.
    ASSERT_EQ(GrabaCabeceraTipo(QStringLiteral("2"), {QStringLiteral("P"), true}, kTitulo, cn()),
              Grabacion::Insertada);
    // With the budget flag, the chosen account goes into CuentaP and numbering starts at 001 on an
    // empty template.
    EXPECT_EQ(GeneraRenglones(QStringLiteral("2"), base, true, QStringLiteral("5101"), kTitulo, cn()),
              QStringList{QStringLiteral("001")});
    EXPECT_EQ(LeeRenglonesTipo(QStringLiteral("2"), cn()).at(0).CuentaP.trimmed(), QStringLiteral("5101"));

    // A line 999 leaves no number: nothing of the batch is written.
    RenglonTipo ultimo;
    ultimo.Cuenta = QStringLiteral("1");
    ASSERT_EQ(GrabaRenglonTipo(QStringLiteral("2"), QStringLiteral("998"), ultimo, kTitulo, cn()),
              Grabacion::Insertada);
    EXPECT_TRUE(GeneraRenglones(QStringLiteral("2"), base, true, elegidas, kTitulo, cn()).isEmpty());
    EXPECT_EQ(LeeRenglonesTipo(QStringLiteral("2"), cn()).size(), 2u);
    // The failed batch left the header text P untouched.
    EXPECT_EQ(LeeTabla(QStringLiteral("CG06102000"), cn()).left(1), QStringLiteral("P"));
}

// Loads the model chart and templates, then checks that each template uses postable accounts and
// balances when a typed amount is spread over its lines.
TEST_P(AsientosTipoPrueba, LosDeLaEmpresaModeloUsanSusCuentasYBalancean) {
    ASSERT_TRUE(GrabaCuentasModelo(cn()));
    ASSERT_TRUE(GrabaAsientosTipoModelo(cn()));
    const std::vector<FilaTabla> cabeceras = CabecerasTipo(cn());
    // One header per model template.
    ASSERT_EQ(cabeceras.size(), AsientosTipoModelo().size());
    EXPECT_TRUE(cabeceras[0].texto.startsWith(QStringLiteral("01 VENTA CONTADO")));
    for (const FilaTabla& c : cabeceras) {
        SCOPED_TRACE(c.texto.toStdString());
        // CodigoDeClave takes the code out of the header key, in the form LeeRenglonesTipo
        // accepts.
        const std::vector<RenglonTipo> renglones = LeeRenglonesTipo(CodigoDeClave(c.clave), cn());
        ASSERT_GE(renglones.size(), 2u);
        // A typed 121.00 (and 1000.00) turned into lines as the entry editor does: each line
        // scales the typed amount by its percentage, or keeps it.
        for (const char* tecleado : {"121", "1000"}) {
            Importe saldo;
            for (const RenglonTipo& r : renglones) {
                Recordset rs;
                QString sql = QStringLiteral("SELECT IMPUTABLE FROM CUENTAS WHERE ") +
                              IgualSQL(QStringLiteral("NROCUENTA"), r.Cuenta, cn().Config());
                ASSERT_TRUE(AbreRecordset(rs, sql, cn()));
                ASSERT_FALSE(rs.Eof()) << r.Cuenta.toStdString() << " is not in the model chart";
                // Every template line must point to an account marked IMPUTABLE = S.
                EXPECT_EQ(rs.Texto(QStringLiteral("IMPUTABLE")), QStringLiteral("S"));
                const double p = PorcentajeTipo(r);
                // A zero percentage keeps the typed amount; otherwise the amount is multiplied by
                // p/100 and rounded to 2 decimals, so a 25 line on 121 gives 30.25.
                const Importe monto = p == 0 ? Monto(tecleado) : Monto(tecleado).Por(p / 100.0L, 2);
                // Debits add and credits subtract, so a balanced template ends at zero.
                saldo += r.DH == u"D" ? monto : -monto;
            }
            // Each line is rounded on its own, and the sum must still be exactly zero, both for
            // 121 and for 1000.
            EXPECT_EQ(saldo, Importe()) << tecleado;
        }
    }
    // The cash sale of 121.00: 100.00 of sales and 21.00 of VAT.
    const std::vector<RenglonTipo> venta = LeeRenglonesTipo(QStringLiteral("01"), cn());
    EXPECT_EQ(Monto("121").Por(PorcentajeTipo(venta[1]) / 100.0L, 2), Monto("100"));
    EXPECT_EQ(Monto("121").Por(PorcentajeTipo(venta[2]) / 100.0L, 2), Monto("21"));
}

// Instantiates the TEST_P cases above; without an instantiation, gtest does not run them.
QMT6_EN_TODOS_LOS_PRODUCTOS(AsientosTipoPrueba);

} // namespace
