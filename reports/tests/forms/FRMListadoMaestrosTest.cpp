/*
 * Drives the master listing forms by keyboard and mouse over the subledgers' company, once per
 * database product. It checks captions, order options and range refusal, then a chart written to a
 * text file, a bad extra condition and a listing cancelled by Escape. Each test sets the session's
 * form mode before Abre builds and shows the form, since captions, fields and boxes differ by
 * mode. The fixture's port records every message shown and answers questions from its queue, where
 * an empty queue gives No. Salida queues the answer to the output dialog before the click that
 * opens it. Afterwards the tests check the mode: empty after a finished listing, "FIN" after an
 * error or a cancel.
 */
#include "reports/forms/FRMListadoMaestros.h"
#include "data/ContextoSesion.h"
#include "reports/tests/EmpresaSubdiarios.h"
#include "reports/tests/forms/PruebaFormListado.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/GrupoOpciones.h"
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class FRMListadoMaestrosTest : public PruebaFormListado<PruebaSubdiarios, FormListadoMaestro> {
protected:
    // Sets the mode first so the form opens in it; Muestra moves the new form into f, destroying
    // any form a previous call left, so the cast back to F is sound.
    template <class F> F& Abre(const char* modo) {
        Sesion().ModoFormulario = QString::fromLatin1(modo);
        Muestra(std::make_unique<F>());
        return static_cast<F&>(*f);
    }
    // QMT6_CAPTURAS=dir leaves a picture of the form there (docs/).
    void Captura(const char* nombre) {
        // Only the SQLITE run writes, so each picture is saved once rather than once per product
        // parameter.
        if (qEnvironmentVariableIsSet("QMT6_CAPTURAS") && GetParam() == u"SQLITE")
            f->grab().save(qEnvironmentVariable("QMT6_CAPTURAS") + u'/' + QLatin1String(nombre));
    }
};

// The captions and orders by mode; a "Hasta" below its "Desde" is refused, emptied and focused;
// a double click on "Hasta" copies "Desde".
TEST_P(FRMListadoMaestrosTest, ModosYRangos) {
    // One expected shape per mode: which form class opens it, its caption, the caption of the
    // third order option and how many range fields it has, which come in Desde/Hasta pairs.
    struct Caso {
        bool cuentas;
        const char* modo;
        const char* caption;
        const char* ultimoOrden;
        int campos;
    };
    // Account modes have six range fields, three pairs; the other modes have four, two pairs.
    const Caso casos[] = {{true, "CU", "Listado de Cuentas", "&Equivalencia", 6},
                          {true, "CP", "Listado de Cuentas de Presupuesto", "&Equivalencia", 6},
                          {false, "CC", "Listado de Centros de Costos", "Agr&up.-Nombre", 4},
                          {false, "AN", "Listado de Areas de Negocios", "Agr&up.-Nombre", 4},
                          {false, "SU", "Listado de Subdiarios", "Agr&up.-Nombre", 4}};
    for (const Caso& c : casos) {
        if (c.cuentas)
            Abre<FRMListadoCuentas>(c.modo);
        else
            Abre<FRMListadoCCostos>(c.modo);
        EXPECT_EQ(f->windowTitle(), QString::fromLatin1(c.caption));
        // The count is asserted first so that Opcion(2), the third and last option, exists.
        ASSERT_EQ(f->OPTOrden->Cantidad(), 3);
        EXPECT_EQ(f->OPTOrden->Opcion(2)->text(), QString::fromLatin1(c.ultimoOrden));
        ASSERT_EQ(f->TXTCamp.size(), c.campos);
        if (!c.cuentas) {
            auto& cc = static_cast<FRMListadoCCostos&>(*f);
            // Of these modes, only SU leaves the imputable and budget boxes disabled.
            EXPECT_EQ(cc.CHKCtaImput->isEnabled(), QLatin1String(c.modo) != QLatin1String("SU")) << c.modo;
            EXPECT_EQ(cc.CHKPresupuesto->isEnabled(), QLatin1String(c.modo) != QLatin1String("SU")) << c.modo;
        }
        // par walks the Desde fields and par + 1 is its Hasta; typing B then A puts Hasta below
        // Desde, so Aceptar must refuse with one message titled with the form's caption.
        for (int par = 0; par < c.campos; par += 2) {
            // Cleared so that the size check counts only this pair's message.
            port.registros.clear();
            QTest::keyClicks(f->TXTCamp[par], QStringLiteral("B"));
            QTest::keyClicks(f->TXTCamp[par + 1], QStringLiteral("A"));
            QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
            ASSERT_EQ(port.registros.size(), 1u) << c.modo << par;
            EXPECT_EQ(port.registros[0].texto,
                      QStringLiteral("El campo HASTA no puede ser menor         al campo DESDE"));
            EXPECT_EQ(port.registros[0].titulo, QString::fromLatin1(c.caption));
            EXPECT_TRUE(f->TXTCamp[par + 1]->text().isEmpty());
            EXPECT_TRUE(f->TXTCamp[par + 1]->hasFocus());
            // With Hasta emptied, the double click fills it with Desde's "B".
            QTest::mouseDClick(f->TXTCamp[par + 1], Qt::LeftButton);
            EXPECT_EQ(f->TXTCamp[par + 1]->text(), QStringLiteral("B"));
            // Both fields are cleared so the next pair is checked alone, without this pair
            // refusing again.
            f->TXTCamp[par]->clear();
            f->TXTCamp[par + 1]->clear();
        }
    }
    // Reopening gives fresh forms for the pictures and for the Escape check.
    Abre<FRMListadoCuentas>("CU");
    Captura("listado-cuentas.png");
    Abre<FRMListadoCCostos>("CC");
    Captura("listado-ccostos.png");
    // Idle, Escape closes the form.
    QTest::keyClick(f.get(), Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
}

// The chart format to a text file: the titles among the accounts, no balances; the output is kept.
TEST_P(FRMListadoMaestrosTest, PlanDeCuentasATexto) {
    // CHKPlan switches the listing to the chart format; only the first Hasta is typed, so the
    // listing must stop inside that range.
    auto& form = Abre<FRMListadoCuentas>("CU");
    QTest::mouseClick(form.CHKPlan, Qt::LeftButton);
    QTest::keyClicks(form.TXTCamp[1], QStringLiteral("1"));
    const QString archivo = dir.filePath(QStringLiteral("plan.txt"));
    // Queued before the click: the dialog will pick the target whose data is "AA" and the scratch
    // file.
    Salida(QStringLiteral("AA"), archivo);
    QTest::mouseClick(form.CMDAceptar, Qt::LeftButton);
    const QByteArray texto = Lee(archivo);
    EXPECT_TRUE(texto.contains("Listado del Plan de Cuentas"));
    EXPECT_TRUE(texto.contains("11  ACTIVO CORRIENTE"));
    EXPECT_FALSE(texto.contains("Proveedores")) << "beyond the range";
    EXPECT_FALSE(texto.contains("TOTAL"));
    // A finished listing clears the mode and enables Aceptar again.
    EXPECT_TRUE(Sesion().ModoFormulario.isEmpty());
    EXPECT_TRUE(form.CMDAceptar->isEnabled());
}

// A wrong additional condition tells so and leaves no file; the subledgers' boxes stay disabled.
TEST_P(FRMListadoMaestrosTest, SqlAdicionalErroneo) {
    auto& form = Abre<FRMListadoCCostos>("SU");
    // The doubled "=" makes the extra condition fail as SQL, which must stop the listing before
    // any file is written.
    QTest::keyClicks(form.TXTSQL, QStringLiteral("CODIMP = = 'RI'"));
    const QString archivo = dir.filePath(QStringLiteral("subdiarios.txt"));
    Salida(QStringLiteral("AA"), archivo);
    QTest::mouseClick(form.CMDAceptar, Qt::LeftButton);
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].titulo, QStringLiteral("Listado de Subdiarios"));
    EXPECT_FALSE(QFile::exists(archivo));
    // A failed listing leaves the mode "FIN" rather than empty.
    EXPECT_EQ(Sesion().ModoFormulario, QStringLiteral("FIN"));
    EXPECT_FALSE(form.CHKCtaImput->isEnabled());
    EXPECT_TRUE(form.CMDAceptar->isEnabled());
}

// Escape during the listing asks before the next row; yes ends it without output.
TEST_P(FRMListadoMaestrosTest, EscapeCancelaElListado) {
    auto& form = Abre<FRMListadoCCostos>("CC");
    const QString archivo = dir.filePath(QStringLiteral("ccostos.txt"));
    // The queued yes answers the cancel question; without it the default No would let the listing
    // finish.
    port.respuestas.push_back(true);
    // Runs after Aceptar in the output dialog, posting Escape so it is delivered while the listing
    // runs and is caught before the next row.
    Salida(QStringLiteral("AA"), archivo, [this] {
        QCoreApplication::postEvent(f.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    });
    QTest::mouseClick(form.CMDAceptar, Qt::LeftButton);
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto, QStringLiteral("Está seguro que desea\ncancelar el listado?"));
    EXPECT_EQ(Sesion().ModoFormulario, QStringLiteral("FIN"));
    EXPECT_FALSE(QFile::exists(archivo));
    // A cancelled listing keeps the form open, unlike Escape while idle.
    EXPECT_TRUE(form.isVisible());
}

// Instantiates every test once per product, GetParam naming it, as SQLITE.
QMT6_EN_TODOS_LOS_PRODUCTOS(FRMListadoMaestrosTest);

} // namespace
