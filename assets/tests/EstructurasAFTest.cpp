/*
 * Tests the account-structure store against the database each test prepares: it saves headers and
 * lines through the dialog's save functions, reads them back as raw rows and through
 * LeeEstructuraAF, refuses unusable input, and copies and deletes structures. Header and line rows
 * share the AF16 keys, and EsCabeceraEstructuraAF tells them apart. Messages and yes/no answers go
 * through the fixture's port, whose registros log is cleared or inspected and whose respuestas
 * queue answers each confirmation.
 */
#include "assets/EstructurasAF.h"
#include "assets/FormatosAsientoAF.h"
#include "data/Esquema.h"
#include "data/Parametros.h"
#include "data/tests/support/EntornoPrueba.h"

namespace {

class EstructurasAF : public PruebaConBase {
protected:
    // Tables must exist before any row is saved, so a failure here stops the test instead of
    // letting every save fail for that reason.
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
    }
    // The title passed to every save; each refusal message must come back with exactly this title.
    const QString titulo = QStringLiteral("Estructuras de Cuentas");
    QString Fila(const char* clave) { return LeeTabla(QLatin1String(clave), cn()); }
    // Reads every structure row in one pass and keeps the header rows when cabeceras is true, the
    // line rows otherwise.
    std::vector<QString> Lista(bool cabeceras) {
        std::vector<QString> v;
        for (const FilaTabla& f : LeeFilasTabla(PrefijoEstructuraAF({}), TextoFilaEstructuraAF, cn()))
            if (EsCabeceraEstructuraAF(f.clave) == cabeceras) v.push_back(f.texto);
        return v;
    }
    // Hands the fields over as raw text, as the dialog does, so the padding and number parsing are
    // done by the function under test.
    Grabacion Renglon(const char* codigo, const char* renglon, const char* cuenta, const char* ccosto,
                      const char* porcentaje) {
        return GrabaRenglonEstructuraAF(
            QLatin1String(codigo),
            {QLatin1String(renglon), QLatin1String(cuenta), QLatin1String(ccosto), QLatin1String(porcentaje)},
            titulo, cn());
    }
};

// What the dialog saves is what the entries read: codes and line numbers padded with "0", the
// name at 1-30 with the rest of the row kept, account, cost centre and the plain percentage at
// their positions; the lists show the header and the line rows apart.
TEST_P(EstructurasAF, GrabaLoQueLeenLosAsientos) {
    // A header row already holding text at position 60 turns the save into an update and shows
    // that the name overwrites only the first 30 characters.
    ASSERT_TRUE(GrabaClave(QStringLiteral("AF161001000"), QString(60, u' ') + u'X', cn()));
    EXPECT_EQ(GrabaEstructuraAF(QStringLiteral("1"), QStringLiteral(" Amortizaciones "), titulo, cn()),
              Grabacion::Actualizada);
    const QString cabecera = Fila("AF161001000");
    EXPECT_EQ(cabecera.left(30), QStringLiteral("Amortizaciones").leftJustified(30));
    EXPECT_EQ(cabecera.mid(60, 1), QStringLiteral("X"));
    // "001" and "1" name the same structure, and lines "1" and "02" become 001 and 002, so the
    // third save hits the row just inserted and reports Actualizada.
    EXPECT_EQ(Renglon("001", "1", "5200", "*", "60"), Grabacion::Insertada);
    EXPECT_EQ(Renglon("1", "02", "5300", "ADM", "33,5"), Grabacion::Insertada);
    EXPECT_EQ(Renglon("001", "2", "5310", "ADM", "33.50"), Grabacion::Actualizada);
    // Account padded to 19, cost centre to 20, then the percentage right-aligned in 6: 19 + 20 + 6
    // = 45, so the percentage sits at 39-44.
    EXPECT_EQ(Fila("AF161001001").left(45), QStringLiteral("5200").leftJustified(19) +
                                                QStringLiteral("*").leftJustified(20) +
                                                QStringLiteral("    60"));
    // "33.50" is stored as "33.5", right-aligned in the same 6 characters.
    EXPECT_EQ(Fila("AF161001002").mid(39, 6), QStringLiteral("  33.5"));

    const std::vector<LineaEstructuraAF> lineas = LeeEstructuraAF(QStringLiteral("001"), cn());
    ASSERT_EQ(lineas.size(), 2u);
    EXPECT_EQ(lineas[0].cuenta + u'/' + lineas[0].ccosto, QStringLiteral("5200/*"));
    EXPECT_EQ(lineas[1].cuenta + u'/' + lineas[1].ccosto, QStringLiteral("5310/ADM"));
    EXPECT_DOUBLE_EQ(lineas[0].porcentaje, 60);
    EXPECT_DOUBLE_EQ(lineas[1].porcentaje, 33.5);

    // A header lists as its code, a blank and its row, so the X kept at row position 60 shows
    // after 4 + 60 characters.
    EXPECT_EQ(Lista(true),
              std::vector<QString>{QStringLiteral("001 Amortizaciones") + QString(46, u' ') + u'X'});
    // Line rows list as the line number, a blank and the row's account, cost-centre and percentage
    // columns unchanged.
    EXPECT_EQ(Lista(false),
              (std::vector<QString>{QStringLiteral("001 5200               *                       60"),
                                    QStringLiteral("002 5310               ADM                   33.5")}));
}

// A code or line that no entry could reach, or a percentage that is not a plain number of 6
// characters, is refused with its reason and nothing is written; a blank one does nothing.
TEST_P(EstructurasAF, RechazaLoQueNoSePuedeUsar) {
    // Each case breaks one field and keeps the others valid, so the message must name that field.
    struct Caso {
        const char* codigo;
        const char* renglon;
        const char* porcentaje;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"A1", "1", "10", "Código Invalido"},           {"1'", "1", "10", "Código Invalido"},
        {"0001", "1", "10", "Código Invalido"},         {"001", "000", "10", "Renglón Invalido"},
        {"001", "1%", "10", "Renglón Invalido"},        {"001", "1", "diez", "Porcentaje Invalido"},
        {"001", "1", "1234567", "Porcentaje Invalido"}, {"001", "1", "33.33333", "Porcentaje Invalido"},
        {"001", "1", "", "Porcentaje Invalido"}};
    // The log is cleared for each case, so each save must produce exactly one message, the
    // refusal.
    for (const Caso& c : casos) {
        port.registros.clear();
        EXPECT_EQ(Renglon(c.codigo, c.renglon, "5200", "", c.porcentaje), Grabacion::Rechazada) << c.codigo;
        ASSERT_EQ(port.registros.size(), 1u) << c.codigo << ' ' << c.renglon << ' ' << c.porcentaje;
        EXPECT_EQ(port.registros[0].texto, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(port.registros[0].titulo, titulo);
    }
    port.registros.clear();
    EXPECT_EQ(GrabaEstructuraAF(QStringLiteral("X"), QStringLiteral("Nombre"), titulo, cn()),
              Grabacion::Rechazada);
    EXPECT_EQ(port.registros.size(), 1u);
    // A blank code or a blank line number is refused without any message: the log still holds only
    // the one from the "X" header.
    EXPECT_EQ(GrabaEstructuraAF(QStringLiteral(" "), QStringLiteral("Nombre"), titulo, cn()),
              Grabacion::Rechazada);
    EXPECT_EQ(Renglon("001", " ", "5200", "", "10"), Grabacion::Rechazada);
    EXPECT_EQ(port.registros.size(), 1u);
    // None of the refused saves, header or line, left a row under the structure prefix.
    EXPECT_TRUE(LeeFilasTabla(QStringLiteral("AF16"), TextoFilaEstructuraAF, cn()).empty());
}

// "C&opiar" makes a new structure with the typed name and every line of the chosen one; onto a
// code already in use it refuses and changes nothing.
TEST_P(EstructurasAF, Copia) {
    ASSERT_EQ(GrabaEstructuraAF(QStringLiteral("1"), QStringLiteral("Fábrica"), titulo, cn()),
              Grabacion::Insertada);
    ASSERT_EQ(Renglon("1", "1", "5200", "*", "60"), Grabacion::Insertada);
    ASSERT_EQ(Renglon("1", "5", "5300", "ADM", "40"), Grabacion::Insertada);
    ASSERT_EQ(GrabaEstructuraAF(QStringLiteral("3"), QStringLiteral("Otra"), titulo, cn()),
              Grabacion::Insertada);

    EXPECT_EQ(CopiaEstructuraAF(QStringLiteral("001"), QStringLiteral("2"), QStringLiteral("Copia"), cn()),
              CopiaEstructura::Hecha);
    EXPECT_EQ(Fila("AF161002000").trimmed(), QStringLiteral("Copia"));
    EXPECT_EQ(Fila("AF161002001"), Fila("AF161001001"));
    EXPECT_EQ(Fila("AF161002005"), Fila("AF161001005"));
    EXPECT_EQ(LeeEstructuraAF(QStringLiteral("002"), cn()).size(), 2u);

    // Code 003 has a header but no lines, and that is enough to refuse the copy.
    EXPECT_EQ(CopiaEstructuraAF(QStringLiteral("001"), QStringLiteral("003"), QStringLiteral("X"), cn()),
              CopiaEstructura::Existe);
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Ya existe la estructura"));
    EXPECT_EQ(port.registros.back().titulo, QStringLiteral("Copiar Estructura"));
    EXPECT_EQ(Fila("AF161003000").trimmed(), QStringLiteral("Otra"));
    EXPECT_TRUE(LeeEstructuraAF(QStringLiteral("003"), cn()).empty());
}

// "&Eliminar" asks first; a structure goes with its lines and leaves the others alone; a line
// goes alone.
TEST_P(EstructurasAF, Elimina) {
    // Codes 1 and 10 become 001 and 010; deleting one must not touch the other.
    for (const char* codigo : {"1", "10"}) {
        ASSERT_EQ(GrabaEstructuraAF(QLatin1String(codigo), QStringLiteral("E"), titulo, cn()),
                  Grabacion::Insertada);
        ASSERT_EQ(Renglon(codigo, "1", "5200", "", "50"), Grabacion::Insertada);
        ASSERT_EQ(Renglon(codigo, "2", "5300", "", "50"), Grabacion::Insertada);
    }
    // One queued answer per confirmation: false declines, and both headers still list.
    port.respuestas = {false};
    EXPECT_FALSE(EliminaEstructuraAF(QStringLiteral("1"), QStringLiteral("Estructuras"), cn()));
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Confirma la eliminación ?"));
    EXPECT_EQ(port.registros.back().titulo, QStringLiteral("Estructuras"));
    EXPECT_EQ(Lista(true).size(), 2u);

    port.respuestas = {true};
    EXPECT_TRUE(
        EliminaRenglonEstructuraAF(QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("R"), cn()));
    EXPECT_EQ(LeeEstructuraAF(QStringLiteral("010"), cn()).size(), 1u);
    port.respuestas = {true};
    // Once accepted, the header reads back empty and none of 001's lines remain, while 010 keeps
    // its one surviving line.
    EXPECT_TRUE(EliminaEstructuraAF(QStringLiteral("1"), QStringLiteral("Estructuras"), cn()));
    EXPECT_EQ(Fila("AF161001000"), QString());
    EXPECT_TRUE(LeeEstructuraAF(QStringLiteral("001"), cn()).empty());
    EXPECT_EQ(Lista(true), std::vector<QString>{QStringLiteral("010 E")});
    EXPECT_EQ(LeeEstructuraAF(QStringLiteral("010"), cn()).size(), 1u);
}

} // namespace

QMT6_EN_TODOS_LOS_PRODUCTOS(EstructurasAF);
