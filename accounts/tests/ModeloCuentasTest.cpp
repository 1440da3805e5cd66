/*
 * Writes the model chart of accounts over a fresh schema and checks each account. Each one must be
 * imputable, in currency "L" and with a zero balance. Each must also have four level prefixes
 * whose title rows exist. The first digits together must cover exactly 1 to 5. The
 * unassigned-result account named in the parameters must exist, and writing the model again must
 * leave the count unchanged.
 */
#include "data/ModeloCuentas.h"
#include "accounts/ListaCuentas.h"
#include "accounts/NivelesCuenta.h"
#include "accounts/OperacionesCuenta.h"
#include "data/Conexion.h"
#include "data/Esquema.h"
#include "data/ModeloParametros.h"
#include "data/ParametrosGenerales.h"
#include "data/tests/support/EntornoPrueba.h"
#include <QDate>
#include <set>

namespace {
class ModeloCuentas : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
        ASSERT_TRUE(GrabaParametrosModelo(cn(), QDate::currentDate().year()));
        ASSERT_TRUE(GrabaCuentasModelo(cn()));
    }
};

TEST_P(ModeloCuentas, PlanCompletoConTitulosYCuentaDeResultados) {
    const ParametrosGenerales p = CargaDatosGenerales(cn());
    const ModoCuentas& libros = ModoDeCuentas(QStringLiteral("CU"));
    const std::vector<FilaListaCuentas> filas = ListaCuentas({}, {}, libros, cn());
    ASSERT_EQ(filas.size(), CuentasModelo().size());
    std::set<QChar> capitulos;
    for (const FilaListaCuentas& f : filas) {
        SCOPED_TRACE(f.numero.toStdString());
        EXPECT_EQ(f.numero.size(), 9); // "1.1.01.01.001"
        EXPECT_EQ(f.imputable, QStringLiteral("S"));
        EXPECT_EQ(f.moneda, QStringLiteral("L"));
        EXPECT_TRUE(f.saldo.EsCero());
        // PrefijosNivel splits the number by the structure taken from the parameters. Four
        // prefixes for every nine-character number puts all model accounts at the same depth.
        EXPECT_EQ(PrefijosNivel(f.numero, libros.Estructura(p)).size(), 4);
        EXPECT_TRUE(NivelesInexistentes(f.numero, libros.Estructura(p), libros.claveTitulo, cn()).isEmpty());
        // Collected so the set comparison below fails if any chapter is missing or an extra one
        // appears.
        capitulos.insert(f.numero[0]);
    }
    EXPECT_EQ(capitulos, (std::set<QChar>{u'1', u'2', u'3', u'4', u'5'}));
    // The account comes from the parameters written in SetUp, so this ties the parameter model to
    // the account model.
    EXPECT_FALSE(LeeFilaCuenta(p.CtaResultadoNoAsig, libros, cn()).isEmpty())
        << p.CtaResultadoNoAsig.toStdString();
    // A second run finds the rows there and writes nothing.
    port.aStderr = false;
    EXPECT_FALSE(GrabaCuentasModelo(cn()));
    EXPECT_EQ(ListaCuentas({}, {}, libros, cn()).size(), CuentasModelo().size());
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ModeloCuentas);
} // namespace
