/*
 * Drives the policy renumbering dialog with the model company's assets loaded and with the session
 * holding the item kind, the current policy and its insurer. The test types a non-numeric number
 * first and then a valid one. It checks that the new number comes back zero-padded in the session
 * and replaces the old one in both SEGUROS and the vehicle's row in BIENES.
 */
#include "assets/forms/FRMRenumerar.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/ModeloBienes.h"
#include "data/tests/support/EntornoPrueba.h"
#include "data/tests/support/PrimeraColumna.h"
#include "ui/forms/CampoTexto.h"
#include <QPushButton>
#include <QTest>

namespace {
// The model company's vehicle carries policy 00001234 of insurer 001.
class FormRenumerarSeguro : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
        ASSERT_TRUE(GrabaBienesModelo(cn(), 2008));
        ContextoSesion& s = Sesion();
        // The "Renumerar Seguro" title checked below depends on this text.
        s.TextoParametro = QStringLiteral("Seguro");
        s.TextoParametro2 = QStringLiteral("00001234");
        s.TextoParametro4 = QStringLiteral("001");
    }
    QStringList Columna(const char* sql) { return PrimeraColumna(QString::fromLatin1(sql), cn()); }
};

TEST_P(FormRenumerarSeguro, OchoDigitosYLosBienesConElSeguro) {
    FRMRenumerar r;
    r.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&r));
    EXPECT_EQ(r.windowTitle(), QStringLiteral("Renumerar Seguro"));
    EXPECT_EQ(r.TXTNumero->maxLength(), 8);
    // Letters are refused with the message, and TextoParametro3 stays empty, so nothing is
    // renumbered.
    r.TXTNumero->setText(QStringLiteral("12AB"));
    r.CMDAceptar->click();
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("El Número de Póliza debe tener de 1 a 8 dígitos"));
    EXPECT_TRUE(Sesion().TextoParametro3.isEmpty());
    r.TXTNumero->setText(QStringLiteral("555"));
    r.CMDAceptar->click();
    // 555 is left-padded with zeros to the field's 8 digits, giving 00000555.
    EXPECT_EQ(Sesion().TextoParametro3, QStringLiteral("00000555"));
    EXPECT_EQ(r.result(), QDialog::Accepted);
    // The model company has a single policy, so once 00001234 is renumbered the table holds only
    // the new number.
    EXPECT_EQ(Columna("SELECT POLIZA FROM SEGUROS"), QStringList{QStringLiteral("00000555")});
    EXPECT_EQ(Columna("SELECT NUMERO FROM BIENES WHERE POLIZA = '00000555' AND COMPANIA = '001'"),
              QStringList{QStringLiteral("00200100000100")});
}

QMT6_EN_TODOS_LOS_PRODUCTOS(FormRenumerarSeguro);
} // namespace
