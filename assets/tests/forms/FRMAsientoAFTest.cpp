#include "assets/forms/FRMAsientoAF.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/ModeloBienes.h"
#include "data/ModeloCCostos.h"
#include "data/ModeloCuentas.h"
#include "data/ModeloParametros.h"
#include "data/ParametrosGenerales.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include "entries/Verificacion.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoTexto.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// The model company of 2008: its chart, cost centres and four assets with format "GRAL".
class FormAsientoAF : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
        ASSERT_TRUE(GrabaParametrosModelo(cn(), 2008));
        ASSERT_TRUE(GrabaCuentasModelo(cn()));
        ASSERT_TRUE(GrabaCCostosModelo(cn()));
        ASSERT_TRUE(GrabaBienesModelo(cn(), 2008));
        CargaDatosGenerales();
        // The purchases were paid from the bank.
        Sesion().Parametros.CtaNoAsigAF = QStringLiteral("110102001");
        Sesion().UsuarioActual = QStringLiteral("ANA     500000000");
        f = std::make_unique<FRMAsientoAF>();
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    }
    void TearDown() override {
        f.reset();
        PruebaConBase::TearDown();
    }
    int Cuenta(const QString& consulta) {
        QString sql = consulta;
        Recordset rs;
        return AbreRecordset(rs, sql, cn()) ? rs.Entero(QStringLiteral("N")) : 0;
    }
    std::unique_ptr<FRMAsientoAF> f;
};

// Altas of the model's assets since 2000: typed in, accepted, imported; the books hold one
// balanced entry of the four costs against the bank, every stored balance agreeing.
TEST_P(FormAsientoAF, AltasDelModeloAlMayor) {
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Asiento"));
    EXPECT_EQ(f->COMTipo->currentText(), QStringLiteral("Altas"));
    EXPECT_EQ(f->COMLibro->currentData().toString(), QStringLiteral("C"));
    EXPECT_EQ(f->TXTFechaDesde->ValorFecha(), QDate(2007, 12, 31));
    EXPECT_EQ(f->TXTFechaHasta->ValorFecha(), QDate(2008, 12, 31));
    EXPECT_EQ(f->TXTFecha->ValorFecha(), QDate::currentDate());
    EXPECT_EQ(f->TXTArchivo->text(), Sesion().DirectorioEmpresa + QStringLiteral("TRAVEC.DAT"));
    EXPECT_EQ(f->TXTCodigo->text() + f->TXTCasa->text() + f->TXTNumero->text(),
              QStringLiteral("00000000000000"));
    EXPECT_TRUE(f->CHKRevertido->isChecked());
    EXPECT_EQ(f->COMFormato->currentText(), QStringLiteral("Versión 6.0 Windows"));

    // A blank entry number keeps the form as it is.
    f->CMDAceptar->click();
    EXPECT_EQ(f->focusWidget(), f->TXTAsiento);
    EXPECT_FALSE(QFile::exists(f->TXTArchivo->text()));

    f->TXTFechaDesde->FijaFecha(QDate(2000, 1, 1));
    f->TXTFecha->FijaFecha(QDate(2008, 12, 31));
    QTest::mouseDClick(f->TXTAsiento, Qt::LeftButton); // the next number of the date
    EXPECT_FALSE(f->TXTAsiento->text().trimmed().isEmpty());
    f->TXTAsiento->clear();
    QTest::keyClicks(f->TXTAsiento, QStringLiteral("12"));
    QTest::keyClicks(f->TXTTexto, QStringLiteral("Altas del modelo"));
    f->TXTCodigo->selectAll();
    QTest::keyClicks(f->TXTCodigo, QStringLiteral("7"));
    port.respuestas = {true};
    f->CMDAceptar->click();
    EXPECT_EQ(f->TXTAsiento->text(), QStringLiteral("000012"));
    EXPECT_EQ(f->TXTCodigo->text(), QStringLiteral("07"));
    ASSERT_FALSE(port.registros.empty());
    EXPECT_EQ(port.registros[0].texto,
              QStringLiteral("Preparado para Importar en Contabilidad.\nContinua Importación?"));
    EXPECT_EQ(QFile(f->TXTArchivo->text()).size(), 2 * 582);

    EXPECT_EQ(
        Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOC WHERE ASIENTO = '000012' AND ORIGEN = "
                              "'AF' AND REVERSION = 'S'")),
        1);
    QString sql =
        QStringLiteral("SELECT CUENTA, DH, IMPLOCAL, IMPSLOCAL, CODIGO FROM ASIENTOI WHERE ASIENTO = "
                       "'000012' ORDER BY RNG");
    Recordset rs;
    ASSERT_TRUE(AbreRecordset(rs, sql, cn()));
    QStringList lineas;
    Importe suma;
    for (; !rs.Eof(); rs.Siguiente()) {
        lineas << rs.Texto(QStringLiteral("CUENTA")).trimmed() + u' ' + rs.Texto(QStringLiteral("DH")) +
                      u' ' + rs.ImporteDe(QStringLiteral("IMPLOCAL")).Texto(2) + u' ' +
                      rs.Texto(QStringLiteral("CODIGO")).trimmed();
        suma += rs.ImporteDe(QStringLiteral("IMPSLOCAL"));
    }
    EXPECT_EQ(lineas, QStringList({QStringLiteral("120101001 D 1550000.00 07"),
                                   QStringLiteral("110102001 H 1550000.00 07")}));
    EXPECT_EQ(suma, Importe());
    bool ok = false;
    EXPECT_TRUE(VerificaSaldos(cn(), ok).empty());
    EXPECT_TRUE(ok);
    EXPECT_TRUE(f->CMDAceptar->isEnabled());
}

// Only "Altas" and "Bajas" take the date range; "&Cancelar" during a run asks before the next
// asset and Yes leaves no file; idle, it closes the form.
TEST_P(FormAsientoAF, FechasYCancelacion) {
    EXPECT_TRUE(f->TXTFechaDesde->isEnabled());
    f->COMTipo->setCurrentIndex(3);
    EXPECT_EQ(f->COMTipo->currentText(), QStringLiteral("Amortización"));
    EXPECT_FALSE(f->TXTFechaDesde->isEnabled());
    f->COMTipo->setCurrentIndex(1);
    EXPECT_TRUE(f->TXTFechaHasta->isEnabled());
    QTest::keyClicks(f->TXTAsiento, QStringLiteral("5"));
    f->TXTFecha->FijaFecha(QDate(2008, 12, 31));
    f->COMTipo->setCurrentIndex(3);

    port.respuestas = {true};
    QTimer::singleShot(0, f.get(), [this] {
        EXPECT_TRUE(f->Procesando());
        EXPECT_FALSE(f->CMDAceptar->isEnabled());
        QTest::keyClick(f.get(), Qt::Key_Escape);
    });
    f->CMDAceptar->click();
    ASSERT_FALSE(port.registros.empty());
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Está seguro que desea cancelar el proceso?"));
    EXPECT_FALSE(QFile::exists(f->TXTArchivo->text()));
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI")), 0);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->CMDAceptar->isEnabled());
    EXPECT_FALSE(f->TXTFechaDesde->isEnabled());

    // QMT6_CAPTURAS=dir leaves a picture of the form there (docs/asiento-bienes.png).
    if (qEnvironmentVariableIsSet("QMT6_CAPTURAS") && GetParam() == u"SQLITE") {
        f->COMTipo->setCurrentIndex(4);
        f->TXTTexto->setText(QStringLiteral("Amortizaciones del ejercicio 2008"));
        f->TXTArchivo->setText(QStringLiteral("/srv/qmt6/EMPRESA1/TRAVEC.DAT"));
        f->grab().save(qEnvironmentVariable("QMT6_CAPTURAS") + "/asiento-bienes.png");
    }
    f->CMDCancelar->click();
    EXPECT_EQ(f->result(), QDialog::Rejected);
}

QMT6_EN_TODOS_LOS_PRODUCTOS(FormAsientoAF);
} // namespace
