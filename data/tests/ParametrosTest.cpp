/*
 * Tests for TABLASC access: reading, writing, deleting and listing records whose FUNCION text
 * holds fixed-position fields. SentenciaTabla is checked purely as SQL text, and PoneCampo,
 * TomaCampo and QuitaAmpersand as string helpers. The database tests run through the fixture,
 * which can reset the table, list its keys sorted and collect the messages recorded by port. They
 * cover padding to kLargoFuncion, the difference between a NULL FUNCION and a missing row, and
 * prefix deletes that treat '_' and '%' literally. They also check that GrabaTabla joins a
 * caller's transaction and that ItemsCombo filters items.
 */
#include "data/Parametros.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include <QSqlQuery>

namespace {

// Fixture shared by the database tests; each is instantiated per product at the end of the file.
class Parametros : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
    }
    void Carga(const QStringList& claves) {
        // Empties TABLASC first, so every case in a loop starts from the same set of keys.
        ASSERT_TRUE(EjecutaSQL(QStringLiteral("DELETE FROM TABLASC"), cn()));
        for (const QString& k : claves)
            ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), k, QStringLiteral("x"), cn())) << k.toStdString();
    }
    // Lists the keys in key order through any connection; passing a second connection shows what
    // another workstation sees.
    QStringList Claves(Conexion& conexion) {
        QStringList r;
        Recordset rs;
        QString sql = QStringLiteral("SELECT CLAVE FROM TABLASC ORDER BY CLAVE");
        for (AbreRecordset(rs, sql, conexion); !rs.Eof(); rs.Siguiente())
            r << rs.Texto(QStringLiteral("CLAVE"));
        return r;
    }
    QStringList Claves() { return Claves(cn()); }
    // Only entries whose tipo is "Mensaje" count, formatted as title|text so a test can compare
    // them as plain strings.
    QStringList Mensajes() {
        QStringList r;
        for (const auto& m : port.registros)
            if (m.tipo == u"Mensaje") r << m.titulo + u'|' + m.texto;
        return r;
    }
};

// The SQL text alone, for SQLite. The key is trimmed and its quote doubled, and FUNCION is trimmed
// only on the right, so "  a  " stores as "  a". An all-blank FUNCION becomes NULL, and the
// operation letter is case-insensitive. "L" deletes by prefix with '!' as the LIKE escape. A blank
// prefix or an unknown operation yields an empty statement.
TEST(SentenciaTabla, ClavesSoloPorLosLiterales) {
    ConfiguracionBD c;
    c.MotorBase = QStringLiteral("SQLITE");
    const struct {
        const char* operacion;
        const char* clave;
        const char* funcion;
        const char* sentencia;
    } casos[] = {
        {"I", "CG0110001", "Texto", " INSERT INTO TABLASC (CLAVE,FUNCION) VALUES ('CG0110001','Texto')"},
        {"D", "CG0110001", "", "DELETE FROM TABLASC WHERE CLAVE='CG0110001'"},
        {"u", " CG011O'K ", "  a  ", " UPDATE TABLASC SET FUNCION='  a' WHERE CLAVE = 'CG011O''K'"},
        {"U", "CG0110001", "   ", " UPDATE TABLASC SET FUNCION=NULL WHERE CLAVE = 'CG0110001'"},
        {"L", "CG06", "", "DELETE FROM TABLASC WHERE CLAVE LIKE 'CG06%' ESCAPE '!'"},
        {"L", "   ", "", ""}, // never the whole table
        {"X", "CG0110001", "Texto", ""},
    };
    for (const auto& k : casos)
        EXPECT_EQ(SentenciaTabla(QString::fromUtf8(k.operacion), QString::fromUtf8(k.clave),
                                 QString::fromUtf8(k.funcion), c),
                  QString::fromUtf8(k.sentencia))
            << k.operacion << " " << k.clave;
}

// Positions and widths count characters, so "ñandú" occupies five. A write pads the record to
// kLargoFuncion, cuts the value to its width and pads it when shorter.
TEST(CamposDeFuncion, PosicionesEnCaracteres) {
    QString f = QStringLiteral("ñandú");
    PoneCampo(f, 3, 4, QStringLiteral("XYZWV")); // cut to its width
    EXPECT_EQ(f.size(), kLargoFuncion);
    EXPECT_EQ(f.left(7), QStringLiteral("ñaXYZW "));
    // Writing at 99 with width 4 reaches position 102, so the record grows past 100.
    PoneCampo(f, 99, 4, QStringLiteral("fin")); // beyond 100 the record grows
    EXPECT_EQ(f.size(), 102);
    EXPECT_EQ(TomaCampo(f, 99, 4), QStringLiteral("fin "));
    EXPECT_EQ(TomaCampo(QStringLiteral("abc"), 2, 4), QStringLiteral("bc  "));
    // A single '&' is removed, while "&&" is kept as it stands.
    EXPECT_EQ(QuitaAmpersand(QStringLiteral("&Libro && Diario")), QStringLiteral("Libro && Diario"));
    EXPECT_EQ(QuitaAmpersand(QStringLiteral("Mayor")), QStringLiteral("Mayor"));
}

// Rows with FUNCION "Factura" and an all-blank FUNCION, then reads that separate three cases:
// text, NULL and no row.
TEST_P(Parametros, LeeTablaRellenaA100YDistingueLaFilaInexistente) {
    ASSERT_TRUE(
        GrabaTabla(QStringLiteral("I"), QStringLiteral("CG0110001"), QStringLiteral("Factura"), cn()));
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QStringLiteral("CG0110002"), QStringLiteral("    "), cn()));
    const QString factura = QStringLiteral("Factura").leftJustified(kLargoFuncion);
    EXPECT_EQ(LeeTabla(QStringLiteral("CG0110001"), cn()), factura);
    // The key is trimmed before lookup, so surrounding blanks find the same row.
    EXPECT_EQ(LeeTabla(QStringLiteral(" CG0110001  "), cn()), factura);
    EXPECT_EQ(LeeTablaDao(QStringLiteral("CG0110001"), cn()), factura);
    EXPECT_EQ(LeeFuncion(QStringLiteral("CG0110001"), cn()), QStringLiteral("Factura"));
    // A blank FUNCION is stored as NULL: the row exists and reads as 100 blanks.
    EXPECT_EQ(LeeTabla(QStringLiteral("CG0110002"), cn()), QString(kLargoFuncion, u' '));
    EXPECT_EQ(LeeFuncion(QStringLiteral("CG0110002"), cn()), QString());
    // A missing row and a blank key both return an empty string, unlike a NULL FUNCION, which
    // returns 100 blanks.
    EXPECT_EQ(LeeTabla(QStringLiteral("CG0110003"), cn()), QString());
    EXPECT_EQ(LeeTabla(QStringLiteral("   "), cn()), QString());
}

// A read-modify-write must leave every untouched position as it was, including non-ASCII letters,
// a quote and a backslash that the SQL quoting has to carry through.
TEST_P(Parametros, LecturaModificacionEscrituraConservaLasPosicionesAjenas) {
    QString original = QStringLiteral("   ñandú Peña");
    PoneCampo(original, 60, 3, QStringLiteral("ÑÁ'"));
    PoneCampo(original, 95, 6, QStringLiteral("\\final"));
    ASSERT_TRUE(GrabaClave(QStringLiteral("CG0110001"), original, cn())); // inserts
    QString f = LeeTabla(QStringLiteral("CG0110001"), cn());
    EXPECT_EQ(f, original);
    PoneCampo(f, 30, 5, QStringLiteral("ABCDE"));
    ASSERT_TRUE(GrabaTabla(QStringLiteral("U"), QStringLiteral("CG0110001"), f, cn()));
    // GrabaClave on an existing key updates it. The trailing blank is trimmed, so the table still
    // holds a single key.
    ASSERT_TRUE(GrabaClave(QStringLiteral("CG0110001 "), LeeTabla(QStringLiteral("CG0110001"), cn()), cn()));
    QString esperado = original;
    // PoneCampo positions are 1-based, so position 30 is index 29 here.
    esperado.replace(29, 5, QStringLiteral("ABCDE"));
    const QString leido = LeeTabla(QStringLiteral("CG0110001"), cn());
    EXPECT_EQ(leido, esperado);
    EXPECT_EQ(TomaCampo(leido, 1, 13), QStringLiteral("   ñandú Peña"));
    EXPECT_EQ(TomaCampo(leido, 60, 3), QStringLiteral("ÑÁ'"));
    EXPECT_EQ(TomaCampo(leido, 95, 6), QStringLiteral("\\final"));
    EXPECT_EQ(Claves(), QStringList{QStringLiteral("CG0110001")});
}

// GrabaFuncion returns the operation it used: "I" for a new key, "U" for an existing one.
TEST_P(Parametros, GrabaFuncionEligeLaOperacionYNoBorraConTextoVacio) {
    EXPECT_EQ(GrabaFuncion(QStringLiteral("CG0730001"), QStringLiteral("Texto uno"), cn()),
              QStringLiteral("I"));
    EXPECT_EQ(GrabaFuncion(QStringLiteral("CG0730001"), QStringLiteral(" Texto dos"), cn()),
              QStringLiteral("U"));
    EXPECT_EQ(LeeTabla(QStringLiteral("CG0730001"), cn()), QStringLiteral(" Texto dos").leftJustified(100));
    // Blank text still counts as "U" but leaves the stored text as it was, so a blank never clears
    // the row. LeeFuncion trims, dropping the leading blank that LeeTabla keeps.
    EXPECT_EQ(GrabaFuncion(QStringLiteral("CG0730001"), QStringLiteral("   "), cn()), QStringLiteral("U"));
    EXPECT_EQ(LeeFuncion(QStringLiteral("CG0730001"), cn()), QStringLiteral("Texto dos"));
}

TEST_P(Parametros, BorrarPorPrefijoNoSeEnsancha) {
    // User keys are the user name padded to 8 after CG051, so "A_B" and "A%B" stand next to keys
    // that would match if '_' or '%' acted as wildcards.
    const QString usuarioAB = QStringLiteral("CG051") + QStringLiteral("A_B").leftJustified(8);
    const QString usuarioPorc = QStringLiteral("CG051") + QStringLiteral("A%B").leftJustified(8);
    const QStringList todas{usuarioAB + QStringLiteral("AS"),   usuarioAB + QStringLiteral("CU"),
                            QStringLiteral("CG051AXB     AS"),  QStringLiteral("CG051A_BC    AS"),
                            usuarioPorc + QStringLiteral("AS"), QStringLiteral("CG051A%BC    AS"),
                            QStringLiteral("CG051AB      AS"),  QStringLiteral("CG06000000000"),
                            QStringLiteral("CG0610100"),        QStringLiteral("CG061010001"),
                            QStringLiteral("CG0710100")};
    const struct {
        QString operacion;
        QString clave;
        QStringList borradas;
    } casos[] = {
        {QStringLiteral("L"),
         usuarioAB,
         {usuarioAB + QStringLiteral("AS"), usuarioAB + QStringLiteral("CU")}},
        {QStringLiteral("L"), usuarioPorc, {usuarioPorc + QStringLiteral("AS")}},
        {QStringLiteral("L"),
         QStringLiteral("CG051A_B"),
         {usuarioAB + QStringLiteral("AS"), usuarioAB + QStringLiteral("CU"),
          QStringLiteral("CG051A_BC    AS")}},
        {QStringLiteral("L"),
         QStringLiteral("CG06"),
         {QStringLiteral("CG06000000000"), QStringLiteral("CG0610100"), QStringLiteral("CG061010001")}},
        {QStringLiteral("D"), usuarioAB + QStringLiteral("AS"), {usuarioAB + QStringLiteral("AS")}},
        {QStringLiteral("D"), QStringLiteral("CG051A_B"), {}},
    };
    for (const auto& k : casos) {
        Carga(todas);
        ASSERT_TRUE(GrabaTabla(k.operacion, k.clave, {}, cn()));
        QStringList quedan = todas;
        for (const QString& b : k.borradas)
            quedan.removeOne(b);
        quedan.sort();
        EXPECT_EQ(Claves(), quedan) << k.operacion.toStdString() << " [" << k.clave.toStdString() << "]";
    }
}

// Outside a transaction GrabaTabla commits by itself. Inside one, opened with "B", it joins at
// depth 1, so the caller's "R" or "C" decides the outcome.
TEST_P(Parametros, GrabaTablaSeUneALaTransaccionDelLlamador) {
    const QString clave = QStringLiteral("CG0110001");
    // On its own it commits: another workstation sees the row.
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QStringLiteral("CG0110009"), QStringLiteral("Propia"), cn()));
    // The second connection is released before the transaction steps, so it holds nothing open
    // during them.
    auto otra = empresa->NuevaConexion(QStringLiteral("OtraTerminal"));
    EXPECT_EQ(Claves(*otra), QStringList{QStringLiteral("CG0110009")});
    otra.reset();

    // The caller's roll-back undoes it.
    ASSERT_TRUE(ManejaTransaccion(cn(), QStringLiteral("B")));
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), clave, QStringLiteral("Factura"), cn()));
    EXPECT_EQ(cn().profundidad, 1);
    ManejaTransaccion(cn(), QStringLiteral("R"));
    EXPECT_EQ(LeeTabla(clave, cn()), QString());

    // A failed write makes the caller's commit roll back everything.
    ASSERT_TRUE(ManejaTransaccion(cn(), QStringLiteral("B")));
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), clave, QStringLiteral("Factura"), cn()));
    // The duplicate insert fails inside the caller's transaction. The caller's "C" then returns
    // false, rolls back the earlier insert too and returns to depth 0, leaving only CG0110009 and
    // a "Graba Tablas" message.
    EXPECT_FALSE(GrabaTabla(QStringLiteral("I"), clave, QStringLiteral("Repetida"), cn()));
    EXPECT_FALSE(ManejaTransaccion(cn(), QStringLiteral("C")));
    EXPECT_EQ(cn().profundidad, 0);
    EXPECT_EQ(Claves(), QStringList{QStringLiteral("CG0110009")});
    ASSERT_FALSE(Mensajes().isEmpty());
    EXPECT_TRUE(Mensajes().first().startsWith(QStringLiteral("Graba Tablas|")));

    // Committed by the caller, it stays.
    ASSERT_TRUE(ManejaTransaccion(cn(), QStringLiteral("B")));
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), clave, QStringLiteral("Factura"), cn()));
    EXPECT_TRUE(ManejaTransaccion(cn(), QStringLiteral("C")));
    EXPECT_EQ(LeeFuncion(clave, cn()), QStringLiteral("Factura"));
}

// An item's code is the key text after the table prefix, padded to the code length, and its
// description is cut to the text length and then trimmed. For "  Factura de venta   resto" cut to
// 12, that gives "Factura de". The header and other tables' keys are skipped.
TEST_P(Parametros, ItemsComboConSusFiltros) {
    auto graba = [&](const char* clave, const QString& funcion) {
        ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QString::fromUtf8(clave), funcion, cn()));
    };
    auto con = [](const QString& texto, int posicion, const QString& marca) {
        QString f = texto;
        PoneCampo(f, posicion, 1, marca);
        return f;
    };
    graba("CG01000000000", QStringLiteral("Comprobantes        02"));
    graba("CG011FC", QStringLiteral("  Factura de venta   resto"));
    graba("CG011R", QStringLiteral("Recibo"));
    graba("CG0120000", QStringLiteral("De otra tabla"));
    using Items = std::vector<std::pair<QString, QString>>;
    auto items = [&](const char* tabla, int largoCodigo, int largoTexto, const char* filtro) {
        Items r;
        for (const ItemCombo& i :
             ItemsCombo(QString::fromUtf8(tabla), largoCodigo, largoTexto, QString::fromUtf8(filtro), cn()))
            r.emplace_back(i.codigo, i.descripcion);
        return r;
    };
    EXPECT_EQ(items("01", 2, 12, ""), (Items{{QStringLiteral("FC"), QStringLiteral("Factura de")},
                                             {QStringLiteral("R "), QStringLiteral("Recibo")}}));

    // Account selections: one item per group, books or budget side by position 21.
    graba("CG7210101", con(QStringLiteral("Caja y bancos"), 21, QStringLiteral("N")));
    graba("CG7210102", con(QStringLiteral("Segunda de 01"), 21, QStringLiteral("N")));
    graba("CG7210201", con(QStringLiteral("Presupuesto"), 21, QStringLiteral("S")));
    graba("CG7210301", con(QStringLiteral("Ventas"), 21, QStringLiteral(" ")));
    // "SEL" yields one item per group, taken from its first row, and skips rows with "S" at
    // position 21. "SELP" keeps only those rows.
    EXPECT_EQ(items("72", 2, 15, "SEL"), (Items{{QStringLiteral("01"), QStringLiteral("Caja y bancos")},
                                                {QStringLiteral("03"), QStringLiteral("Ventas")}}));
    EXPECT_EQ(items("72", 2, 15, "SELP"), (Items{{QStringLiteral("02"), QStringLiteral("Presupuesto")}}));

    // Reports: headers only, books (25) or budget (26).
    graba("CGRE1 100000", con(QStringLiteral("Balance"), 25, QStringLiteral("S")));
    graba("CGRE1 100010", QStringLiteral("Renglón"));
    graba("CGRE1AB00000", con(QStringLiteral("Presupuestario"), 26, QStringLiteral("S")));
    // Only the report headers are listed, so the line row CGRE1 100010 is skipped. "REP" keeps
    // headers with "S" at 25, and "REPP" those with "S" at 26.
    EXPECT_EQ(items("RE", 2, 20, ""), (Items{{QStringLiteral(" 1"), QStringLiteral("Balance")},
                                             {QStringLiteral("AB"), QStringLiteral("Presupuestario")}}));
    EXPECT_EQ(items("RE", 2, 20, "REP"), (Items{{QStringLiteral(" 1"), QStringLiteral("Balance")}}));
    EXPECT_EQ(items("RE", 2, 20, "REPP"), (Items{{QStringLiteral("AB"), QStringLiteral("Presupuestario")}}));
    // A combo that finds items records no message.
    EXPECT_TRUE(Mensajes().isEmpty());
}

// An empty combo reports an error message. It names the option by its header name when a header
// exists, and otherwise names the table key, here CG02.
TEST_P(Parametros, ComboSinDatosNombraLaTabla) {
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QStringLiteral("CG01000000000"),
                           QStringLiteral("Comprobantes        02"), cn()));
    EXPECT_TRUE(ItemsCombo(QStringLiteral("01"), 2, 25, {}, cn()).empty());
    EXPECT_TRUE(ItemsCombo(QStringLiteral("02"), 2, 25, {}, cn()).empty());
    EXPECT_EQ(Mensajes(),
              (QStringList{QStringLiteral("Carga de Combos|No existen datos para la opción Comprobantes.\n"
                                          "Cargue los datos dentro del menú de Opciones correspondiente."),
                           QStringLiteral("Carga de Combos|No existen datos para la tabla CG02")}));
    EXPECT_EQ(port.registros.front().icono, Icono::Error);
}

QMT6_EN_TODOS_LOS_PRODUCTOS(Parametros);

} // namespace
