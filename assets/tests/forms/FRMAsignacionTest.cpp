/*
 * Tests the form that assigns one insurance policy to several assets. SetUp loads the model assets
 * and adds a second policy, so the policy grid holds two rows and the asset grid four. The test
 * marks rows in the two grids, clicks "&Aceptar" and checks the refusal messages, then the POLIZA
 * column of BIENES after a valid assignment.
 */
#include "assets/forms/FRMAsignacion.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/ModeloBienes.h"
#include "data/tests/support/EntornoPrueba.h"
#include "data/tests/support/PrimeraColumna.h"
#include "ui/forms/Grilla.h"
#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {
// The model company's assets and its policy 00001234 of insurer 001, plus policy 00000777 of 002.
class FormAsignacion : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
        ASSERT_TRUE(GrabaBienesModelo(cn(), 2008));
        // The second policy, of company 002, gives the grid a row that no asset holds yet.
        ASSERT_TRUE(EjecutaSQL(
            QStringLiteral("INSERT INTO SEGUROS (POLIZA,COMPANIA,RIESGO) VALUES ('00000777','002','Robo')"),
            cn()));
    }
    void TearDown() override {
        f.reset();
        PruebaConBase::TearDown();
    }
    // Lists the numbers of the assets holding the policy, in order. The policy text goes straight
    // into the SQL and is only given fixed literals here.
    QStringList Asegurados(const char* poliza) {
        return PrimeraColumna(QStringLiteral("SELECT NUMERO FROM BIENES WHERE POLIZA = '") +
                                  QLatin1String(poliza) + QStringLiteral("' ORDER BY NUMERO"),
                              cn());
    }
    // Clears the selection, then selects whole rows; an empty list leaves the grid with nothing
    // selected.
    static void Marca(Grilla* g, std::initializer_list<int> filas) {
        g->Vista()->clearSelection();
        for (int fila : filas)
            g->Vista()->selectionModel()->select(g->Modelo()->index(fila, 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    std::unique_ptr<FRMAsignacion> f;
};

TEST_P(FormAsignacion, UnaPolizaAVariosBienes) {
    f = std::make_unique<FRMAsignacion>();
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    ASSERT_EQ(f->TablaSeguros->Modelo()->rowCount(), 2);
    ASSERT_EQ(f->TablaBienes->Modelo()->rowCount(), 4);
    struct Caso {
        std::initializer_list<int> seguros, bienes;
        const char* mensaje;
    };
    // Each case is one refusal: no policy, two policies, no asset. The last message recorded must
    // be its text.
    const Caso rechazos[] = {
        {{}, {0}, "No se ha seleccionado ningún seguro debe seleccionar un seguro."},
        {{0, 1}, {0}, "Se ha seleccionado mas de un seguro debe seleccionar solamente un seguro."},
        {{1}, {}, "No se ha seleccionado ningún Bien"},
    };
    for (const Caso& c : rechazos) {
        Marca(f->TablaSeguros, c.seguros);
        Marca(f->TablaBienes, c.bienes);
        f->CMDAceptar->click();
        EXPECT_EQ(port.registros.back().texto, QString::fromUtf8(c.mensaje));
    }
    // None of the refused attempts may have written anything.
    EXPECT_TRUE(Asegurados("00000777").isEmpty());
    // Policy 00000777 (first row) to the building and the vehicle, which had the other policy.
    Marca(f->TablaSeguros, {0});
    Marca(f->TablaBienes, {0, 1});
    f->CMDAceptar->click();
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Proceso Terminado"));
    // Asset rows 0 and 1 now hold 00000777. Since the vehicle was the last holder of 00001234,
    // that policy is left with no assets.
    EXPECT_EQ(Asegurados("00000777"),
              (QStringList{QStringLiteral("00100100000100"), QStringLiteral("00200100000100")}));
    EXPECT_TRUE(Asegurados("00001234").isEmpty());
    EXPECT_TRUE(f->CMDAceptar->isEnabled());
    // After a run, "&Aceptar" is enabled again and focus sits on "&Cancelar".
    EXPECT_EQ(f->focusWidget(), f->CMDCancelar);
}

QMT6_EN_TODOS_LOS_PRODUCTOS(FormAsignacion);
} // namespace
