/*
 * Exercises the fixed-asset general data dialog. Its date checks refuse an unset or inconsistent
 * period with a message and store nothing. A valid set of fields is written to table AF00101 and
 * to the session parameters. A right click on the bridge account opens the account lookup, whose
 * chosen row fills the field. The fixture holds the form in a unique_ptr that TearDown resets
 * before the base teardown.
 */
#include "assets/forms/FRMDatosGeneralesAF.h"
#include "data/ContextoSesion.h"
#include "data/Esquema.h"
#include "data/ModeloCuentas.h"
#include "data/Parametros.h"
#include "data/ParametrosGenerales.h"
#include "data/tests/support/EntornoPrueba.h"
#include "entries/forms/FRMConsultaCtas.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/Grilla.h"
#include "ui/tests/support/RespuestaModal.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {
class FormDatosGeneralesAF : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
    }
    void TearDown() override {
        // The form goes first so it never outlives what the base fixture set up.
        f.reset();
        PruebaConBase::TearDown();
    }
    std::unique_ptr<FRMDatosGeneralesAF> f;
};

TEST_P(FormDatosGeneralesAF, FechasEnBlancoRevisadasYGrabadas) {
    f = std::make_unique<FRMDatosGeneralesAF>();
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    // Blank dates read back as 1900-01-01, so both period dates start out equal and the first
    // Aceptar is refused.
    EXPECT_EQ(f->TXTFechaActual->ValorFecha(), QDate(1900, 1, 1));
    // Equal dates: the current one must be later.
    f->CMDAceptar->click();
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("La Fecha Hasta no puede ser menor que la Desde."));
    // An empty read shows the refused Aceptar stored nothing.
    EXPECT_EQ(LeeTabla(QStringLiteral("AF00101"), cn()), QString());
    f->TXTFechaAnterior->FijaFecha(QDate(2007, 12, 31));
    f->TXTFechaActual->FijaFecha(QDate(2008, 12, 31));
    f->TXTCierreContable->FijaFecha(QDate(2009, 6, 30));
    f->CMDAceptar->click();
    EXPECT_EQ(port.registros.back().texto,
              QStringLiteral("La Fecha Hasta no puede ser menor que Cierre Contable."));
    f->TXTCierreContable->FijaFecha(QDate(2007, 12, 31));
    f->COMCriterio->setCurrentIndex(1);
    f->CHKConAjuste->setChecked(true);
    QTest::keyClicks(f->TXTCuentaPuente, QStringLiteral("110101001"));
    f->CMDAceptar->click();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    const QString af = LeeTabla(QStringLiteral("AF00101"), cn());
    // The stored record is fixed-width: offset 24 holds the letter for criterion index 1, offsets
    // 50–57 the current date as ddMMyyyy, and 58–69 the bridge account padded with spaces to 12.
    EXPECT_EQ(af.mid(24, 1), QStringLiteral("A"));
    EXPECT_EQ(af.mid(50, 8), QStringLiteral("31122008"));
    EXPECT_EQ(af.mid(58, 12), QStringLiteral("110101001   "));
    EXPECT_EQ(Sesion().Parametros.AmortizacionConAjuste, QStringLiteral("S"));
}

TEST_P(FormDatosGeneralesAF, LaCuentaPuenteSeEligeConElBotonDerecho) {
    ASSERT_TRUE(GrabaCuentasModelo(cn()));
    f = std::make_unique<FRMDatosGeneralesAF>();
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    f->TXTCuentaPuente->clear();
    QString elegida;
    AlAbrir<FRMConsultaCtas>([&](FRMConsultaCtas& c) {
        // The last row is taken so the result differs from a default first row; the assertion
        // needs at least two accounts.
        const int ultima = c.Tabla->Modelo()->rowCount() - 1;
        ASSERT_GT(ultima, 0);
        c.Tabla->FijaFilaActual(ultima);
        elegida = c.Tabla->Modelo()->Texto(ultima, 0).trimmed();
        QTest::keyClick(c.Tabla->Vista(), Qt::Key_Return);
    });
    // The event is sent directly, so the lookup runs within sendEvent and the field can be read
    // right after.
    QContextMenuEvent e(QContextMenuEvent::Mouse, {5, 5}, f->TXTCuentaPuente->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(f->TXTCuentaPuente, &e);
    EXPECT_FALSE(elegida.isEmpty());
    EXPECT_EQ(f->TXTCuentaPuente->text(), elegida);
}

QMT6_EN_TODOS_LOS_PRODUCTOS(FormDatosGeneralesAF);
} // namespace
