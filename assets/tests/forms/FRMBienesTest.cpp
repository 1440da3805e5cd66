/*
 * Tests the asset master form on the model company of 2008: its parameters, assets and cost
 * centres, with the user set in SetUp. Helpers open and activate the form, find a control by its
 * column name, type into a control after focusing it, pick from a list with Down, send keys to the
 * focused widget, and select a grid row by asset number. Tests move by keyboard between the grid,
 * record and repairs tabs and the detail tabs, then read the stored asset back with LeeBien. User
 * locks are written with GrabaTabla under ClaveBloqueos.
 */
#include "assets/forms/FRMBienes.h"
#include "assets/OperacionesBien.h"
#include "assets/forms/FRMRenumerar.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/ModeloBienes.h"
#include "data/ModeloCCostos.h"
#include "data/ModeloParametros.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include "entries/forms/FRMConsultaCCostos.h"
#include "security/Bloqueos.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoNumero.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/Grilla.h"
#include "ui/tests/support/RespuestaModal.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>

namespace {
const QString kEdificio = QStringLiteral("00100100000100");

class FormBienes : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
        ASSERT_TRUE(GrabaParametrosModelo(cn(), 2008));
        ASSERT_TRUE(GrabaBienesModelo(cn(), 2008));
        ASSERT_TRUE(GrabaCCostosModelo(cn()));
        Sesion().UsuarioActual = QStringLiteral("ANA     500000000");
    }
    void TearDown() override {
        f.reset();
        PruebaConBase::TearDown();
    }
    FRMBienes& Abre() {
        f = std::make_unique<FRMBienes>();
        f->show();
        // The window is made active so focus checks through QApplication::focusWidget see its
        // controls.
        QApplication::setActiveWindow(f.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
        return *f;
    }
    template <class T = QWidget> T* C(const char* columna) {
        // An unchecked cast: the caller must ask for the control's real type. Control may return
        // null (see the lock test), so C must only be used for columns that exist.
        return static_cast<T*>(f->Control(QLatin1String(columna)));
    }
    // The focus on the control, then the keys.
    void Teclea(const char* columna, const QString& texto) {
        QWidget* w = C(columna);
        w->setFocus();
        QApplication::processEvents();
        // The ASSERT only leaves this helper, so a wrong focus shows up as a failure tagged with
        // the column, and the test goes on.
        ASSERT_EQ(QApplication::focusWidget(), w) << columna;
        // Selecting all makes the typed text replace what the field held.
        if (auto* l = qobject_cast<QLineEdit*>(w)) l->selectAll();
        QTest::keyClicks(w, texto);
    }
    // A choice list by keyboard: Down from nothing selects the first entry.
    void Elige(const char* columna, int veces = 1) {
        QWidget* w = C(columna);
        w->setFocus();
        for (int i = 0; i < veces; ++i)
            QTest::keyClick(w, Qt::Key_Down);
    }
    void Tecla(Qt::Key k) {
        QTest::keyClick(QApplication::focusWidget(), k);
        QApplication::processEvents();
    }
    void Fila(const QString& numero) {
        for (int i = 0; i < f->Tabla->Modelo()->rowCount(); ++i)
            if (f->Tabla->Modelo()->Valor(i, 0).toString().trimmed() == numero) f->Tabla->FijaFilaActual(i);
        f->Tabla->Vista()->setFocus();
        QApplication::processEvents();
    }
    QAction* Accion(const char* nombre) { return f->PopUpABM->findChild<QAction*>(QLatin1String(nombre)); }
    std::unique_ptr<FRMBienes> f;
};

TEST_P(FormBienes, NuevoBienPorTecladoEnTodasLasSolapas) {
    // The stored value 4 is the rate behind the suggestion below: 1000 / 4 = 250.
    ASSERT_TRUE(GrabaClave(QStringLiteral("CGUS120080301"), QStringLiteral("4").rightJustified(10), cn()));
    FRMBienes& b = Abre();
    EXPECT_EQ(b.windowTitle(), QStringLiteral("Bienes"));
    EXPECT_EQ(b.TABFicha->tabText(0), QStringLiteral("&Bienes"));
    EXPECT_EQ(b.TABFicha->tabText(2), QStringLiteral("&Reparaciones"));
    // "&&" shows a literal ampersand rather than a shortcut.
    EXPECT_EQ(b.TABDetalle->tabText(3), QStringLiteral("&&Ejercicio anterior"));
    EXPECT_EQ(b.Tabla->Modelo()->rowCount(), 4);
    b.Tabla->Vista()->setFocus();
    // Insert on the grid opens a blank record on tab 1 with focus on the number.
    Tecla(Qt::Key_Insert);
    ASSERT_EQ(b.TABFicha->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), C("NUMERO"));

    // A short number is refused on leaving the field; a dotted one is completed.
    Teclea("NUMERO", QStringLiteral("12.5"));
    Tecla(Qt::Key_Return);
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("El Número de Bien debe Tener 14 Digitos"));
    Teclea("NUMERO", QStringLiteral("3.1.7.1"));
    Tecla(Qt::Key_Return);
    EXPECT_EQ(C<CampoTexto>("NUMERO")->text(), QStringLiteral("00300100000701"));
    Teclea("DESCRIPCION", QStringLiteral("Impresora laser"));
    Elige("RESPONSABLE", 2);
    Elige("CENTROCOSTOS");
    Elige("UBICACION");
    Elige("FORMATOASTO");
    Teclea("POLIZA", QStringLiteral("1234"));

    // The policy needs its company: "&Aceptar" stops there, with the policy padded.
    b.CMDAceptar->click();
    EXPECT_EQ(C<CampoTexto>("POLIZA")->text(), QStringLiteral("00001234"));
    EXPECT_EQ(QApplication::focusWidget(), C("COMPANIA"));
    Elige("COMPANIA");
    Tecla(Qt::Key_Tab);
    EXPECT_FALSE(
        b.findChild<QLabel*>(QStringLiteral("LBLSeguro4"))->text().isEmpty()); // the insured vehicle's policy

    // The book track: the currency is required next.
    b.CMDAceptar->click();
    EXPECT_EQ(b.TABDetalle->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), C("MONEDAC"));
    Elige("MONEDAC");
    Teclea("FECHAINCORPC", QStringLiteral("15032008"));
    Teclea("COSTOORIGMLC", QStringLiteral("1000"));
    // Typing nothing only enters the field, which is what triggers the suggestion.
    Teclea("COSTOORIGMEC", QString()); // entering it suggests the cost at rate 4
    EXPECT_DOUBLE_EQ(C<CampoNumero>("COSTOORIGMEC")->Valor(), 250);
    Teclea("FECHACOMAMC", QString()); // the start copies the incorporation
    EXPECT_EQ(C<CampoFecha>("FECHACOMAMC")->ValorFecha(), QDate(2008, 3, 15));
    Teclea("UNIDVIDAUTILC", QStringLiteral("36"));

    // The first visit of the tax track copies the book track.
    b.TABDetalle->setCurrentIndex(2);
    EXPECT_EQ(C<CampoFecha>("FECHAINCORPI")->ValorFecha(), QDate(2008, 3, 15));
    EXPECT_DOUBLE_EQ(C<CampoNumero>("COSTOORIGMLI")->Valor(), 1000);
    b.TABDetalle->setCurrentIndex(3);
    Teclea("AMACANMLC", QStringLiteral("10"));
    Teclea("AMACANMLI", QString()); // the tax previous year takes the book one
    EXPECT_DOUBLE_EQ(C<CampoNumero>("AMACANMLI")->Valor(), 10);

    // The saved record must hold the typed, picked, copied and suggested values: cost 250, start
    // date 15/03/2008, 36 units, previous-year 10.
    b.CMDAceptar->click();
    const std::optional<RegistroBien> r = LeeBien(QStringLiteral("00300100000701"), cn());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->DESCRIPCION.trimmed(), QStringLiteral("Impresora laser"));
    EXPECT_EQ(r->RESPONSABLE, QStringLiteral("002001"));
    EXPECT_EQ(r->POLIZA, QStringLiteral("00001234"));
    EXPECT_EQ(r->COMPANIA, QStringLiteral("001"));
    EXPECT_EQ(r->FORMATOASTO.trimmed(), QStringLiteral("GRAL"));
    EXPECT_EQ(r->COSTOORIGMEC, Importe::DeEntero(250));
    EXPECT_EQ(r->MONEDAI, QStringLiteral("P"));
    EXPECT_EQ(r->FECHACOMAMI, DateAFecha(QDate(2008, 3, 15)));
    EXPECT_EQ(r->UNIDVIDAUTILI, 36);
    EXPECT_EQ(r->METODOAMC, QStringLiteral("L"));
    EXPECT_EQ(r->AMACANMLI, Importe::DeEntero(10));
    // The fields are cleared for the next asset.
    EXPECT_TRUE(C<CampoTexto>("NUMERO")->text().isEmpty());
    EXPECT_EQ(b.TABDetalle->currentIndex(), 0);
}

// The updated value cannot be proposed from a currency with divisor 0: the person is told why.
TEST_P(FormBienes, SinValorSugeridoPorDivisorCeroSeAvisa) {
    // Currency P is stored with divisor 0, so no updated value can be suggested from it.
    ASSERT_TRUE(GrabaClave(QStringLiteral("AF061P"), QStringLiteral("Pesos     0"), cn()));
    FRMBienes& b = Abre();
    b.Tabla->Vista()->setFocus();
    Tecla(Qt::Key_Insert);
    Teclea("NUMERO", QStringLiteral("3.1.7.1"));
    Tecla(Qt::Key_Return);
    b.TABDetalle->setCurrentIndex(1);
    Elige("MONEDAC");
    Teclea("COSTOORIGMLC", QStringLiteral("1000"));
    b.TABDetalle->setCurrentIndex(3);
    Teclea("VALORACTANTC", QString());
    // The warning names the currency, and the field is left at 0.
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("La moneda P tiene divisor 0."));
    EXPECT_EQ(port.registros.back().icono, Icono::Exclamacion);
    EXPECT_DOUBLE_EQ(C<CampoNumero>("VALORACTANTC")->Valor(), 0);
}

TEST_P(FormBienes, ModificarConservaLoCalculadoYEliminarLlevaLasReparaciones) {
    // These two values are written directly. A modify through the form must keep them even though
    // the person only edits other fields.
    ASSERT_TRUE(
        EjecutaSQL(QStringLiteral("UPDATE BIENES SET VALORCIERREC=1600000, INDICEAJUSTEC=1.5"), cn()));
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("INSERT INTO REPARACIONES (BIEN,FECHA,PROVEEDOR,IMPORTEML) VALUES "
                                          "('00100100000100','2008-02-01','P000001',100)"),
                           cn()));
    FRMBienes& b = Abre();
    Fila(kEdificio);
    EXPECT_EQ(b.TablaReparaciones->Modelo()->rowCount(), 1);
    // Return on a grid row edits that asset: the number is locked, and focus starts at the
    // description.
    Tecla(Qt::Key_Return);
    ASSERT_EQ(b.TABFicha->currentIndex(), 1);
    EXPECT_FALSE(C("NUMERO")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), C("DESCRIPCION"));
    // QMT6_CAPTURAS=dir leaves a picture of the form there (docs/bienes.png).
    if (qEnvironmentVariableIsSet("QMT6_CAPTURAS") && GetParam() == u"SQLITE") {
        b.TABDetalle->setCurrentIndex(1);
        b.grab().save(qEnvironmentVariable("QMT6_CAPTURAS") + "/bienes.png");
        b.TABDetalle->setCurrentIndex(0);
    }
    Teclea("DESCRIPCION", QStringLiteral("Edificio Central"));
    b.TABDetalle->setCurrentIndex(1);
    Teclea("AMORTACUMMLC", QStringLiteral("150000"));
    b.CMDAceptar->click();
    EXPECT_EQ(b.TABFicha->currentIndex(), 0);
    RegistroBien r = *LeeBien(kEdificio, cn());
    EXPECT_EQ(r.DESCRIPCION.trimmed(), QStringLiteral("Edificio Central"));
    EXPECT_EQ(r.AMORTACUMMLC, Importe::DeEntero(150000));
    EXPECT_EQ(r.VALORCIERREC, Importe::DeEntero(1600000));
    EXPECT_DOUBLE_EQ(r.INDICEAJUSTEC, 1.5);

    port.respuestas = {true};
    Fila(kEdificio);
    // Delete with Yes removes the asset. The grid drops to 3 rows, and no repair of the building
    // is left.
    Tecla(Qt::Key_Delete);
    EXPECT_EQ(port.registros.back().texto,
              QStringLiteral("Esta seguro que desea eliminar el Bien Edificio Central"));
    EXPECT_FALSE(LeeBien(kEdificio, cn()));
    EXPECT_EQ(b.Tabla->Modelo()->rowCount(), 3);
    Recordset rs;
    QString sql = QStringLiteral("SELECT * FROM REPARACIONES WHERE BIEN = '00100100000100'");
    EXPECT_FALSE(AbreRecordset(rs, sql, cn())); // the building's went with it; the vehicle's stays
}

TEST_P(FormBienes, CopiarDejaTodoMenosElNumero) {
    FRMBienes& b = Abre();
    Fila(kEdificio);
    Accion("MNUCopiar")->trigger();
    ASSERT_EQ(b.TABFicha->currentIndex(), 1);
    EXPECT_TRUE(C<CampoTexto>("NUMERO")->text().isEmpty());
    EXPECT_EQ(C<CampoTexto>("DESCRIPCION")->text(), QStringLiteral("Edificio Casa Central"));
    Teclea("NUMERO", QStringLiteral("1.1.101.0"));
    b.CMDAceptar->click();
    const std::optional<RegistroBien> copia = LeeBien(QStringLiteral("00100100010100"), cn());
    ASSERT_TRUE(copia);
    EXPECT_EQ(copia->COSTOORIGMLC, Importe::DeEntero(1500000));
    b.CMDCancelar->click();
}

TEST_P(FormBienes, RenumerarAbreElDialogoYLlevaLasReparaciones) {
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("INSERT INTO REPARACIONES (BIEN,FECHA,PROVEEDOR,IMPORTEML) VALUES "
                                          "('00100100000100','2008-02-01','P000001',100)"),
                           cn()));
    FRMBienes& b = Abre();
    // Selects the building, registers the dialog's responder, then triggers the action.
    // processEvents lets the form finish after the dialog closes.
    const auto renumera = [&](std::function<void(FRMRenumerar&)> responde) {
        Fila(kEdificio);
        AlAbrir<FRMRenumerar>(std::move(responde));
        Accion("MNURenumerar")->trigger();
        QApplication::processEvents();
    };
    const auto teclea = [](FRMRenumerar& r, const QString& texto) {
        r.TXTNumero->setFocus();
        r.TXTNumero->selectAll();
        QTest::keyClicks(r.TXTNumero, texto);
    };
    // Cancelled: nothing moves and nothing is handed back.
    renumera([&](FRMRenumerar& r) {
        EXPECT_EQ(r.windowTitle(), QStringLiteral("Renumerar Bien"));
        // TextoParametro2 carries the current number into the dialog. After a cancel
        // TextoParametro3 stays empty, and the asset keeps its number.
        EXPECT_EQ(Sesion().TextoParametro2, kEdificio);
        teclea(r, QStringLiteral("9.9.9.9"));
        QTest::keyClick(r.TXTNumero, Qt::Key_Escape);
    });
    EXPECT_TRUE(LeeBien(kEdificio, cn()));
    EXPECT_TRUE(Sesion().TextoParametro3.isEmpty());

    renumera([&](FRMRenumerar& r) {
        // A short number is refused on leaving the field, an existing one on accepting.
        teclea(r, QStringLiteral("12.5"));
        QTest::keyClick(r.TXTNumero, Qt::Key_Return);
        EXPECT_EQ(port.registros.back().texto, QStringLiteral("El Número de Bien debe Tener 14 Digitos"));
        EXPECT_EQ(port.registros.back().titulo, QStringLiteral("Renumerar Bien"));
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), r.TXTNumero);
        teclea(r, QStringLiteral("2.1.1.0"));
        r.CMDAceptar->click();
        EXPECT_EQ(port.registros.back().texto, QStringLiteral("Ya Existe un Bien con ese numero"));
        EXPECT_TRUE(r.isVisible());
        teclea(r, QStringLiteral("1.1.999.0"));
        r.CMDAceptar->click();
        EXPECT_FALSE(r.isVisible());
    });
    const QString nuevo = QStringLiteral("00100100099900");
    EXPECT_FALSE(LeeBien(kEdificio, cn()));
    EXPECT_TRUE(LeeBien(nuevo, cn()));
    Recordset rs;
    // The building's repair moved with it; the model's vehicle keeps its own.
    QString sql = QStringLiteral("SELECT BIEN FROM REPARACIONES WHERE PROVEEDOR = 'P000001'");
    ASSERT_TRUE(AbreRecordset(rs, sql, cn()));
    EXPECT_EQ(rs.Texto(QStringLiteral("BIEN")).trimmed(), nuevo);
    // The grid shows the new number; the hand-over texts are cleared.
    QStringList numeros;
    for (int i = 0; i < b.Tabla->Modelo()->rowCount(); ++i)
        numeros << b.Tabla->Modelo()->Valor(i, 0).toString().trimmed();
    EXPECT_TRUE(numeros.contains(nuevo));
    EXPECT_FALSE(numeros.contains(kEdificio));
    EXPECT_TRUE(Sesion().TextoParametro2.isEmpty() && Sesion().TextoParametro3.isEmpty());
}

TEST_P(FormBienes, RenumerarRespetaSuBloqueo) {
    Sesion().UsuarioActual = QStringLiteral("PEDRO   500000000");
    // Copying (4) is allowed, renumbering (5) is not.
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), ClaveBloqueos(QStringLiteral("PEDRO"), QStringLiteral("BI")),
                           QStringLiteral("NNNNS"), cn()));
    Abre();
    Fila(kEdificio);
    Accion("MNURenumerar")->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(QApplication::activeModalWidget());
    ASSERT_FALSE(port.registros.empty());
    EXPECT_TRUE(LeeBien(kEdificio, cn()));
    Accion("MNUCopiar")->trigger();
    EXPECT_EQ(f->TABFicha->currentIndex(), 1);
}

TEST_P(FormBienes, AbiertoComoNuevoYLaGrillaEsperaMientrasSeEdita) {
    f = std::make_unique<FRMBienes>();
    // The "Nuevo" tag opens the form straight into a new record, with command "N" and the number
    // editable.
    f->Tag = QStringLiteral("Nuevo");
    f->show();
    QApplication::setActiveWindow(f.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    FRMBienes& b = *f;
    EXPECT_EQ(b.TABFicha->currentIndex(), 1);
    EXPECT_EQ(b.Comando(), QStringLiteral("N"));
    EXPECT_TRUE(b.CMDAceptar->isEnabled());
    EXPECT_TRUE(C("NUMERO")->isEnabled());
    // A click on the grid tab while editing does nothing.
    EXPECT_FALSE(b.TABFicha->isTabEnabled(0));
    QTabBar* barra = b.TABFicha->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(0).center());
    EXPECT_EQ(b.TABFicha->currentIndex(), 1);
    EXPECT_TRUE(C("DESCRIPCION")->isEnabled());
    b.CMDCancelar->click();
    EXPECT_EQ(b.TABFicha->currentIndex(), 0);
    EXPECT_TRUE(b.TABFicha->isTabEnabled(0));

    // Viewing: another row shows its asset with nothing to accept or edit.
    Fila(kEdificio);
    b.TABFicha->setCurrentIndex(1);
    EXPECT_EQ(C<CampoTexto>("DESCRIPCION")->text(), QStringLiteral("Edificio Casa Central"));
    EXPECT_FALSE(b.CMDAceptar->isEnabled());
    EXPECT_FALSE(C("DESCRIPCION")->isEnabled());
}

TEST_P(FormBienes, UnaFechaInvalidaRetieneElFocoSalvoHaciaCancelar) {
    FRMBienes& b = Abre();
    b.Tabla->Vista()->setFocus();
    Tecla(Qt::Key_Insert);
    Teclea("NUMERO", QStringLiteral("3.1.7.1"));
    Teclea("DESCRIPCION", QStringLiteral("Impresora"));
    b.TABDetalle->setCurrentIndex(1);
    // Both an incomplete date and 31/02/2008 raise "Fecha inválida" on Tab and keep focus on the
    // field.
    for (const QString& mala : {QStringLiteral("3102"), QStringLiteral("31022008")}) {
        SCOPED_TRACE(mala.toStdString());
        port.registros.clear();
        Teclea("FECHAINCORPC", mala);
        Tecla(Qt::Key_Tab);
        ASSERT_FALSE(port.registros.empty());
        EXPECT_EQ(port.registros.back().texto, QStringLiteral("Fecha inválida"));
        EXPECT_EQ(QApplication::focusWidget(), C("FECHAINCORPC"));
    }
    // "&Aceptar" stops at the bad date instead of saving no date.
    port.registros.clear();
    // "&Aceptar" runs the same date check, stays on the detail tab and saves no asset.
    b.CMDAceptar->click();
    QApplication::processEvents();
    ASSERT_FALSE(port.registros.empty());
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Fecha inválida"));
    EXPECT_EQ(b.TABDetalle->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), C("FECHAINCORPC"));
    EXPECT_FALSE(LeeBien(QStringLiteral("00300100000701"), cn()));
    // Towards "&Cancelar" nothing is checked.
    port.registros.clear();
    // A mouse click on "&Cancelar" raises no message and goes back to the grid.
    QTest::mouseClick(b.CMDCancelar, Qt::LeftButton);
    EXPECT_TRUE(port.registros.empty());
    EXPECT_EQ(b.TABFicha->currentIndex(), 0);
}

TEST_P(FormBienes, LosPickersDelFormulario) {
    FRMBienes& b = Abre();
    // Sends a synthetic mouse context-menu event at (5, 5), with optional keyboard modifiers.
    const auto clicDerecho = [](QWidget* w, Qt::KeyboardModifiers teclas = {}) {
        QContextMenuEvent e(QContextMenuEvent::Mouse, {5, 5}, w->mapToGlobal(QPoint(5, 5)), teclas);
        QApplication::sendEvent(w, &e);
    };
    Fila(kEdificio);
    Tecla(Qt::Key_Return);
    ASSERT_EQ(b.TABFicha->currentIndex(), 1);
    QString elegido;
    // The cost-centre lookup is answered with its last row; Return there copies that code into
    // COSTOS.
    AlAbrir<FRMConsultaCCostos>([&](FRMConsultaCCostos& c) {
        EXPECT_EQ(c.windowTitle(), QStringLiteral("Consulta de Centros de Costo"));
        const int ultima = c.Tabla->Modelo()->rowCount() - 1;
        ASSERT_GT(ultima, 0);
        c.Tabla->FijaFilaActual(ultima);
        elegido = c.Tabla->Modelo()->Texto(ultima, 0).trimmed();
        QTest::keyClick(c.Tabla->Vista(), Qt::Key_Return);
    });
    clicDerecho(C("COSTOS"));
    EXPECT_FALSE(elegido.isEmpty());
    EXPECT_EQ(C<CampoTexto>("COSTOS")->text(), elegido);
    b.CMDCancelar->click();

    // Shift + right button on the grid: the grid functions, not the record pop-up.
    AlAbrirNombre(QStringLiteral("PopUpGrilla"), [](QWidget& m) { m.close(); });
    clicDerecho(b.Tabla->Vista()->viewport(), Qt::ShiftModifier);
    EXPECT_FALSE(b.PopUpABM->isVisible());
}

TEST_P(FormBienes, UnBloqueoDeGrupoDeshabilitaSusCampos) {
    Sesion().UsuarioActual = QStringLiteral("PEDRO   500000000");
    // Locks 6 (dates) and 12 (depreciation).
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), ClaveBloqueos(QStringLiteral("PEDRO"), QStringLiteral("BI")),
                           QStringLiteral("NNNNNSNNNNNS"), cn()));
    FRMBienes& b = Abre();
    Fila(kEdificio);
    Tecla(Qt::Key_Return);
    ASSERT_EQ(b.TABFicha->currentIndex(), 1);
    for (const char* c : {"FECHAINCORPC", "FECHABAJAI", "AMORTACUMMLC", "AJUSTEAMACI"})
        EXPECT_FALSE(C(c)->isEnabled()) << c;
    for (const char* c : {"DESCRIPCION", "COSTOORIGMLC", "VALORACTANTI", "COMMETODOAMC", "AMACANMLC"})
        if (QWidget* w = f->Control(QLatin1String(c))) EXPECT_TRUE(w->isEnabled()) << c;
    EXPECT_TRUE(C("METODOAMC")->isEnabled());
}

QMT6_EN_TODOS_LOS_PRODUCTOS(FormBienes);
} // namespace
