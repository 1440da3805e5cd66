/*
 * Tests the form that purges disposed assets up to a date. SetUp sets the current period to
 * 31/12/2007 and inserts three assets: one disposed 31/05/2007, one with no disposal date and one
 * disposed 31/03/2008. The test checks the default date, the invalid-date refusal, a No to the
 * purge question and a Yes, and afterwards the number of rows left in BIENES and the progress bar.
 */
#include "assets/forms/FRMBajaBienes.h"
#include "assets/DatosActivoFijo.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/ParametrosGenerales.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoTexto.h"
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {
class FormBajaBienes : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
        // The current period becomes the date field's default, as checked below.
        Sesion().Parametros.PeriodoActualAF = DateAFecha(QDate(2007, 12, 31));
        const struct {
            const char* numero;
            QDate baja;
        } bienes[] = {{"00100200000100", QDate(2007, 5, 31)},
                      {"00100200000101", QDate()},
                      {"00100200000200", QDate(2008, 3, 31)}};
        for (const auto& b : bienes)
            ASSERT_TRUE(
                EjecutaSQL(QStringLiteral("INSERT INTO BIENES (NUMERO,DESCRIPCION,FECHABAJAC) VALUES ('") +
                               QLatin1String(b.numero) + QStringLiteral("','Torno',") +
                               FechaSQL(DateAFecha(b.baja), cn().Config()) + u')',
                           cn()));
    }
    void TearDown() override {
        f.reset();
        PruebaConBase::TearDown();
    }
    // Counts the rows of BIENES. The open result is ignored, so a failed query reads whatever
    // Entero gives.
    int Bienes() {
        QString sql = QStringLiteral("SELECT COUNT(*) AS N FROM BIENES");
        Recordset rs;
        AbreRecordset(rs, sql, cn());
        return static_cast<int>(rs.Entero(QStringLiteral("N")));
    }
    std::unique_ptr<FRMBajaBienes> f;
};

TEST_P(FormBajaBienes, FechaPorOmisionYDepuracion) {
    f = std::make_unique<FRMBajaBienes>();
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Baja de Bienes"));
    EXPECT_EQ(f->TXTFecha->ValorFecha(), QDate(2007, 12, 31));
    // An emptied date is refused with "Fecha Invalida", and no row is removed.
    f->TXTFecha->Limpia();
    f->CMDAceptar->click();
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Fecha Invalida"));
    EXPECT_EQ(Bienes(), 3);
    // With 31/03/2008 and a No to the purge question, nothing is removed either.
    f->TXTFecha->FijaFecha(QDate(2008, 3, 31));
    port.respuestas = {false}; // the purge question, No
    f->CMDAceptar->click();
    EXPECT_EQ(Bienes(), 3);
    // With 31/12/2007 and Yes, only the 31/05/2007 asset qualifies. Its part 00100200000101 goes
    // with it, and the 2008 disposal stays, leaving 1 row.
    f->TXTFecha->FijaFecha(QDate(2007, 12, 31));
    port.respuestas = {true};
    f->CMDAceptar->click();
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Proceso Terminado"));
    EXPECT_EQ(Bienes(), 1);                // the main asset took its part along; the later disposal stays
    EXPECT_EQ(f->PRBAvance->maximum(), 1); // one main asset to purge
    EXPECT_EQ(f->PRBAvance->value(), 1);
    EXPECT_TRUE(f->CMDAceptar->isEnabled());
}

QMT6_EN_TODOS_LOS_PRODUCTOS(FormBajaBienes);
} // namespace
