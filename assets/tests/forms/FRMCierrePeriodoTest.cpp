/*
 * Tests the period-closing form on two assets stored with a current value of 6000. It checks that
 * the copy-table name must start with B and differ from BIENES, and that the purge question
 * answered No runs nothing. It checks that a closing zeroes VALORACTACTC and creates the copy,
 * that a second closing of the same track is refused, and that an existing copy is replaced only
 * after a question. Other tests drive the FRMTablasBienes picker through AlAbrir, which runs a
 * lambda on the picker while it is open. They cover picking by double click, Cancelar and Aceptar,
 * and an unreadable catalogue.
 */
#include "assets/forms/FRMCierrePeriodo.h"
#include "assets/CierreAF.h"
#include "assets/DatosActivoFijo.h"
#include "assets/forms/FRMTablasBienes.h"
#include "data/Catalogo.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/ParametrosGenerales.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include "data/tests/support/Valores.h"
#include "ui/forms/CampoTexto.h"
#include "ui/tests/support/RespuestaModal.h"
#include <QComboBox>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {
// Each test starts with the current period 2007-12-31 and both tracks last closed on 2006-12-31.
// Copies at closing are turned on, and no adjustment is applied.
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
        // The two assets are inserted with raw SQL carrying only number, description and a
        // VALORACTACTC of 6000.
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
    // Reads the current value of one asset by number, so a test can check whether the closing
    // zeroed it.
    Importe Valor(const char* numero) {
        QString sql =
            QStringLiteral("SELECT VALORACTACTC FROM BIENES WHERE NUMERO='") + QLatin1String(numero) + u'\'';
        Recordset rs;
        AbreRecordset(rs, sql, cn());
        return rs.ImporteDe(QStringLiteral("VALORACTACTC"));
    }
    void Abre() {
        f = std::make_unique<FRMCierrePeriodo>();
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    }
    // Names are upper-cased, so the comparison does not depend on the case in which the catalogue
    // reports tables.
    static QStringList Nombres(const QListWidget& lista) {
        QStringList r;
        for (int i = 0; i < lista.count(); ++i)
            r << lista.item(i)->text().toUpper();
        return r;
    }
    // A click on the table's line, then a double click when asked.
    static void Clic(QListWidget& lista, const QString& tabla, bool doble) {
        // MatchFixedString compares the whole text and ignores case unless MatchCaseSensitive is
        // added. Exactly one line must match.
        const QList<QListWidgetItem*> items = lista.findItems(tabla, Qt::MatchFixedString);
        ASSERT_EQ(items.size(), 1) << tabla.toStdString();
        const QPoint centro = lista.visualItemRect(items.first()).center();
        // The click goes to the viewport at the item's centre, since the viewport is what receives
        // the list's mouse events.
        QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, centro);
        if (doble) QTest::mouseDClick(lista.viewport(), Qt::LeftButton, {}, centro);
    }
    std::unique_ptr<FRMCierrePeriodo> f;
};

// The closing is of the whole register: the form offers no asset range.
TEST_P(FormCierrePeriodo, ControlesYCierreDeTodoElRegistro) {
    f = std::make_unique<FRMCierrePeriodo>();
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Cierre del Período"));
    EXPECT_TRUE(f->TXTCopia->isEnabled());
    EXPECT_TRUE(f->TXTCopia->text().startsWith(u'B'));
    // No range fields exist on the form, so findChild returns null for both.
    EXPECT_EQ(f->findChild<QWidget*>(QStringLiteral("TXTDesde")), nullptr);
    EXPECT_EQ(f->findChild<QWidget*>(QStringLiteral("TXTHasta")), nullptr);

    f->TXTCopia->setText(QStringLiteral("xcopia"));
    f->CMDAceptar->click();
    EXPECT_EQ(port.registros.back().texto,
              QStringLiteral(
                  "El nombre de la tabla para la copia de bienes debe comenzar con B y no debe ser BIENES."));
    // The refused name leaves the asset's value untouched.
    EXPECT_EQ(Valor("00100200000200"), *Importe::DeTexto(QStringLiteral("6000")));

    // The purge question answered No runs nothing.
    f->TXTCopia->setText(QStringLiteral("bform"));
    port.respuestas = {false};
    f->CMDAceptar->click();
    // Answering No to the purge question creates no copy table and leaves Aceptar usable.
    EXPECT_FALSE(ExisteTabla(cn(), QStringLiteral("BFORM")));
    EXPECT_TRUE(f->CMDAceptar->isEnabled());

    if (qEnvironmentVariableIsSet("QMT6_CAPTURAS") && GetParam() == u"SQLITE")
        f->grab().save(qEnvironmentVariable("QMT6_CAPTURAS") + "/cierre-bienes.png");
    port.respuestas = {true};
    f->CMDAceptar->click();
    // A completed closing zeroes both assets and leaves the copy table behind.
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Proceso Terminado"));
    EXPECT_EQ(Valor("00100200000100"), Importe());
    EXPECT_EQ(Valor("00100200000200"), Importe());
    EXPECT_TRUE(ExisteTabla(cn(), QStringLiteral("BFORM")));
    EXPECT_TRUE(f->CMDAceptar->isEnabled());

    // The book track is now closed for 2007, so a second run ends with an information message
    // instead of an error.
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
    // Answering No to the replace question leaves the tax track's closing date where it was.
    EXPECT_EQ(Sesion().Parametros.UltimoCierreImpositivo, F(2006, 12, 31));
}

TEST_P(FormCierrePeriodo, LosPuntosEligenLaTablaDeLaCopia) {
    // Only BVIEJA starts with B, and the picker lists it together with BIENES but not XOTRA.
    for (const char* sql : {"CREATE TABLE BVIEJA (X INTEGER)", "CREATE TABLE XOTRA (X INTEGER)"})
        ASSERT_TRUE(EjecutaSQL(QLatin1String(sql), cn())) << sql;
    Abre();
    ASSERT_TRUE(f->CMDCopias->isEnabled());
    // The default name is kept so the Cancelar case can show that nothing changed.
    const QString porOmision = f->TXTCopia->text();
    // A click and a double click hand the table over.
    AlAbrir<FRMTablasBienes>([](FRMTablasBienes& t) {
        EXPECT_EQ(t.windowTitle(), QStringLiteral("Copias tabla bienes"));
        EXPECT_EQ(Nombres(*t.LSTTablas), (QStringList{QStringLiteral("BIENES"), QStringLiteral("BVIEJA")}));
        EXPECT_TRUE(t.LSTTablas->isEnabled());
        Clic(*t.LSTTablas, QStringLiteral("BVIEJA"), true);
        // A double click both chooses the line and closes the picker.
        EXPECT_FALSE(t.isVisible());
    });
    QTest::mouseClick(f->CMDCopias, Qt::LeftButton);
    EXPECT_EQ(f->TXTCopia->text().toUpper(), QStringLiteral("BVIEJA"));
    EXPECT_EQ(f->focusWidget(), f->TXTCopia);
    // "&Cancelar" hands nothing over, even with a line chosen.
    f->TXTCopia->setText(porOmision);
    AlAbrir<FRMTablasBienes>([](FRMTablasBienes& t) {
        Clic(*t.LSTTablas, QStringLiteral("BVIEJA"), false);
        QTest::mouseClick(t.CMDCancelar, Qt::LeftButton);
    });
    QTest::mouseClick(f->CMDCopias, Qt::LeftButton);
    EXPECT_EQ(f->TXTCopia->text(), porOmision);
    // The session's form mode is empty again once the picker has closed.
    EXPECT_TRUE(Sesion().ModoFormulario.isEmpty());
    // "&Aceptar" hands over the line clicked.
    AlAbrir<FRMTablasBienes>([](FRMTablasBienes& t) {
        Clic(*t.LSTTablas, QStringLiteral("BVIEJA"), false);
        QTest::mouseClick(t.CMDAceptar, Qt::LeftButton);
    });
    QTest::mouseClick(f->CMDCopias, Qt::LeftButton);
    EXPECT_EQ(f->TXTCopia->text().toUpper(), QStringLiteral("BVIEJA"));

    // The chosen table is replaced after the question, and the bar follows the closing to its end.
    port.respuestas = {true, true};
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    ASSERT_GE(port.registros.size(), 3u);
    EXPECT_EQ(port.registros[port.registros.size() - 3].texto,
              QStringLiteral("El nombre de la tabla para la copia de bienes ya existe, desea reemplazarlo?"));
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Proceso Terminado"));
    // The bar's maximum is the asset count, and it reaches that count at the end of the closing.
    EXPECT_EQ(f->PRBAvance->maximum(), 2);
    EXPECT_EQ(f->PRBAvance->value(), 2);
    QString sql = QStringLiteral("SELECT COUNT(*) AS N FROM BVIEJA");
    Recordset rs;
    ASSERT_TRUE(AbreRecordset(rs, sql, cn()));
    // BVIEJA now holds one row per asset, the copy of the asset table.
    EXPECT_EQ(rs.Entero(QStringLiteral("N")), 2); // the asset table's copy now
}

TEST_P(FormCierrePeriodo, SinCopiasNiCatalogoNoHayNadaQueElegir) {
    // This is set before Abre, so the form is built with copies turned off.
    Sesion().Parametros.CopiasEnCierre = QStringLiteral("N");
    Abre();
    EXPECT_FALSE(f->TXTCopia->isEnabled());
    EXPECT_FALSE(f->CMDCopias->isEnabled());
    // A catalogue that cannot be read: the error, an empty list that cannot be used, nothing chosen.
    CierraConexion(cn());
    Sesion().ModoFormulario = QStringLiteral("anterior");
    AlAbrir<FRMTablasBienes>([this](FRMTablasBienes& t) {
        EXPECT_TRUE(port.registros.back().texto.startsWith(QStringLiteral("Error Nº: ")));
        EXPECT_EQ(port.registros.back().titulo, QStringLiteral("Cargando Tablas"));
        EXPECT_EQ(port.registros.back().icono, Icono::Error);
        EXPECT_EQ(t.LSTTablas->count(), 0);
        EXPECT_FALSE(t.LSTTablas->isEnabled());
        QTest::mouseClick(t.CMDAceptar, Qt::LeftButton);
    });
    // With nothing chosen, ElegirTablaBienes returns an empty name.
    EXPECT_TRUE(ElegirTablaBienes(f.get()).isEmpty());
}

// Runs each TEST_P once per product.
QMT6_EN_TODOS_LOS_PRODUCTOS(FormCierrePeriodo);
} // namespace
