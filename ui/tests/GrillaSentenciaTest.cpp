/*
 * These tests check how the grid builds its SELECT statement. ComponeSentencia joins base,
 * condition, filter and order parts, CampoCalificado qualifies field names, and the ORDER BY
 * helpers build and read order clauses.
 */
#include "ui/GrillaSentencia.h"
#include "data/tests/support/EntornoPrueba.h"

namespace {

TEST(ComponeSentencia, UneLasCuatroPartesYCambiaElSegundoWhere) {
    const struct {
        const char *base, *condicion, *filtro, *orden, *sentencia;
    } casos[] = {
        {"SELECT * FROM REPARACIONES ", "", "", "ORDER BY FECHA",
         "SELECT * FROM REPARACIONES    ORDER BY FECHA"},
        {"SELECT * FROM R ", "WHERE BIEN = '1'", " WHERE (R.IMPORTE>= 100 AND R.IMPORTE<= 200) ", "",
         "SELECT * FROM R  WHERE BIEN = '1'  AND   (R.IMPORTE>= 100 AND R.IMPORTE<= 200)  "},
        // Only the first WHERE of the filter changes, and only when the condition has one.
        {"SELECT * FROM R", "", " WHERE A = 1 ", "", "SELECT * FROM R   WHERE A = 1  "},
        {"SELECT * FROM R", "where X = 1", " WHERE A = 1 AND B IN (SELECT C FROM D WHERE E = 2) ", "",
         "SELECT * FROM R where X = 1  AND   A = 1 AND B IN (SELECT C FROM D WHERE E = 2)  "},
    };
    for (const auto& c : casos) {
        const PartesSentencia p{QString::fromLatin1(c.base), QString::fromLatin1(c.condicion),
                                QString::fromLatin1(c.filtro), QString::fromLatin1(c.orden)};
        // The parts are joined with a single space between them. When the condition is not empty,
        // the filter's first WHERE becomes AND, even if the condition is written as "where". A
        // WHERE inside a subquery, or a filter without a condition, is left unchanged.
        EXPECT_EQ(ComponeSentencia(p), QString::fromLatin1(c.sentencia));
    }
}

TEST(CampoCalificado, TablaPuntoCampoEnMayusculas) {
    EXPECT_EQ(CampoCalificado(QStringLiteral("importe"), QStringLiteral("reparaciones")),
              QStringLiteral("REPARACIONES.IMPORTE"));
    // The result is upper-cased, and a table already written in the field wins over the one
    // passed.
    EXPECT_EQ(CampoCalificado(QStringLiteral("CODIGO"), QString()), QStringLiteral("CODIGO"));
    EXPECT_EQ(CampoCalificado(QStringLiteral("a.importe"), QStringLiteral("R")), QStringLiteral("A.IMPORTE"));
}

TEST(Orden, LosCamposSeTomanDespuesDeLaPalabraClave) {
    const struct {
        const char *orden, *campos, *prefijo;
    } casos[] = {
        {"ORDER BY FECHA", "FECHA", ""},
        {" ORDER BY F ASC", "F ASC", ""},
        {"   order by  A.B DESC, C ", "A.B DESC, C", ""},
        {"GROUP BY X ORDER BY X", "X", "GROUP BY X"},
        {"GROUP BY X", "", "GROUP BY X"},
        {"", "", ""},
    };
    for (const auto& c : casos) {
        // The search for ORDER BY ignores case. The fields are the trimmed text after it, and the
        // prefix is the text before it. Without the keyword, the fields are empty and the whole
        // text is the prefix.
        EXPECT_EQ(CamposDeOrden(QString::fromLatin1(c.orden)), QString::fromLatin1(c.campos)) << c.orden;
        EXPECT_EQ(PrefijoDeOrden(QString::fromLatin1(c.orden)), QString::fromLatin1(c.prefijo)) << c.orden;
    }
}

TEST(Orden, ArmaYLeeLaListaDeColumnas) {
    const QString orden =
        ArmaOrden({{QStringLiteral("R.FECHA"), false}, {QStringLiteral("R.IMPORTE"), true}});
    // Each column gets ASC or DESC, and the clause comes after any given prefix. With no columns,
    // only the prefix is returned.
    EXPECT_EQ(orden, QStringLiteral(" ORDER BY R.FECHA ASC, R.IMPORTE DESC"));
    EXPECT_EQ(ArmaOrden({{QStringLiteral("X"), false}}, QStringLiteral("GROUP BY X")),
              QStringLiteral("GROUP BY X ORDER BY X ASC"));
    EXPECT_EQ(ArmaOrden({}, QStringLiteral("GROUP BY X")), QStringLiteral("GROUP BY X"));

    // Columns are split only on commas outside parentheses, so MID$(CLAVE,6,2) stays whole. The
    // direction is read regardless of case and defaults to ascending, and text without ORDER BY
    // gives no columns.
    const auto leidas = LeeOrden(QStringLiteral(" ORDER BY MID$(CLAVE,6,2), B desc,C ASC"));
    ASSERT_EQ(leidas.size(), 3u);
    EXPECT_EQ(leidas[0].campo, QStringLiteral("MID$(CLAVE,6,2)"));
    EXPECT_FALSE(leidas[0].descendente);
    EXPECT_EQ(leidas[1].campo, QStringLiteral("B"));
    EXPECT_TRUE(leidas[1].descendente);
    EXPECT_EQ(leidas[2].campo, QStringLiteral("C"));
    EXPECT_FALSE(leidas[2].descendente);
    EXPECT_TRUE(LeeOrden(QStringLiteral("FECHA")).empty());
}

} // namespace
