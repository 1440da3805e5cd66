/*
 * Tests drive the cost-centre form, opened as "CC" or, for business areas, as "AN", against tables
 * seeded per test with Codigo and Renglon. SetUp writes the settings and grouping keys that the
 * form reads when it opens, so each test adds its rows first and only then calls Abre. A test then
 * acts through keys, clicks, menu actions or tab clicks and checks three things: the form's
 * visible state, the messages recorded in port, and the rows read back with Columna.
 * QMT6_EN_TODOS_LOS_PRODUCTOS at the end runs every case once per product.
 */
#include "accounts/forms/FRMCCostos.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/ModeloCCostos.h"
#include "data/ModeloParametros.h"
#include "data/Parametros.h"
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
#include <QDate>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <memory>

namespace {
// Fixture giving the form under test in f, plus helpers that insert master codes and journal lines
// and that reach the tab bar and the popup menu.
class FormCCostos : public PruebaFormulario<FRMCCostos> {
protected:
    // The base receives "CC"; tests that need the business-area form call Abre("AN") explicitly.
    FormCCostos() : PruebaFormulario("CC") {}
    void SetUp() override {
        PruebaFormulario::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
        // Session user for every test; BloqueoDeAltaSilencioso replaces it with another user whose
        // lock record it writes.
        Sesion().UsuarioActual = QStringLiteral("ANA     500000000");
        // The form reads the settings itself: 2 decimals, groupings of 2, codes "01.01.01".
        QString datos, estructuras;
        // PoneCampo places each value at a fixed position and width of the record string, and the
        // form parses these same positions when it reads the settings.
        PoneCampo(datos, 16, 1, QStringLiteral("2"));
        PoneCampo(datos, 39, 1, QStringLiteral("2"));
        PoneCampo(estructuras, 41, 10, QStringLiteral("3222"));
        PoneCampo(estructuras, 61, 10, QStringLiteral("3222"));
        // Both records must be stored before Abre, since the form takes its decimals and code
        // structure from them as it opens.
        ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QStringLiteral("CG00101"), datos, cn()));
        ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QStringLiteral("CG00103"), estructuras, cn()));
        // Comma decimals and dot thousands are the separators the amount fields format and parse
        // with.
        Sesion().SeparadorDecimal = QStringLiteral(",");
        Sesion().SeparadorMiles = QStringLiteral(".");
        // These keys supply the grouping "01" and the title level "0101" for cost centres, and the
        // grouping "01" for business areas; so "0101..." codes pass, "02..." is refused and
        // "0102..." only warns.
        for (const char* clave : {"CG02101", "CG1510101", "CG22101"})
            ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QLatin1String(clave), QStringLiteral("GRUPO"), cn()));
    }
    // Inserts a master code marked imputable both ways, with account control on and account 5101;
    // the modify test relies on that 5101 and on the control flag being set.
    void Codigo(const char* tabla, const char* codigo, const char* nombre) {
        ASSERT_TRUE(
            EjecutaSQL(QStringLiteral("INSERT INTO %1 (CCOSTO,NOMBRE,IMPUTABLE,IMPUTABLEO,CONTCTA,CONTCTP,"
                                      "CTACONT) VALUES ('%2','%3','S','S','S','N','5101')")
                           .arg(QLatin1String(tabla), QLatin1String(codigo), QLatin1String(nombre)),
                       cn()));
    }
    // Inserts one journal line into ASIENTOI or ASIENTPI under entry 000001. The amount and
    // foreign amount are spliced in as bare SQL numbers, so pass numeric literals such as "10.5";
    // each line's foreign amount is 1 unless given.
    void Renglon(const char* tabla, const char* rng, const char* cc, const char* an, const char* importe,
                 const char* extranjero = "1") {
        ASSERT_TRUE(
            EjecutaSQL(QStringLiteral("INSERT INTO %1 (FECHA,ASIENTO,RNG,CCOSTO,ANEGOC,IMPSLOCAL,IMPSEXTR) "
                                      "VALUES ('2025-04-01','000001','%2','%3','%4',%5,%6)")
                           .arg(QLatin1String(tabla), QLatin1String(rng), QLatin1String(cc),
                                QLatin1String(an), QLatin1String(importe), QLatin1String(extranjero)),
                       cn()));
    }
    // Clicks the middle of tab n so that the tab bar's own mouse handling runs, and not just a
    // setCurrentIndex. processEvents then lets the form's reaction finish before the test checks
    // anything.
    void Pestania(int n) {
        QTabBar* barra = f->TABFicha->tabBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(n).center());
        QApplication::processEvents();
    }
    // Triggers a popup action by its object name, the same path a menu click takes; the named
    // action must exist under PopUpABM.
    void Menu(const char* accion) { f->PopUpABM->findChild<QAction*>(QLatin1String(accion))->trigger(); }
};

// Insert on the list opens the detail tab with both imputable checks on, and with the account and
// balance fields disabled until they are needed.
TEST_P(FormCCostos, AltaRevisaExistenciaAgrupamientoYTitulos) {
    Codigo("CCOSTOS", "010101", "Gerencia");
    FRMCCostos& c = Abre();
    EXPECT_EQ(c.windowTitle(), QStringLiteral("Centros de Costo"));
    c.Tabla->Vista()->setFocus();
    Pulsa(Qt::Key_Insert);
    ASSERT_EQ(c.TABFicha->currentIndex(), 1);
    EXPECT_EQ(Foco(), QStringLiteral("TXTCCosto"));
    EXPECT_TRUE(c.CHKImputable->isChecked());
    EXPECT_TRUE(c.CHKImputableO->isChecked());
    EXPECT_FALSE(c.TXTCtaCont->isEnabled());
    EXPECT_FALSE(c.TXTSaldoLocal->isEnabled());

    Escribe(QStringLiteral("010101"));
    Pulsa(Qt::Key_Return);
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("Centro de Costo Existente")});
    EXPECT_EQ(Foco(), QStringLiteral("TXTCCosto"));
    // Grouping "02" does not exist: refused, the focus stays.
    port.registros.clear();
    c.TXTCCosto->selectAll();
    Escribe(QStringLiteral("020101"));
    Pulsa(Qt::Key_Return);
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("Código de Agrupamiento No Existe")});
    EXPECT_EQ(Foco(), QStringLiteral("TXTCCosto"));
    // Grouping "01" exists, the title of "0102" does not: a warning only.
    port.registros.clear();
    c.TXTCCosto->selectAll();
    Escribe(QStringLiteral("010201"));
    Pulsa(Qt::Key_Return);
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("Nivel 0102 Inexistente.")});
    EXPECT_EQ(Foco(), QStringLiteral("TXTNombre"));
    Escribe(QStringLiteral("Sistemas"));
    c.CHKContCta->setChecked(true);
    EXPECT_TRUE(c.TXTCtaCont->isEnabled());
    c.TXTCtaCont->setText(QStringLiteral("5102"));
    c.CHKImputableO->setChecked(false);
    // Return walks the focus field by field toward Aceptar; the cap of 20 presses stops a broken
    // focus chain from looping forever, and the ASSERT below then reports it.
    for (int i = 0; i < 20 && Foco() != u"CMDAceptar"; ++i)
        Pulsa(Qt::Key_Return);
    ASSERT_EQ(Foco(), QStringLiteral("CMDAceptar"));
    Pulsa(Qt::Key_Return);
    EXPECT_EQ(c.TABFicha->currentIndex(), 0);
    EXPECT_EQ(Columna(QStringLiteral("SELECT NOMBRE || '|' || CONTCTA || '|' || CTACONT || '|' || IMPUTABLEO "
                                     "FROM CCOSTOS WHERE CCOSTO = '010201'")),
              QStringList{QStringLiteral("Sistemas|S|5102|N")});
    // Two rows: the seeded 010101 plus the new 010201.
    EXPECT_EQ(c.Tabla->Modelo()->rowCount(), 2);
}

// Clicking Aceptar runs the same grouping check as Return in the code field: "0901" is refused
// because grouping "09" is absent, and nothing is written until "0109" is given.
TEST_P(FormCCostos, AceptarConElRatonRevisaElAgrupamiento) {
    FRMCCostos& c = Abre();
    Menu("MNUNuevo");
    ASSERT_EQ(c.TABFicha->currentIndex(), 1);
    c.TXTCCosto->setText(QStringLiteral("0901"));
    c.TXTNombre->setText(QStringLiteral("Otro"));
    c.CMDAceptar->click();
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("Código de Agrupamiento No Existe")});
    EXPECT_EQ(c.TABFicha->currentIndex(), 1);
    EXPECT_TRUE(Columna(QStringLiteral("SELECT CCOSTO FROM CCOSTOS")).isEmpty());
    c.TXTCCosto->setText(QStringLiteral("0109"));
    c.CMDAceptar->click();
    EXPECT_EQ(c.TABFicha->currentIndex(), 0);
    EXPECT_EQ(Columna(QStringLiteral("SELECT CCOSTO FROM CCOSTOS")), QStringList{QStringLiteral("0109")});
}

// Return on a list row opens it for modification, with the code locked and the focus on the name.
TEST_P(FormCCostos, ModificaConEnterYLimpiaLaCuentaSinControl) {
    Codigo("CCOSTOS", "010101", "Gerencia");
    FRMCCostos& c = Abre();
    Fila(0);
    Pulsa(Qt::Key_Return);
    ASSERT_EQ(c.TABFicha->currentIndex(), 1);
    EXPECT_EQ(Foco(), QStringLiteral("TXTNombre"));
    EXPECT_FALSE(c.TXTCCosto->isEnabled());
    EXPECT_TRUE(c.TXTCtaCont->isEnabled());
    EXPECT_EQ(c.TXTCtaCont->text(), QStringLiteral("5101"));
    c.TXTNombre->selectAll();
    Escribe(QStringLiteral("Gerencia general"));
    c.CHKContCta->setChecked(false);
    // Clearing account control empties the account field at once, so the saved row ends with
    // CONTCTA N and a blank CTACONT.
    EXPECT_TRUE(c.TXTCtaCont->text().isEmpty());
    c.CMDAceptar->click();
    EXPECT_EQ(c.TABFicha->currentIndex(), 0);
    EXPECT_EQ(Columna(QStringLiteral("SELECT NOMBRE || '|' || CONTCTA FROM CCOSTOS")),
              QStringList{QStringLiteral("Gerencia general|N")});
    // value(0) gives an empty string for a missing element as well, but the check above already
    // proves that the row exists.
    EXPECT_TRUE(Columna(QStringLiteral("SELECT CTACONT FROM CCOSTOS")).value(0).isEmpty());
}

// The code and account fields open their queries; a pick fills the field it came from.
// The field stays disabled while its query is open, and the cost-centre query is told the form's kind.
TEST_P(FormCCostos, CamposAbrenSusConsultas) {
    // Each case gives the form's kind, the field as a pointer to member, the query the field must
    // request and the code the fake query returns.
    const struct {
        const char* modo;
        CampoTexto* FRMCCostos::*campo;
        ConsultaCodigos consulta;
        const char* codigo;
    } casos[] = {
        {"CC", &FRMCCostos::TXTCCosto, ConsultaCodigos::CCostos, "010101"},
        {"AN", &FRMCCostos::TXTCCosto, ConsultaCodigos::CCostos, "010102"},
        {"CC", &FRMCCostos::TXTCtaCont, ConsultaCodigos::Cuentas, "110101"},
        {"CC", &FRMCCostos::TXTCtaPres, ConsultaCodigos::CuentasPresupuesto, "P1"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.codigo);
        FRMCCostos& c = Abre(k.modo);
        // Selects the case's field on the form just opened for that kind.
        CampoTexto* campo = c.*k.campo;
        // The field is forced editable and emptied, so that the later isEnabled and text checks
        // measure only what the query did.
        campo->setEnabled(true);
        campo->setReadOnly(false);
        campo->clear();
        // For as long as consultas lives, it records each request in pedidos, returns respuesta,
        // and runs durante while the query is open.
        ConsultasFingidas consultas;
        consultas.respuesta = {QString::fromLatin1(k.codigo)};
        consultas.durante = [&] { EXPECT_FALSE(campo->isEnabled()); };
        // Emitting the context-menu signal directly stands in for a right-click and is what opens
        // the query.
        Q_EMIT campo->customContextMenuRequested({});
        ASSERT_EQ(consultas.pedidos.size(), 1u);
        EXPECT_EQ(consultas.pedidos[0].consulta, k.consulta);
        // Only the cost-centre query is told the form's kind; the account queries receive none to
        // compare.
        if (k.consulta == ConsultaCodigos::CCostos)
            EXPECT_EQ(consultas.pedidos[0].modo, QString::fromLatin1(k.modo));
        EXPECT_EQ(campo->text(), QString::fromLatin1(k.codigo));
        EXPECT_TRUE(campo->isEnabled());
    }
}

// In "AN" mode the master table is CCOSTO2 and journal lines are matched through ANEGOC.
TEST_P(FormCCostos, AreasDeNegocioEliminanSoloSinMovimientos) {
    Codigo("CCOSTO2", "010101", "Norte");
    Codigo("CCOSTO2", "010102", "Sur");
    // Both amounts are zero, so the refusal below comes from the line existing at all, not from a
    // balance.
    Renglon("ASIENTPI", "0001", "", "010101", "0", "0");
    FRMCCostos& c = Abre("AN");
    EXPECT_EQ(c.windowTitle(), QStringLiteral("Areas de Negocio"));
    // Opening as "AN" must not leave a form mode behind in the session.
    EXPECT_TRUE(Sesion().ModoFormulario.isEmpty());
    EXPECT_EQ(c.TABFicha->tabText(1), QStringLiteral("Area de &Negocio"));
    EXPECT_EQ(c.Tabla->Modelo()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("A.Negocio"));
    Fila(0);
    Pulsa(Qt::Key_Delete);
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto, QStringLiteral("Area de Negocio con Movimientos Pres."));
    EXPECT_EQ(port.registros[0].titulo, QStringLiteral("Areas de Negocio"));
    port.registros.clear();
    Fila(1);
    Pulsa(Qt::Key_Delete); // No is the default
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto, QStringLiteral("Desea eliminar el Area de Negocio\n010102"));
    EXPECT_EQ(c.Tabla->Modelo()->rowCount(), 2);
    // The next question gets Yes, so the menu route below does delete 010102.
    port.respuestas = {true};
    Fila(1);
    Menu("MNUEliminar");
    EXPECT_EQ(Columna(QStringLiteral("SELECT CCOSTO FROM CCOSTO2")), QStringList{QStringLiteral("010101")});
    EXPECT_EQ(c.Tabla->Modelo()->rowCount(), 1);
}

// Balances come from journal lines: the ordinary ones from ASIENTOI, the budget ones (the P
// fields) from ASIENTPI.
TEST_P(FormCCostos, SaldosYRenumeraDesdeElMenu) {
    Codigo("CCOSTOS", "010101", "Gerencia");
    Codigo("CCOSTOS", "010103", "Compras");
    Renglon("ASIENTOI", "0001", "010101", "", "10.5");
    Renglon("ASIENTOI", "0002", "010101", "", "-0.25");
    Renglon("ASIENTPI", "0001", "010101", "", "300");
    FRMCCostos& c = Abre();
    Fila(0);
    // 10.5 + (-0.25) = 10.25, which in ten-thousandths is 102500; the two lines' default foreign
    // amount of 1 each gives the 2 below.
    EXPECT_EQ(c.TXTSaldoLocal->ValorImporte(), Importe::DeDiezmilesimos(102500));
    EXPECT_EQ(c.TXTSaldoExtr->ValorImporte(), Importe::DeEntero(2));
    EXPECT_EQ(c.TXTSaldoLocalP->ValorImporte(), Importe::DeEntero(300));
    EXPECT_EQ(c.TXTSaldoExtrP->ValorImporte(), Importe::DeEntero(1));
    // With balances it cannot go.
    Pulsa(Qt::Key_Delete);
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("Centro de Costo con Saldo")});
    port.registros.clear();

    // Renumber unlocks only the code field; the target must not be an existing code, as 010103
    // shows.
    Menu("MNURenumerar");
    ASSERT_EQ(c.TABFicha->currentIndex(), 1);
    EXPECT_TRUE(c.TXTCCosto->isEnabled());
    EXPECT_FALSE(c.TXTNombre->isEnabled());
    c.TXTCCosto->selectAll();
    Escribe(QStringLiteral("010103"));
    c.CMDAceptar->click();
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("Centro de Costo Existente")});
    EXPECT_EQ(c.TABFicha->currentIndex(), 1);
    c.TXTCCosto->selectAll();
    Escribe(QStringLiteral("010102"));
    c.CMDAceptar->click();
    EXPECT_EQ(c.TABFicha->currentIndex(), 0);
    // Renumbering rewrites CCOSTO in both journal tables as well as in the master, so the balances
    // follow the new code.
    EXPECT_EQ(Columna(QStringLiteral("SELECT CCOSTO FROM ASIENTOI ORDER BY RNG")),
              (QStringList{QStringLiteral("010102"), QStringLiteral("010102")}));
    EXPECT_EQ(Columna(QStringLiteral("SELECT CCOSTO FROM ASIENTPI")), QStringList{QStringLiteral("010102")});
    EXPECT_EQ(Columna(QStringLiteral("SELECT CCOSTO FROM CCOSTOS ORDER BY CCOSTO")),
              (QStringList{QStringLiteral("010102"), QStringLiteral("010103")}));
}

// The tab texts and the column header differ between "CC" and "AN"; compare the labels checked in
// the business-area test.
TEST_P(FormCCostos, PestaniasYCancelar) {
    Codigo("CCOSTOS", "010101", "Gerencia");
    FRMCCostos& c = Abre();
    EXPECT_EQ(c.TABFicha->tabText(1), QStringLiteral("C&entro de Costo"));
    EXPECT_EQ(c.Tabla->Modelo()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("C.Costo"));
    // The detail tab shows the current row without letting it be edited.
    Fila(0);
    Pestania(1);
    EXPECT_EQ(c.TABFicha->currentIndex(), 1);
    EXPECT_EQ(c.TXTCCosto->text(), QStringLiteral("010101"));
    EXPECT_FALSE(c.TXTNombre->isEnabled());
    EXPECT_FALSE(c.CMDAceptar->isEnabled());
    // Modify, then back to the list by its tab: the fields are locked again.
    Pestania(0);
    Fila(0);
    Menu("MNUModificar");
    ASSERT_EQ(c.TABFicha->currentIndex(), 1);
    EXPECT_TRUE(c.TXTNombre->isEnabled());
    Pestania(0);
    EXPECT_EQ(c.TABFicha->currentIndex(), 0);
    EXPECT_FALSE(c.TXTNombre->isEnabled());
    // Cancel goes back to the list, then closes.
    c.Tabla->Vista()->setFocus();
    Pulsa(Qt::Key_Insert);
    ASSERT_EQ(c.TABFicha->currentIndex(), 1);
    c.CMDCancelar->click();
    EXPECT_EQ(c.TABFicha->currentIndex(), 0);
    // The first Cancel abandons the edit and relocks the fields; the second, pressed on the list,
    // closes the window.
    EXPECT_FALSE(c.TXTCCosto->isEnabled());
    EXPECT_TRUE(c.isVisible());
    c.CMDCancelar->click();
    EXPECT_FALSE(c.isVisible());
    EXPECT_TRUE(port.registros.empty());
}

// With this lock record stored for the session user, Insert and Renumber do nothing and show no
// message, while Return still opens the row in the detail.
TEST_P(FormCCostos, BloqueoDeAltaSilencioso) {
    Codigo("CCOSTOS", "010101", "Gerencia");
    Sesion().UsuarioActual = QStringLiteral("PEDRO   500000000");
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), ClaveBloqueos(QStringLiteral("PEDRO"), QStringLiteral("CC")),
                           QStringLiteral("SNNS"), cn()));
    FRMCCostos& c = Abre();
    Fila(0);
    Pulsa(Qt::Key_Insert);
    EXPECT_EQ(c.TABFicha->currentIndex(), 0);
    Menu("MNURenumerar");
    EXPECT_EQ(c.TABFicha->currentIndex(), 0);
    EXPECT_TRUE(port.registros.empty());
    Pulsa(Qt::Key_Return);
    EXPECT_EQ(c.TABFicha->currentIndex(), 1);
}

// TABLASC is emptied so that only the model's parameters and cost centres apply, and its codes
// have seven digits, as in 0101001.
TEST_P(FormCCostos, CentrosDeLaEmpresaModelo) {
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("DELETE FROM TABLASC"), cn()));
    ASSERT_TRUE(GrabaParametrosModelo(cn(), QDate::currentDate().year()));
    ASSERT_TRUE(GrabaCCostosModelo(cn()));
    Renglon("ASIENTOI", "0001", "0101001", "0101001", "1250.40");
    Renglon("ASIENTPI", "0001", "0101001", "0101001", "1500");
    FRMCCostos& c = Abre();
    // Fixed size so that the optional capture below always has the same layout.
    c.resize(900, 420);
    // LeeTodo is called before counting, so rowCount is compared with the full list of model
    // codes.
    c.Tabla->Modelo()->LeeTodo();
    EXPECT_EQ(c.Tabla->Modelo()->rowCount(), int(CCostosDelModelo()[0].codigos.size()));
    Fila(0);
    EXPECT_EQ(c.TXTCCosto->text(), QStringLiteral("0101001"));
    EXPECT_EQ(c.TXTNombre->text(), QStringLiteral("Gerencia general"));
    // A new code of the model's groups meets no refusal.
    Pulsa(Qt::Key_Insert);
    Escribe(QStringLiteral("0101003"));
    Pulsa(Qt::Key_Return);
    EXPECT_TRUE(port.registros.empty());
    EXPECT_EQ(Foco(), QStringLiteral("TXTNombre"));
    c.CMDCancelar->click();
    // The documentation's picture of the form, when asked for: the first row being modified.
    if (const QString archivo = qEnvironmentVariable("QMT6_CAPTURA"); !archivo.isEmpty()) {
        Fila(0);
        Menu("MNUModificar");
        EXPECT_TRUE(c.grab().save(archivo));
    }
}

// TEST_P cases run only once instantiated; this macro does that for every product.
QMT6_EN_TODOS_LOS_PRODUCTOS(FormCCostos);
} // namespace
