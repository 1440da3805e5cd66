/*
 * Tests the SQL console. Base-less cases cover how typed text is classified and split into pieces,
 * the warning before actions, the type texts and the per-user history kept in the registry.
 * CatalogoConsola creates a table CONSOLA with rows A and B before each test and runs on each
 * database product. Those tests cover catalogue reading, generated statements, the read-only query
 * path, actions run as one unit and a lock held by another connection being waited out. The
 * fixture's port records shown messages in registros; several tests require it to stay empty where
 * no error may appear.
 */
#include "ui/ConsultaSQL.h"
#include "data/Catalogo.h"
#include "data/Conexion.h"
#include "data/ConsultaLectura.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/ProductoBD.h"
#include "data/Recordset.h"
#include "data/Registro.h"
#include "data/tests/support/EntornoPrueba.h"
#include "data/tests/support/PrimeraColumna.h"
#include "ui/HistorialSQL.h"

namespace {

// Only a SELECT, in any case after leading whitespace, is a query, and only a leading "@@" marks
// an action. A bare UPDATE, a WITH, a single "@" and empty text are all invalid.
TEST(ConsolaSQL, ClasificaPorElComienzoDelTexto) {
    const struct {
        const char* texto;
        ClaseSentencia clase;
    } casos[] = {
        {"SELECT * FROM TABLASC", ClaseSentencia::Consulta},
        {"  select clave from tablasc\n", ClaseSentencia::Consulta},
        {"@@DELETE FROM TABLASC", ClaseSentencia::Accion},
        {"\r\n@@ UPDATE TABLASC SET FUNCION = NULL", ClaseSentencia::Accion},
        {"UPDATE TABLASC SET FUNCION = NULL", ClaseSentencia::Invalida},
        {"WITH X AS (SELECT 1) SELECT * FROM X", ClaseSentencia::Invalida},
        {"@ DELETE FROM TABLASC", ClaseSentencia::Invalida},
        {"", ClaseSentencia::Invalida},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ClasificaSentencia(QString::fromLatin1(c.texto)), c.clase) << c.texto;
}

// Pieces are split on ";" only outside quoted texts, double-quoted names and comments. Each piece
// is trimmed and loses its leading "@@", and blank pieces are dropped. The flag decides whether a
// backslash escapes a quote: with true, \' does not close the text, so ";b" stays inside; with
// false, the quote after the backslash closes it.
TEST(ConsolaSQL, PartePorPuntoYComaFueraDeLosTextos) {
    const struct {
        const char* texto;
        bool barra;
        QStringList piezas;
    } casos[] = {
        {"@@INSERT INTO T VALUES ('a;b');@@DELETE FROM U",
         false,
         {"INSERT INTO T VALUES ('a;b')", "DELETE FROM U"}},
        // A doubled quote stays inside; so does a quoted name with ";".
        {"@@UPDATE T SET X = 'it''s;' ; UPDATE \"A;B\" SET Y = 1",
         false,
         {"UPDATE T SET X = 'it''s;'", "UPDATE \"A;B\" SET Y = 1"}},
        // Where a backslash escapes, \' does not close the text.
        {"@@INSERT INTO T VALUES ('a\\';b');DELETE FROM U",
         true,
         {"INSERT INTO T VALUES ('a\\';b')", "DELETE FROM U"}},
        {"@@INSERT INTO T VALUES ('a\\');DELETE FROM U",
         false,
         {"INSERT INTO T VALUES ('a\\')", "DELETE FROM U"}},
        // Line breaks around a piece, blank pieces, and a ";" inside comments.
        {"@@\r\n\r\nDELETE FROM T\r\n\r\n;\n;  ;@@\nDELETE FROM U -- x;y\n;/* a;b */ DELETE FROM V",
         false,
         {"DELETE FROM T", "DELETE FROM U -- x;y", "/* a;b */ DELETE FROM V"}},
        {"@@", false, {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(PiezasAccion(QString::fromLatin1(c.texto), c.barra), c.piezas) << c.texto;
}

// Every product's warning starts with the same heading. Of these four, only MYSQL and FIREBIRD
// carry the "(CREATE, ALTER, DROP)" passage.
TEST(ConsolaSQL, LaAdvertenciaNoPrometeDeshacerLaEstructura) {
    const std::pair<const char*, bool> casos[] = {
        {"SQLITE", false}, {"POSTGRESQL", false}, {"MYSQL", true}, {"FIREBIRD", true}};
    for (const auto& [motor, avisa] : casos) {
        const QString t = AdvertenciaAccion(QLatin1String(motor));
        EXPECT_TRUE(t.startsWith(QStringLiteral("                 !!! IMPORTANTE !!!\n\n"))) << motor;
        EXPECT_EQ(t.contains(QStringLiteral("(CREATE, ALTER, DROP)")), avisa) << motor;
    }
}

// Matching ignores case and any length in parentheses. Unknown and empty types both give
// "Indefinido", and unsigned integers get their own text.
TEST(ConsolaSQL, TextoDelTipoDeCadaProducto) {
    const std::pair<const char*, const char*> casos[] = {
        {"INTEGER", "Entero"},
        {"bigint", "Entero"},
        {"int unsigned", "Entero sin signo"},
        {"NUMERIC(19,4)", "Numerico"},
        {"numeric", "Numerico"},
        {"decimal", "Numerico"},
        {"VARCHAR(40)", "Alfanumerico"},
        {"character varying", "Alfanumerico"},
        {"longtext", "Alfanumerico"},
        {"TEXT", "Alfanumerico"},
        {"timestamp without time zone", "Fecha/Hora"},
        {"datetime", "Fecha/Hora"},
        {"DOUBLE PRECISION", "Doble precisión"},
        {"FLOAT", "Simple precisión"},
        {"bytea", "Binario longitud variable"},
        {"BOOLEAN", "Boolean"},
        {"OTRO", "Indefinido"},
        {"", "Indefinido"},
    };
    for (const auto& [tipo, texto] : casos)
        EXPECT_EQ(TextoTipoCampo(QString::fromLatin1(tipo)), QString::fromUtf8(texto)) << tipo;
}

class HistorialConsola : public PruebaSinBase {};

// "OPERADOR512345678" gives the section "Operador", its first eight characters with only the first
// letter upper case. Blank text is refused, text is trimmed, and a case-insensitive duplicate is
// refused. A new statement takes the first blank row. After rows 3 and 2, the statements 4 to 21
// fill the remaining blanks. Then 22 goes first, the rest shift down one and 21 is lost, leaving
// 20 last.
TEST_F(HistorialConsola, GuardaSinRepetirYCorreLasFilas) {
    HistorialSQL h(QStringLiteral("OPERADOR512345678"));
    EXPECT_EQ(h.Seccion(), QStringLiteral("Consultas Sql\\Operador"));
    EXPECT_FALSE(h.Guarda(QStringLiteral("   ")));
    EXPECT_TRUE(h.Guarda(QStringLiteral(" SELECT * FROM TABLASC ")));
    EXPECT_FALSE(h.Guarda(QStringLiteral("select * from tablasc")));
    EXPECT_EQ(h.Filas().first(), QStringLiteral("SELECT * FROM TABLASC"));
    // A blanked row is the first blank one again.
    EXPECT_TRUE(h.Guarda(QStringLiteral("SELECT 2")));
    h.Elimina(0);
    EXPECT_TRUE(h.Guarda(QStringLiteral("SELECT 3")));
    EXPECT_EQ(h.Filas().mid(0, 3), (QStringList{"SELECT 3", "SELECT 2", ""}));
    for (int i = 4; i <= 22; ++i)
        EXPECT_TRUE(h.Guarda(QStringLiteral("SELECT %1").arg(i)));
    // Full: the 21st distinct statement goes first and the last row is lost.
    EXPECT_EQ(h.Filas().size(), HistorialSQL::kFilas);
    EXPECT_EQ(h.Filas().first(), QStringLiteral("SELECT 22"));
    EXPECT_EQ(h.Filas()[1], QStringLiteral("SELECT 3"));
    EXPECT_EQ(h.Filas().last(), QStringLiteral("SELECT 20"));
}

// With no user the section is the bare "Consultas Sql". An action is stored as a blank row, so the
// reader sees row 1 empty. Graba records the last statement, trimmed, and an action does not
// become Ultima.
TEST_F(HistorialConsola, SeGrabaSinAccionesYPorUsuario) {
    GrabaRegistro(QStringLiteral("Consultas Sql\\Otro"), QStringLiteral("Sentencia1"),
                  QStringLiteral("SELECT 9"));
    HistorialSQL sinUsuario({});
    EXPECT_EQ(sinUsuario.Seccion(), QStringLiteral("Consultas Sql"));
    ASSERT_TRUE(sinUsuario.Guarda(QStringLiteral("SELECT 1")));
    ASSERT_TRUE(sinUsuario.Guarda(QStringLiteral("@@DELETE FROM TABLASC")));
    ASSERT_TRUE(sinUsuario.Guarda(QStringLiteral("SELECT 3")));
    sinUsuario.Graba(QStringLiteral("@@DROP TABLE TABLASC"));

    HistorialSQL leido({});
    leido.Lee();
    EXPECT_EQ(leido.Filas().mid(0, 3), (QStringList{"SELECT 1", "", "SELECT 3"}));
    EXPECT_EQ(leido.Ultima(), QString());
    leido.Graba(QStringLiteral(" SELECT 5 "));
    HistorialSQL otraVez({});
    otraVez.Lee();
    EXPECT_EQ(otraVez.Ultima(), QStringLiteral("SELECT 5"));
    // Another user's history is not the bare section's to delete.
    EXPECT_EQ(LeeRegistro(QStringLiteral("Consultas Sql\\Otro"), QStringLiteral("Sentencia1")),
              QStringLiteral("SELECT 9"));
}

// A table of the test's own with a two-column index, on the product under test.
class CatalogoConsola : public PruebaConBase {
protected:
    // Column types come from the product's DDL, with the text length 12 that the catalogue test
    // expects back. The index lists FECHA before CANTIDAD so the test can check the catalogue
    // keeps index order. NombreEnCatalogo gives the table name as the catalogue spells it.
    void SetUp() override {
        PruebaConBase::SetUp();
        const TiposDDL& ddl = Producto(GetParam()).ddl;
        ASSERT_TRUE(
            EjecutaSQL(QStringLiteral("CREATE TABLE CONSOLA (CODIGO %1 NOT NULL PRIMARY KEY, IMPORTE %2, "
                                      "FECHA %3, CANTIDAD INTEGER)%4")
                           .arg(ddl.texto.arg(12), ddl.importe, ddl.fechaHora, ddl.sufijoTabla),
                       cn()));
        ASSERT_TRUE(
            EjecutaSQL(QStringLiteral("CREATE INDEX CONSOLA_FECHA ON CONSOLA (FECHA, CANTIDAD)"), cn()));
        ASSERT_TRUE(
            EjecutaSQL(QStringLiteral("INSERT INTO CONSOLA (CODIGO, CANTIDAD) VALUES ('A', 1)"), cn()));
        ASSERT_TRUE(
            EjecutaSQL(QStringLiteral("INSERT INTO CONSOLA (CODIGO, CANTIDAD) VALUES ('B', 2)"), cn()));
        tabla = NombreEnCatalogo(cn(), QStringLiteral("CONSOLA"));
        ASSERT_FALSE(tabla.isEmpty());
    }
    QString tabla;
};

// Columns come back in creation order with their type texts; only CODIGO's length is checked
// exactly. A table that does not exist is listed as true and empty, and nothing may be recorded in
// port.
TEST_P(CatalogoConsola, ColumnasEIndicesDelCatalogo) {
    std::vector<ColumnaCatalogo> columnas;
    ASSERT_TRUE(ColumnasDelCatalogo(cn(), tabla, columnas));
    QStringList vistas;
    for (const ColumnaCatalogo& c : columnas)
        vistas << c.nombre.toUpper() + u'|' + c.tipo + u'|' + c.longitud;
    ASSERT_EQ(vistas.size(), 4) << vistas.join(u' ').toStdString();
    EXPECT_EQ(vistas[0], QStringLiteral("CODIGO|Alfanumerico|12"));
    EXPECT_TRUE(vistas[1].startsWith(QStringLiteral("IMPORTE|Numerico|"))) << vistas[1].toStdString();
    EXPECT_TRUE(vistas[2].startsWith(QStringLiteral("FECHA|Fecha/Hora|"))) << vistas[2].toStdString();
    EXPECT_TRUE(vistas[3].startsWith(QStringLiteral("CANTIDAD|Entero"))) << vistas[3].toStdString();

    std::vector<ColumnaIndice> indices;
    ASSERT_TRUE(IndicesDelCatalogo(cn(), tabla, indices));
    QStringList primaria, otro;
    for (const ColumnaIndice& i : indices) {
        if (i.primaria) primaria << i.campo.toUpper();
        if (i.indice.toUpper() == u"CONSOLA_FECHA") {
            EXPECT_FALSE(i.primaria);
            otro << i.campo.toUpper();
        }
    }
    EXPECT_EQ(primaria, QStringList{"CODIGO"});
    EXPECT_EQ(otro, (QStringList{"FECHA", "CANTIDAD"}));

    // A table the catalogue does not have lists nothing, and says so without an error.
    EXPECT_TRUE(ColumnasDelCatalogo(cn(), QStringLiteral("NO_EXISTE"), columnas));
    EXPECT_TRUE(columnas.empty());
    EXPECT_FALSE(VersionServidor(cn()).isEmpty());
    EXPECT_TRUE(port.registros.empty()) << port.Textos().join(u'\n').toStdString();
}

// 'O' lists every row, giving A,B, and 'C' counts them, giving 2. 'B' selects the chosen fields in
// the order given, so CANTIDAD comes first and yields 1,2. 'B' with no fields and an unknown kind
// 'X' both give empty SQL. ORDER BY 1 keeps the results comparable across products.
TEST_P(CatalogoConsola, ArmarSQLCitaLosNombresYCorre) {
    const struct {
        QChar tipo;
        QStringList campos;
        const char* primera; // first column of the result, joined
    } casos[] = {
        {u'O', {}, "A,B"},
        {u'C', {}, "2"},
        {u'B', {QStringLiteral("CANTIDAD"), QStringLiteral("CODIGO")}, "1,2"},
    };
    for (const auto& c : casos) {
        std::vector<ColumnaCatalogo> columnas;
        QStringList campos;
        // The catalogue's spelling of the columns (lower case on PostgreSQL).
        ASSERT_TRUE(ColumnasDelCatalogo(cn(), tabla, columnas));
        for (const QString& pedido : c.campos)
            for (const ColumnaCatalogo& col : columnas)
                if (col.nombre.compare(pedido, Qt::CaseInsensitive) == 0) campos << col.nombre;
        const QString sql = ArmarSQL(c.tipo, tabla, campos, cn());
        ASSERT_FALSE(sql.isEmpty());
        EXPECT_EQ(PrimeraColumna(sql + QStringLiteral(" ORDER BY 1"), cn()).join(u','),
                  QLatin1String(c.primera))
            << sql.toStdString();
    }
    EXPECT_TRUE(ArmarSQL(u'B', tabla, {}, cn()).isEmpty());
    EXPECT_TRUE(ArmarSQL(u'X', tabla, {}, cn()).isEmpty());
}

// ConsultaAdmitida strips the trailing ";". A product with no read-only start refuses the query
// with its own message and the test ends there. Inside the LecturaProtegida scope a DELETE fails;
// once the scope ends, the same connection deletes again.
TEST_P(CatalogoConsola, UnaSolaLecturaDeSoloLectura) {
    const QString motor = GetParam();
    // A second statement is refused on every product, before anything runs.
    EXPECT_FALSE(ConsultaAdmitida(QStringLiteral("SELECT * FROM CONSOLA; DELETE FROM CONSOLA"), motor));
    EXPECT_EQ(port.Textos(), QStringList{TextoConsultaNoUnica()});
    port.registros.clear();
    const std::optional<QString> consulta =
        ConsultaAdmitida(QStringLiteral("select CODIGO from CONSOLA;"), motor);
    if (InicioSoloLectura(Producto(motor)).isEmpty()) {
        EXPECT_FALSE(consulta);
        EXPECT_EQ(port.Textos(), QStringList{TextoSinSoloLectura(motor)});
        return;
    }
    ASSERT_TRUE(consulta);
    EXPECT_EQ(*consulta, QStringLiteral("select CODIGO from CONSOLA"));
    auto lector = empresa->NuevaConexion(QStringLiteral("Consola"));
    {
        LecturaProtegida lectura(*lector, QStringLiteral("Consultas SQL"));
        ASSERT_TRUE(lectura.Activa());
        EXPECT_EQ(PrimeraColumna(*consulta + QStringLiteral(" ORDER BY 1"), *lector),
                  (QStringList{"A", "B"}));
        // The transaction is read-only: a write through it fails and shows its error.
        EXPECT_FALSE(EjecutaSQL(QStringLiteral("DELETE FROM CONSOLA"), *lector, true, {}, ModoSQL::Consola));
    }
    EXPECT_EQ(PrimeraColumna(QStringLiteral("SELECT CODIGO FROM CONSOLA ORDER BY 1"), cn()),
              (QStringList{"A", "B"}));
    // Once it ended, the connection writes again.
    EXPECT_TRUE(EjecutaSQL(QStringLiteral("DELETE FROM CONSOLA WHERE CODIGO = 'B'"), *lector));
}

// The ";" inside 'C;D' does not split the piece. The second insert repeats key A and fails, so
// 'C;D' is undone with it and an error is recorded. The second call runs both pieces, and the
// transaction depth returns to 0.
TEST_P(CatalogoConsola, LasAccionesSonUnaUnidad) {
    // The second piece fails: the first is undone with it.
    EXPECT_FALSE(EjecutaAccion(cn(), QStringLiteral("@@INSERT INTO CONSOLA (CODIGO) VALUES ('C;D');\r\n"
                                                    "@@INSERT INTO CONSOLA (CODIGO) VALUES ('A')")));
    EXPECT_EQ(PrimeraColumna(QStringLiteral("SELECT CODIGO FROM CONSOLA ORDER BY 1"), cn()),
              (QStringList{"A", "B"}));
    EXPECT_FALSE(port.registros.empty());
    EXPECT_TRUE(EjecutaAccion(cn(), QStringLiteral("@@INSERT INTO CONSOLA (CODIGO) VALUES ('C;D');"
                                                   "UPDATE CONSOLA SET CANTIDAD = 7 WHERE CODIGO = 'A'")));
    EXPECT_EQ(
        PrimeraColumna(QStringLiteral("SELECT CODIGO FROM CONSOLA WHERE CANTIDAD = 7 OR CANTIDAD IS NULL "
                                      "ORDER BY 1"),
                       cn()),
        (QStringList{"A", "C;D"}));
    EXPECT_EQ(cn().profundidad, 0);
}

// Another workstation (or the console's own read connection on SQLite, busy) holds what the action
// writes: a lock wait, waited out, never an error.
TEST_P(CatalogoConsola, UnBloqueoDeOtraConexionSeEspera) {
    // Skipped where the server waits itself, since the other connection could not release its lock
    // from this thread.
    if (Producto(GetParam()).esperaEnServidor)
        GTEST_SKIP() << "the server waits itself: the other connection cannot commit from this thread";
    port.relojSimulado = true;
    const auto otra = empresa->NuevaConexion(QStringLiteral("OtraTerminal"));
    ASSERT_TRUE(ManejaTransaccion(*otra, QStringLiteral("B"), true));
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("UPDATE CONSOLA SET CANTIDAD = 5 WHERE CODIGO = 'A'"), *otra));
    // Runs on each wait. It ends the other connection's transaction only while its depth shows it
    // open, which frees row A for the action.
    port.alEsperar = [&](int) {
        if (otra->profundidad > 0) ASSERT_TRUE(ManejaTransaccion(*otra, QStringLiteral("C"), true));
    };
    EXPECT_TRUE(EjecutaAccion(cn(), QStringLiteral("@@UPDATE CONSOLA SET CANTIDAD = 6 WHERE CODIGO = 'A'")));
    // At least one wait happened and nothing was recorded. The final 6 shows the action ran after
    // the lock was freed.
    EXPECT_GE(port.esperas, 1);
    EXPECT_TRUE(port.registros.empty()) << port.Textos().join(u'\n').toStdString();
    EXPECT_EQ(PrimeraColumna(QStringLiteral("SELECT CANTIDAD FROM CONSOLA WHERE CODIGO = 'A'"), cn()),
              QStringList{"6"});
}

QMT6_EN_TODOS_LOS_PRODUCTOS(CatalogoConsola);

} // namespace
