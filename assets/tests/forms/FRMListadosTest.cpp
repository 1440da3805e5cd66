/*
 * Tests the general asset listings form FRMListados on the EmpresaModeloAF company through
 * PruebaFormListado. One test walks the six listing kinds through a table of expected enabled
 * states. It then checks the currency, book, date and range fields. The other tests run the
 * inventory to a text file, interrupt a run with Escape, and refuse a period whose previous date
 * comes after the current one. Opciones() is read back to see what the form would pass to the
 * listing.
 */
#include "assets/forms/FRMListados.h"
#include "assets/tests/forms/support/EmpresaModeloAF.h"
#include "data/ContextoSesion.h"
#include "data/ModeloBienes.h"
#include "data/ParametrosGenerales.h"
#include "reports/tests/forms/PruebaFormListado.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/GrupoOpciones.h"
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QSpinBox>

namespace frm_listados {

class FRMListadosTest : public PruebaFormListado<EmpresaModeloAF, FRMListados> {
protected:
    // Abre shows a fresh form; Elige maps kinds 1–6 to option indexes 0–5.
    void Abre() { Muestra(std::make_unique<FRMListados>()); }
    void Elige(int tipo) { MarcaOpcion(f->OPTListado->Opcion(tipo - 1)); }
};

// Each kind enables its own options; the tax track takes the foreign currency away; a double click
// puts the period's date back; "/" keeps a mask as typed while a number is normalised.
TEST_P(FRMListadosTest, OpcionesPorTipo) {
    Abre();
    CapturaFormulario(*f, GetParam(), "listados-bienes.png"); // docs/listados-bienes.png
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Listados"));
    EXPECT_EQ(f->TXTFechaAnterior->ValorFecha(), QDate(2007, 12, 31));
    EXPECT_EQ(f->TXTFechaActual->ValorFecha(), QDate(2008, 12, 31));
    // One row per kind; each flag is the expected enabled state of the matching control checked
    // below, in the struct's order.
    const struct {
        int tipo;
        bool moneda, estado, fechas, formato, indice, nivel, cambioHoja, todos, anterior, orden;
    } casos[] = {
        {1, true, true, true, false, false, true, true, false, false, true},
        {2, true, false, true, false, false, false, false, false, false, false},
        {3, true, false, false, true, false, true, false, false, false, true},
        {4, false, false, false, false, true, false, false, true, false, false},
        {5, true, false, true, false, false, true, false, false, false, false},
        {6, true, false, true, false, false, true, false, false, true, false},
    };
    for (const auto& k : casos) {
        Elige(k.tipo);
        // The streamed kind number tells which row of the table failed.
        EXPECT_EQ(f->OPTMoneda->isEnabled(), k.moneda) << k.tipo;
        EXPECT_EQ(f->OPTEstado->isEnabled(), k.estado) << k.tipo;
        EXPECT_EQ(f->TXTFechaAnterior->isEnabled(), k.fechas) << k.tipo;
        EXPECT_EQ(f->SPNFormato->isEnabled(), k.formato) << k.tipo;
        EXPECT_EQ(f->SPNIndice->isEnabled(), k.indice) << k.tipo;
        EXPECT_EQ(f->SPNNivel->isEnabled(), k.nivel) << k.tipo;
        EXPECT_EQ(f->CHKCambioHoja->isEnabled(), k.cambioHoja) << k.tipo;
        EXPECT_EQ(f->CHKTodos->isEnabled(), k.todos) << k.tipo;
        EXPECT_EQ(f->CHKAnterior->isEnabled(), k.anterior) << k.tipo;
        EXPECT_EQ(f->OPTOrden->isEnabled(), k.orden) << k.tipo;
    }
    Elige(1);
    // Currency option 1 is the foreign one, as extranjera then reports.
    MarcaOpcion(f->OPTMoneda->Opcion(1));
    EXPECT_TRUE(f->Opciones().extranjera);
    // Book index 1 disables the currency choice, clears extranjera and sets the book letter to I.
    f->COMLibro->setCurrentIndex(1);
    EXPECT_FALSE(f->OPTMoneda->isEnabled());
    EXPECT_FALSE(f->Opciones().extranjera);
    EXPECT_EQ(f->Opciones().libro, QChar(u'I'));

    f->TXTFechaActual->FijaFecha(QDate(2008, 6, 30));
    // After the date is moved, a double click restores the period's current date, 31/12/2008.
    QTest::mouseDClick(f->TXTFechaActual, Qt::LeftButton);
    EXPECT_EQ(f->TXTFechaActual->ValorFecha(), QDate(2008, 12, 31));

    f->TXTDesde->setFocus();
    // A range starting with "/" is kept exactly as typed when the field is left.
    QTest::keyClicks(f->TXTDesde, QStringLiteral("/     012"));
    QTest::keyClick(f->TXTDesde, Qt::Key_Tab);
    EXPECT_EQ(f->TXTDesde->text(), QStringLiteral("/     012"));
    f->TXTDesde->clear();
    f->TXTDesde->setFocus();
    // "2.1" becomes 002001 followed by padding spaces, 14 characters in all.
    QTest::keyClicks(f->TXTDesde, QStringLiteral("2.1"));
    QTest::keyClick(f->TXTDesde, Qt::Key_Tab);
    EXPECT_EQ(f->TXTDesde->text(), QStringLiteral("002001        "));
    // A double click on Hasta copies the Desde value.
    QTest::mouseDClick(f->TXTHasta, Qt::LeftButton);
    EXPECT_EQ(f->TXTHasta->text(), f->TXTDesde->text());
    const OpcionesListadoAF o = f->Opciones();
    EXPECT_EQ(o.desde.trimmed(), QStringLiteral("002001"));
    EXPECT_EQ(o.hasta.trimmed(), QStringLiteral("002001"));
}

// The inventory to a text file: the output dialog, the listing of the model's assets, "Proceso
// Terminado" under the listing's caption.
TEST_P(FRMListadosTest, InventarioATexto) {
    Abre();
    Elige(3);
    // Format 3 applies to kind 3, the only kind in the table that enables SPNFormato.
    f->SPNFormato->setValue(3);
    const QString archivo = dir.filePath(QStringLiteral("inventario.txt"));
    Salida(QStringLiteral("AA"), archivo);
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    ASSERT_FALSE(port.registros.empty());
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Proceso Terminado"));
    EXPECT_EQ(port.registros.back().titulo, QStringLiteral("Listado de Inventario"));
    // A completed run leaves ModoFormulario empty, while the interrupted run below leaves FIN.
    EXPECT_EQ(Sesion().ModoFormulario, QString());
    const QString texto = QString::fromUtf8(Lee(archivo));
    // The header must end in CR LF; the first 900 characters are printed on failure.
    EXPECT_TRUE(
        texto.contains(QStringLiteral(" Inventario General de Bienes de Uso al 31/12/2008 Contable\r\n")))
        << texto.left(900).toStdString();
    for (const BienModelo& b : BienesModelo())
        EXPECT_TRUE(texto.contains(QLatin1String(b.numero) + u' ' + QString::fromUtf8(b.descripcion)))
            << b.numero;
    EXPECT_TRUE(texto.contains(QStringLiteral("TOTAL GENERAL")));
    EXPECT_TRUE(f->isVisible());
}

// Escape during the run asks, and a yes stops it: "Proceso Interrumpido", no file kept.
TEST_P(FRMListadosTest, EscapeInterrumpe) {
    Abre();
    const QString archivo = dir.filePath(QStringLiteral("ajustes.txt"));
    // The queued yes answers the question that Escape raises.
    port.respuestas.push_back(true);
    Salida(QStringLiteral("AA"), archivo, [this] {
        QCoreApplication::postEvent(f.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    });
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    ASSERT_GE(port.registros.size(), 2u);
    EXPECT_EQ(port.registros[0].texto, QStringLiteral("Desea Interrumpir el Proceso?"));
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Proceso Interrumpido"));
    EXPECT_EQ(Sesion().ModoFormulario, QStringLiteral("FIN"));
    // The interrupted run leaves no file, and the form stays open with Aceptar enabled again.
    EXPECT_FALSE(QFile::exists(archivo));
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->CMDAceptar->isEnabled());
}

// Options the listing cannot take are told before the output dialog opens.
TEST_P(FRMListadosTest, PeriodoInvertidoSeRechaza) {
    Abre();
    f->TXTFechaAnterior->FijaFecha(QDate(2009, 1, 1));
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    // Exactly one message shows the check stops before the output dialog or any other prompt.
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto, QStringLiteral("La fecha Anterior no puede ser mayor que la Actual"));
    // The refusal carries the caption of the kind the form opens with.
    EXPECT_EQ(port.registros[0].titulo, QStringLiteral("Listado de Ajustes y Amortizaciones"));
}

// Registers the parameter set for the TEST_P cases above; a parameterised suite with no
// instantiation runs nothing.
QMT6_EN_TODOS_LOS_PRODUCTOS(FRMListadosTest);

} // namespace frm_listados
