#include "assets/forms/FRMCierrePeriodo.h"
#include "assets/CierreAF.h"
#include "assets/DatosActivoFijo.h"
#include "data/Catalogo.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/ParametrosGenerales.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include "ui/forms/CampoTexto.h"
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {
Fecha F(int a, int m, int d) {
    return DateAFecha(QDate(a, m, d));
}

class FormCierrePeriodo : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
        ParametrosGenerales p = Sesion().Parametros;
        p.PeriodoAnteriorAF = F(2006, 12, 31);
        p.PeriodoActualAF = F(2007, 12, 31);
        p.UltimoCierreContable = p.UltimoCierreImpositivo = F(2006, 12, 31);
        p.CopiasEnCierre = QStringLiteral("S");
        p.AmortizacionConAjuste = QStringLiteral("N");
        ASSERT_TRUE(GrabaDatosActivoFijo(p, cn()));
        for (const char* n : {"00100200000100", "00100200000200"})
            ASSERT_TRUE(
                EjecutaSQL(QStringLiteral("INSERT INTO BIENES (NUMERO,DESCRIPCION,VALORACTACTC) VALUES ('") +
                               QLatin1String(n) + QStringLiteral("','Torno',6000)"),
                           cn()));
    }
    void TearDown() override {
        f.reset();
        PruebaConBase::TearDown();
    }
    Importe Valor(const char* numero) {
        QString sql =
            QStringLiteral("SELECT VALORACTACTC FROM BIENES WHERE NUMERO='") + QLatin1String(numero) + u'\'';
        Recordset rs;
        AbreRecordset(rs, sql, cn());
        return rs.ImporteDe(QStringLiteral("VALORACTACTC"));
    }
    std::unique_ptr<FRMCierrePeriodo> f;
};

TEST_P(FormCierrePeriodo, ControlesYCierreDelRango) {
    f = std::make_unique<FRMCierrePeriodo>();
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Cierre del Período"));
    EXPECT_TRUE(f->TXTCopia->isEnabled());
    EXPECT_TRUE(f->TXTCopia->text().startsWith(u'B'));
    // The number range as typed becomes the stored form on leaving the field.
    f->TXTDesde->setFocus();
    QTest::keyClicks(f->TXTDesde, QStringLiteral("1.2.2.0"));
    QTest::keyClick(f->TXTDesde, Qt::Key_Tab);
    EXPECT_EQ(f->TXTDesde->text(), QStringLiteral("00100200000200"));

    f->TXTCopia->setText(QStringLiteral("xcopia"));
    f->CMDAceptar->click();
    EXPECT_EQ(port.registros.back().texto,
              QStringLiteral(
                  "El nombre de la tabla para la copia de bienes debe comenzar con B y no debe ser BIENES."));
    EXPECT_EQ(Valor("00100200000200"), *Importe::DeTexto(QStringLiteral("6000")));

    // The purge question answered No runs nothing.
    f->TXTCopia->setText(QStringLiteral("bform"));
    port.respuestas = {false};
    f->CMDAceptar->click();
    EXPECT_FALSE(ExisteTabla(cn(), QStringLiteral("BFORM")));
    EXPECT_TRUE(f->CMDAceptar->isEnabled());

    if (qEnvironmentVariableIsSet("QMT6_CAPTURAS") && GetParam() == u"SQLITE")
        f->grab().save(qEnvironmentVariable("QMT6_CAPTURAS") + "/cierre-bienes.png");
    port.respuestas = {true};
    f->CMDAceptar->click();
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Proceso Terminado"));
    EXPECT_EQ(Valor("00100200000100"), *Importe::DeTexto(QStringLiteral("6000")));
    EXPECT_EQ(Valor("00100200000200"), Importe());
    EXPECT_TRUE(ExisteTabla(cn(), QStringLiteral("BFORM")));
    EXPECT_TRUE(f->CMDAceptar->isEnabled());

    f->CMDAceptar->click();
    EXPECT_TRUE(port.registros.back().texto.endsWith(
        QStringLiteral("Verifique que no esté ejecutando el Cierre por 2da vez.")));
    EXPECT_EQ(port.registros.back().icono, Icono::Informacion);
    // The tax track is still open; the existing copy is replaced only after the question.
    f->CBOLibro->setCurrentIndex(1);
    port.respuestas = {false};
    f->CMDAceptar->click();
    EXPECT_EQ(port.registros.back().texto,
              QStringLiteral("El nombre de la tabla para la copia de bienes ya existe, desea reemplazarlo?"));
    EXPECT_EQ(Sesion().Parametros.UltimoCierreImpositivo, F(2006, 12, 31));
}

QMT6_EN_TODOS_LOS_PRODUCTOS(FormCierrePeriodo);
} // namespace
