/*
 * Runs three master listings of the asset module (repairs, insurance and assets) through the
 * shared PruebaFormListado fixture over the EmpresaModeloAF company. Each test shows the form,
 * captures a picture of it and checks which option groups the chosen listing kind enables. It then
 * sends the output to a text file through Salida and reads the file back for the model's rows and
 * totals. The asset listing also posts Escape during a run and checks that a yes stops it and
 * leaves no file.
 */
#include "assets/forms/FRMListadosBienes.h"
#include "assets/forms/FRMListadosReparaciones.h"
#include "assets/forms/FRMListadosSeguros.h"
#include "assets/tests/forms/support/EmpresaModeloAF.h"
#include "data/ModeloBienes.h"
#include "reports/tests/forms/PruebaFormListado.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/GrupoOpciones.h"
#include <QCheckBox>
#include <QKeyEvent>

namespace frm_listados_maestros_af {

class FRMListadosReparacionesTest : public PruebaFormListado<EmpresaModeloAF, FRMListadosReparaciones> {};
class FRMListadosSegurosTest : public PruebaFormListado<EmpresaModeloAF, FRMListadosSeguros> {
protected:
    // Kinds are numbered from 1, while option indexes start at 0.
    void Elige(int tipo) { MarcaOpcion(f->OPTListado->Opcion(tipo - 1)); }
};

// By date, within a range of dates typed in the fields: the model's repair, then "Proceso Terminado".
TEST_P(FRMListadosReparacionesTest, PorFechaATexto) {
    Muestra(std::make_unique<FRMListadosReparaciones>());
    CapturaFormulario(*f, GetParam(), "listados-reparaciones.png"); // docs/listados-reparaciones.png
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Listado de Reparaciones"));
    // Order option 1 is the date order that the caption checked below reports.
    MarcaOpcion(f->OPTOrden->Opcion(1));
    f->TXTFechaDesde->setFocus();
    // Dates are typed as ddMMyyyy digits into the focused field.
    QTest::keyClicks(f->TXTFechaDesde, QStringLiteral("01032008"));
    f->TXTFechaHasta->setFocus();
    QTest::keyClicks(f->TXTFechaHasta, QStringLiteral("31032008"));
    const QString archivo = dir.filePath(QStringLiteral("reparaciones.txt"));
    // The output choice is set before Aceptar opens the output dialog; archivo is where the text
    // lands.
    Salida(QStringLiteral("AA"), archivo);
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    ASSERT_FALSE(port.registros.empty());
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Proceso Terminado"));
    const QString texto = QString::fromUtf8(Lee(archivo));
    EXPECT_TRUE(texto.contains(QStringLiteral("Listado de Reparaciones ordenado por Fecha")));
    // The repair of 15/03/2008 falls inside March, the range typed above.
    EXPECT_TRUE(texto.contains(QStringLiteral("  15/03/08 00200100000100 Camioneta Toyota Hilux")));
    EXPECT_TRUE(texto.contains(QStringLiteral(" TOTAL FECHA 15/03/2008")));
    EXPECT_TRUE(texto.contains(QStringLiteral("850,50")));

    // A range that leaves the repair out still ends with its zero total.
    f->TXTFechaDesde->FijaFecha(QDate(2008, 4, 1));
    const QString otro = dir.filePath(QStringLiteral("sin-reparaciones.txt"));
    Salida(QStringLiteral("AA"), otro);
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Proceso Terminado"));
    const QString vacio = QString::fromUtf8(Lee(otro));
    EXPECT_FALSE(vacio.contains(QStringLiteral("00200100000100")));
    EXPECT_TRUE(vacio.contains(QStringLiteral(" TOTAL GENERAL")));
}

// The kind enables its ranges; a policy typed short gets its zeros; policies to expire by date.
TEST_P(FRMListadosSegurosTest, TiposRangosYVencimientos) {
    Muestra(std::make_unique<FRMListadosSeguros>());
    CapturaFormulario(*f, GetParam(), "listados-seguros.png"); // docs/listados-seguros.png
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Listado de Seguros"));
    // The default kind enables the policy range but not the asset range.
    EXPECT_FALSE(f->TXTBienDesde->isEnabled());
    EXPECT_TRUE(f->TXTPolizaDesde->isEnabled());
    // Kind 3 swaps to the asset range and turns ordering off; kind 4 keeps ordering off and
    // enables the expiry date.
    Elige(3);
    EXPECT_TRUE(f->TXTBienDesde->isEnabled());
    EXPECT_FALSE(f->TXTPolizaDesde->isEnabled());
    EXPECT_FALSE(f->OPTOrden->isEnabled());
    Elige(4);
    EXPECT_FALSE(f->OPTOrden->isEnabled());
    EXPECT_TRUE(f->TXTFechaHasta->isEnabled());
    f->TXTPolizaDesde->setFocus();
    QTest::keyClicks(f->TXTPolizaDesde, QStringLiteral("1234"));
    // Leaving the field with Tab pads the policy with leading zeros to eight digits.
    QTest::keyClick(f->TXTPolizaDesde, Qt::Key_Tab);
    EXPECT_EQ(f->TXTPolizaDesde->text(), QStringLiteral("00001234"));
    f->TXTFechaHasta->setFocus();
    QTest::keyClicks(f->TXTFechaHasta, QStringLiteral("31122008"));
    const QString archivo = dir.filePath(QStringLiteral("seguros.txt"));
    Salida(QStringLiteral("AA"), archivo);
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    ASSERT_FALSE(port.registros.empty());
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Proceso Terminado"));
    const QString texto = QString::fromUtf8(Lee(archivo));
    EXPECT_TRUE(texto.contains(QStringLiteral("Listado de Seguros a Vencer")));
    EXPECT_TRUE(texto.contains(QStringLiteral("00001234 001 La Previsora Seg ")));
    EXPECT_TRUE(texto.contains(QStringLiteral("31/12/2008")));
}

class FRMListadosBienesTest : public PruebaFormListado<EmpresaModeloAF, FRMListadosBienes> {
protected:
    void Elige(int tipo) { MarcaOpcion(f->OPTListado->Opcion(tipo - 1)); }
};

// The kind enables lines or label sizes; the master listing prints the limits and the model's
// assets; Escape during a run asks the listing's question and a yes leaves no file.
TEST_P(FRMListadosBienesTest, MaestroYCancelacion) {
    Muestra(std::make_unique<FRMListadosBienes>());
    CapturaFormulario(*f, GetParam(), "listados-maestro-bienes.png"); // docs/listados-maestro-bienes.png
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Listados de Bienes"));
    // Improvements are ticked by default, and the default kind offers lines, not label sizes.
    EXPECT_TRUE(f->CHKMejoras->isChecked());
    EXPECT_TRUE(f->OPTLineas->isEnabled());
    EXPECT_FALSE(f->OPTEtiqueta->isEnabled());
    Elige(3);
    EXPECT_FALSE(f->OPTLineas->isEnabled());
    EXPECT_TRUE(f->OPTEtiqueta->isEnabled());
    Elige(1);
    MarcaOpcion(f->OPTLineas->Opcion(1));
    const QString archivo = dir.filePath(QStringLiteral("maestro.txt"));
    Salida(QStringLiteral("AA"), archivo);
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    ASSERT_FALSE(port.registros.empty());
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Proceso Terminado"));
    EXPECT_EQ(port.registros.back().titulo, QStringLiteral("Listados de Bienes"));
    const QString texto = QString::fromUtf8(Lee(archivo));
    // With no dates typed, the header prints the default incorporation range 01/01/1900 to
    // 01/01/2050.
    EXPECT_TRUE(texto.contains(QStringLiteral("Desde-Hasta Fecha Incorp.: 01/01/1900 - 01/01/2050")));
    // Every model asset must appear as its number, a space and its description.
    for (const BienModelo& b : BienesModelo())
        EXPECT_TRUE(texto.contains(QLatin1String(b.numero) + u' ' + QString::fromUtf8(b.descripcion)))
            << b.numero;
    // The general total counts the model's four assets.
    EXPECT_TRUE(texto.contains(QStringLiteral(" TOTAL GENERAL 4 Bienes")));

    // Clearing the records makes index 0 the question that Escape raises.
    port.registros.clear();
    port.respuestas.push_back(true);
    const QString cancelado = dir.filePath(QStringLiteral("cancelado.txt"));
    // The callback posts Escape instead of sending it, so the key waits in the queue until the run
    // next processes events.
    Salida(QStringLiteral("AA"), cancelado, [this] {
        QCoreApplication::postEvent(f.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    });
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    ASSERT_GE(port.registros.size(), 2u);
    EXPECT_EQ(port.registros[0].texto, QStringLiteral("Está seguro que desea\ncancelar el proceso?"));
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Proceso Interrumpido"));
    // The cancelled run leaves no file, and the form stays open.
    EXPECT_FALSE(QFile::exists(cancelado));
    EXPECT_TRUE(f->isVisible());
}

QMT6_EN_TODOS_LOS_PRODUCTOS(FRMListadosBienesTest);
QMT6_EN_TODOS_LOS_PRODUCTOS(FRMListadosReparacionesTest);
QMT6_EN_TODOS_LOS_PRODUCTOS(FRMListadosSegurosTest);

} // namespace frm_listados_maestros_af
