/*
 * Drives the template-entry form (FRMAstosTipo) through real key presses, mouse clicks and
 * context-menu events, then checks both what the form shows and the raw strings stored under each
 * template key. The fixture opens the form active so focused-widget input reaches it, and seeds
 * templates through the same write calls the form relies on. `port` holds the scripted answers for
 * modal questions and records every message shown, so an empty `registros` proves no dialog
 * appeared. Each test runs once per database product through the parameterised fixture.
 */
#include "entries/forms/FRMAstosTipo.h"
#include "data/ContextoSesion.h"
#include "data/ModeloAsientosTipo.h"
#include "data/ModeloCuentas.h"
#include "data/Parametros.h"
#include "entries/AsientosTipo.h"
#include "entries/forms/FRMConsMov.h"
#include "entries/forms/FRMConsultaCtas.h"
#include "entries/tests/PruebaConsultas.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/Grilla.h"
#include "ui/tests/support/RespuestaModal.h"
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

class FRMAstosTipoPrueba : public PruebaConsultas {
protected:
    // Waits until the window is really active, because Teclea and Pulsa-style helpers send keys to
    // QApplication::focusWidget(), which is null or another window otherwise; the caller owns the
    // returned form.
    std::unique_ptr<FRMAstosTipo> Abre() {
        auto f = std::make_unique<FRMAstosTipo>();
        f->show();
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
        return f;
    }
    // Types into the focused control and presses Enter.
    static void Teclea(const QString& texto) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_TRUE(w);
        QTest::keyClicks(w, texto);
        QTest::keyClick(w, Qt::Key_Return);
    }
    // Clicks the centre of the tab's rectangle instead of calling setCurrentIndex, so the form
    // reacts to a real user switch, such as copying the chosen header code into TXTGrupoR.
    static void Pestania(FRMAstosTipo& f, int i) {
        QTabBar* barra = f.TABAsientos->tabBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(i).center());
    }
    // Clicks the viewport, not the list, because item geometry from visualItemRect is in viewport
    // coordinates.
    static void ClicItem(QListWidget* l, int fila) {
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(fila)).center());
    }
    static QStringList Items(const QListWidget* l) {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    }
    // Reads the raw stored string for a key, which the tests compare character by character; after
    // a deletion it comes back empty.
    QString Funcion(const char* clave) { return LeeTabla(QString::fromLatin1(clave), cn()); }
    // Seeds a template: one header with the flag false, then lines numbered 1, 2, 3… carrying only
    // an account; every write must report an insert, so reusing a code fails the test here rather
    // than later.
    void Plantilla(const char* codigo, const char* texto, std::initializer_list<const char*> cuentas) {
        ASSERT_EQ(GrabaCabeceraTipo(QString::fromLatin1(codigo), {QString::fromLatin1(texto), false},
                                    QStringLiteral("Asientos Tipo"), cn()),
                  Grabacion::Insertada);
        int n = 0;
        for (const char* c : cuentas) {
            RenglonTipo r;
            r.Cuenta = QString::fromLatin1(c);
            ASSERT_EQ(GrabaRenglonTipo(QString::fromLatin1(codigo), QString::number(++n), r,
                                       QStringLiteral("Asientos Tipo"), cn()),
                      Grabacion::Insertada);
        }
    }
};

TEST_P(FRMAstosTipoPrueba, AltaDeCabeceraYRenglonDesdeElTeclado) {
    auto f = Abre();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Asientos Tipo"));
    EXPECT_TRUE(f->isModal());
    EXPECT_EQ(f->TABAsientos->tabText(0), QStringLiteral("A&sientos Tipo"));
    EXPECT_EQ(f->TABAsientos->tabText(1), QStringLiteral("&Renglones"));
    for (const QListWidget* l : {f->LSTAsientos, f->LSTRenglones})
        EXPECT_EQ(l->font().family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());

    // Enter moves focus field by field; typing "1" in the code field must hand focus to the text.
    f->TXTGrupo->setFocus();
    Teclea(QStringLiteral("1"));
    EXPECT_EQ(QApplication::focusWidget(), f->TXTTexto);
    Teclea(QStringLiteral("VENTA CONTADO"));
    EXPECT_EQ(QApplication::focusWidget(), f->CMDAceptar) << "the text is the tab's last field";
    QTest::keyClick(f->CMDAceptar, Qt::Key_Return);
    // The stored header is the text padded to 51 characters followed by 'N', e.g. "VENTA CONTADO"
    // (13 characters) plus 38 spaces, then N.
    EXPECT_EQ(Funcion("CG06101000").left(52), QStringLiteral("VENTA CONTADO").leftJustified(51) + u'N');
    // The list row repeats the stored layout behind a two-digit code: "01 " then the 13 characters
    // of text, 38 spaces and N.
    EXPECT_EQ(Items(f->LSTAsientos),
              QStringList{QStringLiteral("01 VENTA CONTADO") + QString(38, u' ') + u'N'});
    EXPECT_TRUE(f->TXTGrupo->text().isEmpty()) << "the fields are cleared after a write";

    // Choosing the header and moving to the lines carries its code.
    ClicItem(f->LSTAsientos, 0);
    EXPECT_EQ(f->TXTTexto->text(), QStringLiteral("VENTA CONTADO"));
    // Switching tabs after choosing a header fills the lines tab's code with the two-digit form
    // "01", not the "1" that was typed.
    Pestania(*f, 1);
    EXPECT_EQ(f->TXTGrupoR->text(), QStringLiteral("01"));
    f->TXTRenglon->setFocus();
    // Line number, account and cost centre are typed in order, each Enter moving to the next
    // field.
    Teclea(QStringLiteral("1"));
    Teclea(QStringLiteral("1101"));
    Teclea(QStringLiteral("0102"));
    EXPECT_EQ(QApplication::focusWidget(), f->TXTANegocio);
    for (int i = 0; i < 4; ++i) // business area and the three budget fields stay blank
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f->TXTDH);
    Teclea(QStringLiteral("d"));
    EXPECT_EQ(QApplication::focusWidget(), f->CHKConfirma);
    QTest::keyClick(f->CHKConfirma, Qt::Key_Return);
    Teclea(QStringLiteral("25"));
    EXPECT_EQ(QApplication::focusWidget(), f->CMDAceptar);
    QTest::keyClick(f->CMDAceptar, Qt::Key_Return);
    // The whole line string is checked, padded to kLargoFuncion, so a stray character anywhere in
    // the record fails.
    EXPECT_EQ(Funcion("CG06101001"),
              QStringLiteral("1101        D 25         N0102").leftJustified(kLargoFuncion));
    ASSERT_EQ(f->LSTRenglones->count(), 1);
    // The list row starts with the template code and the three-digit line number, "01" + "001",
    // followed by the stored fields.
    EXPECT_TRUE(f->LSTRenglones->item(0)->text().startsWith(QStringLiteral("01001 1101        D 25")));

    // Changing a line keeps what the form does not edit.
    QString funcion = Funcion("CG06101001");
    // Position 13 is overwritten behind the form's back so the later edit can prove the form
    // rewrites only its own fields.
    funcion[13] = u'#';
    ASSERT_TRUE(GrabaTabla(QStringLiteral("U"), QStringLiteral("CG06101001"), funcion, cn()));
    ClicItem(f->LSTRenglones, 0);
    EXPECT_EQ(f->TXTCuenta->text(), QStringLiteral("1101"));
    EXPECT_EQ(f->TXTCCosto->text(), QStringLiteral("0102"));
    EXPECT_EQ(f->TXTPorcentaje->text(), QStringLiteral("25"));
    f->TXTPorcentaje->setFocus();
    QTest::keyClick(f->TXTPorcentaje, Qt::Key_A, Qt::ControlModifier);
    // "33.3333333333" is 13 characters; the field keeps the first ten, "33.3333333".
    Teclea(QStringLiteral("33.3333333333")); // the field takes 10 characters
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The hand-written '#' survives the update and the ten-character percentage follows it.
    EXPECT_EQ(Funcion("CG06101001").mid(13, 11), QStringLiteral("#33.3333333"));
    // None of the steps above may have raised a message or question.
    EXPECT_TRUE(port.registros.empty());
}

TEST_P(FRMAstosTipoPrueba, EliminarConLaTeclaOElBotonDerecho) {
    Plantilla("1", "UNO", {"1101", "2101"});
    Plantilla("2", "DOS", {"1101"});
    auto f = Abre();
    ASSERT_EQ(f->LSTAsientos->count(), 2);
    ClicItem(f->LSTAsientos, 0);
    // The scripted "no" answers the delete confirmation, so both templates must remain.
    port.respuestas = {false};
    QTest::keyClick(f->LSTAsientos, Qt::Key_Delete);
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto, QStringLiteral("Confirma la eliminación ?"));
    EXPECT_EQ(port.registros[0].titulo, QStringLiteral("Asientos Tipo")) << "the tab's caption without its &";
    EXPECT_EQ(f->LSTAsientos->count(), 2);

    // On the lines tab the right button takes one line.
    Pestania(*f, 1);
    ASSERT_EQ(Items(f->LSTRenglones).size(), 2);
    // Opening the lines tab selects the first line of the chosen template without a click.
    EXPECT_EQ(f->TXTRenglon->text(), QStringLiteral("001")) << "the first line is selected";
    ClicItem(f->LSTRenglones, 1);
    port.respuestas = {true};
    QContextMenuEvent e(QContextMenuEvent::Mouse, {5, 5},
                        f->LSTRenglones->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(f->LSTRenglones->viewport(), &e);
    EXPECT_EQ(port.registros.back().titulo, QStringLiteral("Renglones"));
    EXPECT_EQ(Items(f->LSTRenglones).size(), 1);
    EXPECT_TRUE(Funcion("CG06101002").isEmpty());

    // The whole template, header and lines.
    Pestania(*f, 0);
    ClicItem(f->LSTAsientos, 0);
    port.respuestas = {true};
    // Deleting from the header tab removes the header and every line of template 01 while template
    // 02's line stays.
    QTest::mouseClick(f->CMDEliminar, Qt::LeftButton);
    EXPECT_TRUE(Funcion("CG06101000").isEmpty());
    EXPECT_TRUE(Funcion("CG06101001").isEmpty());
    EXPECT_FALSE(Funcion("CG06102001").isEmpty());
    ASSERT_EQ(f->LSTAsientos->count(), 1);
    EXPECT_TRUE(f->LSTAsientos->item(0)->text().startsWith(QStringLiteral("02 DOS")));
}

TEST_P(FRMAstosTipoPrueba, CopiarANuevoAsiento) {
    Plantilla("1", "UNO", {"1101", "2101"});
    Plantilla("2", "DOS", {"1101"});
    auto f = Abre();
    ClicItem(f->LSTAsientos, 0);
    f->TXTNuevo->setText(QStringLiteral("2"));
    QTest::mouseClick(f->CMDCopiar, Qt::LeftButton);
    // Copying onto an existing code is refused with one message, focus returns to the target code,
    // and nothing is written under template 02's second-line key.
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("El Asiento Tipo 02 ya existe.")});
    EXPECT_EQ(QApplication::focusWidget(), f->TXTNuevo);
    EXPECT_EQ(Funcion("CG06102002"), QString());

    f->TXTNuevo->setText(QStringLiteral("9"));
    QTest::mouseClick(f->CMDCopiar, Qt::LeftButton);
    EXPECT_EQ(f->LSTAsientos->count(), 3);
    // A successful copy duplicates both the header and each line string unchanged under the new
    // code 9.
    EXPECT_EQ(Funcion("CG06109002"), Funcion("CG06101002"));
    EXPECT_EQ(Funcion("CG06109000"), Funcion("CG06101000"));
    EXPECT_TRUE(f->TXTNuevo->text().isEmpty());
}

TEST_P(FRMAstosTipoPrueba, CopiarAsientoDesdeElNavegador) {
    Plantilla("1", "CON RENGLONES", {"1101"});
    Plantilla("3", "VACIO", {});
    auto f = Abre();
    ClicItem(f->LSTAsientos, 0);
    // Template 01 already has lines, so the copy is refused before any browser opens.
    QTest::mouseClick(f->CMDCopiarAsiento, Qt::LeftButton);
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto, QStringLiteral("Ya tiene Renglones"));
    EXPECT_EQ(port.registros[0].titulo, QStringLiteral("Copiar Asiento"));

    ClicItem(f->LSTAsientos, 1);
    ASSERT_EQ(f->TXTGrupo->text(), QStringLiteral("03"));
    // Registers what to do with the entry browser the next click opens: select the row whose
    // second column matches, then press Enter to choose it.
    AlAbrir<FRMConsMov>([](FRMConsMov& m) {
        EXPECT_EQ(m.windowTitle(), QStringLiteral("Consulta de Asientos"));
        const GrillaModelo& cabezas = *m.TablaCabezas->Modelo();
        for (int i = 0; i < cabezas.rowCount(); ++i)
            if (cabezas.Texto(i, 1).trimmed() == QStringLiteral("A'0058")) m.TablaCabezas->FijaFilaActual(i);
        QTest::keyClick(m.TablaCabezas->Vista(), Qt::Key_Return);
    });
    QTest::mouseClick(f->CMDCopiarAsiento, Qt::LeftButton);
    const std::vector<RenglonTipo> r = LeeRenglonesTipo(QStringLiteral("3"), cn());
    // The chosen entry supplies three lines, written into the empty template 03 in order.
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].Cuenta.trimmed(), QStringLiteral("11'01"));
    EXPECT_EQ(r[1].DH, QStringLiteral("H"));
    EXPECT_EQ(r[2].Cuenta.trimmed(), QStringLiteral("2101"));

    // Cancelling the browser copies nothing.
    Plantilla("4", "OTRO", {});
    f->TXTGrupo->setText(QStringLiteral("4"));
    AlAbrir<FRMConsMov>([](FRMConsMov& m) { m.CMDCancelar->click(); });
    QTest::mouseClick(f->CMDCopiarAsiento, Qt::LeftButton);
    EXPECT_TRUE(LeeRenglonesTipo(QStringLiteral("4"), cn()).empty());
    // Cancelling the browser adds no message beyond the earlier refusal.
    EXPECT_EQ(port.registros.size(), 1u);
}

TEST_P(FRMAstosTipoPrueba, VariasCuentasGeneranUnRenglonCadaUna) {
    Plantilla("1", "UNO", {"1101"});
    auto f = Abre();
    ClicItem(f->LSTAsientos, 0);
    Pestania(*f, 1);
    f->TXTDH->setText(QStringLiteral("H"));
    f->TXTPorcentaje->setText(QStringLiteral("50"));
    EXPECT_EQ(f->CMDVarias->toolTip(),
              QStringLiteral("Con este Botón puede generar varias Secuencias con las Cuentas seleccionadas"));

    // Answering "no" to the warning stops before the account browser opens.
    port.respuestas = {false};
    QTest::mouseClick(f->CMDVarias, Qt::LeftButton);
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto,
              QStringLiteral(
                  "Luego de ingresar los demás datos, debe seleccionar varias Cuentas.\nDesea Continuar?"));
    EXPECT_EQ(port.registros[0].titulo, QStringLiteral("Genera Cuentas"));

    port.respuestas = {true};
    AlAbrir<FRMConsultaCtas>([](FRMConsultaCtas& c) {
        // The visible accept button shows the account browser was opened for multiple selection.
        EXPECT_TRUE(c.CMDAceptar->isVisible()) << "multiple selection";
        // Clearing first means only the two ctrl-clicked accounts are chosen.
        c.Tabla->Vista()->selectionModel()->clearSelection();
        const GrillaModelo& m = *c.Tabla->Modelo();
        for (int i = 0; i < m.rowCount(); ++i)
            if (m.Texto(i, 0).trimmed() == QStringLiteral("2101") ||
                m.Texto(i, 0).trimmed() == QStringLiteral("1100"))
                QTest::mouseClick(c.Tabla->Vista()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                                  c.Tabla->Vista()->visualRect(m.index(i, 0)).center());
        c.CMDAceptar->click();
    });
    QTest::mouseClick(f->CMDVarias, Qt::LeftButton);
    const std::vector<RenglonTipo> r = LeeRenglonesTipo(QStringLiteral("1"), cn());
    // The existing 1101 line keeps its blank side and percentage; each chosen account adds a line
    // with the side "H" and 50 typed beforehand, here 1100 before 2101.
    ASSERT_EQ(r.size(), 3u);
    QStringList cuentas;
    for (const RenglonTipo& x : r)
        cuentas << x.Cuenta.trimmed() + u'/' + x.DH + u'/' + x.Porcentaje.trimmed();
    EXPECT_EQ(cuentas, (QStringList{QStringLiteral("1101/ /"), QStringLiteral("1100/H/50"),
                                    QStringLiteral("2101/H/50")}));
    EXPECT_EQ(Items(f->LSTRenglones).size(), 3);
}

TEST_P(FRMAstosTipoPrueba, LasPlantillasDeLaEmpresaModeloEnSusListas) {
    ASSERT_TRUE(GrabaCuentasModelo(cn()));
    ASSERT_TRUE(GrabaAsientosTipoModelo(cn()));
    auto f = Abre();
    // The model company's data provides exactly three templates.
    ASSERT_EQ(f->LSTAsientos->count(), 3);
    ClicItem(f->LSTAsientos, 0);
    EXPECT_EQ(f->TXTGrupo->text(), QStringLiteral("01"));
    EXPECT_EQ(f->TXTTexto->text(), QStringLiteral("VENTA CONTADO"));
    EXPECT_FALSE(f->CHKPresupuesto->isChecked());
    // Enter (or Insert) on a list goes to the tab's code field.
    f->LSTAsientos->setFocus();
    // Enter on the header list and Insert on the lines list both jump to the code field of their
    // tab.
    QTest::keyClick(f->LSTAsientos, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f->TXTGrupo);
    Pestania(*f, 1);
    f->LSTRenglones->setFocus();
    QTest::keyClick(f->LSTRenglones, Qt::Key_Insert);
    EXPECT_EQ(QApplication::focusWidget(), f->TXTGrupoR);
    // Each row is code plus line number, account padded, side, percentage, then N; a side with no
    // percentage leaves the percentage blank.
    EXPECT_EQ(Items(f->LSTRenglones), (QStringList{QStringLiteral("01001 110101001   D            N"),
                                                   QStringLiteral("01002 410101001   H 82.6446281 N"),
                                                   QStringLiteral("01003 210201001   H 17.3553719 N")}));
    ClicItem(f->LSTRenglones, 1);
    EXPECT_EQ(f->TXTRenglon->text(), QStringLiteral("002"));
    EXPECT_EQ(f->TXTCuenta->text(), QStringLiteral("410101001"));
    EXPECT_EQ(f->TXTDH->text(), QStringLiteral("H"));
    EXPECT_EQ(f->TXTPorcentaje->text(), QStringLiteral("82.6446281"));
    EXPECT_FALSE(f->CHKConfirma->isChecked());
    // QMT6_CAPTURAS=dir leaves a picture of the form there (docs/asientos-tipo.png).
    if (qEnvironmentVariableIsSet("QMT6_CAPTURAS") && GetParam() == u"SQLITE")
        EXPECT_TRUE(f->grab().save(qEnvironmentVariable("QMT6_CAPTURAS") + "/asientos-tipo.png"));
}

// Instantiates every test above once per database product; GetParam() names the product.
QMT6_EN_TODOS_LOS_PRODUCTOS(FRMAstosTipoPrueba);

} // namespace
