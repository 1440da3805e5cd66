/*
 * These tests cover grid column filters from typed text to SQL. The text is split into a single
 * value or a "desde | hasta" range, read into a typed criterion, and rendered as a condition with
 * quoted literals. Conditions are joined into a WHERE or AND clause. The same criteria are also
 * checked in memory through Cumple. FiltroEnBase then runs the composed statement over the repairs
 * fixture on each database product, so the SQL must select the rows the in-memory checks expect.
 */
#include "ui/GrillaFiltro.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include "data/tests/support/Valores.h"
#include "ui/GrillaSentencia.h"
#include "ui/tests/GrillaPruebas.h"
#include <QDate>

namespace {

// Typed numbers with "," as decimal point and "." for thousands.
TEST(TextoFiltro, UnValorODesdeBarraHasta) {
    EXPECT_EQ(TextoFiltro(QStringLiteral("100"), QStringLiteral("100")), QStringLiteral("100"));
    // Equal bounds collapse to one value, and different bounds are joined with " | ".
    EXPECT_EQ(TextoFiltro(QStringLiteral("100"), QStringLiteral("200")), QStringLiteral("100 | 200"));
    // Spaces around each part are trimmed.
    const auto p = PartesFiltro(QStringLiteral(" 100  |  200 "));
    EXPECT_EQ(p.desde, QStringLiteral("100"));
    EXPECT_EQ(p.hasta, QStringLiteral("200"));
    // Only " | " separates: a bar inside a text is part of it.
    EXPECT_EQ(PartesFiltro(QStringLiteral("A|B")).desde, QStringLiteral("A|B"));
    EXPECT_TRUE(PartesFiltro(QStringLiteral("A|B")).hasta.isEmpty());
}

TEST(CondicionFiltro, NumerosFechasYTextosPorLosConstructoresDeLiterales) {
    ConfiguracionBD cfg;
    cfg.MotorBase = QStringLiteral("POSTGRESQL");
    const struct {
        TipoCampo tipo;
        const char *texto, *condicion;
    } casos[] = {
        {TipoCampo::Numero, "100 | 200", "(REPARACIONES.IMPORTE>= 100 AND REPARACIONES.IMPORTE<= 200)"},
        {TipoCampo::Numero, "100", "REPARACIONES.IMPORTE =  100"},
        {TipoCampo::Numero, "1.234,5", "REPARACIONES.IMPORTE =  1234.5"},
        {TipoCampo::Fecha, "05/01/2024 | 12/01/2024",
         "(REPARACIONES.IMPORTE>='2024-01-05' AND REPARACIONES.IMPORTE<='2024-01-12')"},
        {TipoCampo::Texto, "O'Higgins", "REPARACIONES.IMPORTE = 'O''Higgins'"},
        {TipoCampo::Texto, "A' OR '1'='1", "REPARACIONES.IMPORTE = 'A'' OR ''1''=''1'"},
    };
    // A single value renders as "=", and a range as an inclusive pair in parentheses. "1.234,5"
    // loses the thousands dot and turns the comma into a point, giving 1234.5. Dates in
    // day/month/year become quoted ISO dates under POSTGRESQL. Apostrophes are doubled, so the
    // injection text stays a single literal.
    for (const auto& c : casos) {
        const auto criterio = LeeCriterioFiltro(QString::fromUtf8(c.texto), c.tipo, 0, Lector);
        ASSERT_TRUE(criterio) << c.texto;
        EXPECT_EQ(CondicionFiltroSQL(*criterio, QStringLiteral("REPARACIONES.IMPORTE"), cfg),
                  QString::fromUtf8(c.condicion));
    }
    // An impossible date such as 31 February and a non-date word give no criterion.
    EXPECT_FALSE(LeeCriterioFiltro(QStringLiteral("31/02/2024"), TipoCampo::Fecha, 0, Lector));
    EXPECT_FALSE(LeeCriterioFiltro(QStringLiteral("ayer"), TipoCampo::Fecha, 0, Lector));
}

TEST(ParteFiltro, EmpiezaConAndCuandoLaCondicionTieneWhere) {
    const QString rango = QStringLiteral("(REPARACIONES.IMPORTE>= 100 AND REPARACIONES.IMPORTE<= 200)");
    // When the existing condition is not empty, the filter starts with AND. Otherwise it starts
    // with WHERE, and later conditions join with "  AND ". An empty list gives an empty string
    // even when there is a condition.
    EXPECT_EQ(ParteFiltro({rango}, QStringLiteral("WHERE BIEN = '1'")),
              QStringLiteral(" AND (REPARACIONES.IMPORTE>= 100 AND REPARACIONES.IMPORTE<= 200) "));
    EXPECT_EQ(ParteFiltro({QStringLiteral("A = 1"), QStringLiteral("B = 2")}, QString()),
              QStringLiteral(" WHERE A = 1  AND B = 2 "));
    EXPECT_TRUE(ParteFiltro({}, QStringLiteral("WHERE X")).isEmpty());
}

TEST(CriterioFiltro, CumpleEnMemoriaComoEnLaBase) {
    const struct {
        TipoCampo tipo;
        const char* texto;
        QVariant valor;
        bool cumple;
    } casos[] = {
        {TipoCampo::Numero, "100 | 200", QVariant(150.25), true},
        {TipoCampo::Numero, "100 | 200", QVariant(200.0), true},
        {TipoCampo::Numero, "100 | 200", QVariant(99.99), false},
        {TipoCampo::Numero, "120", QVariant(qlonglong(120)), true},
        {TipoCampo::Numero, "120", QVariant(), false},
        {TipoCampo::Fecha, "08/01/2024", QVariant(QDate(2024, 1, 8)), true},
        {TipoCampo::Fecha, "01/01/2024 | 10/01/2024", QVariant(QDateTime(QDate(2024, 1, 10), QTime(9, 0))),
         true},
        {TipoCampo::Fecha, "01/01/2024 | 10/01/2024", QVariant(QDate(2024, 1, 11)), false},
        {TipoCampo::Texto, "O'Higgins taller", QVariant(QStringLiteral("O'Higgins taller")), true},
        {TipoCampo::Texto, "Frenos 100%", QVariant(QStringLiteral("Frenos 1000")), false},
        {TipoCampo::Texto, "B | C", QVariant(QStringLiteral("Bz")), true},
        {TipoCampo::Texto, "B | C", QVariant(QStringLiteral("b")), false},
    };
    // Ranges include both ends (200.0 matches), and a null never matches. A date-time on the last
    // day matches a date range ending that day. "%" is matched literally, so "Frenos 100%" rejects
    // "Frenos 1000". For the text range "B | C", "Bz" falls inside, but lowercase "b" falls
    // outside.
    for (const auto& c : casos) {
        const auto criterio = LeeCriterioFiltro(QString::fromUtf8(c.texto), c.tipo, 0, Lector);
        ASSERT_TRUE(criterio);
        EXPECT_EQ(criterio->Cumple(c.valor), c.cumple) << c.texto << " " << c.valor.toString().toStdString();
    }
}

// The conditions run on every product and find what the in-memory criteria find.
class FiltroEnBase : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        // Each test starts with the four repairs, where asset 1 has three rows and asset 2 has
        // one.
        CreaReparaciones(cn(), ReparacionesDePrueba());
    }
    // This builds the statement from the grid's parts. The fixed condition WHERE BIEN = '1'
    // excludes asset 2, so the filter must be joined with AND. The rows are ordered by RENGLON and
    // their DETALLE values are returned.
    QStringList Detalles(const QString& columna, TipoCampo tipo, const QString& texto) {
        const auto criterio = LeeCriterioFiltro(texto, tipo, 0, Lector);
        EXPECT_TRUE(criterio);
        PartesSentencia p;
        p.base = QStringLiteral("SELECT * FROM REPARACIONES ");
        p.condicion = QStringLiteral("WHERE BIEN = '1'");
        p.filtro = ParteFiltro(
            {CondicionFiltroSQL(*criterio, CampoCalificado(columna, QStringLiteral("REPARACIONES")),
                                cn().Config())},
            p.condicion);
        p.orden = QStringLiteral("ORDER BY RENGLON");
        QStringList r;
        Recordset rs;
        QString sql = ComponeSentencia(p);
        for (AbreRecordset(rs, sql, cn()); !rs.Eof(); rs.Siguiente())
            r << rs.Texto(QStringLiteral("DETALLE"));
        return r;
    }
};

TEST_P(FiltroEnBase, RangoNumericoFechasYApostrofes) {
    // Among asset 1's amounts of 150.25, 99.99 and 200, only rows 1 and 3 are in 100..200, and
    // "99,99" finds only row 2. Dates from 6 to 20 January pick days 12 and 20, and the injection
    // text matches nothing.
    EXPECT_EQ(Detalles(QStringLiteral("IMPORTE"), TipoCampo::Numero, QStringLiteral("100 | 200")),
              (QStringList{QStringLiteral("Cambio de aceite"), QStringLiteral("Frenos 100%")}));
    EXPECT_EQ(Detalles(QStringLiteral("IMPORTE"), TipoCampo::Numero, QStringLiteral("99,99")),
              QStringList{QStringLiteral("O'Higgins taller")});
    EXPECT_EQ(Detalles(QStringLiteral("FECHA"), TipoCampo::Fecha, QStringLiteral("06/01/2024 | 20/01/2024")),
              (QStringList{QStringLiteral("O'Higgins taller"), QStringLiteral("Frenos 100%")}));
    EXPECT_EQ(Detalles(QStringLiteral("DETALLE"), TipoCampo::Texto, QStringLiteral("O'Higgins taller")),
              QStringList{QStringLiteral("O'Higgins taller")});
    EXPECT_TRUE(
        Detalles(QStringLiteral("DETALLE"), TipoCampo::Texto, QStringLiteral("x' OR '1'='1")).isEmpty());
    EXPECT_TRUE(port.registros.empty());
}

QMT6_EN_TODOS_LOS_PRODUCTOS(FiltroEnBase);

} // namespace
