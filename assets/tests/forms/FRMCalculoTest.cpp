/*
 * Tests the calculation form against one stored asset: its default dates and units per track,
 * field normalisation and double-click defaults, refusals that write nothing, a run cancelled
 * midway and rolled back, and a completed run. Each test opens the form through Abre. It drives
 * the form with clicks, then checks the messages recorded in port.registros and the asset's
 * VALORACTACTC read back from the database. A second fixture loads the model company and checks
 * that the progress bar steps once per asset.
 */
#include "assets/forms/FRMCalculo.h"
#include "assets/OperacionesBien.h"
#include "assets/RegistroBien.h"
#include "assets/tests/support/ProcedimientoCalculo.h"
#include "data/ContextoSesion.h"
#include "data/Esquema.h"
#include "data/ModeloBienes.h"
#include "data/ModeloParametros.h"
#include "data/Parametros.h"
#include "data/ParametrosGenerales.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include "data/tests/support/Valores.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoNumero.h"
#include "ui/forms/CampoTexto.h"
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {
// One asset, number 00100100000100 with an original cost of 3000, is stored before each test.
// ValorActual reads its current value back, so an empty Importe means that no run has written to
// it.
class FormCalculo : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
        // Settings as the asset settings form leaves them: procedure dates and units per track.
        ASSERT_NO_FATAL_FAILURE(GrabaProcedimientoCalculo(cn(), {}, {{25, "A"}}));
        // Reloaded after the procedure settings are written, so the form opens on the stored
        // values.
        CargaDatosGenerales();
        RegistroBien b = NuevoRegistroBien(QStringLiteral("I"), QStringLiteral("00100100000100"));
        b.DESCRIPCION = QStringLiteral("Rodado").leftJustified(50);
        b.FECHAINCORPC = F(2000, 1, 15);
        b.FECHACOMAMC = F(2000, 1, 1);
        b.COSTOORIGMLC = Importe::DeEntero(3000);
        b.TIPOVIDAUTILC = QStringLiteral("A");
        b.UNIDVIDAUTILC = 60;
        b.UNIDTRANSCC = 12;
        b.METODOAMC = QStringLiteral("L");
        Recordset rs;
        ASSERT_TRUE(ProcesaBien(rs, b, false, cn()));
    }
    void TearDown() override {
        // The form is destroyed first, before the base fixture runs its own teardown.
        f.reset();
        PruebaConBase::TearDown();
    }
    void Abre() {
        f = std::make_unique<FRMCalculo>();
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    }
    Importe ValorActual() { return LeeBien(QStringLiteral("00100100000100"), cn())->VALORACTACTC; }
    std::unique_ptr<FRMCalculo> f;
};

TEST_P(FormCalculo, ValoresPorDefectoYCampos) {
    Abre();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Procedimiento de Cálculo"));
    // Index 0 is track C, the form's default. Index 1 is the other track, and it brings its own
    // units.
    EXPECT_EQ(f->COMLibro->currentData().toString(), QStringLiteral("C"));
    EXPECT_EQ(f->TXTFechaAnterior->ValorFecha(), QDate(2006, 12, 31));
    EXPECT_EQ(f->TXTFechaActual->ValorFecha(), QDate(2007, 12, 31));
    EXPECT_EQ(f->TXTUnidades->Valor(), 12);
    // The track brings its own units; a double click brings a date's default back.
    f->COMLibro->setCurrentIndex(1);
    EXPECT_EQ(f->TXTUnidades->Valor(), 6);
    f->TXTFechaActual->FijaFecha(QDate(2008, 3, 31));
    QTest::mouseDClick(f->TXTFechaActual, Qt::LeftButton);
    EXPECT_EQ(f->TXTFechaActual->ValorFecha(), QDate(2007, 12, 31));
    // Numbers are normalised; a double click on "Hasta" copies "Desde".
    f->TXTDesde->setFocus();
    QTest::keyClicks(f->TXTDesde, QStringLiteral("1.1.1"));
    QTest::keyClick(f->TXTDesde, Qt::Key_Tab);
    // The typed number comes back padded to 14 characters, the length of an asset number such as
    // 00100100000100.
    EXPECT_EQ(f->TXTDesde->text(), QStringLiteral("001001000001  "));
    QTest::mouseDClick(f->TXTHasta, Qt::LeftButton);
    EXPECT_EQ(f->TXTHasta->text(), f->TXTDesde->text());
    // An incomplete date is refused before anything runs.
    f->TXTFechaAnterior->Limpia();
    f->CMDAceptar->click();
    // Messages are recorded in port.registros instead of being shown, so the last entry is the
    // refusal.
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Fecha Invalida"));
    EXPECT_EQ(port.registros.back().titulo, QStringLiteral("Procedimiento de Cálculo"));
}

TEST_P(FormCalculo, CalculaYCancelaConPregunta) {
    Abre();
    // A date without its index: refused, nothing written.
    f->TXTFechaActual->FijaFecha(QDate(2008, 1, 31));
    f->CMDAceptar->click();
    EXPECT_EQ(port.registros.back().texto,
              QStringLiteral("Indice correspondiente\na la fecha actual Inexistente."));
    // After the refusal, focus returns to the field that caused it.
    EXPECT_EQ(f->focusWidget(), f->TXTFechaActual);
    EXPECT_EQ(ValorActual(), Importe());

    // "&Cancelar" while running asks, and Yes rolls the run back.
    f->TXTFechaActual->FijaFecha(QDate(2007, 12, 31));
    // One Yes is queued as the answer to the cancel question.
    port.respuestas = {true};
    // A zero-delay timer fires only when the running calculation lets the event loop turn, so this
    // lambda runs in the middle of the run. Procesando and the disabled Aceptar button confirm
    // that it does.
    QTimer::singleShot(0, f.get(), [this] {
        EXPECT_TRUE(f->Procesando());
        EXPECT_FALSE(f->CMDAceptar->isEnabled());
        f->CMDCancelar->click();
    });
    f->CMDAceptar->click();
    // The cancel question is the second-to-last message and the interruption notice is the last.
    // The unchanged value shows that the run was rolled back.
    ASSERT_GE(port.registros.size(), 2u);
    EXPECT_EQ(port.registros[port.registros.size() - 2].texto,
              QStringLiteral("Está seguro que desea cancelar el proceso?"));
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Proceso Interrumpido o Cancelado."));
    EXPECT_EQ(ValorActual(), Importe());
    EXPECT_TRUE(f->isVisible());

    // The same form runs again after the cancellation, this time to completion.
    f->CMDAceptar->click();
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Proceso Terminado."));
    EXPECT_EQ(ValorActual(), Importe::DeEntero(6000));
    EXPECT_TRUE(f->CMDAceptar->isEnabled());
    // QMT6_CAPTURAS=dir leaves a picture of the form there (docs/calculo-bienes.png).
    if (qEnvironmentVariableIsSet("QMT6_CAPTURAS") && GetParam() == u"SQLITE") {
        f->LBLProceso->setText(QStringLiteral("00100100000100 Rodado"));
        f->grab().save(qEnvironmentVariable("QMT6_CAPTURAS") + "/calculo-bienes.png");
    }
    // With no run in progress, Cancelar closes the dialog with a Rejected result instead of
    // asking.
    f->CMDCancelar->click(); // idle: closes
    EXPECT_EQ(f->result(), QDialog::Rejected);
}

// After the book track's closing of 2007 the form starts the book period there; the tax track,
// never closed, keeps the procedure date. A start before the closing is refused in the field.
TEST_P(FormCalculo, ElPeriodoEmpiezaEnElUltimoCierreDelLibro) {
    QString af = LeeTabla(QStringLiteral("AF00101"), cn());
    PoneCampo(af, 41, 8, QStringLiteral("31122006"));
    PoneCampo(af, 51, 8, QStringLiteral("31122008"));
    PoneCampo(af, 81, 8, QStringLiteral("31122007"));
    ASSERT_TRUE(GrabaClave(QStringLiteral("AF00101"), af, cn()));
    // Stores the text 200 right-aligned in 20 characters, in the same layout as the index rows
    // that FormCalculoModelo writes under AF101 followed by year and month.
    ASSERT_TRUE(GrabaClave(QStringLiteral("AF101200812"), QStringLiteral("200").rightJustified(20), cn()));
    // Reloaded after the writes and before Abre, so the form sees the changed AF00101.
    CargaDatosGenerales();
    Abre();
    EXPECT_EQ(f->TXTFechaAnterior->ValorFecha(), QDate(2007, 12, 31));
    f->COMLibro->setCurrentIndex(1);
    // The tax track keeps the procedure's previous date of 2006-12-31.
    EXPECT_EQ(f->TXTFechaAnterior->ValorFecha(), QDate(2006, 12, 31));
    f->COMLibro->setCurrentIndex(0);
    EXPECT_EQ(f->TXTFechaAnterior->ValorFecha(), QDate(2007, 12, 31));

    f->TXTFechaAnterior->FijaFecha(QDate(2006, 12, 31));
    f->CMDAceptar->click();
    EXPECT_EQ(port.registros.back().texto,
              QStringLiteral("La Fecha Anterior no puede ser menor que Cierre Contable."));
    EXPECT_EQ(port.registros.back().icono, Icono::Error);
    EXPECT_EQ(f->focusWidget(), f->TXTFechaAnterior);
    EXPECT_EQ(ValorActual(), Importe());
    // On the book track, the date's default is now the closing date, not the procedure date.
    QTest::mouseDClick(f->TXTFechaAnterior, Qt::LeftButton);
    EXPECT_EQ(f->TXTFechaAnterior->ValorFecha(), QDate(2007, 12, 31));
    f->CMDAceptar->click();
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Proceso Terminado."));
    EXPECT_EQ(ValorActual(), Importe::DeEntero(6000));
}

// Runs each TEST_P once per product. GetParam gives the product name, which is compared with
// SQLITE before saving a capture.
QMT6_EN_TODOS_LOS_PRODUCTOS(FormCalculo);

// The model company with the index of January (when its assets came) and December of every
// year from its oldest asset on.
class FormCalculoModelo : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
        ASSERT_TRUE(GrabaParametrosModelo(cn(), 2008));
        ASSERT_TRUE(GrabaBienesModelo(cn(), 2008));
        // The index for each year is 100 + anio - 2003, the same for January and December. So 2003
        // gets 100 and 2008 gets 105, twelve keys in all.
        for (int anio = 2003; anio <= 2008; ++anio)
            for (const char* mes : {"01", "12"})
                ASSERT_TRUE(GrabaClave(QStringLiteral("AF101%1").arg(anio) + QLatin1String(mes),
                                       QString::number(100 + anio - 2003).rightJustified(20), cn()));
        CargaDatosGenerales();
    }
};

TEST_P(FormCalculoModelo, LaBarraLlegaAlFinal) {
    FRMCalculo f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QList<int> pasos; // every value the bar took while the run went on
    // The connection uses f as its context, so it ends when the stack-held form is destroyed.
    QObject::connect(f.PRBAvance, &QProgressBar::valueChanged, &f, [&pasos](int v) { pasos << v; });
    QTest::mouseClick(f.CMDAceptar, Qt::LeftButton);
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Proceso Terminado."));
    const int total = static_cast<int>(BienesModelo().size());
    EXPECT_EQ(f.PRBAvance->maximum(), total);
    EXPECT_EQ(f.PRBAvance->value(), total);
    QList<int> esperados;
    // The bar first takes 0 and then one step per asset. With 3 assets that is 0, 1, 2, 3.
    // valueChanged fires only when the value changes, so a skipped or extra step would show up in
    // pasos.
    for (int i = 0; i <= total; ++i)
        esperados << i;
    EXPECT_EQ(pasos, esperados);
    // The label naming the asset in progress is cleared once the run ends.
    EXPECT_TRUE(f.LBLProceso->text().isEmpty());
}

QMT6_EN_TODOS_LOS_PRODUCTOS(FormCalculoModelo);
} // namespace
