/*
 * Tests GrillaModelo over 600 repair rows, once for each product. It covers reading from the
 * server in batches of kLote with values typed by field, a memory filter applied while reading,
 * and sorting, filtering and searching in memory after a client load. It also covers a failing
 * statement that leaves the loaded rows in place and an array read in batches. A fatal
 * QAbstractItemModelTester watches every change the model reports.
 */
#include "ui/GrillaModelo.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/tests/support/EntornoPrueba.h"
#include "data/tests/support/Valores.h"
#include "ui/tests/GrillaPruebas.h"
#include <QAbstractItemModelTester>
#include <QDate>

namespace {

class ModeloGrilla : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        std::vector<ReparacionPrueba> filas;
        // Row i holds renglón i+1; odd i is asset "1"; i divisible by 3 costs 250, others 10.5;
        // only i=599 (renglón 600) has the detail "El último".
        for (int i = 0; i < 600; ++i)
            filas.push_back(
                {i % 2 ? "1" : "2", 1 + i % 28, i % 3 ? "10.5" : "250", i == 599 ? "El último" : "Uno"});
        CreaReparaciones(cn(), filas);
        // "importe" in lowercase still resolves to REPARACIONES.IMPORTE, and NOEXISTE matches no
        // field.
        modelo.DefineColumnas({{QStringLiteral("Renglón"), QStringLiteral("RENGLON")},
                               {QStringLiteral("Fecha"), QStringLiteral("FECHA")},
                               {QStringLiteral("Importe M.L."), QStringLiteral("importe")},
                               {QStringLiteral("Detalle"), QStringLiteral("DETALLE")},
                               {QStringLiteral("Sin campo"), QStringLiteral("NOEXISTE")}});
    }
    bool Carga(bool cliente, const QString& where = {}) {
        return modelo.Carga(QStringLiteral("SELECT * FROM REPARACIONES ") + where +
                                QStringLiteral(" ORDER BY RENGLON"),
                            *Sesion().conexionGrillas, cliente);
    }
    GrillaModelo modelo;
    // Declared after modelo, so it is built after it and destroyed before it.
    QAbstractItemModelTester probador{&modelo, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_P(ModeloGrilla, DelServidorLeeDeAPocoConLosTiposDeCadaCampo) {
    ASSERT_TRUE(Carga(false));
    // A server load reads only the first batch of kLote rows.
    EXPECT_EQ(modelo.rowCount(), GrillaModelo::kLote);
    EXPECT_TRUE(modelo.canFetchMore());
    EXPECT_TRUE(modelo.HayFilas());
    EXPECT_EQ(modelo.Valor(0, 0).toLongLong(), 1);
    EXPECT_EQ(modelo.Valor(0, 1).toDate(), QDate(2024, 1, 1));
    EXPECT_EQ(modelo.Texto(0, 1), QStringLiteral("01/01/2024"));
    EXPECT_DOUBLE_EQ(modelo.Valor(0, 2).toDouble(), 250);
    EXPECT_EQ(modelo.Valor(0, 3).toString(), QStringLiteral("Uno"));
    EXPECT_FALSE(modelo.Valor(0, 4).isValid());
    ASSERT_TRUE(modelo.CampoDeColumna(2));
    EXPECT_EQ(modelo.CampoDeColumna(2)->tipo, TipoCampo::Numero);
    EXPECT_EQ(modelo.CampoDeColumna(2)->Calificado(), QStringLiteral("REPARACIONES.IMPORTE"));
    EXPECT_EQ(modelo.CampoDeColumna(1)->tipo, TipoCampo::Fecha);
    EXPECT_EQ(modelo.CampoDeColumna(3)->largo, 30);
    EXPECT_EQ(modelo.CampoDeColumna(4), nullptr);
    // Numbers are right-aligned and dates centered.
    EXPECT_EQ(modelo.data(modelo.index(0, 2), Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(modelo.data(modelo.index(0, 1), Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignHCenter | Qt::AlignVCenter);

    modelo.FijaFormato(2, QStringLiteral("##########,##0.00"));
    EXPECT_EQ(modelo.Texto(0, 2), QStringLiteral("250,00"));
    const int leidas = modelo.rowCount();
    modelo.fetchMore();
    // The next batch is capped by the 600 rows that exist.
    EXPECT_EQ(modelo.rowCount(), std::min(leidas + GrillaModelo::kLote, 600));
    // AseguraFila reads batches until row 590 exists, which here reaches all 600.
    modelo.AseguraFila(590);
    EXPECT_EQ(modelo.rowCount(), 600);
    EXPECT_FALSE(modelo.canFetchMore());
}

TEST_P(ModeloGrilla, ElFiltroEnMemoriaSeAplicaAlLeer) {
    const auto criterio = LeeCriterioFiltro(QStringLiteral("El último"), TipoCampo::Texto, 3, Lector);
    ASSERT_TRUE(criterio);
    modelo.FijaFiltroMemoria({*criterio});
    ASSERT_TRUE(Carga(false));
    // The only row that passes is the last: the first batches are read past.
    EXPECT_EQ(modelo.rowCount(), 1);
    EXPECT_EQ(modelo.Valor(0, 0).toLongLong(), 600);
    modelo.FijaFiltroMemoria({});
    ASSERT_TRUE(Carga(false));
    EXPECT_EQ(modelo.rowCount(), GrillaModelo::kLote);
}

TEST_P(ModeloGrilla, DelClienteOrdenaFiltraYBuscaEnMemoria) {
    ASSERT_TRUE(Carga(true));
    EXPECT_EQ(modelo.rowCount(), 600);
    EXPECT_FALSE(modelo.canFetchMore());
    // Amount ascending puts 10.5 first; renglón then runs descending, so 600 (i=599, 10.5) comes
    // first and renglón 1 (250) comes last.
    modelo.OrdenaEnMemoria({{2, false}, {0, true}});
    EXPECT_DOUBLE_EQ(modelo.Valor(0, 2).toDouble(), 10.5);
    EXPECT_EQ(modelo.Valor(0, 0).toLongLong(), 600);
    EXPECT_DOUBLE_EQ(modelo.Valor(599, 2).toDouble(), 250);
    EXPECT_EQ(modelo.Valor(599, 0).toLongLong(), 1);

    const auto rango = LeeCriterioFiltro(QStringLiteral("100 | 300"), TipoCampo::Numero, 2, Lector);
    modelo.FijaFiltroMemoria({*rango});
    // Only amounts between 100 and 300 pass: the 200 rows with i divisible by 3.
    EXPECT_EQ(modelo.rowCount(), 200);
    // The sort stays while the filter changes.
    EXPECT_EQ(modelo.Valor(0, 0).toLongLong(), 598);

    const auto ultimo = ArmaCriterioBusqueda(3, TipoCampo::Texto, Comparacion::PrimerasPosiciones,
                                             QStringLiteral("El"), {}, Lector);
    modelo.FijaFiltroMemoria({});
    // With the filter cleared, renglón 600 is row 0 of the sort, so the forward search from 0
    // finds it there.
    const int fila = modelo.BuscaFila(ultimo, 0, false);
    ASSERT_GE(fila, 0);
    EXPECT_EQ(modelo.Valor(fila, 0).toLongLong(), 600);
    // The forward search from the next row finds nothing and returns -1 without wrapping; the
    // backward one from 599 returns to the same row.
    EXPECT_EQ(modelo.BuscaFila(ultimo, fila + 1, false), -1);
    EXPECT_EQ(modelo.BuscaFila(ultimo, 599, true), fila);
}

TEST_P(ModeloGrilla, UnaSentenciaQueFallaDejaLasFilasComoEstaban) {
    ASSERT_TRUE(Carga(false));
    const int filas = modelo.rowCount();
    // The failing SELECT returns false and leaves rows, values and Legible as they were.
    EXPECT_FALSE(modelo.Carga(QStringLiteral("SELECT * FROM NO_EXISTE"), *Sesion().conexionGrillas, false));
    EXPECT_EQ(modelo.rowCount(), filas);
    EXPECT_EQ(modelo.Valor(0, 3).toString(), QStringLiteral("Uno"));
    EXPECT_TRUE(modelo.Legible());
    // Quiet: logged, nothing shown, the program goes on.
    EXPECT_TRUE(port.registros.empty());

    // An empty result still names its fields.
    ASSERT_TRUE(Carga(false, QStringLiteral("WHERE BIEN = 'X'")));
    EXPECT_EQ(modelo.rowCount(), 0);
    EXPECT_FALSE(modelo.HayFilas());
    EXPECT_NE(modelo.CampoDeColumna(3), nullptr);
}

TEST_P(ModeloGrilla, ElArregloSeLeeDeAPocoPorMarcas) {
    std::vector<QStringList> arreglo(2);
    for (int i = 0; i < 300; ++i) {
        arreglo[0] << QString::number(i);
        arreglo[1] << QStringLiteral("fila %1").arg(i);
    }
    modelo.DefineColumnas({{QStringLiteral("N")}, {QStringLiteral("Texto")}});
    // Two columns of 300 values each, given one list per column.
    modelo.CargaArreglo(arreglo);
    EXPECT_FALSE(modelo.Enlazada());
    EXPECT_EQ(modelo.rowCount(), GrillaModelo::kLote);
    modelo.fetchMore();
    // One more batch reaches all 300 rows.
    EXPECT_EQ(modelo.rowCount(), 300);
    EXPECT_FALSE(modelo.canFetchMore());
    EXPECT_EQ(modelo.Texto(299, 1), QStringLiteral("fila 299"));
}

// Instantiates the suite once for each test product.
QMT6_EN_TODOS_LOS_PRODUCTOS(ModeloGrilla);

} // namespace
