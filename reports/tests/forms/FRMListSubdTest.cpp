/*
 * Drives the subsidiary books form, and the cost form shown in its place for the cost centre and
 * business area modes, through the shared listing-form fixture. Abre writes the mode and a January
 * 2026 entry period into the session before building the form. Tests then pick a kind with Elige
 * and read the enabled widgets, the messages recorded in port and the text written by a run. The
 * cases include a multiple selection of cost centres, a document that cannot be saved and an
 * interruption by Escape.
 */
#include "reports/forms/FRMListSubd.h"
#include "data/ContextoSesion.h"
#include "entries/forms/FRMConsultaCCostos.h"
#include "printing/forms/FRMSalida.h"
#include "reports/tests/EmpresaSubdiarios.h"
#include "reports/tests/forms/PruebaFormListado.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoNumero.h"
#include "ui/forms/Grilla.h"
#include "ui/forms/GrupoOpciones.h"
#include "ui/tests/support/RespuestaModal.h"
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

class FRMListSubdTest : public PruebaFormListado<PruebaSubdiarios, FRMListSubd> {
protected:
    void Abre(const QString& modo) {
        Sesion().ModoFormulario = modo;
        Sesion().Parametros.IngresoDesde = Dia(2026, 1, 1);
        Sesion().Parametros.IngresoHasta = Dia(2026, 1, 31);
        // An empty mode builds the subsidiary books form, and any other mode builds the cost form.
        // The cost form's title then follows the mode, as in the CC and AP tests below.
        if (modo.isEmpty())
            Muestra(std::make_unique<FRMListSubd>());
        else
            Muestra(std::make_unique<FRMListCostos>());
    }
};

TEST_P(FRMListSubdTest, HabilitaSegunElTipoYAvisaDeLosProveedores) {
    Abre({});
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Listados de Subdiarios"));
    ASSERT_EQ(f->OPTListado->Cantidad(), 7);
    EXPECT_TRUE(f->OPTListado->Opcion(6)->toolTip().contains(QStringLiteral("\"C\"")));
    EXPECT_EQ(f->COMCodD->count(), 3); // FC, FP and NC
    // The Hasta combo starts on its third and last entry, so the default range spans all three
    // codes.
    EXPECT_EQ(f->COMCodH->currentIndex(), 2);
    // In this mode the multiple selection is hidden, and the loop below also expects it to be
    // disabled for every kind.
    EXPECT_FALSE(f->CMDSelMul->isVisible());
    // QMT6_CAPTURAS=dir leaves a picture of the form there (docs/listados-subdiarios.png).
    if (qEnvironmentVariableIsSet("QMT6_CAPTURAS") && GetParam() == u"SQLITE") {
        Elige(6);
        f->grab().save(qEnvironmentVariable("QMT6_CAPTURAS") + "/listados-subdiarios.png");
    }
    struct Caso {
        int tipo;
        bool cuentas, comprobantes, detalle;
    };
    // Only kind 5 enables the account range and only kind 4 the voucher codes; both of them enable
    // the detail.
    for (const Caso& c :
         {Caso{1, false, false, false}, Caso{2, false, false, false}, Caso{3, false, false, false},
          Caso{4, false, true, true}, Caso{5, true, false, true}, Caso{6, false, false, false},
          Caso{7, false, false, false}}) {
        Elige(c.tipo);
        EXPECT_EQ(f->TXTCtaD->isEnabled(), c.cuentas) << c.tipo;
        EXPECT_EQ(f->COMCodD->isEnabled(), c.comprobantes) << c.tipo;
        EXPECT_EQ(f->CHKDetalle->isEnabled(), c.detalle) << c.tipo;
        EXPECT_FALSE(f->CMDSelMul->isEnabled()) << c.tipo;
    }
}

TEST_P(FRMListSubdTest, LibroDeVentasATextoYRechazoDeFechas) {
    Abre({});
    Elige(6);
    // 1 February is after the Hasta of 31 January taken from the entry period, so the run is
    // refused with the focus on Desde.
    f->TXTFechaD->FijaFecha(QDate(2026, 2, 1));
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto, QStringLiteral("Fecha Desde Mayor a Hasta"));
    EXPECT_EQ(port.registros[0].titulo, QStringLiteral("Subdiario de Ventas-I.V.A."));
    EXPECT_TRUE(f->TXTFechaD->hasFocus());
    f->TXTFechaD->FijaFecha(QDate(2026, 1, 1));
    const QString archivo = dir.filePath(QStringLiteral("ventas.txt"));
    Salida(QStringLiteral("AA"), archivo);
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Proceso Terminado"));
    EXPECT_EQ(port.registros.back().titulo, QStringLiteral("Subdiario de Ventas-I.V.A."));
    const QByteArray texto = Lee(archivo);
    EXPECT_TRUE(texto.contains("TOTAL GENERAL :"));
    EXPECT_FALSE(texto.contains("ACEROS")); // suppliers are in the other book
    EXPECT_TRUE(f->CMDAceptar->isEnabled());
}

// "...." picks cost centres for the ledger: the range becomes the smallest and largest, only
// they are listed, in code order, and the caption says a list is chosen until the run.
TEST_P(FRMListSubdTest, CentrosDeCostoElegidosParaElMayor) {
    Abre(QStringLiteral("CC"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Listados de Centros de Costo"));
    ASSERT_EQ(f->OPTListado->Cantidad(), 5);
    // Kind 3 enables the rate only while the second currency option is chosen. The currency is put
    // back to the first option before the selection.
    Elige(3);
    EXPECT_FALSE(f->CMDSelMul->isEnabled());
    EXPECT_FALSE(f->TXTCotiz->isEnabled());
    f->OPTMoneda->FijaValor(1);
    EXPECT_TRUE(f->TXTCotiz->isEnabled());
    f->OPTMoneda->FijaValor(0);
    Elige(2);
    AlAbrir<FRMConsultaCCostos>([](FRMConsultaCCostos& q) {
        // 210 is clicked first and 101 is added with Control, yet the range still comes out as 101
        // to 210.
        ClicCodigo(q, "210", {});
        ClicCodigo(q, "101", Qt::ControlModifier);
        q.CMDAceptar->click();
    });
    QTest::mouseClick(f->CMDSelMul, Qt::LeftButton);
    EXPECT_EQ(f->TXTOPD->text(), QStringLiteral("101"));
    EXPECT_EQ(f->TXTOPH->text(), QStringLiteral("210"));
    // The caption C marks that a list is chosen; after the run it returns to the four dots.
    EXPECT_EQ(f->CMDSelMul->text(), QStringLiteral("C"));
    const QString archivo = dir.filePath(QStringLiteral("mayor.txt"));
    Salida(QStringLiteral("AA"), archivo);
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    const QByteArray mayor = Lee(archivo);
    EXPECT_TRUE(mayor.contains("TOTAL 101 FABRICA"));
    EXPECT_TRUE(mayor.contains("TOTAL 210 COMERCIAL"));
    EXPECT_FALSE(mayor.contains("TESORERIA")) << "202 lies between them but was not chosen";
    // 101 is totalled before 210 even though it was clicked second.
    EXPECT_LT(mayor.indexOf("TOTAL 101"), mayor.indexOf("TOTAL 210"));
    EXPECT_EQ(f->CMDSelMul->text(), QStringLiteral("...."));
}

// A document that cannot be saved where the person chose is not a finished listing.
TEST_P(FRMListSubdTest, DocumentoSinGrabarInterrumpe) {
    Abre({});
    Elige(6);
    // The no-existe directory is never created, so the document cannot be saved, and the run must
    // end as interrupted with no file.
    const QString archivo = dir.filePath(QStringLiteral("no-existe/ventas.odt"));
    Salida(QStringLiteral("WW"), {}, [archivo] { GuardaComo(archivo); });
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    ASSERT_FALSE(port.registros.empty());
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Proceso Interrumpido"));
    EXPECT_FALSE(QFile::exists(archivo));
}

TEST_P(FRMListSubdTest, AreasDeNegocioDePresupuestoYEscapeInterrumpe) {
    // The AP mode is checked only for its title and option text. The form is then rebuilt in CC
    // mode for the interruption.
    Abre(QStringLiteral("AP"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Listados de Areas de Negocio de Presupuesto"));
    EXPECT_EQ(f->OPTListado->Opcion(1)->text(), QStringLiteral("May&or de Areas de Negocios"));
    Abre(QStringLiteral("CC"));
    const QString archivo = dir.filePath(QStringLiteral("diario.txt"));
    // The queued true answers the interruption question, and the posted Escape is handled during
    // the run, so no file is left behind.
    port.respuestas.push_back(true);
    Salida(QStringLiteral("AA"), archivo, [this] {
        QCoreApplication::postEvent(f.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    });
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    ASSERT_GE(port.registros.size(), 2u);
    EXPECT_EQ(port.registros[0].texto, QStringLiteral("Desea Interrumpir el Proceso?"));
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Proceso Interrumpido"));
    EXPECT_EQ(Sesion().ModoFormulario, QStringLiteral("FIN"));
    EXPECT_FALSE(QFile::exists(archivo));
}

QMT6_EN_TODOS_LOS_PRODUCTOS(FRMListSubdTest);

} // namespace
