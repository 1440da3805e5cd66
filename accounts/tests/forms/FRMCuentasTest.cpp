/*
 * Exercises the chart-of-accounts form end to end against a test database. It covers keyboard and
 * menu paths for adding, modifying, renumbering and deleting accounts, the checks Aceptar repeats,
 * per-user locks and the budget variant. The fixture seeds the settings the form reads for itself
 * plus two title rows, and Cuenta inserts ready-made accounts by SQL. Each test opens the form,
 * drives it with key presses, clicks or PopUpABM menu actions, then checks the current tab, the
 * name of the focused widget, the messages in port and the stored columns. Tab 1 is the record
 * card, and a return to tab 0 means the edit finished.
 */
#include "accounts/forms/FRMCuentas.h"
#include "accounts/forms/BotonCiclo.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/ModeloCuentas.h"
#include "data/ModeloParametros.h"
#include "data/Parametros.h"
#include "data/ParametrosGenerales.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include "security/Bloqueos.h"
#include "ui/forms/CampoNumero.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/Grilla.h"
#include "ui/tests/support/ConsultasFingidas.h"
#include "ui/tests/support/PruebaFormulario.h"
#include "ui/tests/support/RespuestaModal.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

namespace {
class FormCuentas : public PruebaFormulario<FRMCuentas> {
protected:
    // CU is the form code, and the lock test builds its lock key with the same code.
    FormCuentas() : PruebaFormulario("CU") {}
    void SetUp() override {
        PruebaFormulario::SetUp();
        // Missing tables are created before any rows are seeded into them.
        ASSERT_TRUE(CreaFaltantes(cn()));
        Sesion().UsuarioActual = QStringLiteral("ANA     500000000");
        // The form reads the settings itself: amounts with 2 decimals, accounts "3122".
        QString decimales, estructura;
        PoneCampo(decimales, 16, 1, QStringLiteral("2"));
        PoneCampo(estructura, 1, 10, QStringLiteral("3122"));
        ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QStringLiteral("CG00101"), decimales, cn()));
        ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QStringLiteral("CG00103"), estructura, cn()));
        Sesion().SeparadorDecimal = QStringLiteral(",");
        Sesion().SeparadorMiles = QStringLiteral(".");
        // Title rows named ACTIVO and CAJA. The insert test relies on the titles above its new
        // number being absent.
        ASSERT_TRUE(
            GrabaTabla(QStringLiteral("I"), QStringLiteral("CG0311"), QStringLiteral("ACTIVO"), cn()));
        ASSERT_TRUE(
            GrabaTabla(QStringLiteral("I"), QStringLiteral("CG031101"), QStringLiteral("CAJA"), cn()));
    }
    // Inserts an imputable account with translation group 1 and adjustment code NO, in local
    // currency unless a currency is given.
    void Cuenta(const char* numero, const char* nombre, const char* moneda = "L") {
        ASSERT_TRUE(EjecutaSQL(QStringLiteral("INSERT INTO CUENTAS (NROCUENTA,NOMCUENTA,CODMONEDA,NROCTATRAS,"
                                              "IMPUTABLE,CODAJUSTE) VALUES ('%1','%2','%3','1','S','NO')")
                                   .arg(QLatin1String(numero), QLatin1String(nombre), QLatin1String(moneda)),
                               cn()));
    }
};

// Insert from the grid opens the card on an empty number with defaults, and Enter then walks the
// fields to Aceptar.
TEST_P(FormCuentas, InsertEscribeEnterYGraba) {
    Cuenta("1101", "Caja");
    FRMCuentas& c = Abre();
    EXPECT_EQ(c.windowTitle(), QStringLiteral("Cuentas"));
    c.Tabla->Vista()->setFocus();
    // The expected defaults are imputable, no adjustment and group 1, with the cost centre and
    // adjustment account disabled.
    Pulsa(Qt::Key_Insert);
    ASSERT_EQ(c.TABFicha->currentIndex(), 1);
    EXPECT_EQ(Foco(), QStringLiteral("TXTCuenta"));
    EXPECT_TRUE(c.CHKImputable->isChecked());
    EXPECT_EQ(c.COMAjuste->currentData().toString(), QStringLiteral("NO"));
    EXPECT_EQ(c.CMDGrupoTras->Valor(), QStringLiteral("1"));
    EXPECT_FALSE(c.TXTCCosto->isEnabled());
    EXPECT_FALSE(c.TXTCtaAjuste->isEnabled());

    // An existing number sends the focus back.
    Escribe(QStringLiteral("1101"));
    // Enter on the number checks it at once, and a duplicate keeps the focus there.
    Pulsa(Qt::Key_Return);
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("Cuenta Existente")});
    EXPECT_EQ(Foco(), QStringLiteral("TXTCuenta"));
    port.registros.clear();
    c.TXTCuenta->selectAll();
    Escribe(QStringLiteral("2010101"));
    Pulsa(Qt::Key_Return);
    // Structure "3122": titles "2" and "201" are missing, neither blocks.
    EXPECT_EQ(port.Textos(), (QStringList{QStringLiteral("Nivel 2 Inexistente."),
                                          QStringLiteral("Nivel 201 Inexistente.")}));
    // The missing-title warnings do not block: the focus moves on to the name.
    EXPECT_EQ(Foco(), QStringLiteral("TXTNombre"));
    Escribe(QStringLiteral("Proveedores"));
    // Each click moves CMDSubdiario to its next value, and two clicks from the new-account default
    // land on V.
    c.CMDSubdiario->click();
    c.CMDSubdiario->click();
    EXPECT_EQ(c.CMDSubdiario->Valor(), QStringLiteral("V"));
    // Enter is pressed until Aceptar has the focus. The limit of 30 makes a broken focus chain
    // fail the next assertion instead of looping.
    for (int i = 0; i < 30 && Foco() != u"CMDAceptar"; ++i)
        Pulsa(Qt::Key_Return);
    ASSERT_EQ(Foco(), QStringLiteral("CMDAceptar"));
    // Enter on Aceptar saves and returns to the grid, which then holds the seeded account and the
    // new one.
    Pulsa(Qt::Key_Return);
    EXPECT_EQ(c.TABFicha->currentIndex(), 0);
    EXPECT_EQ(Columna(QStringLiteral("SELECT NOMCUENTA FROM CUENTAS WHERE NROCUENTA = '2010101'")),
              QStringList{QStringLiteral("Proveedores")});
    EXPECT_EQ(Columna(QStringLiteral("SELECT SUBDIARIO FROM CUENTAS WHERE NROCUENTA = '2010101'")),
              QStringList{QStringLiteral("V")});
    EXPECT_EQ(c.Tabla->Modelo()->rowCount(), 2);
}

// Enter on a grid row opens the card for modification: the number is locked, and the focus starts
// at the name.
TEST_P(FormCuentas, ModificaConEnterEnLaGrilla) {
    Cuenta("1101", "Caja");
    FRMCuentas& c = Abre();
    Fila(0);
    Pulsa(Qt::Key_Return);
    ASSERT_EQ(c.TABFicha->currentIndex(), 1);
    EXPECT_EQ(Foco(), QStringLiteral("TXTNombre"));
    EXPECT_FALSE(c.TXTCuenta->isEnabled());
    EXPECT_TRUE(c.TXTSalAjusAct->isEnabled());
    c.TXTNombre->selectAll();
    Escribe(QStringLiteral("Caja chica"));
    // A local account without translation group is refused.
    c.CMDGrupoTras->FijaValor({});
    c.CMDAceptar->click();
    // The refusal keeps the card open and moves the focus to the empty group button.
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("Falta Cuenta Traslación")});
    EXPECT_EQ(c.TABFicha->currentIndex(), 1);
    // The group is a field of the keyboard: it has the focus, Space and the arrows change it,
    // Enter moves on.
    ASSERT_EQ(Foco(), QStringLiteral("CMDGrupoTras"));
    // From empty, Space gives 1. Up and Right each step forward, reaching 3, and Down steps back
    // to 2.
    Pulsa(Qt::Key_Space);
    EXPECT_EQ(c.CMDGrupoTras->Valor(), QStringLiteral("1"));
    Pulsa(Qt::Key_Up);
    Pulsa(Qt::Key_Right);
    EXPECT_EQ(c.CMDGrupoTras->Valor(), QStringLiteral("3"));
    Pulsa(Qt::Key_Down);
    EXPECT_EQ(c.CMDGrupoTras->Valor(), QStringLiteral("2"));
    // Enter leaves the button without changing its value.
    Pulsa(Qt::Key_Return);
    EXPECT_NE(Foco(), QStringLiteral("CMDGrupoTras"));
    EXPECT_EQ(c.CMDGrupoTras->Valor(), QStringLiteral("2"));
    // The other three are reached by Enter as well.
    QStringList recorridos;
    // Records the focus path from the name to Aceptar, with at most 40 presses, to show that all
    // four cycle buttons are in the Enter chain.
    c.TXTNombre->setFocus();
    for (int i = 0; i < 40 && Foco() != u"CMDAceptar"; ++i) {
        recorridos << Foco();
        Pulsa(Qt::Key_Return);
    }
    for (const char* campo : {"CMDSubdiario", "CMDCotizTras", "CMDGrupoREI", "CMDGrupoTras"})
        EXPECT_TRUE(recorridos.contains(QLatin1String(campo)))
            << campo << ": " << recorridos.join(u' ').toStdString();
    c.CMDAceptar->click();
    EXPECT_EQ(c.TABFicha->currentIndex(), 0);
    EXPECT_EQ(Columna(QStringLiteral("SELECT NOMCUENTA FROM CUENTAS")),
              QStringList{QStringLiteral("Caja chica")});
    EXPECT_EQ(Columna(QStringLiteral("SELECT NROCTATRAS FROM CUENTAS")), QStringList{QStringLiteral("2")});
}

// Values set with setText skip the field's own Enter check, so these cases show that Aceptar
// repeats the number and equivalence checks.
TEST_P(FormCuentas, AceptarRevisaNumeroYEquivalencia) {
    Cuenta("1101", "Caja");
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("UPDATE CUENTAS SET EQUIVALEN = 'CJ'"), cn()));
    FRMCuentas& c = Abre();
    c.PopUpABM->findChild<QAction*>(QStringLiteral("MNUNuevo"))->trigger();
    ASSERT_EQ(c.TABFicha->currentIndex(), 1);
    // Typed and accepted with the mouse, without leaving the fields.
    c.TXTCuenta->setText(QStringLiteral("1101"));
    c.TXTNombre->setText(QStringLiteral("Otra"));
    c.CMDAceptar->click();
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("Cuenta Existente")});
    c.TXTCuenta->setText(QStringLiteral("1102"));
    c.TXTEquivalencia->setText(QStringLiteral("CJ"));
    c.CMDAceptar->click();
    // Messages accumulate, so the equivalence refusal is the second entry.
    EXPECT_EQ(port.Textos().value(1), QStringLiteral("Equivalencia Ya Existe"));
    EXPECT_EQ(c.TABFicha->currentIndex(), 1);
    c.TXTEquivalencia->setText(QStringLiteral("CJ2"));
    c.CMDAceptar->click();
    EXPECT_EQ(c.TABFicha->currentIndex(), 0);
    EXPECT_EQ(Columna(QStringLiteral("SELECT EQUIVALEN FROM CUENTAS ORDER BY NROCUENTA")),
              (QStringList{QStringLiteral("CJ"), QStringLiteral("CJ2")}));
    // Modifying an account keeps its own equivalence.
    port.registros.clear();
    // Reopening the CJ account and accepting it unchanged raises nothing, because its own
    // equivalence does not count as a duplicate.
    Fila(0);
    Pulsa(Qt::Key_Return);
    c.CMDAceptar->click();
    EXPECT_TRUE(port.registros.empty());
    EXPECT_EQ(c.TABFicha->currentIndex(), 0);
}

TEST_P(FormCuentas, EliminaConNoPorOmision) {
    Cuenta("1101", "Caja");
    FRMCuentas& c = Abre();
    Fila(0);
    // Delete asks first. With no answer queued, the default No is taken and the account stays.
    Pulsa(Qt::Key_Delete);
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto, QStringLiteral("Desea eliminar la Cuenta\n1101"));
    EXPECT_EQ(Columna(QStringLiteral("SELECT NROCUENTA FROM CUENTAS")), QStringList{QStringLiteral("1101")});
    // From the context menu, answering Yes.
    port.respuestas = {true};
    // The menu action deletes after Yes, and the grid model empties as well.
    c.PopUpABM->findChild<QAction*>(QStringLiteral("MNUEliminar"))->trigger();
    EXPECT_TRUE(Columna(QStringLiteral("SELECT NROCUENTA FROM CUENTAS")).isEmpty());
    EXPECT_EQ(c.Tabla->Modelo()->rowCount(), 0);
}

// Renumbering enables only the number, and the accepted number is carried into the journal line
// that used the old one.
TEST_P(FormCuentas, RenumeraDesdeElMenu) {
    Cuenta("1101", "Caja");
    Cuenta("1103", "Bancos");
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("INSERT INTO ASIENTOI (FECHA,ASIENTO,RNG,CUENTA,IMPSLOCAL) VALUES "
                                          "('2025-04-01','000001','0001','1101',10)"),
                           cn()));
    FRMCuentas& c = Abre();
    Fila(0);
    // The card shows the balance of the single journal line of 10.
    EXPECT_EQ(c.TXTSaldoLocal->ValorImporte(), Importe::DeEntero(10));
    c.PopUpABM->findChild<QAction*>(QStringLiteral("MNURenumerar"))->trigger();
    ASSERT_EQ(c.TABFicha->currentIndex(), 1);
    EXPECT_TRUE(c.TXTCuenta->isEnabled());
    EXPECT_FALSE(c.TXTNombre->isEnabled());
    c.TXTCuenta->selectAll();
    Escribe(QStringLiteral("1103"));
    c.CMDAceptar->click();
    // Renumbering onto an existing account is refused, and the card stays open.
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("Cuenta Existente")});
    EXPECT_EQ(c.TABFicha->currentIndex(), 1);
    c.TXTCuenta->selectAll();
    Escribe(QStringLiteral("1102"));
    c.CMDAceptar->click();
    EXPECT_EQ(c.TABFicha->currentIndex(), 0);
    EXPECT_EQ(Columna(QStringLiteral("SELECT CUENTA FROM ASIENTOI")), QStringList{QStringLiteral("1102")});
    EXPECT_EQ(Columna(QStringLiteral("SELECT NROCUENTA FROM CUENTAS ORDER BY NROCUENTA")),
              (QStringList{QStringLiteral("1102"), QStringLiteral("1103")}));
}

// Locks stored for PEDRO under form code CU block adding from both the Insert key and the menu,
// while modification still opens.
TEST_P(FormCuentas, BloqueosImpidenAltaYAjustes) {
    Cuenta("1101", "Caja");
    Sesion().UsuarioActual = QStringLiteral("PEDRO   500000000");
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), ClaveBloqueos(QStringLiteral("PEDRO"), QStringLiteral("CU")),
                           QStringLiteral("SNNNNS"), cn()));
    FRMCuentas& c = Abre();
    Fila(0);
    Pulsa(Qt::Key_Insert);
    EXPECT_EQ(c.TABFicha->currentIndex(), 0);
    EXPECT_TRUE(port.registros.empty()); // refused silently
    c.PopUpABM->findChild<QAction*>(QStringLiteral("MNUNuevo"))->trigger();
    EXPECT_EQ(c.TABFicha->currentIndex(), 0);
    // Modify is allowed, but not the adjusted balances.
    Pulsa(Qt::Key_Return);
    ASSERT_EQ(c.TABFicha->currentIndex(), 1);
    EXPECT_FALSE(c.TXTSalAjusAct->isEnabled());
    EXPECT_TRUE(c.TXTNombre->isEnabled());
}

TEST_P(FormCuentas, PresupuestoOcultaLoQueNoTiene) {
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("INSERT INTO CUENTAP (NROCUENTA,NOMCUENTA,CODMONEDA) VALUES "
                                          "('1101','Caja','X')"),
                           cn()));
    // CP opens the budget variant, which reads CUENTAP and hides the fields it does not carry.
    FRMCuentas& c = Abre("CP");
    EXPECT_EQ(c.windowTitle(), QStringLiteral("Cuentas de Presupuesto"));
    // The session form mode is empty once the form is open.
    EXPECT_TRUE(Sesion().ModoFormulario.isEmpty());
    for (QWidget* w :
         std::initializer_list<QWidget*>{c.CHKImputableO, c.TXTCtaPresup, c.CMDSubdiario, c.COMAjuste,
                                         c.TXTCtaAjuste, c.TXTSalAjusAnt, c.CMDGrupoREI})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    // A result of -1 means the grid model has no column for CTAPRESUP.
    EXPECT_EQ(c.Tabla->Modelo()->ColumnaDeCampo(QStringLiteral("CTAPRESUP")), -1);
    Fila(0);
    Pulsa(Qt::Key_Return);
    c.TXTNombre->selectAll();
    Escribe(QStringLiteral("Caja P"));
    // Class "X" needs no translation group.
    c.CMDGrupoTras->FijaValor({});
    // Saving stores CODAJUSTE as NO, although the inserted row set none.
    c.CMDAceptar->click();
    EXPECT_TRUE(port.registros.empty());
    EXPECT_EQ(Columna(QStringLiteral("SELECT NOMCUENTA FROM CUENTAP")),
              QStringList{QStringLiteral("Caja P")});
    EXPECT_EQ(Columna(QStringLiteral("SELECT CODAJUSTE FROM CUENTAP")), QStringList{QStringLiteral("NO")});
}

TEST_P(FormCuentas, CancelarVuelveALaGrillaYLuegoCierra) {
    FRMCuentas& c = Abre();
    c.Tabla->Vista()->setFocus();
    Pulsa(Qt::Key_Return); // empty grid: Enter adds
    ASSERT_EQ(c.TABFicha->currentIndex(), 1);
    EXPECT_EQ(Foco(), QStringLiteral("TXTCuenta"));
    // The first Cancel leaves the card and disables it. Only a second Cancel, from the grid,
    // closes the form.
    c.CMDCancelar->click();
    EXPECT_EQ(c.TABFicha->currentIndex(), 0);
    EXPECT_FALSE(c.TXTCuenta->isEnabled());
    EXPECT_TRUE(c.isVisible());
    c.CMDCancelar->click();
    EXPECT_FALSE(c.isVisible());
}

TEST_P(FormCuentas, PlanDeLaEmpresaModelo) {
    // Clears the settings seeded in SetUp so the model company's parameters and chart replace
    // them.
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("DELETE FROM TABLASC"), cn()));
    ASSERT_TRUE(GrabaParametrosModelo(cn(), QDate::currentDate().year()));
    ASSERT_TRUE(GrabaCuentasModelo(cn()));
    FRMCuentas& c = Abre();
    c.resize(1000, 560);
    // All rows are read before the count is compared with the full model chart.
    c.Tabla->Modelo()->LeeTodo();
    EXPECT_EQ(c.Tabla->Modelo()->rowCount(), int(CuentasModelo().size()));
    // Selecting row 15 of the model chart fills the card fields.
    Fila(15);
    EXPECT_EQ(c.TXTCuenta->text(), QStringLiteral("320101001"));
    EXPECT_EQ(c.TXTNombre->text(), QStringLiteral("Resultados no asignados"));
    // The documentation's picture of the form, when asked for.
    if (const QString archivo = qEnvironmentVariable("QMT6_CAPTURA"); !archivo.isEmpty()) {
        EXPECT_TRUE(c.grab().save(archivo));
    }
}

// A context-menu request on each code field opens the matching code query, and the chosen code is
// written into the field.
TEST_P(FormCuentas, LosCamposDeCodigoAbrenSusConsultas) {
    FRMCuentas& c = Abre();
    const struct {
        CampoTexto* campo;
        ConsultaCodigos consulta;
        const char* modo; // of the cost-centre queries: cost centres or business areas
        const char* codigo;
    } casos[] = {
        {c.TXTCuenta, ConsultaCodigos::Cuentas, "", "1101"},
        {c.TXTCtaPresup, ConsultaCodigos::CuentasPresupuesto, "", "P1"},
        {c.TXTCtaAjuste, ConsultaCodigos::Cuentas, "", "1101"},
        {c.TXTCCosto, ConsultaCodigos::CCostos, "CC", "CC1"},
        {c.TXTANegocio, ConsultaCodigos::CCostos, "AN", "AN1"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.codigo);
        // Each field is enabled and made editable first, because the form disables some of them,
        // such as the cost centre, outside editing.
        k.campo->setEnabled(true);
        k.campo->setReadOnly(false);
        k.campo->clear();
        // ConsultasFingidas records each query request and answers it with respuesta.
        ConsultasFingidas consultas;
        consultas.respuesta = {QString::fromLatin1(k.codigo)};
        Q_EMIT k.campo->customContextMenuRequested({});
        ASSERT_EQ(consultas.pedidos.size(), 1u);
        EXPECT_EQ(consultas.pedidos[0].consulta, k.consulta);
        // An empty mode means the case does not check it.
        if (*k.modo) EXPECT_EQ(consultas.pedidos[0].modo, QString::fromLatin1(k.modo));
        EXPECT_EQ(k.campo->text(), QString::fromLatin1(k.codigo));
    }
}

// Instantiates the parameterised suite; gtest runs TEST_P cases only once their suite is
// instantiated.
QMT6_EN_TODOS_LOS_PRODUCTOS(FormCuentas);
} // namespace
