/*
 * Opens the lookup forms for accounts, budget accounts, cost centres, business areas, subledgers
 * and entries through the Elegir* functions, then drives them with simulated keys and clicks. Each
 * form is reached by queuing a callback with AlAbrir before the call that opens it. The callback
 * runs while the form is shown and closes it by Enter, double click, Accept, Escape or Cancel.
 * Results come back both as return values and through session fields such as ModoFormulario,
 * ModoConsulta, Aceptado and TextoParametro. The tests also set those fields to switch on multiple
 * selection or a pending key command.
 */
#include "data/ContextoSesion.h"
#include "entries/forms/ConsultasCodigos.h"
#include "entries/forms/FRMConsMov.h"
#include "entries/forms/FRMConsultaCCostos.h"
#include "entries/forms/FRMConsultaCtas.h"
#include "entries/forms/FRMConsultaCtasP.h"
#include "entries/forms/FRMConsultaSubd.h"
#include "entries/tests/PruebaConsultas.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/FRMBuscar.h"
#include "ui/forms/FRMFiltro.h"
#include "ui/forms/Grilla.h"
#include "ui/tests/support/RespuestaModal.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

class Consultas : public PruebaConsultas {
protected:
    // The field is a child of the shown window, so its enabled state and focus can be checked
    // after each form closes.
    void SetUp() override {
        PruebaConsultas::SetUp();
        campo = new QLineEdit(&ventana);
        campo->setObjectName(QStringLiteral("TXTCuenta"));
        ventana.show();
    }
    // The first column of every row.
    static QStringList Codigos(const Grilla& g) {
        QStringList r;
        for (int i = 0; i < g.Modelo()->rowCount(); ++i)
            r << g.Modelo()->Texto(i, 0).trimmed();
        return r;
    }
    // "entry|account|balance" of each movement row.
    static QStringList Movimientos(const Grilla& g) {
        const GrillaModelo& m = *g.Modelo();
        QStringList r;
        for (int i = 0; i < m.rowCount(); ++i)
            r << m.Texto(i, m.ColumnaDeCampo(QStringLiteral("ASIENTO"))).trimmed() + u'|' +
                     m.Texto(i, m.ColumnaDeCampo(QStringLiteral("CUENTA"))).trimmed() + u'|' +
                     Importe::DeDouble(m.Valor(i, m.ColumnaDeCampo(QStringLiteral("SALDO"))).toDouble())
                         .Texto(2);
        return r;
    }
    // An ASSERT inside a void helper only leaves the helper. The caller carries on, so a missing
    // code fails the test without stopping it.
    static void VaAFila(Grilla& g, const QString& codigo) {
        const int fila = int(Codigos(g).indexOf(codigo));
        ASSERT_GE(fila, 0) << codigo.toStdString();
        g.FijaFilaActual(fila);
    }
    // Clicks the centre of the code's first cell. With Qt::ControlModifier this toggles the row in
    // a multiple selection.
    static void Clic(Grilla& g, const QString& codigo, Qt::KeyboardModifiers teclas = {}) {
        const int fila = int(Codigos(g).indexOf(codigo));
        ASSERT_GE(fila, 0) << codigo.toStdString();
        const QRect celda = g.Vista()->visualRect(g.Modelo()->index(fila, 0));
        QTest::mouseClick(g.Vista()->viewport(), Qt::LeftButton, teclas, celda.center());
    }
    // The event is sent at a fixed point of the viewport. The line it opens is therefore the
    // grid's current row as set with FijaFilaActual, not the row under that point.
    static void ClicDerecho(Grilla& g) {
        QContextMenuEvent e(QContextMenuEvent::Mouse, {10, 10},
                            g.Vista()->viewport()->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(g.Vista()->viewport(), &e);
    }
    // Clicks the tab captioned `caption`.
    static void Pestania(FRMConsultaCodigos& f, const QString& caption) {
        // Captions are compared with their "&" mnemonic included, as tabText returns them.
        for (int i = 0; i < f.TABConsulta->count(); ++i)
            if (f.TABConsulta->tabText(i) == caption) {
                QTabBar* barra = f.TABConsulta->tabBar();
                QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(i).center());
                return;
            }
        ADD_FAILURE() << "sin pestaña " << caption.toStdString();
    }
    QWidget ventana;
    QLineEdit* campo = nullptr;
};

TEST_P(Consultas, EligeUnaCuentaConEnterOConDobleClic) {
    for (const bool enter : {true, false}) {
        SCOPED_TRACE(enter ? "Enter" : "doble clic");
        AlAbrir<FRMConsultaCtas>([&](FRMConsultaCtas& f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Consulta de Cuentas"));
            // While the query is open, the field that asked for it is disabled. The Accept button
            // and the instructions stay hidden in single selection.
            EXPECT_FALSE(campo->isEnabled());
            EXPECT_FALSE(f.CMDAceptar->isVisible());
            EXPECT_FALSE(f.LBLInstrucciones->isVisible());
            EXPECT_EQ(Codigos(*f.Tabla).join(u','), QStringLiteral("11'01,1100,1101,2101"));
            if (enter) {
                VaAFila(*f.Tabla, QStringLiteral("1101"));
                QTest::keyClick(f.Tabla->Vista(), Qt::Key_Return);
            } else {
                const int fila = int(Codigos(*f.Tabla).indexOf(QStringLiteral("1101")));
                const QRect celda = f.Tabla->Vista()->visualRect(f.Tabla->Modelo()->index(fila, 0));
                // The single click first makes the row current, and the double click then chooses
                // it.
                QTest::mouseClick(f.Tabla->Vista()->viewport(), Qt::LeftButton, {}, celda.center());
                QTest::mouseDClick(f.Tabla->Vista()->viewport(), Qt::LeftButton, {}, celda.center());
            }
            EXPECT_FALSE(f.isVisible());
        });
        EXPECT_EQ(ElegirCuenta(campo, true), QStringList{QStringLiteral("1101")});
        // ModoFormulario receives the chosen code padded to twelve characters ("1101" plus eight
        // spaces).
        EXPECT_EQ(Sesion().ModoFormulario, QStringLiteral("1101        "));
        EXPECT_TRUE(campo->isEnabled());
        // Once the query closes, the field is enabled again and gets the focus back.
        EXPECT_EQ(ventana.focusWidget(), campo);
    }
    EXPECT_TRUE(port.registros.empty());
}

TEST_P(Consultas, LaSeleccionMultipleDevuelveLosCodigosEnElOrdenDeLosClics) {
    // "SV" in ModoFormulario switches the accounts query to multiple selection, which shows Accept
    // and the bold italic instructions.
    Sesion().ModoFormulario = QStringLiteral("SV");
    AlAbrir<FRMConsultaCtas>([&](FRMConsultaCtas& f) {
        EXPECT_TRUE(f.CMDAceptar->isVisible());
        EXPECT_TRUE(f.LBLInstrucciones->isVisible());
        EXPECT_TRUE(f.LBLInstrucciones->font().bold() && f.LBLInstrucciones->font().italic());
        Clic(*f.Tabla, QStringLiteral("2101"));
        Clic(*f.Tabla, QStringLiteral("11'01"), Qt::ControlModifier);
        Clic(*f.Tabla, QStringLiteral("1101"), Qt::ControlModifier);
        // The second Ctrl-click takes 11'01 out again, so the result keeps the order of the clicks
        // that stayed: 2101, then 1101.
        Clic(*f.Tabla, QStringLiteral("11'01"), Qt::ControlModifier); // taken back
        f.CMDAceptar->click();
    });
    EXPECT_EQ(ElegirCuenta(campo, true), (QStringList{QStringLiteral("2101"), QStringLiteral("1101")}));
    // Each chosen code fills twelve characters of ModoFormulario, in the same order.
    EXPECT_EQ(Sesion().ModoFormulario, QStringLiteral("2101        1101        "));

    // Multiple selection of business areas is asked for in ModoConsulta.
    Sesion().ModoConsulta = QStringLiteral("SV");
    AlAbrir<FRMConsultaCCostos>([&](FRMConsultaCCostos& f) {
        EXPECT_TRUE(f.CMDAceptar->isVisible());
        Clic(*f.Tabla, QStringLiteral("AN1"));
        f.CMDAceptar->click();
    });
    EXPECT_EQ(ElegirCCosto(campo, QStringLiteral("AN")), QStringList{QStringLiteral("AN1")});
    // ElegirCCosto leaves ModoConsulta empty after the call.
    EXPECT_EQ(Sesion().ModoConsulta, QString());
}

TEST_P(Consultas, ElMayorListaLasLineasDeLaCuentaConSuSaldoYSeRecargaAlVolver) {
    AlAbrir<FRMConsultaCtas>([&](FRMConsultaCtas& f) {
        VaAFila(*f.Tabla, QStringLiteral("1101"));
        Pestania(f, QStringLiteral("&Mayor"));
        // Running balance per line: 350.00 after A00057, then 320.00 after A'0058.
        EXPECT_EQ(Movimientos(*f.TablasMovimientos[0]).join(u';'),
                  QStringLiteral("A00057|1101|350.00;A'0058|1101|320.00"));
        // QMT6_CAPTURAS=dir leaves a picture of the ledger there (docs/consulta-cuentas.png).
        if (const QString dir = qEnvironmentVariable("QMT6_CAPTURAS"); !dir.isEmpty())
            EXPECT_TRUE(f.grab().save(QDir(dir).filePath(QStringLiteral("consulta-cuentas.png"))));
        // A click on the tab shown reads the lines again.
        Linea(QStringLiteral("AS"), Dia(2007, 3, 20), QStringLiteral("A'0058"), QStringLiteral("0004"),
              QStringLiteral("1101"), QStringLiteral("D"), "5");
        // Clicking the shown tab reloads it, so the debit of 5 added through Linea appears as a
        // third row and takes the balance from 320.00 to 325.00.
        Pestania(f, QStringLiteral("&Mayor"));
        EXPECT_EQ(Movimientos(*f.TablasMovimientos[0]).join(u';'),
                  QStringLiteral("A00057|1101|350.00;A'0058|1101|320.00;A'0058|1101|325.00"));
        // In the accounts query, the budget movements are the second grid of TablasMovimientos.
        Pestania(f, QStringLiteral("Movimientos &Presupuesto"));
        EXPECT_EQ(Movimientos(*f.TablasMovimientos[1]).join(u';'), QStringLiteral("P00001|1101|500.00"));
        Pestania(f, QStringLiteral("C&uentas"));
        // Going back to the accounts tab returns the focus to the grid.
        EXPECT_EQ(f.focusWidget(), f.Tabla->Vista());
        // A code with an apostrophe opens its ledger.
        VaAFila(*f.Tabla, QStringLiteral("11'01"));
        Pestania(f, QStringLiteral("&Mayor"));
        EXPECT_EQ(Movimientos(*f.TablasMovimientos[0]).join(u';'), QStringLiteral("A'0058|11'01|40.00"));
        // "&Imputable " leaves the title out.
        Pestania(f, QStringLiteral("C&uentas"));
        f.CHKImputable->click();
        EXPECT_EQ(Codigos(*f.Tabla).join(u','), QStringLiteral("11'01,1101,2101"));
        // Escape closes the query without a choice, so ElegirCuenta returns an empty list.
        QTest::keyClick(f.Tabla->Vista(), Qt::Key_Escape);
    });
    EXPECT_TRUE(ElegirCuenta(campo, true).isEmpty());
    EXPECT_TRUE(port.registros.empty());
}

TEST_P(Consultas, ElClicDerechoEnUnaLineaAbreSuAsientoYDejaLosValoresDeLaConsulta) {
    AlAbrir<FRMConsultaCtas>([&](FRMConsultaCtas& f) {
        VaAFila(*f.Tabla, QStringLiteral("1101"));
        Pestania(f, QStringLiteral("&Mayor"));
        Grilla& mayor = *f.TablasMovimientos[0];
        const struct {
            int fila;
            const char* asiento;
            const char* renglones;
        } casos[] = {{0, "A00057", "1101,2101"}, {1, "A'0058", "11'01,1101,2101"}};
        for (const auto& c : casos) {
            SCOPED_TRACE(c.asiento);
            mayor.FijaFilaActual(c.fila);
            // ComandoMenu is set before each right click and must be empty again once the entry
            // form closes.
            Sesion().ComandoMenu = QStringLiteral("DESC");
            AlAbrir<FRMConsMov>([&](FRMConsMov& m) {
                EXPECT_EQ(m.windowTitle(), QStringLiteral("Consulta de Asientos"));
                // The ledger grid stays disabled while the entry form it opened is shown.
                EXPECT_FALSE(mayor.isEnabled());
                // The entry form is restricted to the entry of the clicked line, so its header
                // grid holds one row.
                EXPECT_EQ(m.AsientoRestringido(), QString::fromLatin1(c.asiento));
                EXPECT_EQ(Codigos(*m.TablaCabezas).size(), 1);
                EXPECT_EQ(m.TablaCabezas->Modelo()->Texto(0, 1).trimmed(), QString::fromLatin1(c.asiento));
                const GrillaModelo& items = *m.TablaItems->Modelo();
                QStringList cuentas;
                for (int i = 0; i < items.rowCount(); ++i)
                    cuentas << items.Texto(i, 1).trimmed();
                EXPECT_EQ(cuentas.join(u','), QString::fromLatin1(c.renglones));
                QTest::keyClick(m.TablaCabezas->Vista(), Qt::Key_Return);
            });
            ClicDerecho(mayor);
            EXPECT_TRUE(mayor.isEnabled());
            EXPECT_TRUE(Sesion().ComandoMenu.isEmpty());
            // The outer query's hand-over is as it was: nothing chosen, no entry kind.
            EXPECT_EQ(Sesion().ModoConsulta, QString());
            EXPECT_FALSE(Sesion().Aceptado);
            EXPECT_EQ(Sesion().TextoParametro, QString());
        }
        // The value placed in ModoFormulario before Cancel is found cleared once ElegirCuenta
        // returns.
        Sesion().ModoFormulario = QStringLiteral("sin tocar");
        f.CMDCancelar->click();
    });
    EXPECT_TRUE(ElegirCuenta(campo, true).isEmpty());
    EXPECT_EQ(Sesion().ModoFormulario, QString());
    EXPECT_TRUE(port.registros.empty());
}

TEST_P(Consultas, LaConsultaDePresupuestoMuestraLasLineasDeLasCuentasLigadas) {
    AlAbrir<FRMConsultaCtasP>([&](FRMConsultaCtasP& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Consulta de Cuentas de Presupuesto"));
        EXPECT_EQ(f.TABConsulta->tabText(0), QStringLiteral("C&uentas de Presupuesto"));
        VaAFila(*f.Tabla, QStringLiteral("P1"));
        // In the budget query, the books movements are the second grid and the budget movements
        // the first, the reverse of the accounts query.
        Pestania(f, QStringLiteral("&Movimientos Contables"));
        EXPECT_EQ(
            Movimientos(*f.TablasMovimientos[1]).join(u';'),
            QStringLiteral("A00057|1101|250.00;A00057|2101|0.00;A'0058|1101|-30.00;A'0058|2101|-40.00"));
        Pestania(f, QStringLiteral("Movimientos &Presupuesto"));
        EXPECT_EQ(Movimientos(*f.TablasMovimientos[0]).join(u';'), QStringLiteral("P00001|P1|-500.00"));
        // A budget line opens the budget entry.
        AlAbrir<FRMConsMov>([&](FRMConsMov& m) {
            EXPECT_EQ(m.windowTitle(), QStringLiteral("Consulta de Asientos de Presupuesto"));
            EXPECT_EQ(m.TablaItems->Modelo()->columnCount(), 11);
            m.CMDCancelar->click();
        });
        ClicDerecho(*f.TablasMovimientos[0]);
        // Enter on the budget movements grid chooses P1, which ElegirCuenta with false returns.
        QTest::keyClick(f.TablasMovimientos[0]->Vista(), Qt::Key_Return);
    });
    EXPECT_EQ(ElegirCuenta(campo, false), QStringList{QStringLiteral("P1")});
}

TEST_P(Consultas, EscapeNoDevuelveNadaYElCampoQuedaComoEstaba) {
    // ConectaPicker ties the field's context-menu signal to the chooser, so emitting that signal
    // below opens the accounts query.
    ConectaPicker(campo, [](QWidget* c) { return ElegirCuenta(c, true); });
    campo->setText(QStringLiteral("ORIGINAL"));
    AlAbrir<FRMConsultaCtas>([&](FRMConsultaCtas& f) {
        VaAFila(*f.Tabla, QStringLiteral("2101"));
        QTest::keyClick(f.Tabla->Vista(), Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    });
    Q_EMIT campo->customContextMenuRequested({});
    // After Escape, the field's text and ModoFormulario are left as they were.
    EXPECT_EQ(campo->text(), QStringLiteral("ORIGINAL"));
    EXPECT_EQ(Sesion().ModoFormulario, QString());
    // Chosen, the code replaces the text.
    AlAbrir<FRMConsultaCtas>([&](FRMConsultaCtas& f) {
        VaAFila(*f.Tabla, QStringLiteral("2101"));
        QTest::keyClick(f.Tabla->Vista(), Qt::Key_Return);
    });
    Q_EMIT campo->customContextMenuRequested({});
    // Enter on 2101 writes the code into the field in place of ORIGINAL.
    EXPECT_EQ(campo->text(), QStringLiteral("2101"));
}

TEST_P(Consultas, CentrosAreasYSubdiarios) {
    // One form serves both kinds; its caption, first tab and column title follow the kind passed
    // to ElegirCCosto.
    const struct {
        const char* tipo;
        const char* caption;
        const char* pestania;
        const char* titulo;
        const char* codigos;
    } casos[] = {
        {"CC", "Consulta de Centros de Costo", "&Centros de Costo", "C.Costo", "CC1"},
        {"AN", "Consulta de Areas de Negocio", "&Areas de Negocio", "A.Negocio", "AN1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        AlAbrir<FRMConsultaCCostos>([&](FRMConsultaCCostos& f) {
            EXPECT_EQ(f.windowTitle(), QString::fromLatin1(c.caption));
            EXPECT_EQ(f.TABConsulta->tabText(0), QString::fromLatin1(c.pestania));
            EXPECT_EQ(f.Tabla->TituloColumna(0), QString::fromLatin1(c.titulo));
            EXPECT_EQ(Codigos(*f.Tabla).join(u','), QString::fromLatin1(c.codigos));
            Pestania(f, QStringLiteral("&Movimientos Contables"));
            EXPECT_EQ(Movimientos(*f.TablasMovimientos[0]).join(u';'), QStringLiteral("A00057|1101|250.00"));
            // Enter on the movements grid chooses the current centre or area.
            QTest::keyClick(f.TablasMovimientos[0]->Vista(), Qt::Key_Return);
        });
        EXPECT_EQ(ElegirCCosto(campo, QString::fromLatin1(c.tipo)),
                  QStringList{QString::fromLatin1(c.codigos)});
    }
    AlAbrir<FRMConsultaSubd>([&](FRMConsultaSubd& f) {
        // The subledger query has no CHKImputable at all, so the pointer is null.
        EXPECT_EQ(f.CHKImputable, nullptr);
        EXPECT_EQ(Codigos(*f.Tabla).join(u','), QStringLiteral("V001,VZ9,Vz"));
        VaAFila(*f.Tabla, QStringLiteral("V001"));
        Pestania(f, QStringLiteral("&Mayor"));
        EXPECT_EQ(Movimientos(*f.TablasMovimientos[0]).join(u';'), QStringLiteral("A00057|1101|250.00"));
        f.CMDCancelar->click();
    });
    // Cancel returns an empty list.
    EXPECT_TRUE(ElegirSubdiario(campo, QStringLiteral("V")).isEmpty());
    EXPECT_TRUE(port.registros.empty());
}

TEST_P(Consultas, ElegirAsientoRecorreElPeriodoDelTipo) {
    // Both date boxes start empty when passed to ElegirAsiento.
    CampoFecha desde(&ventana), hasta(&ventana);
    AlAbrir<FRMConsMov>([&](FRMConsMov& m) {
        EXPECT_EQ(m.windowTitle(), QStringLiteral("Consulta de Asientos de Presupuesto"));
        // With both boxes empty, the budget-entry query spans 2007 from 1 January to 31 December.
        EXPECT_EQ(m.TXTFechaDesde->ValorFecha(), QDate(2007, 1, 1));
        EXPECT_EQ(m.TXTFechaHasta->ValorFecha(), QDate(2007, 12, 31));
        EXPECT_TRUE(m.AsientoRestringido().isEmpty());
        EXPECT_EQ(Codigos(*m.TablaCabezas).size(), 1);
        // Accepting the single header returns its date and number and also sets Aceptado and
        // TextoParametro in the session.
        m.CMDAceptar->click();
    });
    const std::optional<AsientoElegido> elegido = ElegirAsiento(campo, &desde, &hasta, QStringLiteral("AP"));
    ASSERT_TRUE(elegido.has_value());
    EXPECT_EQ(elegido->fecha, Dia(2007, 2, 10));
    EXPECT_EQ(elegido->asiento, QStringLiteral("P00001"));
    EXPECT_TRUE(Sesion().Aceptado);
    EXPECT_EQ(Sesion().TextoParametro, QStringLiteral("P00001"));

    // Books, between the boxes' dates; cancelled.
    desde.FijaFecha(QDate(2007, 3, 16));
    AlAbrir<FRMConsMov>([&](FRMConsMov& m) {
        EXPECT_EQ(m.windowTitle(), QStringLiteral("Consulta de Asientos"));
        // The date from the "from" box is carried into the form, and only A'0058 falls after it.
        EXPECT_EQ(m.TXTFechaDesde->ValorFecha(), QDate(2007, 3, 16));
        EXPECT_EQ(m.TablaCabezas->Modelo()->Texto(0, 1).trimmed(), QStringLiteral("A'0058"));
        EXPECT_EQ(m.TablaCabezas->Modelo()->rowCount(), 1);
        EXPECT_EQ(m.TablaItems->Modelo()->columnCount(), 23);
        // Leaving a date box reloads the headers; an invalid date keeps the focus.
        QApplication::setActiveWindow(&m);
        m.TXTFechaDesde->setFocus();
        m.TXTFechaDesde->Limpia();
        // Moving the start back to 15 March and leaving the box reloads the headers, which now
        // number two.
        QTest::keyClicks(m.TXTFechaDesde, QStringLiteral("15032007"));
        m.TablaCabezas->Vista()->setFocus();
        EXPECT_EQ(Codigos(*m.TablaCabezas).size(), 2);
        m.TXTFechaDesde->setFocus();
        m.TXTFechaDesde->Limpia();
        // 31 February is refused on leaving the box: one "Fecha Inválida" message is recorded and
        // the focus stays in the box.
        QTest::keyClicks(m.TXTFechaDesde, QStringLiteral("31022007"));
        m.TablaCabezas->Vista()->setFocus();
        EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("Fecha Inválida")});
        EXPECT_EQ(QApplication::focusWidget(), m.TXTFechaDesde);
        m.CMDCancelar->click();
    });
    // Cancel returns no value and leaves Aceptado false.
    EXPECT_FALSE(ElegirAsiento(campo, &desde, &hasta, QStringLiteral("AS")).has_value());
    EXPECT_FALSE(Sesion().Aceptado);
}

TEST_P(Consultas, LaTeclaDeFuncionPendienteBuscaOFiltraEnSuColumna) {
    // With "BD" pending, the accounts query opens the search form on column 1 once it is active.
    // The search callback is therefore queued first.
    Sesion().ComandoTecla = QStringLiteral("BD");
    AlAbrir<FRMBuscar>([](FRMBuscar& b) {
        EXPECT_EQ(b.COMCampos->currentData().toInt(), 1);
        b.CMDCancelar->click();
    });
    AlAbrir<FRMConsultaCtas>([](FRMConsultaCtas& f) {
        QCoreApplication::processEvents(); // the activation's pending command
        // The command is consumed once it runs, leaving ComandoTecla empty.
        EXPECT_TRUE(Sesion().ComandoTecla.isEmpty());
        f.CMDCancelar->click();
    });
    EXPECT_TRUE(ElegirCuenta(campo, true).isEmpty());

    // "FN" opens the filter form instead, here from the cost-centre query.
    Sesion().ComandoTecla = QStringLiteral("FN");
    AlAbrir<FRMFiltro>([](FRMFiltro& b) { b.reject(); });
    AlAbrir<FRMConsultaCCostos>([](FRMConsultaCCostos& f) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(Sesion().ComandoTecla.isEmpty());
        f.CMDCancelar->click();
    });
    ElegirCCosto(campo, QStringLiteral("CC"));

    // The equivalence column is the account queries' only.
    Sesion().ComandoTecla = QStringLiteral("BE");
    AlAbrir<FRMConsultaSubd>([](FRMConsultaSubd& f) {
        QCoreApplication::processEvents();
        // The subledger query leaves "BE" pending and untouched.
        EXPECT_EQ(Sesion().ComandoTecla, QStringLiteral("BE"));
        f.CMDCancelar->click();
    });
    ElegirSubdiario(campo, {});
}

// Instantiates the value-parameterized suite so that its TEST_P cases run.
QMT6_EN_TODOS_LOS_PRODUCTOS(Consultas);

} // namespace
