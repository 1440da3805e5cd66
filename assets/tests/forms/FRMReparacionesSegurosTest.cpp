/*
 * Exercises the repair and insurance editors, both EditorDependiente forms, against the model
 * company's assets through keys, button clicks and Procesar command letters. The fixture turns
 * auditing on and empties AUDITC, so each test can compare exactly the audit rows its own actions
 * write. Helpers select a grid row by a field's value and send keys to the grid. Another helper
 * reads four enabled flags: grid tab, key panel, data panel and Aceptar, which tell browsing, key
 * entry and data entry apart. port.respuestas supplies the replies to confirmation questions in
 * order, and port.registros collects every message shown.
 */
#include "assets/Reparaciones.h"
#include "assets/Seguros.h"
#include "assets/forms/FRMReparaciones.h"
#include "assets/forms/FRMSeguros.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/ModeloBienes.h"
#include "data/Parametros.h"
#include "data/tests/support/EntornoPrueba.h"
#include "data/tests/support/PrimeraColumna.h"
#include "data/tests/support/Valores.h"
#include "security/Bloqueos.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoNumero.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/ComboCodigos.h"
#include "ui/forms/Grilla.h"
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <array>
#include <memory>

namespace {
// Asset number of the model vehicle, which carries both the repair and the policy; repair audit
// keys below are this number followed by the date.
const QString kRodado = QStringLiteral("00200100000100");

// The model company's assets: the vehicle has one repair (15/03/2008, supplier P000002) and
// carries policy 00001234 of insurer 001.
class FormDependientes : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
        ASSERT_TRUE(GrabaBienesModelo(cn(), 2008));
        // An ordinary user; Bloquea later replaces it with PEDRO so that the locks stored for
        // PEDRO apply.
        Sesion().UsuarioActual = QStringLiteral("ANA     500000000");
        // Both flags are set so that every save, modification or delete leaves an AUDITC row for
        // Auditadas to read.
        Sesion().Parametros.GeneraAuditoria = true;
        Sesion().Parametros.AuditaDatos = true;
        Sesion().ContraseniasActivas = true;
        Sesion().Parametros.DecimalesImporte = 2;
        // Emptied after seeding so that Auditadas returns only the rows produced by this test's
        // own actions.
        ASSERT_TRUE(EjecutaSQL(QStringLiteral("DELETE FROM AUDITC"), cn()));
    }
    QStringList Valores(const QString& sql) { return PrimeraColumna(sql, cn()); }
    // One string per audit row as MENU|OPERACION|CLAVE in SECUENCIA order; for example, a new
    // repair gives RE|N| followed by the asset number and 20/04/2008.
    QStringList Auditadas() {
        return Valores(QStringLiteral(
            "SELECT MENU || '|' || OPERACION || '|' || CLAVE AS X FROM AUDITC ORDER BY SECUENCIA"));
    }
    // Makes PEDRO the current user and stores `texto` as his lock string for `grupo`. In
    // BloqueosDeLosComandos, an S at position n blocks the command at that position.
    void Bloquea(const char* grupo, const char* texto) {
        Sesion().UsuarioActual = QStringLiteral("PEDRO   500000000");
        ASSERT_TRUE(GrabaClave(ClaveBloqueos(QStringLiteral("PEDRO"), QLatin1String(grupo)),
                               QLatin1String(texto), cn()));
    }
    // The grid row whose `campo` holds `valor`.
    static void Fila(EditorDependiente& f, const char* campo, const QString& valor) {
        GrillaModelo* m = f.Tabla->Modelo();
        const int columna = m->ColumnaDeCampo(QLatin1String(campo));
        // Values are compared after trimming, so padded cells still match. When no row matches,
        // the failure is recorded but the test continues with the current row unchanged.
        for (int fila = 0; fila < m->rowCount(); ++fila)
            if (m->Valor(fila, columna).toString().trimmed() == valor) {
                f.Tabla->FijaFilaActual(fila);
                return;
            }
        ADD_FAILURE() << "no row with " << campo << " = " << valor.toStdString();
    }
    static void Tecla(EditorDependiente& f, Qt::Key tecla) {
        // The key goes to the grid's view, where Insert, Enter and Delete are read. processEvents
        // lets any queued reaction finish before the next assertion.
        QTest::keyClick(f.Tabla->Vista(), tecla);
        QApplication::processEvents();
    }
    // Grid tab, key panel, data panel, "&Aceptar".
    static std::array<bool, 4> Estado(const EditorDependiente& f) {
        return {f.TABFicha->isTabEnabled(0), f.PNLClave->isEnabled(), f.PNLDatos->isEnabled(),
                f.CMDAceptar->isEnabled()};
    }
    // EXPECT is used rather than ASSERT because gtest's ASSERT macros only work in functions
    // returning void.
    template <class F> std::unique_ptr<F> Abre() {
        auto f = std::make_unique<F>();
        f->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        return f;
    }
};

using Estado4 = std::array<bool, 4>;

// A new repair from the keyboard: Insert, the asset checked on Enter, a key already taken refused
// at "Continuar", a supplier required, the foreign amount proposed at the repair date's rate, and
// the form ready for the next repair after saving.
TEST_P(FormDependientes, ReparacionNuevaPorTeclado) {
    // Stores 4, padded to 10 characters. The 250 checked below follows from it: 1000 / 4 = 250.
    ASSERT_TRUE(GrabaClave(QStringLiteral("CGUS120080401"), QStringLiteral("4").rightJustified(10), cn()));
    auto f = Abre<FRMReparaciones>();
    EXPECT_EQ(f->Tabla->Modelo()->rowCount(), 1);
    // Browsing state: only the grid tab is enabled, and moving onto a row shows its data.
    EXPECT_EQ(Estado(*f), (Estado4{true, false, false, false}));
    // Moving onto a row shows it read-only.
    EXPECT_EQ(f->TXTBien->text(), kRodado);
    EXPECT_EQ(f->TXTObservaciones->text(), QStringLiteral("Service de 40.000 km"));

    // Insert opens the key tab with only the key panel enabled, the data cleared and the date
    // defaulting to today.
    Tecla(*f, Qt::Key_Insert);
    EXPECT_EQ(f->TABFicha->currentIndex(), 1);
    EXPECT_EQ(Estado(*f), (Estado4{false, true, false, false}));
    EXPECT_EQ(QApplication::focusWidget(), f->TXTBien);
    EXPECT_TRUE(f->TXTObservaciones->text().isEmpty());
    EXPECT_EQ(f->TXTFecha->ValorFecha(), QDate::currentDate());

    // An unknown asset is refused on Enter and the focus stays in the field. A known asset fills
    // its description and moves the focus to the date.
    QTest::keyClicks(f->TXTBien, QStringLiteral("99999999999999"));
    QTest::keyClick(f->TXTBien, Qt::Key_Return);
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Bien Inexistente"));
    EXPECT_EQ(QApplication::focusWidget(), f->TXTBien);
    f->TXTBien->clear();
    QTest::keyClicks(f->TXTBien, kRodado);
    QTest::keyClick(f->TXTBien, Qt::Key_Return);
    EXPECT_FALSE(f->LBLDescripcionBien->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), f->TXTFecha);

    // 15/03/2008 is the model repair's date, so Continuar refuses the key and the form stays on
    // the key panel.
    f->TXTFecha->FijaFecha(QDate(2008, 3, 15));
    f->CMDContinuar->click();
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Ya existe la reparacion"));
    EXPECT_EQ(Estado(*f), (Estado4{false, true, false, false}));

    // A free key closes the key panel and opens the data panel and Aceptar.
    f->TXTFecha->FijaFecha(QDate(2008, 4, 20));
    f->CMDContinuar->click();
    EXPECT_EQ(Estado(*f), (Estado4{false, false, true, true}));
    EXPECT_EQ(QApplication::focusWidget(), f->COMProveedor);
    f->TXTImporteML->setFocus();
    QTest::keyClicks(f->TXTImporteML, QStringLiteral("1000"));
    // The proposal comes when the focus leaves the local amount; processEvents lets it happen, so
    // 1000 at 4 becomes 250.
    f->TXTImporteME->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f->TXTImporteME->ValorImporte(), Monto("250"));
    QTest::keyClicks(f->TXTObservaciones, QStringLiteral("Cubiertas"));

    // No supplier: nothing is written and the list gets the focus.
    f->CMDAceptar->click();
    // Without a supplier, Aceptar writes nothing and moves the focus back to the list.
    EXPECT_EQ(QApplication::focusWidget(), f->COMProveedor);
    EXPECT_FALSE(LeeReparacion(kRodado, F(2008, 4, 20), cn()));

    ASSERT_TRUE(SeleccionaCodigo(*f->COMProveedor, QStringLiteral("P000003")));
    f->CMDAceptar->click();
    const auto r = LeeReparacion(kRodado, F(2008, 4, 20), cn());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->PROVEEDOR, QStringLiteral("P000003"));
    EXPECT_EQ(r->IMPORTEML, Monto("1000"));
    EXPECT_EQ(r->IMPORTEME, Monto("250"));
    EXPECT_EQ(r->OBSERVACIONES, QStringLiteral("Cubiertas"));
    // Exactly one audit row: menu RE, operation N, and a key made of the asset number followed by
    // the date as dd/MM/yyyy.
    EXPECT_EQ(Auditadas(), QStringList{QStringLiteral("RE|N|") + kRodado + QStringLiteral("20/04/2008")});
    // Ready for the next repair: the data cleared, the key to be typed.
    EXPECT_EQ(Estado(*f), (Estado4{false, true, false, false}));
    EXPECT_TRUE(f->TXTObservaciones->text().isEmpty());

    // The first Cancelar leaves new-key entry for browsing, with the grid now showing two repairs;
    // the second Cancelar closes the form.
    f->CMDCancelar->click();
    EXPECT_EQ(Estado(*f), (Estado4{true, false, false, false}));
    EXPECT_EQ(f->TABFicha->currentIndex(), 0);
    EXPECT_EQ(f->Tabla->Modelo()->rowCount(), 2);
    f->CMDCancelar->click();
    EXPECT_FALSE(f->isVisible());
}

// Enter modifies the current repair (audited with what changed); Delete asks, and only Yes deletes;
// a copy keeps everything but the asset.
TEST_P(FormDependientes, ReparacionModificaCopiaYElimina) {
    auto f = Abre<FRMReparaciones>();
    Fila(*f, "BIEN", kRodado);
    // Enter on a row opens it for modification: the key panel stays closed and the focus goes to
    // the supplier.
    Tecla(*f, Qt::Key_Return);
    EXPECT_EQ(Estado(*f), (Estado4{false, false, true, true}));
    EXPECT_EQ(QApplication::focusWidget(), f->COMProveedor);
    f->TXTObservaciones->setText(QStringLiteral("Service de 50.000 km"));
    f->CMDAceptar->click();
    EXPECT_EQ(LeeReparacion(kRodado, F(2008, 3, 15), cn())->OBSERVACIONES,
              QStringLiteral("Service de 50.000 km"));
    EXPECT_EQ(Auditadas(), QStringList{QStringLiteral("RE|M|") + kRodado + QStringLiteral("15/03/2008")});
    // After saving a modification the form returns to browsing on the grid tab.
    EXPECT_EQ(Estado(*f), (Estado4{true, false, false, false}));
    EXPECT_EQ(f->TABFicha->currentIndex(), 0);

    // Command 4 copies the current row into a new record (command N): the asset is cleared, while
    // the date, observations and supplier are kept.
    f->Procesar(QStringLiteral("4"));
    EXPECT_EQ(f->Comando(), QStringLiteral("N"));
    EXPECT_TRUE(f->TXTBien->text().isEmpty());
    EXPECT_EQ(f->TXTFecha->Fecha(), F(2008, 3, 15));
    EXPECT_EQ(f->TXTObservaciones->text(), QStringLiteral("Service de 50.000 km"));
    EXPECT_EQ(CodigoCombo(*f->COMProveedor), QStringLiteral("P000002"));
    f->CMDCancelar->click();

    Fila(*f, "BIEN", kRodado);
    // The false answers No to the delete question, so the repair is still there.
    port.respuestas = {false};
    Tecla(*f, Qt::Key_Delete);
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Esta seguro que desea eliminar la Reparación"));
    EXPECT_TRUE(LeeReparacion(kRodado, F(2008, 3, 15), cn()));
    port.respuestas = {true};
    Tecla(*f, Qt::Key_Delete);
    EXPECT_FALSE(LeeReparacion(kRodado, F(2008, 3, 15), cn()));
    EXPECT_EQ(f->Tabla->Modelo()->rowCount(), 0);
    // Without a row every command but "N" does nothing.
    const size_t mensajes = port.registros.size();
    // With the grid empty, none of these commands shows a message or leaves the grid tab.
    for (const char* c : {"M", "E", "4", "V"})
        f->Procesar(QLatin1String(c));
    EXPECT_EQ(port.registros.size(), mensajes);
    EXPECT_EQ(f->TABFicha->currentIndex(), 0);
}

// Each command stops at its own lock with the lock message, and the pop-up offers copy and
// renumber only when their lock allows them.
TEST_P(FormDependientes, BloqueosDeLosComandos) {
    struct Caso {
        const char* grupo;
        const char* bloqueos;
        const char* comando;
    };
    // Each lock string has its S at the position of the command it blocks: 1 N, 2 E, 3 M, 4 copy,
    // 5 renumber, with N in the earlier positions.
    const Caso casos[] = {{"RE", "S", "N"},    {"RE", "NS", "E"},  {"RE", "NNS", "M"},
                          {"RE", "NNNS", "4"}, {"SE", "NNS", "M"}, {"SE", "NNNNS", "5"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.grupo) + " " + c.bloqueos);
        Bloquea(c.grupo, c.bloqueos);
        // One pointer type can hold either editor because both are EditorDependiente.
        std::unique_ptr<EditorDependiente> f;
        if (QLatin1String(c.grupo) == u"RE")
            f = Abre<FRMReparaciones>();
        else
            f = Abre<FRMSeguros>();
        const size_t antes = port.registros.size();
        f->Procesar(QLatin1String(c.comando));
        // A blocked command adds exactly one message, stays on the grid tab, sets no command and
        // leaves no modal window open.
        EXPECT_EQ(port.registros.size(), antes + 1);
        EXPECT_EQ(f->TABFicha->currentIndex(), 0);
        EXPECT_TRUE(f->Comando().isEmpty());
        EXPECT_FALSE(QApplication::activeModalWidget());
        if (QLatin1String(c.comando) == u"4" || QLatin1String(c.comando) == u"5") {
            // Builds the pop-up through the grid's menuRegistro slot. The blocked item must be
            // disabled, while Modificar, which none of these cases blocks, stays enabled.
            QMetaObject::invokeMethod(f->Tabla, "menuRegistro");
            const auto* accion = f->PopUpABM->findChild<QAction*>(
                QLatin1String(c.comando) == u"4" ? "MNUCopiar" : "MNURenumerar");
            ASSERT_TRUE(accion);
            EXPECT_FALSE(accion->isEnabled());
            EXPECT_TRUE(f->PopUpABM->findChild<QAction*>("MNUModificar")->isEnabled());
            // Closed before the next case opens a fresh editor.
            f->PopUpABM->close();
        }
    }
}

// A policy typed as 123 is stored as 00000123; a taken key is refused; a copy keeps dates, amounts
// and risk; the foreign premium is stored as typed; a NULL date shows empty.
TEST_P(FormDependientes, SeguroNuevoCopiaYFechaVacia) {
    auto f = Abre<FRMSeguros>();
    EXPECT_EQ(f->TXTPoliza->text(), QStringLiteral("00001234"));
    Tecla(*f, Qt::Key_Insert);
    EXPECT_EQ(Estado(*f), (Estado4{false, true, false, false}));
    EXPECT_EQ(QApplication::focusWidget(), f->TXTPoliza);
    // Only digits reach the field.
    QTest::keyClicks(f->TXTPoliza, QStringLiteral("1' OR '1"));
    EXPECT_EQ(f->TXTPoliza->text(), QStringLiteral("11"));
    f->TXTPoliza->clear();
    // With an empty policy, Continuar refuses and keeps the focus in the field.
    f->CMDContinuar->click();
    EXPECT_EQ(QApplication::focusWidget(), f->TXTPoliza);
    // With insurer 001, 1234 is padded to the model policy 00001234 before the existence check, so
    // it is refused.
    QTest::keyClicks(f->TXTPoliza, QStringLiteral("1234"));
    ASSERT_TRUE(SeleccionaCodigo(*f->COMCompania, QStringLiteral("001")));
    f->CMDContinuar->click();
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Ya existe el Seguro"));
    // 123 is free, so Continuar pads it to 00000123 and opens the data panel.
    f->TXTPoliza->setText(QStringLiteral("123"));
    f->CMDContinuar->click();
    EXPECT_EQ(f->TXTPoliza->text(), QStringLiteral("00000123"));
    EXPECT_EQ(Estado(*f), (Estado4{false, false, true, true}));
    f->TXTFechaContratacion->FijaFecha(QDate(2008, 2, 1));
    // Fecha(0) is the empty final date; it comes back unchanged from the table and in the field
    // once the row is reselected.
    f->TXTFechaFinal->FijaFecha(Fecha(0));
    f->TXTPrimaML->FijaImporte(Monto("300"));
    f->TXTPrimaME->FijaImporte(Monto("77.7"));
    f->TXTRiesgo->setText(QStringLiteral("Incendio"));
    f->CMDAceptar->click();
    auto s = LeeSeguro(QStringLiteral("00000123"), QStringLiteral("001"), cn());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->PRIMAML, Monto("300"));
    EXPECT_EQ(s->PRIMAME, Monto("77.7"));
    EXPECT_EQ(s->FECHAFINAL, Fecha(0));
    EXPECT_EQ(Auditadas(), QStringList{QStringLiteral("SE|N|00000123001")});
    f->CMDCancelar->click();

    Fila(*f, "POLIZA", QStringLiteral("00000123"));
    EXPECT_EQ(f->TXTFechaFinal->Fecha(), Fecha(0));
    // The copy clears only the policy; the risk, amounts and dates stay for the new key.
    f->Procesar(QStringLiteral("4"));
    EXPECT_TRUE(f->TXTPoliza->text().isEmpty());
    EXPECT_EQ(f->TXTRiesgo->text(), QStringLiteral("Incendio"));
    EXPECT_EQ(f->TXTPrimaME->ValorImporte(), Monto("77.7"));
    // Saving 124 creates a second policy with the copied contract date, risk and foreign premium.
    QTest::keyClicks(f->TXTPoliza, QStringLiteral("124"));
    f->CMDContinuar->click();
    f->CMDAceptar->click();
    s = LeeSeguro(QStringLiteral("00000124"), QStringLiteral("001"), cn());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->FECHACONTRATACION, F(2008, 2, 1));
    EXPECT_EQ(s->RIESGO, QStringLiteral("Incendio"));
    EXPECT_EQ(s->PRIMAME, Monto("77.7"));
}

// Deleting the policy the vehicle carries asks twice; the vehicle keeps no reference to it.
TEST_P(FormDependientes, SeguroConBienesSeEliminaTrasDosPreguntas) {
    auto f = Abre<FRMSeguros>();
    Fila(*f, "POLIZA", QStringLiteral("00001234"));
    // The first Yes confirms the delete and the second question, about the policy being carried by
    // the vehicle, is answered No, so nothing is deleted.
    port.respuestas = {true, false};
    Tecla(*f, Qt::Key_Delete);
    EXPECT_TRUE(LeeSeguro(QStringLiteral("00001234"), QStringLiteral("001"), cn()));
    // Two Yes answers delete the policy and leave no asset holding any policy.
    port.respuestas = {true, true};
    Tecla(*f, Qt::Key_Delete);
    EXPECT_FALSE(LeeSeguro(QStringLiteral("00001234"), QStringLiteral("001"), cn()));
    EXPECT_TRUE(Valores(QStringLiteral("SELECT NUMERO FROM BIENES WHERE POLIZA IS NOT NULL")).isEmpty());
    EXPECT_EQ(Auditadas(), QStringList{QStringLiteral("SE|E|00001234001")});

    // QMT6_CAPTURAS=dir leaves pictures of both editors there (docs/reparaciones.png, docs/seguros.png).
    if (qEnvironmentVariableIsSet("QMT6_CAPTURAS") && GetParam() == u"SQLITE") {
        auto r = Abre<FRMReparaciones>();
        // Enter opens the repair row for editing before the picture is taken.
        Tecla(*r, Qt::Key_Return);
        EXPECT_TRUE(r->grab().save(qEnvironmentVariable("QMT6_CAPTURAS") + "/reparaciones.png"));
        ASSERT_TRUE(EjecutaSQL(QStringLiteral("UPDATE BIENES SET POLIZA = '00001234', COMPANIA = '001' WHERE "
                                              "NUMERO = '") +
                                   kRodado + u'\'',
                               cn()));
        ASSERT_TRUE(GrabaSeguro({QStringLiteral("00001234"), QStringLiteral("001"), F(2008, 1, 1),
                                 F(2008, 1, 1), F(2008, 12, 31), Monto("40000"), Importe(), Monto("1800"),
                                 Importe(), QStringLiteral("Todo riesgo")},
                                true, cn()));
        auto s = Abre<FRMSeguros>();
        EXPECT_TRUE(s->grab().save(qEnvironmentVariable("QMT6_CAPTURAS") + "/seguros.png"));
    }
}

// Runs every test once per database product; GetParam() holds the product name, such as SQLITE.
QMT6_EN_TODOS_LOS_PRODUCTOS(FormDependientes);
} // namespace
