/*
 * Tests the Subdiarios form on every product, seeding the database through small SQL helpers and
 * then driving the form with keys, clicks, pop-up actions and tab clicks as a person would. Each
 * check reads back what the form did: the focus, the current tab, the messages recorded on port,
 * the rows in SUBDIARI and ASIENTOI, and the grid's row count. Most tests answer questions through
 * port. The tax-id test swaps in a real InteraccionGui, Contesta answers its message boxes, and
 * TearDown points the session back at port.
 */
#include "accounts/forms/FRMSubdiarios.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/ModeloSubdiarios.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/Grilla.h"
#include "ui/forms/InteraccionGui.h"
#include "ui/tests/support/ConsultasFingidas.h"
#include "ui/tests/support/PruebaFormulario.h"
#include "ui/tests/support/RespuestaModal.h"
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <memory>

namespace {
class FormSubdiarios : public PruebaFormulario<FRMSubdiarios> {
protected:
    void SetUp() override {
        PruebaFormulario::SetUp();
        // An ASSERT in SetUp stops the test before its body when the call fails, so no test runs
        // on a database where CreaFaltantes did not succeed.
        ASSERT_TRUE(CreaFaltantes(cn()));
        Sesion().UsuarioActual = QStringLiteral("ANA     500000000");
    }
    void TearDown() override {
        f.reset();
        // CuitIncorrectoPreguntaYNoImpideGrabar points the session at a local InteraccionGui that
        // is gone once its body returns, so the session is put back on port after the form is
        // released and before the base TearDown.
        Sesion().interaccion = &port;
        PruebaFormulario::TearDown();
    }
    // Stores the country code in the CG00100 row through GrabaTabla; RucEnParaguaySinVerificar
    // passes "P" and then expects the R.U.C. label and no tax-id check.
    void Pais(const char* pais) {
        QString funcion;
        PoneCampo(funcion, 70, 1, QLatin1String(pais));
        ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QStringLiteral("CG00100"), funcion, cn()));
    }
    // Every row gets CODIMP 'CF', so a row opened for modifying starts on that category; the
    // arguments are spliced into the SQL text as they are, so they must hold no single quote.
    void Subdiario(const char* numero, const char* nombre, const char* cuit = "") {
        ASSERT_TRUE(EjecutaSQL(QStringLiteral("INSERT INTO SUBDIARI (NUMERO,NOMBRE,CODIMP,CUIT) VALUES "
                                              "('%1','%2','CF','%3')")
                                   .arg(QLatin1String(numero), QLatin1String(nombre), QLatin1String(cuit)),
                               cn()));
    }
    // A journal line pointing at `subdiario` makes the form refuse to delete it, and the line
    // moves with it on renumbering; all lines share the same date, entry, line and account.
    void Renglon(const char* tabla, const char* subdiario) {
        ASSERT_TRUE(EjecutaSQL(QStringLiteral("INSERT INTO %1 (FECHA,ASIENTO,RNG,CUENTA,SUBDIARIO) VALUES "
                                              "('2025-04-01','000001','0001','110201001','%2')")
                                   .arg(QLatin1String(tabla), QLatin1String(subdiario)),
                               cn()));
    }
    // Enter walks the fields; stops on `campo`.
    void EnterHasta(const char* campo) {
        // At most ten presses, so a field the focus never reaches fails the assert below instead
        // of looping forever.
        for (int i = 0; i < 10 && Foco() != QLatin1String(campo); ++i)
            Pulsa(Qt::Key_Return);
        ASSERT_EQ(Foco(), QLatin1String(campo));
    }
    // The next message box: its text, title and preselected button are noted, `boton` answers.
    void Contesta(QMessageBox::StandardButton boton) {
        // The handler is registered before the action that opens the box, because the box is modal
        // and blocks until answered; the box must have a default button and a `boton` button.
        AlAbrir<QMessageBox>([this, boton](QMessageBox& caja) {
            cajas << caja.text() + u'|' + caja.windowTitle() + u'|' + caja.defaultButton()->text();
            caja.button(boton)->click();
        });
    }
    // One "text|title|default button" entry for each box Contesta answered; tests clear it between
    // steps.
    QStringList cajas;
};

TEST_P(FormSubdiarios, AltaConTeclasRevisaNumeroYExistente) {
    Subdiario("C001", "Proveedor");
    FRMSubdiarios& s = Abre();
    EXPECT_EQ(s.windowTitle(), QStringLiteral("Subdiarios"));
    EXPECT_EQ(s.TABFicha->tabText(0), QStringLiteral("&Subdiarios"));
    EXPECT_EQ(s.TABFicha->tabText(1), QStringLiteral("&Propiedades"));
    EXPECT_EQ(s.LBLCuit->text(), QStringLiteral("Nro. d&e CUIT"));
    ASSERT_EQ(s.COMImpuesto->count(), 7);
    EXPECT_EQ(s.COMImpuesto->itemText(5), QStringLiteral("RM;Monotributista"));
    s.Tabla->Vista()->setFocus();
    // Insert on the grid starts a new row: the form switches to the Propiedades tab, focuses the
    // number and preselects RI.
    Pulsa(Qt::Key_Insert);
    ASSERT_EQ(s.TABFicha->currentIndex(), 1);
    EXPECT_EQ(Foco(), QStringLiteral("TXTNumero"));
    EXPECT_EQ(s.COMImpuesto->currentData().toString(), QStringLiteral("RI"));

    // An existing number sends the focus back.
    Escribe(QStringLiteral("C001"));
    // Return on a number already in SUBDIARI shows one message and keeps the focus there;
    // registros are cleared afterwards, so later size checks count only new messages.
    Pulsa(Qt::Key_Return);
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("Cuenta de Subdiario Existente")});
    EXPECT_EQ(Foco(), QStringLiteral("TXTNumero"));
    port.registros.clear();
    s.TXTNumero->selectAll();
    Escribe(QStringLiteral("X001"));
    Pulsa(Qt::Key_Return);
    EXPECT_EQ(Foco(), QStringLiteral("TXTNombre"));
    // "&Aceptar" with the name blank only moves the focus there.
    s.CMDAceptar->click();
    EXPECT_TRUE(port.registros.empty());
    EXPECT_EQ(Foco(), QStringLiteral("TXTNombre"));
    Escribe(QStringLiteral("Cliente del Sur"));
    EnterHasta("TXTCuit");
    Escribe(QStringLiteral("20-12345678-6"));
    EnterHasta("CMDAceptar");
    // X001 passed the existence check on Return but is refused at Aceptar: one exclamation
    // message, the tab stays on Propiedades and SUBDIARI still holds only C001.
    Pulsa(Qt::Key_Return);
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto, QStringLiteral("Número no empieza con V o C"));
    EXPECT_EQ(port.registros[0].titulo, QStringLiteral("Subdiarios"));
    EXPECT_EQ(port.registros[0].icono, Icono::Exclamacion);
    EXPECT_EQ(s.TABFicha->currentIndex(), 1);
    EXPECT_EQ(Columna(QStringLiteral("SELECT NUMERO FROM SUBDIARI")), QStringList{QStringLiteral("C001")});

    // The number is changed with setText and Aceptar saves the row; 20-12345678-6 passes the
    // tax-id check, so no message is added, the form returns to the list tab with Aceptar
    // disabled, and the grid shows both rows.
    s.TXTNumero->setText(QStringLiteral("V001"));
    s.CMDAceptar->click();
    EXPECT_EQ(port.registros.size(), 1u); // a right tax id asks nothing
    EXPECT_EQ(s.TABFicha->currentIndex(), 0);
    EXPECT_FALSE(s.CMDAceptar->isEnabled());
    EXPECT_EQ(Columna(QStringLiteral("SELECT NOMBRE || '|' || CODIMP || '|' || CUIT FROM SUBDIARI "
                                     "WHERE NUMERO = 'V001'")),
              QStringList{QStringLiteral("Cliente del Sur|RI|20-12345678-6")});
    EXPECT_EQ(s.Tabla->Modelo()->rowCount(), 2);
}

// The tax-id question, answered in its own message box: OK keeps the number, and so does
// Cancel, the button preselected; the same number is not asked about twice.
TEST_P(FormSubdiarios, CuitIncorrectoPreguntaYNoImpideGrabar) {
    InteraccionGui gui;
    Sesion().interaccion = &gui;
    FRMSubdiarios& s = Abre();
    // MNUNuevo starts a new row without keys; the fields are filled by setText, so only Aceptar
    // runs the tax-id check here.
    s.PopUpABM->findChild<QAction*>(QStringLiteral("MNUNuevo"))->trigger();
    s.TXTNumero->setText(QStringLiteral("V001"));
    s.TXTNombre->setText(QStringLiteral("Cliente"));
    s.TXTCuit->setText(QStringLiteral("20123456781"));
    Contesta(QMessageBox::Ok);
    s.CMDAceptar->click();
    // One box, with text, title and the preselected &Cancelar; after OK the row is saved with the
    // number as typed.
    EXPECT_EQ(cajas, QStringList{QStringLiteral("Dígito Verificador Incorrecto|Nro. de C.U.I.T.|&Cancelar")});
    EXPECT_EQ(Columna(QStringLiteral("SELECT CUIT FROM SUBDIARI")),
              QStringList{QStringLiteral("20123456781")});
    // Activa follows each answered box, before more keys are sent to the form.
    Activa();

    // Modifying with keys: leaving the tax id asks; Cancel does not keep it from being saved.
    cajas.clear();
    Fila(0);
    // Return on a grid row opens it for modifying, with the focus on the name.
    Pulsa(Qt::Key_Return);
    ASSERT_EQ(Foco(), QStringLiteral("TXTNombre"));
    EnterHasta("TXTCuit");
    s.TXTCuit->selectAll();
    Escribe(QStringLiteral("20123456780"));
    Contesta(QMessageBox::Cancel);
    // Leaving the tax id with Return asks once, answered with Cancel; the later Aceptar does not
    // ask again for the same number, so cajas stays at one and the number is saved.
    Pulsa(Qt::Key_Return);
    EXPECT_EQ(cajas.size(), 1);
    Activa();
    EnterHasta("CMDAceptar");
    Pulsa(Qt::Key_Return);
    EXPECT_EQ(cajas.size(), 1);
    EXPECT_EQ(s.TABFicha->currentIndex(), 0);
    EXPECT_EQ(Columna(QStringLiteral("SELECT CUIT FROM SUBDIARI")),
              QStringList{QStringLiteral("20123456780")});
}

// With the country set to "P" the label reads R.U.C., and a number in another format saves with no
// message.
TEST_P(FormSubdiarios, RucEnParaguaySinVerificar) {
    Pais("P");
    FRMSubdiarios& s = Abre();
    EXPECT_EQ(s.LBLCuit->text(), QStringLiteral("Nº d&e R.U.C."));
    s.PopUpABM->findChild<QAction*>(QStringLiteral("MNUNuevo"))->trigger();
    s.TXTNumero->setText(QStringLiteral("C001"));
    s.TXTNombre->setText(QStringLiteral("Proveedor"));
    s.TXTCuit->setText(QStringLiteral("80012345-1"));
    s.CMDAceptar->click();
    EXPECT_TRUE(port.registros.empty());
    EXPECT_EQ(Columna(QStringLiteral("SELECT CUIT FROM SUBDIARI")),
              QStringList{QStringLiteral("80012345-1")});
}

// Three subdiarios in number order; only V001 has a journal line, in ASIENTOI.
TEST_P(FormSubdiarios, ModificaEliminaYRenumera) {
    Subdiario("V001", "Cliente uno", "20-12345678-6");
    Subdiario("V003", "Cliente tres");
    Subdiario("V005", "Cliente cinco");
    Renglon("ASIENTOI", "V001");
    FRMSubdiarios& s = Abre();
    ASSERT_EQ(s.Tabla->Modelo()->rowCount(), 3);

    // Modify: every field but the number; the category read from the row.
    Fila(0);
    Pulsa(Qt::Key_Return);
    ASSERT_EQ(s.TABFicha->currentIndex(), 1);
    EXPECT_FALSE(s.TXTNumero->isEnabled());
    EXPECT_TRUE(s.COMImpuesto->isEnabled());
    // CF comes from the row, as Subdiario inserts it; only the category changes before Aceptar.
    EXPECT_EQ(s.COMImpuesto->currentData().toString(), QStringLiteral("CF"));
    s.COMImpuesto->setCurrentIndex(s.COMImpuesto->findData(QStringLiteral("EX")));
    s.CMDAceptar->click();
    EXPECT_TRUE(port.registros.empty());
    EXPECT_EQ(Columna(QStringLiteral("SELECT CODIMP FROM SUBDIARI WHERE NUMERO = 'V001'")),
              QStringList{QStringLiteral("EX")});

    // Delete: refused while lines use it; No (preselected) keeps it; Yes deletes.
    Fila(0);
    // V001 carries the line from Renglon, so deleting it is refused with "Tiene Movimientos".
    Pulsa(Qt::Key_Delete);
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("Tiene Movimientos")});
    port.registros.clear();
    Fila(2);
    Pulsa(Qt::Key_Delete);
    // Row 2 is V005, and the question names it on a second line; the next step queues a yes on
    // port and asks again through MNUEliminar.
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("Desea eliminar la cuenta de Subdiario\nV005")});
    port.respuestas = {true};
    s.PopUpABM->findChild<QAction*>(QStringLiteral("MNUEliminar"))->trigger();
    EXPECT_EQ(Columna(QStringLiteral("SELECT NUMERO FROM SUBDIARI ORDER BY NUMERO")),
              (QStringList{QStringLiteral("V001"), QStringLiteral("V003")}));
    EXPECT_EQ(s.Tabla->Modelo()->rowCount(), 2);

    // Renumber: only the number; to an existing one nothing changes; then the lines follow.
    port.registros.clear();
    Fila(0);
    // MNURenumerar opens only the number for editing; the name and the tax id stay disabled.
    s.PopUpABM->findChild<QAction*>(QStringLiteral("MNURenumerar"))->trigger();
    ASSERT_EQ(s.TABFicha->currentIndex(), 1);
    EXPECT_EQ(Foco(), QStringLiteral("TXTNumero"));
    EXPECT_FALSE(s.TXTNombre->isEnabled());
    EXPECT_FALSE(s.TXTCuit->isEnabled());
    s.TXTNumero->selectAll();
    Escribe(QStringLiteral("V003"));
    s.CMDAceptar->click();
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("Ya existe una cuenta con ese número")});
    // The failed renumbering keeps the form open on the number, to be typed again.
    EXPECT_EQ(s.TABFicha->currentIndex(), 1);
    EXPECT_EQ(Foco(), QStringLiteral("TXTNumero"));
    s.TXTNumero->selectAll();
    Escribe(QStringLiteral("V002"));
    // A free number is accepted: the form returns to the list, and the ASIENTOI line moves from
    // V001 to V002 along with the row.
    s.CMDAceptar->click();
    EXPECT_EQ(s.TABFicha->currentIndex(), 0);
    EXPECT_EQ(Columna(QStringLiteral("SELECT SUBDIARIO FROM ASIENTOI")), QStringList{QStringLiteral("V002")});
    EXPECT_EQ(Columna(QStringLiteral("SELECT NUMERO FROM SUBDIARI ORDER BY NUMERO")),
              (QStringList{QStringLiteral("V002"), QStringLiteral("V003")}));
}

TEST_P(FormSubdiarios, NumeroAbreLaConsultaDeSubdiarios) {
    Subdiario("V001", "Cliente uno");
    FRMSubdiarios& s = Abre();
    // After opening, the form is on the list tab with its fields disabled, so the number field is
    // enabled and emptied by hand before the lookup is asked for.
    s.TXTNumero->setEnabled(true);
    s.TXTNumero->setReadOnly(false);
    s.TXTNumero->clear();
    ConsultasFingidas consultas;
    consultas.respuesta = {QStringLiteral("V001")};
    // Emitting the context-menu signal directly opens the lookup; ConsultasFingidas records the
    // request and answers V001, which lands in the field.
    Q_EMIT s.TXTNumero->customContextMenuRequested({});
    ASSERT_EQ(consultas.pedidos.size(), 1u);
    EXPECT_EQ(consultas.pedidos[0].consulta, ConsultaCodigos::Subdiarios);
    EXPECT_EQ(s.TXTNumero->text(), QStringLiteral("V001"));
}

TEST_P(FormSubdiarios, PestaniasHabilitanYCancelarCierra) {
    Subdiario("V001", "Cliente uno");
    FRMSubdiarios& s = Abre();
    Fila(0);
    EXPECT_EQ(s.TXTNombre->text(), QStringLiteral("Cliente uno"));
    Pulsa(Qt::Key_Return);
    ASSERT_EQ(s.TABFicha->currentIndex(), 1);
    QTabBar* pestanias = s.TABFicha->tabBar();
    // Clicking the list tab while modifying leaves the edit: the fields and Aceptar become
    // disabled.
    QTest::mouseClick(pestanias, Qt::LeftButton, {}, pestanias->tabRect(0).center());
    EXPECT_EQ(s.TABFicha->currentIndex(), 0);
    EXPECT_FALSE(s.TXTNombre->isEnabled());
    EXPECT_FALSE(s.CMDAceptar->isEnabled());
    QTest::mouseClick(pestanias, Qt::LeftButton, {}, pestanias->tabRect(1).center());
    EXPECT_EQ(s.TABFicha->currentIndex(), 1);
    // Cancel on the Propiedades tab only goes back to the list; a second Cancel, on the list,
    // hides the form.
    s.CMDCancelar->click();
    EXPECT_EQ(s.TABFicha->currentIndex(), 0);
    EXPECT_TRUE(s.isVisible());
    s.CMDCancelar->click();
    EXPECT_FALSE(s.isVisible());
}

TEST_P(FormSubdiarios, SubdiariosDeLaEmpresaModelo) {
    // The grid must show as many rows as SubdiariosModelo lists, and row 3 must be V0001 with its
    // CUIT.
    ASSERT_TRUE(GrabaSubdiariosModelo(cn()));
    FRMSubdiarios& s = Abre();
    // A fixed size, so the saved picture has the same dimensions on each run.
    s.resize(720, 420);
    EXPECT_EQ(s.Tabla->Modelo()->rowCount(), int(SubdiariosModelo().size()));
    Fila(3);
    EXPECT_EQ(s.TXTNumero->text(), QStringLiteral("V0001"));
    EXPECT_EQ(s.TXTCuit->text(), QStringLiteral("30-70811234-4"));
    // The documentation's picture of the form, when asked for.
    if (const QString archivo = qEnvironmentVariable("QMT6_CAPTURA"); !archivo.isEmpty()) {
        EXPECT_TRUE(s.grab().save(archivo));
    }
}

// Instantiates every TEST_P above once for each product.
QMT6_EN_TODOS_LOS_PRODUCTOS(FormSubdiarios);
} // namespace
