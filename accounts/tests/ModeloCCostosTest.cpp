/*
 * Builds a fresh schema, then writes the model parameters for the current year and the model cost
 * centres, and checks what was stored against CCostosDelModelo. If any of the three writes in
 * SetUp reports false, the test stops before its body runs.
 */
#include "data/ModeloCCostos.h"
#include "accounts/ListaCCostos.h"
#include "accounts/OperacionesCCosto.h"
#include "data/Conexion.h"
#include "data/Esquema.h"
#include "data/ModeloParametros.h"
#include "data/ParametrosGenerales.h"
#include "data/tests/support/EntornoPrueba.h"
#include <QDate>

namespace {
class ModeloCCostos : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
        ASSERT_TRUE(GrabaParametrosModelo(cn(), QDate::currentDate().year()));
        ASSERT_TRUE(GrabaCCostosModelo(cn()));
    }
};

TEST_P(ModeloCCostos, CodigosConSusAgrupamientosYTitulos) {
    const ParametrosGenerales p = CargaDatosGenerales(cn());
    for (const CCostosModelo& m : CCostosDelModelo()) {
        // Each model entry names its mode by menu, and that mode's table must equal the entry's
        // own table name.
        const ModoCCostos& modo = ModoDeCCostos(QLatin1String(m.menu));
        SCOPED_TRACE(modo.tabla.toStdString());
        EXPECT_EQ(modo.tabla, QLatin1String(m.tabla));
        // Every mode uses a grouping length of 2 under the parameters written in SetUp.
        EXPECT_EQ(LargoAgrupamiento(modo, p), 2);
        const std::vector<FilaListaCCostos> filas = ListaCCostos({}, {}, modo, cn());
        ASSERT_EQ(filas.size(), m.codigos.size());
        for (const FilaListaCCostos& f : filas) {
            SCOPED_TRACE(f.codigo.toStdString());
            EXPECT_EQ(f.codigo.size(), 7); // "01.01.001"
            EXPECT_FALSE(f.nombre.isEmpty());
            // A person creating the next code of the same group meets no refusal or warning.
            EXPECT_TRUE(VerificaAgrupamiento(f.codigo, modo, p, cn()).isEmpty());
            EXPECT_TRUE(TitulosInexistentes(f.codigo, modo, p, cn()).isEmpty());
            // Reads the stored row for each listed code, because the imputable flag is not in the
            // list row; every model cost centre must be "S".
            const QSqlRecord fila = LeeFilaCCosto(f.codigo, modo, cn());
            EXPECT_EQ(fila.value(QStringLiteral("IMPUTABLE")).toString().trimmed(), QStringLiteral("S"));
        }
    }
    // A second run finds the rows there and writes nothing.
    port.aStderr = false;
    EXPECT_FALSE(GrabaCCostosModelo(cn()));
    // Only the first model entry's codes are recounted, through the "CC" mode.
    EXPECT_EQ(ListaCCostos({}, {}, ModoDeCCostos(QStringLiteral("CC")), cn()).size(),
              CCostosDelModelo().front().codigos.size());
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ModeloCCostos);
} // namespace
