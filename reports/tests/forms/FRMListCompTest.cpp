/*
 * Drives the budget comparison listing form through the shared listing-form fixture. Each test
 * opens the form with a fixed account structure in the session, picks a kind with Elige and then
 * reads back three things: the enabled widgets and the options, the messages recorded in port, and
 * the text file a run writes. A refused run shows up as one recorded message, and a finished run
 * as its last one.
 */
#include "reports/forms/FRMListComp.h"
#include "data/ContextoSesion.h"
#include "reports/tests/EmpresaSubdiarios.h"
#include "reports/tests/forms/PruebaFormListado.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/GrupoOpciones.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

class FRMListCompTest : public PruebaFormListado<PruebaSubdiarios, FRMListComp> {
protected:
    void Abre() {
        // The structure is set before the form is built and shown, so the form opens with it. The
        // level maxima expected below (2, 2 and 3 by kind) follow from it.
        Sesion().Parametros.EstructuraCuentasP = QStringLiteral("3113").leftJustified(10);
        Muestra(std::make_unique<FRMListComp>());
    }
};

// The selection frame is the budget accounts' only, and the level follows the kind's structure.
TEST_P(FRMListCompTest, HabilitaSegunElTipo) {
    Abre();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Listados Comparativos de Presupuesto"));
    EXPECT_TRUE(f->CHKSepMiles->isChecked());
    EXPECT_EQ(f->TXTDecimales->value(), 2);
    struct Caso {
        int tipo;
        bool seleccion;
        int niveles;
    };
    // Only kind 1 enables the selection frame and allows level 3. Kinds 2 and 3 stop at level 2,
    // and in each case the level spinner starts at its maximum.
    for (const Caso& c : {Caso{2, false, 2}, Caso{3, false, 2}, Caso{1, true, 3}}) {
        Elige(c.tipo);
        EXPECT_EQ(f->FRASeleccion->isEnabled(), c.seleccion) << c.tipo;
        EXPECT_EQ(f->SPNNivel->value(), c.niveles) << c.tipo;
        EXPECT_EQ(f->SPNNivel->maximum(), c.niveles) << c.tipo;
    }
    // With no table chosen, the options carry the group of the combo's first entry.
    EXPECT_EQ(f->Opciones().grupo, f->COMTabla->itemData(0).toString());
    // QMT6_CAPTURAS=dir leaves a picture of the form there (docs/comparativos.png).
    if (qEnvironmentVariableIsSet("QMT6_CAPTURAS") && GetParam() == u"SQLITE")
        f->grab().save(qEnvironmentVariable("QMT6_CAPTURAS") + QStringLiteral("/comparativos.png"));
}

// The year's end before the period's is refused with its field focused; then the listing runs to a
// text file, level 1 with its grand total.
TEST_P(FRMListCompTest, FinDeEjercicioYListadoATexto) {
    Abre();
    Elige(2);
    f->TXTFechaD->FijaFecha(QDate(2026, 1, 1));
    f->TXTFechaH->FijaFecha(QDate(2026, 1, 31));
    // 30 January is before the Hasta of 31 January, so Aceptar records exactly one message and
    // runs nothing.
    f->TXTFecEjercicio->FijaFecha(QDate(2026, 1, 30));
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto,
              QStringLiteral("La fecha de Fin del Ejercicio debe ser Mayor o Igual a la fecha Hasta"));
    EXPECT_EQ(port.registros[0].titulo, QStringLiteral("Listado por Centros de Costo"));
    EXPECT_TRUE(f->TXTFecEjercicio->hasFocus());
    f->TXTFecEjercicio->FijaFecha(QDate(2026, 12, 31));
    f->SPNNivel->setValue(1);
    QTest::mouseClick(f->CHKDetalle, Qt::LeftButton);
    const QString archivo = dir.filePath(QStringLiteral("comparativo.txt"));
    Salida(QStringLiteral("AA"), archivo);
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Proceso Terminado"));
    const QByteArray texto = Lee(archivo);
    EXPECT_TRUE(texto.contains("Listado por Centros de Costo"));
    EXPECT_TRUE(texto.contains("101          FABRICA"));
    EXPECT_TRUE(texto.contains("TOTAL GENERAL"));
    EXPECT_TRUE(f->CMDAceptar->isEnabled());
    EXPECT_FALSE(f->FRASeleccion->isEnabled());
}

QMT6_EN_TODOS_LOS_PRODUCTOS(FRMListCompTest);

} // namespace
