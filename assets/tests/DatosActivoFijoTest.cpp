/*
 * Checks the fixed-asset settings: the order rules of RevisaDatosActivoFijo among period and
 * closing dates, and GrabaDatosActivoFijo. The save writes the settings into fixed positions of
 * the AF00101 and AF00108 records, keeps the positions it does not own, refreshes
 * Sesion().Parametros and makes the optional BIENES columns available.
 */
#include "assets/DatosActivoFijo.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/Parametros.h"
#include "data/ParametrosGenerales.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include "data/tests/support/Valores.h"

namespace {
TEST(DatosActivoFijo, RevisaLasFechasEnOrden) {
    ParametrosGenerales p;
    p.PeriodoAnteriorAF = F(2007, 12, 31);
    p.PeriodoActualAF = F(2007, 12, 31);
    // The end date must be strictly after the start; equal dates are refused.
    EXPECT_EQ(RevisaDatosActivoFijo(p), QStringLiteral("La Fecha Hasta no puede ser menor que la Desde."));
    p.PeriodoActualAF = F(2008, 12, 31);
    // The checks run in order, so with both closings after the end only the book closing is
    // reported.
    p.UltimoCierreContable = F(2009, 1, 31);
    p.UltimoCierreImpositivo = F(2009, 1, 31);
    EXPECT_EQ(RevisaDatosActivoFijo(p),
              QStringLiteral("La Fecha Hasta no puede ser menor que Cierre Contable."));
    p.UltimoCierreContable = F(2008, 12, 31); // equal is allowed
    EXPECT_EQ(RevisaDatosActivoFijo(p),
              QStringLiteral("La Fecha Hasta no puede ser menor que Cierre Impositivo."));
    // A zero tax closing date passes the check.
    p.UltimoCierreImpositivo = 0;
    EXPECT_EQ(RevisaDatosActivoFijo(p), QString());
}

class DatosActivoFijoBase : public PruebaConBase {};

TEST_P(DatosActivoFijoBase, GrabaSusPosicionesYRecarga) {
    ASSERT_TRUE(CreaFaltantes(cn()));
    // Positions the settings form does not own stay as they were.
    ASSERT_TRUE(GrabaClave(QStringLiteral("AF00101"),
                           QStringLiteral("XXXXX") + QString(30, u' ') + QStringLiteral("OTRO"), cn()));
    ParametrosGenerales p = Sesion().Parametros;
    p.DecimalesIndice = {2, 3, 4};
    p.UnidadesContable = 12;
    p.CriterioAF = QStringLiteral("A");
    p.PeriodoAnteriorAF = F(2007, 12, 31);
    p.PeriodoActualAF = F(2008, 12, 31);
    p.CtaNoAsigAF = QStringLiteral("120101001").leftJustified(12);
    p.AmortizacionConAjuste = QStringLiteral("S");
    ASSERT_TRUE(GrabaDatosActivoFijo(p, cn()));
    const QString f = LeeTabla(QStringLiteral("AF00101"), cn());
    // Positions 5–7 take the three index decimals 2, 3, 4; 10–11 the book units; 40–47 the
    // previous period end as ddMMyyyy; 58–69 the unassigned account padded to 12.
    EXPECT_EQ(f.left(8), QStringLiteral("XXXXX234"));
    EXPECT_EQ(f.mid(35, 4), QStringLiteral("OTRO"));
    EXPECT_EQ(f.mid(10, 2), QStringLiteral("12"));
    EXPECT_EQ(f.mid(40, 8), QStringLiteral("31122007"));
    EXPECT_EQ(f.mid(58, 12), QStringLiteral("120101001   "));
    // AmortizacionConAjuste goes to position 16 of AF00108.
    EXPECT_EQ(LeeTabla(QStringLiteral("AF00108"), cn()).mid(16, 1), QStringLiteral("S"));
    // Reloaded at once, and the optional columns are there.
    EXPECT_EQ(Sesion().Parametros.CriterioAF, QStringLiteral("A"));
    EXPECT_EQ(Sesion().Parametros.PeriodoActualAF, F(2008, 12, 31));
    Recordset rs;
    QString sql = QStringLiteral("SELECT AMORPERSAMLC, AMORPERSAMLI FROM BIENES");
    // The query only succeeds if both columns exist in BIENES.
    AbreRecordsetSilencioso(rs, sql, cn());
    EXPECT_FALSE(rs.Fallo());
}

// The TEST_P case above runs only through this instantiation.
QMT6_EN_TODOS_LOS_PRODUCTOS(DatosActivoFijoBase);
} // namespace
