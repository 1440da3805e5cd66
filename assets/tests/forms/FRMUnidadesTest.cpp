/*
 * Tests the form that records amortised units for assets amortised by units. The form loads the
 * assets of a range into GRDUnidades one page at a time and checks each edit of column 4 against
 * the units still pending. Grabar writes the page and brings the next one. The fixture owns the
 * form so that TearDown can destroy it before the base teardown.
 */
#include "assets/forms/FRMUnidades.h"
#include "assets/forms/FRMConsultaBienes.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/ModeloBienes.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/Grilla.h"
#include "ui/tests/support/RespuestaModal.h"
#include <QApplication>
#include <QContextMenuEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <memory>

namespace {
class FormUnidades : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
        Sesion().Parametros.AmortizacionConAjuste = QStringLiteral("N");
    }
    void TearDown() override {
        // Destroys the form first, ahead of whatever the base teardown releases.
        f.reset();
        PruebaConBase::TearDown();
    }
    // Reads one asset's UNIDAMORTC straight from BIENES to check what Grabar wrote.
    double Unidades(const char* numero) {
        QString sql =
            QStringLiteral("SELECT UNIDAMORTC FROM BIENES WHERE NUMERO='") + QLatin1String(numero) + u'\'';
        Recordset rs;
        AbreRecordset(rs, sql, cn());
        return rs.Numero(QStringLiteral("UNIDAMORTC"));
    }
    // Held in the fixture rather than in the test so that TearDown destroys it even when an ASSERT
    // ends the test early.
    std::unique_ptr<FRMUnidades> f;
};

TEST_P(FormUnidades, PaginasControlYGrabacion) {
    f = std::make_unique<FRMUnidades>();
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    // With no assets in the range, Aceptar only shows the message.
    f->CMDAceptar->click();
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("No existen Bienes para los valores ingresados"));
    // Twelve assets, from 00100200000100 (i=1) to 00100200001200 (i=12), each with 100 units of
    // life and 95 used, leaving 5 pending.
    for (int i = 1; i <= 12; ++i)
        ASSERT_TRUE(
            EjecutaSQL(QStringLiteral("INSERT INTO BIENES (NUMERO,DESCRIPCION,METODOAMC,UNIDVIDAUTILC,"
                                      "UNIDTRANSCC) VALUES ('0010020000") +
                           QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')) +
                           QStringLiteral("00','Torno','U',100,95)"),
                       cn()));
    f->CMDAceptar->click();
    // The first page holds 11 of the 12 assets. Próximos is enabled, Aceptar is disabled while
    // paging, and the current cell starts in column 4.
    ASSERT_EQ(f->GRDUnidades->rowCount(), 11);
    EXPECT_TRUE(f->CMDProximos->isEnabled());
    EXPECT_FALSE(f->CMDAceptar->isEnabled());
    EXPECT_EQ(f->GRDUnidades->currentColumn(), 4);
    // 6 is more than the 5 pending (100 − 95), so the edit is refused with a message and the cell
    // goes back to 0.
    f->GRDUnidades->item(0, 4)->setText(QStringLiteral("6"));
    EXPECT_EQ(port.registros.back().texto,
              QStringLiteral("Las unidades ingresadas superan a las pendientes de amortización"));
    EXPECT_EQ(f->GRDUnidades->item(0, 4)->text(), QStringLiteral("0"));
    f->GRDUnidades->item(0, 4)->setText(QStringLiteral("5"));
    f->GRDUnidades->item(1, 4)->setText(QStringLiteral("2.5"));
    // Grabar stores the page's units, fractions included, then loads the next page, which holds
    // the twelfth asset alone.
    f->CMDGrabar->click();
    EXPECT_EQ(Unidades("00100200000100"), 5);
    EXPECT_EQ(Unidades("00100200000200"), 2.5);
    ASSERT_EQ(f->GRDUnidades->rowCount(), 1); // the next page
    EXPECT_FALSE(f->CMDProximos->isEnabled());
    f->GRDUnidades->item(0, 4)->setText(QStringLiteral("3"));
    // Saving the last page ends the run and enables Aceptar again.
    f->CMDGrabar->click();
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Proceso terminado"));
    EXPECT_EQ(Unidades("00100200001200"), 3);
    EXPECT_TRUE(f->CMDAceptar->isEnabled());
}

// Large units show in full, never in exponent form; a refused edit puts the full number back.
TEST_P(FormUnidades, NumerosCompletos) {
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("INSERT INTO BIENES (NUMERO,DESCRIPCION,METODOAMC,UNIDVIDAUTILC,"
                                          "UNIDTRANSCC,UNIDAMORTC) VALUES ('00100200000100','Pozo','U',"
                                          "25000000,1234567,2345678.5)"),
                           cn()));
    f = std::make_unique<FRMUnidades>();
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    f->CMDAceptar->click();
    ASSERT_EQ(f->GRDUnidades->rowCount(), 1);
    // Columns 2 to 4 show the numbers in full, without exponent notation.
    EXPECT_EQ(f->GRDUnidades->item(0, 2)->text(), QStringLiteral("25000000"));
    EXPECT_EQ(f->GRDUnidades->item(0, 3)->text(), QStringLiteral("1234567"));
    EXPECT_EQ(f->GRDUnidades->item(0, 4)->text(), QStringLiteral("2345678.5"));
    // A non-number is refused with the range message, and the cell gets its previous value back in
    // full.
    f->GRDUnidades->item(0, 4)->setText(QStringLiteral("x"));
    EXPECT_EQ(port.registros.back().texto,
              QStringLiteral("Las unidades deben estar entre 0 y 999999999999999."));
    EXPECT_EQ(f->GRDUnidades->item(0, 4)->text(), QStringLiteral("2345678.5"));
}

TEST_P(FormUnidades, ElRangoSeEligeConLaConsultaYElDobleClic) {
    ASSERT_TRUE(GrabaBienesModelo(cn(), 2008));
    Sesion().UsuarioActual = QStringLiteral("ANA     500000000");
    f = std::make_unique<FRMUnidades>();
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    // The right button on "Desde" opens the asset query; the asset chosen there fills the field.
    AlAbrir<FRMConsultaBienes>([](FRMConsultaBienes& c) {
        c.Tabla->FijaFilaActual(1);
        QTest::mouseClick(c.CMDAceptar, Qt::LeftButton);
    });
    // A context-menu event is sent straight to the field, as a right click at (5,5) would produce.
    QContextMenuEvent clic(QContextMenuEvent::Mouse, {5, 5}, f->TXTDesde->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(f->TXTDesde, &clic);
    EXPECT_EQ(f->TXTDesde->text(), QLatin1String(BienesModelo()[1].numero));
    // A double click on Hasta copies the Desde value into it.
    QTest::mouseDClick(f->TXTHasta, Qt::LeftButton);
    EXPECT_EQ(f->TXTHasta->text(), f->TXTDesde->text());
}

QMT6_EN_TODOS_LOS_PRODUCTOS(FormUnidades);
} // namespace
