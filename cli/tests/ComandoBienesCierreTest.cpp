/*
 * Tests "bienes cierre", which closes the fixed-asset year on one book for the whole register.
 * SetUp sets the previous and current periods and both last closings to 31/12/2007, turns
 * automatic copies on and inserts a units-method lathe with 95 of 100 units elapsed, 5 for the
 * period and current values of 6000.25 and 7000. Valor reads one column from the first row as an
 * amount with two decimals. The tests check that a closing zeroes the current value, adds the
 * period units to the elapsed ones, copies BIENES into the named table and advances the last
 * closing date, and that reruns, bad copy names and ranges fail.
 */
#include "assets/DatosActivoFijo.h"
#include "cli/tests/support/PruebaComandoCli.h"
#include "data/Catalogo.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/ParametrosGenerales.h"
#include "data/Recordset.h"
#include "data/tests/support/Valores.h"

namespace {
class ComandoBienesCierre : public PruebaComandoCli {
protected:
    ComandoBienesCierre() : PruebaComandoCli({QStringLiteral("bienes"), QStringLiteral("cierre")}, 2008) {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PruebaComandoCli::SetUp());
        ParametrosGenerales p = CargaDatosGenerales(cn());
        p.PeriodoAnteriorAF = F(2007, 12, 31);
        p.PeriodoActualAF = F(2008, 12, 31);
        p.UltimoCierreContable = p.UltimoCierreImpositivo = F(2007, 12, 31);
        p.CopiasEnCierre = QStringLiteral("S");
        ASSERT_TRUE(GrabaDatosActivoFijo(p, cn()));
        ASSERT_TRUE(
            EjecutaSQL(QStringLiteral("INSERT INTO BIENES (NUMERO,DESCRIPCION,METODOAMC,UNIDVIDAUTILC,"
                                      "UNIDTRANSCC,UNIDAMORTC,VALORACTACTC,VALORACTACTI) VALUES "
                                      "('00100200000100','Torno','U',100,95,5,6000.25,7000)"),
                       cn()));
    }
    // Only the first row is read, which is enough while BIENES holds the single lathe.
    QString Valor(const QString& columna, const QString& tabla = QStringLiteral("BIENES")) {
        QString sql = QStringLiteral("SELECT ") + columna + QStringLiteral(" FROM ") + tabla;
        Recordset rs;
        AbreRecordset(rs, sql, cn());
        return rs.ImporteDe(columna).Texto(2);
    }
};

TEST_P(ComandoBienesCierre, ControlesDelFormularioYCierre) {
    const QString c = QStringLiteral("--libro");
    // Missing or unknown --libro exits 2, while a copy name not starting with B is a form refusal
    // with exit 1 that changes no value.
    EXPECT_EQ(Ejecuta({}), 2);
    EXPECT_EQ(Ejecuta({c, QStringLiteral("X")}), 2);
    EXPECT_EQ(Ejecuta({c, QStringLiteral("C"), QStringLiteral("--copia"), QStringLiteral("XCOPIA")}), 1);
    EXPECT_TRUE(errores.contains(QStringLiteral(
        "El nombre de la tabla para la copia de bienes debe comenzar con B y no debe ser BIENES.")))
        << errores.toStdString();
    EXPECT_EQ(Valor(QStringLiteral("VALORACTACTC")), QStringLiteral("6000.25"));

    // A lowercase book and copy name are accepted, and the copy is read back as BCLI1.
    ASSERT_EQ(Ejecuta({c, QStringLiteral("c"), QStringLiteral("--copia"), QStringLiteral("bcli1")}), 0)
        << errores.toStdString();
    EXPECT_TRUE(errores.contains(QStringLiteral("Proceso Terminado"))) << errores.toStdString();
    // The units go 95 + 5 = 100, and the current value is zeroed while the copy keeps 6000.25.
    EXPECT_EQ(Valor(QStringLiteral("VALORACTACTC")), QStringLiteral("0.00"));
    EXPECT_EQ(Valor(QStringLiteral("UNIDTRANSCC")), QStringLiteral("100.00"));
    EXPECT_EQ(Valor(QStringLiteral("VALORACTACTC"), QStringLiteral("BCLI1")), QStringLiteral("6000.25"));
    EXPECT_EQ(CargaDatosGenerales(cn()).UltimoCierreContable, F(2008, 12, 31));

    // The second closing is refused before it copies anything, so BCLI2 is never created.
    EXPECT_EQ(Ejecuta({c, QStringLiteral("C"), QStringLiteral("--copia"), QStringLiteral("BCLI2")}), 1);
    EXPECT_TRUE(errores.contains(QStringLiteral("Verifique que no esté ejecutando el Cierre por 2da vez.")))
        << errores.toStdString();
    EXPECT_FALSE(ExisteTabla(cn(), QStringLiteral("BCLI2")));
    // An existing copy is never replaced without asking.
    EXPECT_EQ(Ejecuta({c, QStringLiteral("I"), QStringLiteral("--copia"), QStringLiteral("BCLI1")}), 1);
    EXPECT_TRUE(errores.contains(QStringLiteral("ya existe"))) << errores.toStdString();
    EXPECT_EQ(Valor(QStringLiteral("VALORACTACTI")), QStringLiteral("7000.00"));
}

// The closing is of the whole register: a range is a usage error, never a partial closing that
// would lock the rest of the register out. A copy that is asked for is made even when the company
// does not make copies on its own.
TEST_P(ComandoBienesCierre, TodoElRegistroYLaCopiaPedida) {
    // A second, linear asset has 12 period units on top of 24 elapsed.
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("INSERT INTO BIENES (NUMERO,DESCRIPCION,METODOAMC,UNIDVIDAUTILC,"
                                          "UNIDTRANSCC,UNIDAMORTC,VALORACTACTC) VALUES "
                                          "('00100300000100','Prensa','L',60,24,12,1000)"),
                           cn()));
    ParametrosGenerales p = CargaDatosGenerales(cn());
    p.CopiasEnCierre = QStringLiteral("N");
    ASSERT_TRUE(GrabaDatosActivoFijo(p, cn()));
    const QString c = QStringLiteral("--libro");
    // The range is refused and the closing date does not move.
    EXPECT_EQ(Ejecuta({c, QStringLiteral("C"), QStringLiteral("--desde-bien"), QStringLiteral("1.2.1")}), 2);
    EXPECT_TRUE(errores.contains(QStringLiteral("--desde-bien"))) << errores.toStdString();
    EXPECT_EQ(CargaDatosGenerales(cn()).UltimoCierreContable, F(2007, 12, 31));

    ASSERT_EQ(Ejecuta({c, QStringLiteral("C"), QStringLiteral("--copia"), QStringLiteral("BPEDIDA")}), 0)
        << errores.toStdString();
    // SUM adds over all rows, unlike Valor, which reads only the first.
    const auto suma = [this](const char* columna, const char* tabla) {
        QString sql =
            QStringLiteral("SELECT SUM(%1) FROM %2").arg(QLatin1String(columna), QLatin1String(tabla));
        Recordset rs;
        AbreRecordset(rs, sql, cn());
        return rs.ImporteDe(0).Texto(2);
    };
    EXPECT_EQ(suma("UNIDTRANSCC", "BIENES"), QStringLiteral("136.00")); // 95 + 5 and 24 + 12
    // The copy is made even with copies turned off: 6000.25 + 1000.
    EXPECT_EQ(suma("VALORACTACTC", "BPEDIDA"), QStringLiteral("7000.25"));
    EXPECT_EQ(CargaDatosGenerales(cn()).UltimoCierreContable, F(2008, 12, 31));
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ComandoBienesCierre);
} // namespace
