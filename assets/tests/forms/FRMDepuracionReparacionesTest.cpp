/*
 * Tests the repair purge form against three repairs: two on asset 100, in 2007 and 2008, and one
 * on asset 200 in 2007. The form opens with the asset period's dates and refuses an inverted
 * range, leaving focus on the Hasta date. It asks before purging, and only a yes deletes. The
 * fixture keeps the form in a unique_ptr that is reset before the base teardown.
 */
#include "assets/forms/FRMDepuracionReparaciones.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/ParametrosGenerales.h"
#include "data/tests/support/EntornoPrueba.h"
#include "data/tests/support/PrimeraColumna.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoTexto.h"
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {
// Repairs of assets 100 and 200 in 2007 and 2008; the asset period is 2007.
class FormDepuracionReparaciones : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
        Sesion().Parametros.PeriodoAnteriorAF = DateAFecha(QDate(2006, 12, 31));
        Sesion().Parametros.PeriodoActualAF = DateAFecha(QDate(2007, 12, 31));
        // Dates pass through FechaSQL with the connection's configuration so the literal suits the
        // database in use.
        for (const auto& [bien, fecha] : {std::pair{"00100200000100", QDate(2007, 5, 31)},
                                          std::pair{"00100200000100", QDate(2008, 1, 31)},
                                          std::pair{"00100200000200", QDate(2007, 6, 30)}})
            ASSERT_TRUE(EjecutaSQL(QStringLiteral("INSERT INTO REPARACIONES (BIEN,FECHA,PROVEEDOR,IMPORTEML) "
                                                  "VALUES ('") +
                                       QLatin1String(bien) + QStringLiteral("',") +
                                       FechaSQL(DateAFecha(fecha), cn().Config()) +
                                       QStringLiteral(",'P01',10)"),
                                   cn()));
    }
    void TearDown() override {
        f.reset();
        PruebaConBase::TearDown();
    }
    // Lists the remaining repairs' asset numbers ordered by asset and then date, so repeated
    // numbers show which rows survived.
    QStringList Quedan() {
        return PrimeraColumna(QStringLiteral("SELECT BIEN FROM REPARACIONES ORDER BY BIEN, FECHA"), cn());
    }
    std::unique_ptr<FRMDepuracionReparaciones> f;
};

TEST_P(FormDepuracionReparaciones, FechasDelPeriodoYDepuracion) {
    f = std::make_unique<FRMDepuracionReparaciones>();
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    EXPECT_EQ(f->TXTFechaDesde->ValorFecha(), QDate(2006, 12, 31));
    EXPECT_EQ(f->TXTFechaHasta->ValorFecha(), QDate(2007, 12, 31));
    // Equal dates are refused before anything is asked.
    f->TXTFechaHasta->FijaFecha(QDate(2006, 12, 31));
    f->CMDAceptar->click();
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("La fecha hasta no puede ser menor que la desde"));
    EXPECT_EQ(f->focusWidget(), f->TXTFechaHasta);
    // A double click puts the period's date back.
    QTest::mouseDClick(f->TXTFechaHasta, Qt::LeftButton);
    EXPECT_EQ(f->TXTFechaHasta->ValorFecha(), QDate(2007, 12, 31));
    // One asset; No to the purge question deletes nothing.
    f->TXTDesde->setText(QStringLiteral("00100200000100"));
    f->TXTHasta->setText(QStringLiteral("00100200000100"));
    port.respuestas = {false};
    f->CMDAceptar->click();
    // All three repairs remain after the No answer.
    EXPECT_EQ(Quedan().size(), 3);
    port.respuestas = {true};
    f->CMDAceptar->click();
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Proceso Terminado"));
    // Only asset 100's 2007 repair is gone: its 2008 repair falls outside the period, and asset
    // 200 falls outside the asset range.
    EXPECT_EQ(Quedan(), (QStringList{QStringLiteral("00100200000100"), QStringLiteral("00100200000200")}));
    // Aceptar is enabled again once the run ends.
    EXPECT_TRUE(f->CMDAceptar->isEnabled());
}

QMT6_EN_TODOS_LOS_PRODUCTOS(FormDepuracionReparaciones);
} // namespace
