#include "data/ContextoSesion.h"
#include "data/tests/support/EntornoPrueba.h"
#include "ui/forms/FRMCalendario.h"
#include "ui/forms/RutinasGenerales.h"
#include "ui/tests/forms/FormularioDemo.h"
#include "ui/tests/support/RespuestaModal.h"
#include <QApplication>
#include <QCalendarWidget>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

class FormularioTeclas : public PruebaSinBase {
protected:
    // Comma decimals, dot thousands and 2 decimals fix the expected texts, for example 1234.56
    // shown as "1.234,56".
    void SetUp() override {
        PruebaSinBase::SetUp();
        Sesion().SeparadorDecimal = QStringLiteral(",");
        Sesion().SeparadorMiles = QStringLiteral(".");
        Sesion().Parametros.DecimalesImporte = 2;
    }
    void TearDown() override {
        // The form is destroyed first, then the hooks, which capture test locals by reference, are
        // cleared.
        f.reset();
        Enlaces() = {};
        PruebaSinBase::TearDown();
    }
    FormularioDemo& Abre() {
        f = std::make_unique<FormularioDemo>();
        f->show();
        // Focus and key delivery need an active window; EXPECT is used because an ASSERT cannot
        // appear in a function returning a reference.
        QApplication::setActiveWindow(f.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
        return *f;
    }
    // The key as the person presses it: to the widget that has the focus.
    void Pulsa(Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        // The ASSERT is allowed here because the function returns void.
        QWidget* foco = f->focusWidget();
        ASSERT_NE(foco, nullptr);
        QTest::keyClick(foco, tecla, mod);
    }
    // Reports the objectName of the control that ControlDe gives for the focused widget.
    QString Activo() const { return ControlDe(f->focusWidget())->objectName(); }
    std::unique_ptr<FormularioDemo> f;
};

TEST_F(FormularioTeclas, EnterRecorreElOrdenDeTabulacionYVuelveAlPrimero) {
    FormularioDemo& d = Abre();
    // With the grid, notes and buttons out of the way, only fields remain; the hidden TXTOculto
    // and the disabled TXTInhabilitado are skipped too.
    d.Tabla->hide();
    d.TXTNotas->hide();
    d.CMDAceptar->setEnabled(false);
    d.CMDCancelar->setEnabled(false);
    d.TXTNombre->setFocus();
    QStringList recorrido;
    // Nine presses visit the seven fields after TXTNombre, wrap to TXTNombre, then move to
    // TXTNumero; the label takes no focus.
    for (int i = 0; i < 9; ++i) {
        Pulsa(Qt::Key_Return);
        recorrido << Activo();
    }
    EXPECT_EQ(recorrido, QStringList({"TXTNumero", "TXTImporte", "TXTFecha", "CHKActivo", "OPTTipo",
                                      "LSTCuentas", "SPNCopias", "TXTNombre", "TXTNumero"}));

    // The keypad's Enter walks too; a hidden field shown again takes its place.
    d.TXTOculto->show();
    d.TXTNombre->setFocus();
    // The keypad's Enter arrives as Key_Enter with the keypad modifier.
    Pulsa(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Activo(), "TXTOculto");
}

TEST_F(FormularioTeclas, EnterDeGrillasTextosMultilineaYBotones) {
    FormularioDemo& d = Abre();
    d.Tabla->setFocus();
    // In a grid Enter does not move to another control.
    Pulsa(Qt::Key_Return);
    EXPECT_EQ(Activo(), "Tabla");

    d.TXTNotas->setFocus();
    QTest::keyClicks(d.TXTNotas, QStringLiteral("uno"));
    Pulsa(Qt::Key_Return);
    QTest::keyClicks(d.TXTNotas, QStringLiteral("dos"));
    EXPECT_EQ(d.TXTNotas->toPlainText(), "uno\ndos");
    EXPECT_EQ(Activo(), "TXTNotas");

    QSignalSpy aceptar(d.CMDAceptar, &QPushButton::clicked);
    d.CMDAceptar->setFocus();
    Pulsa(Qt::Key_Return);
    EXPECT_EQ(aceptar.count(), 1);
    // Enter elsewhere never reaches a default button.
    d.CMDAceptar->setDefault(true);
    d.TXTNombre->setFocus();
    Pulsa(Qt::Key_Return);
    EXPECT_EQ(aceptar.count(), 1);
    EXPECT_EQ(Activo(), "TXTNumero");
}

TEST_F(FormularioTeclas, InicioLimpiaCadaCampoSegunSuTipo) {
    FormularioDemo& d = Abre();
    d.TXTNombre->setText(QStringLiteral("Juan"));
    d.TXTNumero->FijaValor(1234);
    // 12345600 ten-thousandths is 1234.56, shown with the separators set in SetUp.
    d.TXTImporte->FijaImporte(Importe::DeDiezmilesimos(12345600));
    d.TXTFecha->FijaFecha(QDate(2024, 3, 15));
    d.CHKActivo->setChecked(true);
    d.LSTCuentas->setCurrentRow(2);
    EXPECT_EQ(d.TXTImporte->text(), "1.234,56");
    EXPECT_EQ(d.TXTNumero->text(), "1.234");

    for (QWidget* w : std::initializer_list<QWidget*>{d.TXTNombre, d.TXTNumero, d.TXTImporte, d.TXTFecha,
                                                      d.CHKActivo, d.LSTCuentas}) {
        w->setFocus();
        Pulsa(Qt::Key_Home);
    }
    EXPECT_EQ(d.TXTNombre->text(), "");
    EXPECT_EQ(d.TXTNumero->Valor(), 0);
    EXPECT_EQ(d.TXTImporte->ValorImporte(), Importe());
    // The date is stored as eight ddMMyyyy digits, so empty reads as eight underscores; the
    // display adds the slashes.
    EXPECT_EQ(d.TXTFecha->Contenido(), "________");
    EXPECT_EQ(d.TXTFecha->displayText(), "__/__/____");
    EXPECT_FALSE(d.TXTFecha->ValorFecha().isValid());
    // Check boxes and lists are not cleared: Home keeps its own meaning there.
    EXPECT_TRUE(d.CHKActivo->isChecked());
    // Home in a list moves to its first row, as the list itself does.
    EXPECT_EQ(d.LSTCuentas->currentRow(), 0);
    d.TXTNombre->setFocus();
    // Once the focus has left, the cleared amount shows as "0,00" with the 2 decimals from SetUp.
    EXPECT_EQ(d.TXTImporte->text(), "0,00");
}

TEST_F(FormularioTeclas, NumpadMasYMenosMuevenLaFechaDentroDelRango) {
    FormularioDemo& d = Abre();
    d.TXTFecha->setFocus();
    d.TXTFecha->FijaFecha(QDate(2024, 12, 31));
    // The range is 2024 as set by the demo form, so + on 31/12 stays put and two presses of -
    // reach 29/12.
    Pulsa(Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(d.TXTFecha->ValorFecha(), QDate(2024, 12, 31));
    Pulsa(Qt::Key_Minus, Qt::KeypadModifier);
    Pulsa(Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(d.TXTFecha->ValorFecha(), QDate(2024, 12, 29));
    d.TXTFecha->FijaFecha(QDate(2024, 1, 1));
    // On 1/1, the bottom of the range, - keeps the date and + then moves to 2/1.
    Pulsa(Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(d.TXTFecha->Contenido(), "01012024");
    Pulsa(Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(d.TXTFecha->Contenido(), "02012024");
    // In a number field they are typed.
    d.TXTNumero->setFocus();
    // In a number field the keypad minus is typed as a sign, giving -5 with the 5.
    Pulsa(Qt::Key_Minus, Qt::KeypadModifier);
    Pulsa(Qt::Key_5);
    EXPECT_EQ(d.TXTNumero->Valor(), -5);
}

TEST_F(FormularioTeclas, PuntoDelNumpadEsComaDecimal) {
    FormularioDemo& d = Abre();
    d.TXTImporte->setFocus();
    Pulsa(Qt::Key_1);
    Pulsa(Qt::Key_2);
    Pulsa(Qt::Key_Period, Qt::KeypadModifier);
    Pulsa(Qt::Key_5);
    EXPECT_EQ(d.TXTImporte->text(), "12,5");
    // 12.5 is 125000 ten-thousandths.
    EXPECT_EQ(d.TXTImporte->ValorImporte(), Importe::DeDiezmilesimos(125000));
    // The main keyboard's "." is the thousands separator here: it cannot be typed.
    Pulsa(Qt::Key_Period);
    EXPECT_EQ(d.TXTImporte->text(), "12,5");
    d.TXTNombre->setFocus();
    // In a text field the keypad period is typed as is, not turned into the decimal separator.
    Pulsa(Qt::Key_Period, Qt::KeypadModifier);
    EXPECT_EQ(d.TXTNombre->text(), ".");
}

TEST_F(FormularioTeclas, PuntoDelNumpadConSeparadorPunto) {
    Sesion().SeparadorDecimal = QStringLiteral(".");
    Sesion().SeparadorMiles = QStringLiteral(",");
    FormularioDemo& d = Abre();
    d.TXTImporte->setFocus();
    for (Qt::Key k : {Qt::Key_3, Qt::Key_Period, Qt::Key_2, Qt::Key_5})
        Pulsa(k, k == Qt::Key_Period ? Qt::KeypadModifier : Qt::NoModifier);
    // With "." as the decimal separator, 3.25 is 32500 ten-thousandths, shown with 2 decimals once
    // the focus leaves.
    EXPECT_EQ(d.TXTImporte->ValorImporte(), Importe::DeDiezmilesimos(32500));
    d.TXTNombre->setFocus();
    EXPECT_EQ(d.TXTImporte->text(), "3.25");
}

TEST_F(FormularioTeclas, TeclasDeFuncionPidenElMenuDelControl) {
    FormularioDemo& d = Abre();
    d.TXTNombre->setFocus();
    Pulsa(Qt::Key_F9);
    // F9 leaves its command in ComandoTecla, and the demo records it along with the control's
    // name.
    EXPECT_EQ(Sesion().ComandoTecla, "FN");
    EXPECT_EQ(d.menus, QStringList({"TXTNombre|FN"}));

    // Cleared so the entry F6 produces shows no leftover command.
    Sesion().ComandoTecla.clear();
    d.SPNCopias->setFocus();
    Pulsa(Qt::Key_F6);
    Pulsa(Qt::Key_F12);
    EXPECT_EQ(d.menus, QStringList({"TXTNombre|FN", "SPNCopias|", "SPNCopias|BD"}));

    d.OPTTipo->FijaValor(1);
    d.OPTTipo->setFocus();
    Pulsa(Qt::Key_F7);
    EXPECT_EQ(d.menus.last(), "OPTTipo|FE");

    // Grids: F3 searches, F4 is the right button with Shift, F5 a double click and a click.
    QSignalSpy doble(d.Tabla, &QAbstractItemView::doubleClicked), clic(d.Tabla, &QAbstractItemView::clicked);
    d.Tabla->setFocus();
    Pulsa(Qt::Key_F3);
    Pulsa(Qt::Key_F4);
    // F6 on the grid gives the plain right-button menu, recorded with no modifiers after F4's
    // Shift.
    Pulsa(Qt::Key_F6);
    Pulsa(Qt::Key_F5);
    EXPECT_EQ(d.Tabla->busquedas, 1);
    EXPECT_EQ(d.Tabla->menus, (QList<Qt::KeyboardModifiers>{Qt::ShiftModifier, Qt::NoModifier}));
    ASSERT_EQ(doble.count(), 1);
    // The double click lands on the current index, which the demo form sets to cell (1,1).
    EXPECT_EQ(doble[0][0].value<QModelIndex>(), d.Tabla->currentIndex());
    EXPECT_EQ(clic.count(), 1);
    // F3 and F4 outside a grid do nothing.
    const qsizetype antes = d.menus.size();
    d.TXTNombre->setFocus();
    Pulsa(Qt::Key_F4);
    EXPECT_EQ(d.menus.size(), antes);
}

// Answers the calendar once it is open: chooses `fecha` and accepts, or leaves with Escape.
void ContestaCalendario(QDate* inicio, const QDate& fecha) {
    // Arms a handler that runs when an FRMCalendario opens, so it must be set before the key that
    // opens the calendar. `inicio` receives the date the calendar opened on, and an invalid
    // `fecha` means Escape.
    AlAbrir<FRMCalendario>([=](FRMCalendario& c) {
        *inicio = c.Fecha();
        if (!fecha.isValid()) {
            QTest::keyClick(c.Calendario, Qt::Key_Escape);
            return;
        }
        c.Calendario->setSelectedDate(fecha);
        QTest::mouseClick(c.CMDAceptar, Qt::LeftButton);
    });
}

TEST_F(FormularioTeclas, F2AbreElCalendarioYLaFechaElegidaLlegaAlCampo) {
    FormularioDemo& d = Abre();
    d.TXTFecha->setFocus();
    QDate inicio;
    ContestaCalendario(&inicio, QDate(2024, 5, 17));
    Pulsa(Qt::Key_F2);
    // An empty field opens the calendar on today's date.
    EXPECT_EQ(inicio, QDate::currentDate()); // the field was empty
    EXPECT_EQ(d.TXTFecha->Contenido(), "17052024");
    EXPECT_TRUE(d.TXTFecha->isEnabled());
    // Accepting a date also moves the focus to the field after TXTFecha.
    EXPECT_EQ(Activo(), "CHKActivo"); // on to the next field

    // Left without choosing: the field keeps its date and the focus.
    d.TXTFecha->setFocus();
    ContestaCalendario(&inicio, QDate());
    Pulsa(Qt::Key_F2);
    // The calendar now opens on the field's date.
    EXPECT_EQ(inicio, QDate(2024, 5, 17));
    EXPECT_EQ(d.TXTFecha->Contenido(), "17052024");
    EXPECT_EQ(Activo(), "TXTFecha");

    // A double click opens it too.
    ContestaCalendario(&inicio, QDate(2024, 6, 1));
    QTest::mouseDClick(d.TXTFecha, Qt::LeftButton);
    EXPECT_EQ(d.TXTFecha->ValorFecha(), QDate(2024, 6, 1));
}

TEST_F(FormularioTeclas, CtrlIConIdiomaGrabaLosTextosDelFormulario) {
    QStringList traducidos, grabados;
    Enlaces().traduce = [&](QWidget& w) { traducidos << w.objectName(); };
    Enlaces().grabaTextos = [&](QWidget& w) { grabados << w.objectName(); };
    FormularioDemo& d = Abre();
    d.TXTNombre->setFocus();
    Pulsa(Qt::Key_I, Qt::ControlModifier);
    EXPECT_TRUE(traducidos.isEmpty());
    EXPECT_TRUE(grabados.isEmpty());

    Sesion().Parametros.Idioma = QStringLiteral("INGLES");
    // Only a form shown after Idioma is set runs the translate hook when it loads.
    FormularioDemo otro;
    otro.show();
    EXPECT_EQ(traducidos, QStringList({"FormularioDemo"}));
    Pulsa(Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(grabados, QStringList({"FormularioDemo"}));
}

TEST_F(FormularioTeclas, EscapeSoloPulsaElBotonCancelar) {
    FormularioDemo& d = Abre();
    QSignalSpy cancelar(d.CMDCancelar, &QPushButton::clicked);
    d.TXTNombre->setFocus();
    // Without a cancel button set, Escape does nothing, and the form stays open.
    Pulsa(Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    d.FijaBotonCancelar(d.CMDCancelar);
    Pulsa(Qt::Key_Escape);
    EXPECT_EQ(cancelar.count(), 1);
}

} // namespace
