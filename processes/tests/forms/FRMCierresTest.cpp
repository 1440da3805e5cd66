/*
 * Drives the closings form FRMCierres through its widgets, one test per option or aid, and is
 * instantiated for each database product by QMT6_EN_TODOS_LOS_PRODUCTOS. GetParam() names the
 * product, and SQLITE is one of them. The fixture sets the session's form mode, then builds and
 * shows the form, after seeding three entries in the CUENTAS plan. Modal dialogs are answered
 * ahead of time: AlAbrir registers what to do with the next dialog of a given type,
 * port.respuestas holds the Yes/No answers for the questions that follow, and port.Textos()
 * returns the messages shown, in order. Outcomes are read from the widgets, from the tables
 * through Campo, Saldo and Cabezas, and through SinDiferencias.
 */
#include "processes/forms/FRMCierres.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Parametros.h"
#include "entries/forms/FRMConsMov.h"
#include "printing/forms/FRMPantalla.h"
#include "printing/forms/FRMSalida.h"
#include "processes/Traslacion.h"
#include "processes/forms/FRMCtasTras.h"
#include "processes/tests/PruebaCierres.h"
#include "security/Bloqueos.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/FRMConsulta.h"
#include "ui/forms/Grilla.h"
#include "ui/forms/GrupoOpciones.h"
#include "ui/tests/support/RespuestaModal.h"
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class FRMCierresTest : public PruebaCierres {
protected:
    // Seeds 000001 of 2024-03-01 with 2 lines, 000002 of 2024-06-01 with 3 lines, and 000001 of
    // 2025-02-01 with 2 lines. The purge and the export count the 2024 pair: 2 entries and 5
    // lines. Cabezas starts at 3. Messages raised while seeding are cleared so that each test sees
    // only its own.
    void SetUp() override {
        PruebaCierres::SetUp();
        Plan(QStringLiteral("CUENTAS"));
        Asiento(QStringLiteral("AS"), Dia(2024, 3, 1), "000001", 2, QStringLiteral("S"));
        Asiento(QStringLiteral("AS"), Dia(2024, 6, 1), "000002", 3);
        Asiento(QStringLiteral("AS"), Dia(2025, 2, 1), "000001", 2);
        port.registros.clear();
    }
    // The mode is set before the form is constructed, and ModosYHabilitacion shows the caption
    // following it. A second call replaces f, so the unique_ptr destroys the earlier form.
    void Abre(const QString& modo) {
        Sesion().ModoFormulario = modo;
        f = std::make_unique<FRMCierres>();
        f->show();
        // An ASSERT inside a helper only returns from the helper, so the calling test goes on even
        // if the window never shows.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    }
    // The form is destroyed first, while the fixture's session and connection still exist.
    void TearDown() override {
        f.reset();
        PruebaCierres::TearDown();
    }
    // Options are numbered from 1 here, while Opcion takes a zero-based index.
    void Elige(int opcion) { QTest::mouseClick(f->OPTListado->Opcion(opcion - 1), Qt::LeftButton); }
    // Counts entry headers; SetUp leaves 3.
    int Cabezas() { return Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOC")); }
    std::unique_ptr<FRMCierres> f;
};

// The caption follows the mode; each option enables its own fields.
TEST_P(FRMCierresTest, ModosYHabilitacion) {
    Abre(QStringLiteral("CJ"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Cierres de Presupuesto"));
    // Reopening replaces the CJ form with one in CI mode.
    Abre(QStringLiteral("CI"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Cierres"));
    EXPECT_EQ(f->OPTListado->Opcion(0)->text(), QStringLiteral("&Depuración de Asientos"));
    for (int opcion = 1; opcion <= 7; ++opcion)
        EXPECT_TRUE(f->OPTListado->Opcion(opcion - 1)->isEnabled()) << opcion;
    // With the default first option (the purge), only Hasta is enabled among these date and number
    // fields.
    EXPECT_FALSE(f->TXTFechaD->isEnabled());
    EXPECT_TRUE(f->TXTFechaH->isEnabled());
    EXPECT_FALSE(f->TXTFecGen->isEnabled());
    EXPECT_FALSE(f->TXTNroD->isEnabled());
    Elige(6);
    for (QWidget* w :
         std::initializer_list<QWidget*>{f->TXTFechaD, f->TXTNroD, f->TXTNroH, f->TXTFecGen, f->TXTAstoI})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    // Option 6 leaves the file name off.
    EXPECT_FALSE(f->TXTArchivo->isEnabled());
    // Double click on the generation date: the day after Hasta.
    f->TXTFechaH->FijaFecha(QDate(2024, 12, 31));
    // Hasta 2024-12-31 plus one day gives 2025-01-01.
    QTest::mouseDClick(f->TXTFecGen, Qt::LeftButton);
    EXPECT_EQ(f->TXTFecGen->ValorFecha(), QDate(2025, 1, 1));
    // QMT6_CAPTURAS=dir leaves a picture of the form there (docs/cierres.png).
    if (qEnvironmentVariableIsSet("QMT6_CAPTURAS") && GetParam() == u"SQLITE")
        f->grab().save(qEnvironmentVariable("QMT6_CAPTURAS") + "/cierres.png");
}

// Option 2: its fields alone enabled, the entry number and the opening date proposed, the
// form's checks, then the closing and the opening written.
TEST_P(FRMCierresTest, CierreDelEjercicio) {
    // Account 3 receives the unassigned result, because CtaResultadoNoAsig below names it.
    CreaCuenta(QStringLiteral("CUENTAS"), QStringLiteral("3"));
    ParametrosGenerales& p = Sesion().Parametros;
    p.CtaResultado1 = QStringLiteral("2");
    p.CtaResultadoNoAsig = QStringLiteral("3");
    // The proposals pad the prefix with zeros to six characters: "B  " gives B00000, and a typed 7
    // later becomes B00007.
    p.PrefijoAsiento = QStringLiteral("B  ");
    Abre(QStringLiteral("CJ"));
    Elige(2);
    // In CJ mode the inflation-adjustment choice is locked on "N".
    EXPECT_FALSE(f->COMAjInf->isEnabled());
    EXPECT_EQ(f->COMAjInf->currentData().toString(), QStringLiteral("N"));
    Abre(QStringLiteral("CI"));
    Elige(2);
    for (QWidget* w : std::initializer_list<QWidget*>{f->TXTCtaD, f->TXTCCCont, f->TXTFechaAp, f->TXTNCCont,
                                                      f->COMAjInf, f->TXTFechaH})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{f->TXTFechaD, f->TXTFecGen, f->TXTAstoI, f->TXTNroD})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(f->COMAjInf->currentText(), QStringLiteral("No Genera Asiento Aj. por Inflación"));
    f->TXTFechaH->FijaFecha(QDate(2024, 12, 31));
    f->TXTCtaD->setFocus();
    // Entering the field proposes the entry number.
    EXPECT_EQ(f->TXTCtaD->text(), QStringLiteral("B00000"));
    f->TXTFechaAp->setFocus();
    // Entering the opening date proposes the day after Hasta.
    EXPECT_EQ(f->TXTFechaAp->ValorFecha(), QDate(2025, 1, 1));
    // A double click steps the proposed number, B00000 to B00001.
    QTest::mouseDClick(f->TXTCtaD, Qt::LeftButton);
    EXPECT_EQ(f->TXTCtaD->text(), QStringLiteral("B00001"));
    QTest::keyClicks(f->TXTCCCont, "01");
    // TXTNCCont is still empty, so Aceptar stops with the message and puts the focus on TXTCtaD.
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("Datos Incompletos")});
    EXPECT_EQ(f->focusWidget(), f->TXTCtaD);
    QTest::keyClicks(f->TXTNCCont, "02");
    // A bare 7 is expanded with the prefix when the process runs, as the check at 393 shows.
    f->TXTCtaD->setText(QStringLiteral("7"));
    port.registros.clear();
    port.respuestas = {true};
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    EXPECT_EQ(port.Textos(),
              (QStringList{QStringLiteral("Está Seguro?"), QStringLiteral("Proceso Terminado")}));
    // The last message carries the process's title.
    EXPECT_EQ(port.registros.back().titulo, QStringLiteral("Generar Asientos"));
    EXPECT_EQ(f->TXTCtaD->text(), QStringLiteral("B00007"));
    EXPECT_EQ(f->LBLProceso->text(), QStringLiteral("Terminado"));
    // The closing entry is stored as B00008, the number after the B00007 left in the field, on the
    // closing date. The opening entry starts again at B00001 on the opening date.
    EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), Dia(2024, 12, 31), "B00008", "TEXTO"),
              QStringLiteral("ASIENTO DE CIERRE"));
    EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), Dia(2025, 1, 1), "B00001", "TEXTO"),
              QStringLiteral("ASIENTO DE APERTURA"));
    // 2 keeps only the entry of February 2025.
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("2")).first, Monto("-10.25"));
    // Account 3 is the CtaResultadoNoAsig set above.
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("3")).first, Monto("-30.75"));
    SinDiferencias();
    // QMT6_CAPTURAS=dir leaves a picture of the form there (docs/cierre-ejercicio.png).
    if (qEnvironmentVariableIsSet("QMT6_CAPTURAS") && GetParam() == u"SQLITE")
        f->grab().save(qEnvironmentVariable("QMT6_CAPTURAS") + "/cierre-ejercicio.png");
}

// Option 7: its fields; "&Ingresar" edits the balancing accounts (a double click copies the row
// above, a missing account is refused); the checks; cancelling the output dialog runs nothing.
TEST_P(FRMCierresTest, Traslacion) {
    Abre(QStringLiteral("CI"));
    Elige(7);
    for (QWidget* w : std::initializer_list<QWidget*>{f->TXTCtaD, f->TXTCCCont, f->TXTCotiz1, f->TXTCotiz2,
                                                      f->CMDCuentas, f->OPTSalida, f->OPTNivel})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{f->TXTFechaAp, f->TXTNCCont, f->COMAjInf, f->TXTFechaD})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // The handler waits for the dialog that CMDCuentas opens below.
    AlAbrir<FRMCtasTras>([this](FRMCtasTras& c) {
        EXPECT_EQ(c.windowTitle(), QStringLiteral("Cuentas de Balanceo - Traslación"));
        c.TXTLocal[0]->setText(QStringLiteral("2"));
        // A double click on row 1 copies row 0's "2".
        QTest::mouseDClick(c.TXTLocal[1], Qt::LeftButton);
        EXPECT_EQ(c.TXTLocal[1]->text(), QStringLiteral("2"));
        c.TXTExtranjera[0]->setText(QStringLiteral("9"));
        // The missing-account message is answered No, and the dialog stays open with nothing
        // saved.
        port.respuestas = {false};
        QTest::mouseClick(c.CMDAceptar, Qt::LeftButton);
        EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("La Cuenta 9 No Existe")});
        EXPECT_TRUE(c.isVisible());
        c.TXTExtranjera[0]->setText(QStringLiteral("2"));
        QTest::mouseClick(c.CMDAceptar, Qt::LeftButton);
        EXPECT_FALSE(c.isVisible());
    });
    QTest::mouseClick(f->CMDCuentas, Qt::LeftButton);
    // What the dialog saved: local rows 0 and 1 hold "2", local row 2 is left blank, and foreign
    // row 0 holds "2".
    CuentasBalanceo b;
    ASSERT_TRUE(LeeCuentasBalanceo(cn(), false, b));
    EXPECT_EQ(QStringList({b.local[0], b.local[1], b.local[2], b.extranjera[0]}),
              QStringList({"2", "2", "", "2"}));

    port.registros.clear();
    f->TXTFechaH->FijaFecha(QDate(2024, 12, 31));
    QTest::keyClicks(f->TXTCtaD, "40");
    QTest::keyClicks(f->TXTCCCont, "07");
    QTest::keyClicks(f->TXTCotiz1, "12,5");
    // TXTCotiz2 is still empty, which is enough to stop with "Datos Incompletos".
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("Datos Incompletos")});
    QTest::keyClicks(f->TXTCotiz2, "13");
    port.registros.clear();
    port.respuestas = {true};
    // Cancelling the output dialog after the confirmation runs nothing.
    AlAbrir<FRMSalida>([](FRMSalida& s) { QTest::mouseClick(s.CMDCancelar, Qt::LeftButton); });
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("Está Seguro?")});
    // The typed 40 is zero-filled to six digits and written back even though nothing ran.
    EXPECT_EQ(f->TXTCtaD->text(), QStringLiteral("000040"));
    EXPECT_EQ(f->LBLProceso->text(), QString());
    // No entry header was added.
    EXPECT_EQ(Cabezas(), 3);
}

// Chooses voucher code `codigo` in the table query once it opens (Enter on its row).
void EligeComprobante(const QString& codigo) {
    // Registers a handler for the next FRMConsulta. It compares each row's first column, trimmed,
    // with the code, makes the match current and presses Return. If no row matches, it records a
    // failure and rejects the dialog so that the modal does not block the test.
    AlAbrir<FRMConsulta>([codigo](FRMConsulta& q) {
        const QAbstractItemModel* m = q.Tabla->Modelo();
        for (int fila = 0; fila < m->rowCount(); ++fila)
            if (m->index(fila, 0).data().toString().trimmed() == codigo) {
                q.Tabla->FijaFilaActual(fila);
                QTest::keyClick(q.Tabla->Vista(), Qt::Key_Return);
                return;
            }
        ADD_FAILURE() << codigo.toStdString();
        q.reject();
    });
}

// The right button on either "Cód." looks the voucher codes up; the one chosen fills the field,
// leaving the query keeps what was typed.
TEST_P(FRMCierresTest, LosCodigosSeEligenEnLaConsulta) {
    // Each literal splits into a two-character code, stored under key CG011 plus that code, and
    // the text after it.
    for (const char* c : {"07TRASLACION", "08CIERRE"})
        ASSERT_TRUE(GrabaClave(QStringLiteral("CG011") + QString::fromLatin1(c).left(2),
                               QString::fromLatin1(c).mid(2), cn()));
    Abre(QStringLiteral("CI"));
    Elige(2);
    EligeComprobante(QStringLiteral("08"));
    // Emitting the signal runs the same handler as a right click, with no need for a position.
    Q_EMIT f->TXTCCCont->customContextMenuRequested({});
    EXPECT_EQ(f->TXTCCCont->text(), QStringLiteral("08"));
    EligeComprobante(QStringLiteral("07"));
    Q_EMIT f->TXTNCCont->customContextMenuRequested({});
    EXPECT_EQ(f->TXTNCCont->text(), QStringLiteral("07"));
    // Escape leaves the query, and the earlier choice of 07 stays.
    AlAbrir<FRMConsulta>([](FRMConsulta& q) { QTest::keyClick(q.Tabla->Vista(), Qt::Key_Escape); });
    Q_EMIT f->TXTNCCont->customContextMenuRequested({});
    EXPECT_EQ(f->TXTNCCont->text(), QStringLiteral("07"));
    EXPECT_TRUE(f->TXTNCCont->isEnabled());
    // Neither query nor its choice raised any message.
    EXPECT_TRUE(port.registros.empty());
}

// Option 7 from the keyboard and the mouse: the rates of the last row on or before "Hasta" by
// double click, the balancing account, the code from its query, the output dialog; account 1 in
// foreign currency (30.75 for 6 at the closing) restates to 6 x 12 = 72, and the entry books the
// 41.25 against the balancing account.
TEST_P(FRMCierresTest, TraslacionCompletaDesdeElFormulario) {
    // Account 5 becomes the local balancing account through the dialog below.
    CreaCuenta(QStringLiteral("CUENTAS"), QStringLiteral("5"));
    // Account 1 is put in currency E, so the translation restates it.
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("UPDATE CUENTAS SET CODMONEDA = 'E' WHERE NROCUENTA = '1'"), cn()));
    ASSERT_TRUE(GrabaClave(QStringLiteral("CG01107"), QStringLiteral("TRASLACION"), cn()));
    // Rate 1 at 1-10, rate 2 at 16-25.
    for (const char* fila :
         {"20241130        10        11", "20241215        12      12.5", "20250110        14        15"})
        ASSERT_TRUE(GrabaClave(QStringLiteral("CGUS1") + QString::fromLatin1(fila).left(8),
                               QString::fromLatin1(fila).mid(8), cn()));
    // The double click on Hasta at 510 fills in this end of the entry window.
    Sesion().Parametros.IngresoHasta = Dia(2024, 12, 31);
    Abre(QStringLiteral("CI"));
    Elige(7);
    QTest::mouseDClick(f->TXTCotiz1, Qt::LeftButton);
    EXPECT_TRUE(f->TXTCotiz1->text().isEmpty()) << "no Hasta, no rate";
    QTest::mouseDClick(f->TXTFechaH, Qt::LeftButton);
    EXPECT_EQ(f->TXTFechaH->ValorFecha(), QDate(2024, 12, 31));
    // Both rates come from the 2024-12-15 row, the last on or before 2024-12-31, and are shown
    // with four decimals: 12.0000 and 12.5000.
    QTest::mouseDClick(f->TXTCotiz2, Qt::LeftButton);
    EXPECT_EQ(f->TXTCotiz1->text(), QStringLiteral("12.0000"));
    EXPECT_EQ(f->TXTCotiz2->text(), QStringLiteral("12.5000"));
    AlAbrir<FRMCtasTras>([](FRMCtasTras& c) {
        QTest::keyClicks(c.TXTLocal[0], "5");
        QTest::mouseClick(c.CMDAceptar, Qt::LeftButton);
    });
    QTest::mouseClick(f->CMDCuentas, Qt::LeftButton);
    QTest::keyClicks(f->TXTCtaD, "40");
    EligeComprobante(QStringLiteral("07"));
    Q_EMIT f->TXTCCCont->customContextMenuRequested({});
    // The listing goes to the screen; its page is read there.
    QString pagina;
    // The screen viewer's handler is registered inside this one, so it is waiting when the output
    // dialog's Aceptar opens the viewer.
    AlAbrir<FRMSalida>([&pagina](FRMSalida& s) {
        s.COMImpresoras->setCurrentIndex(s.COMImpresoras->findData(QStringLiteral("PP")));
        AlAbrir<FRMPantalla>([&pagina](FRMPantalla& p) {
            pagina = p.TXTPantalla->toPlainText();
            p.close();
        });
        QTest::mouseClick(s.CMDAceptar, Qt::LeftButton);
    });
    port.registros.clear();
    port.respuestas = {true};
    // The queued Yes answers only the confirmation, and the run then reports "Proceso Terminado".
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    EXPECT_EQ(port.Textos(),
              (QStringList{QStringLiteral("Está Seguro?"), QStringLiteral("Proceso Terminado")}));
    EXPECT_EQ(port.registros.back().titulo, QStringLiteral("Generar Traslación"));
    EXPECT_EQ(f->LBLProceso->text(), QStringLiteral("Terminado"));
    EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), Dia(2024, 12, 31), "000040", "TEXTO"),
              QStringLiteral("ASIENTO DE TRASLACION"));
    // The entry holds exactly two lines for 41.25 in local currency with no foreign amount:
    // account 1 debited and account 5 credited, under code 07.
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI WHERE ASIENTO = '000040' AND "
                                    "CODIGO = '07' AND ((CUENTA = '1' AND DH = 'D') OR (CUENTA = '5' AND "
                                    "DH = 'H')) AND IMPLOCAL = 41.25 AND IMPEXTR = 0")),
              2);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI WHERE ASIENTO = '000040'")), 2);
    // One header more than the 3 seeded.
    EXPECT_EQ(Cabezas(), 4);
    // 1 also keeps its line of 2025.
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("1")).first, Monto("82.25"));
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("5")).first, Monto("-41.25"));
    SinDiferencias();
    EXPECT_TRUE(pagina.contains(QStringLiteral("Listado de Diferencias de Cambio al 31/12/2024")))
        << pagina.toStdString();
}

// A dated purge through the form: the confirmation, the process's question, the status.
TEST_P(FRMCierresTest, DepuraConElFlujoDeAceptar) {
    Abre(QStringLiteral("CI"));
    f->TXTFechaH->FijaFecha(QDate(2024, 12, 31));
    // Answering No to the confirmation deletes nothing and sends the focus to Cancelar.
    port.respuestas = {false};
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("Está Seguro?")});
    EXPECT_EQ(f->focusWidget(), f->CMDCancelar);
    EXPECT_EQ(Cabezas(), 3);

    port.registros.clear();
    // The first Yes confirms, and the second accepts the process's own count of what it will
    // delete.
    port.respuestas = {true, true};
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    // 2 entries and 5 lines are the 2024 seeds.
    EXPECT_EQ(port.Textos(), (QStringList{QStringLiteral("Está Seguro?"),
                                          QStringLiteral("La Depuración Borrará 2 Asientos y 5 Renglones de "
                                                         "Asientos.\nDesea Continuar?"),
                                          QStringLiteral("Proceso Terminado")}));
    EXPECT_EQ(port.registros.back().titulo, QStringLiteral("Depurar Asientos"));
    EXPECT_EQ(f->LBLProceso->text(), QStringLiteral("Terminado"));
    // 7 records = 2 headers + 5 lines.
    EXPECT_EQ(f->LBLRegistros->text(), QStringLiteral("7"));
    // Only the 2025 entry remains.
    EXPECT_EQ(Cabezas(), 1);
    EXPECT_TRUE(f->CMDAceptar->isEnabled());
}

// Escape while the purge runs asks to interrupt it; Yes undoes the purge.
// Option 4 writes a year's entries to a file named as typed (the company's directory, ".DAT");
// option 3 reads it back under new numbers, posted, so the balances still equal the lines.
TEST_P(FRMCierresTest, ExportaEImportaConRenumeracion) {
    Abre(QStringLiteral("CI"));
    Elige(4);
    EXPECT_FALSE(f->CMDExaminar->isEnabled());
    f->TXTFechaD->FijaFecha(QDate(2024, 1, 1));
    f->TXTFechaH->FijaFecha(QDate(2024, 12, 31));
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    // With no file name, Aceptar stops and focuses the file field.
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("Falta Nombre de Archivo")});
    EXPECT_EQ(f->focusWidget(), f->TXTArchivo);
    QTest::keyClicks(f->TXTArchivo, "ASTOS");
    port.registros.clear();
    port.respuestas = {true};
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    // The typed name is completed with the company's directory and ".DAT", and the form shows the
    // full path.
    const QString archivo = Sesion().DirectorioEmpresa + QStringLiteral("ASTOS.DAT");
    EXPECT_EQ(f->TXTArchivo->text(), archivo);
    EXPECT_EQ(port.Textos().last(), QStringLiteral("Proceso Terminado"));
    EXPECT_EQ(QFileInfo(archivo).size(), 5 * 582); // the 2 and 3 lines of 2024
    // One record per 2024 line.
    EXPECT_EQ(f->LBLRegistros->text(), QStringLiteral("5"));

    // Option 3 reads the file just written back in.
    Elige(3);
    EXPECT_TRUE(f->CHKRenumera->isVisible());
    EXPECT_TRUE(f->CMDExaminar->isEnabled());
    f->CHKRenumera->setChecked(true);
    port.registros.clear();
    port.respuestas = {true};
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    EXPECT_EQ(port.Textos().last(), QStringLiteral("Proceso Terminado"))
        << port.Textos().join(u'|').toStdString();
    // The 2 imported entries are added under new numbers while the originals stay: 3 + 2 = 5.
    EXPECT_EQ(Cabezas(), 5);
    SinDiferencias();
}

// The right button on the entry range looks the entries of the dates up; the one chosen fills
// the field.
TEST_P(FRMCierresTest, ElRangoDeAsientosSeEligeEnLaConsulta) {
    Abre(QStringLiteral("CI"));
    // Option 5 takes its entry range from a query limited to the dates.
    Elige(5);
    f->TXTFechaD->FijaFecha(QDate(2024, 6, 1));
    f->TXTFechaH->FijaFecha(QDate(2024, 6, 30));
    AlAbrir<FRMConsMov>([](FRMConsMov& m) {
        EXPECT_EQ(m.windowTitle(), QStringLiteral("Consulta de Asientos"));
        m.CMDAceptar->click();
    });
    // Only entry 000002 falls in June 2024, so accepting the query fills Hasta with it.
    Q_EMIT f->TXTNroH->customContextMenuRequested({});
    EXPECT_EQ(f->TXTNroH->text(), QStringLiteral("000002"));
    // The other end of the range is left untouched.
    EXPECT_TRUE(f->TXTNroD->text().isEmpty());
}

// Posting the Escape before the click leaves it queued until the purge first processes events. The
// three Yes answers go to the confirmation, the purge's count and the interrupt question, and
// mid(2) skips the first two messages. No header is deleted, and the form stays open.
TEST_P(FRMCierresTest, EscapeInterrumpe) {
    Abre(QStringLiteral("CI"));
    f->TXTFechaH->FijaFecha(QDate(2024, 12, 31));
    port.respuestas = {true, true, true};
    // Seen at the process's first look at the window events.
    QCoreApplication::postEvent(f.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    f->CMDAceptar->click();
    EXPECT_EQ(port.Textos().mid(2), (QStringList{QStringLiteral("Desea Interrumpir el Proceso?"),
                                                 QStringLiteral("La Depuración ha sido Cancelada"),
                                                 QStringLiteral("Proceso Interrumpido")}));
    EXPECT_EQ(f->LBLProceso->text(), QStringLiteral("Interrumpido"));
    EXPECT_EQ(Cabezas(), 3);
    EXPECT_TRUE(f->isVisible());
    // Idle, "&Cancelar" closes the form.
    QTest::mouseClick(f->CMDCancelar, Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
}

// The checks stop Aceptar with their message and focus; typed numbers are zero-filled and
// written back; then the reversal runs.
TEST_P(FRMCierresTest, ReversionDesdeElTeclado) {
    Abre(QStringLiteral("CI"));
    Elige(5);
    // The first check for option 5 is the missing Hasta date, with the focus sent to it.
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("Falta Fecha Hasta")});
    EXPECT_EQ(f->focusWidget(), f->TXTFechaH);
    f->TXTFechaH->FijaFecha(QDate(2024, 12, 31));
    f->TXTFecGen->FijaFecha(QDate(2025, 2, 1));
    // Entry 1 on 2025-02-01 already exists among the seeds, so the start number is refused.
    QTest::keyClicks(f->TXTAstoI, QStringLiteral("1"));
    port.registros.clear();
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("Fecha-Asiento Inicial Ya Existe")});
    EXPECT_EQ(f->focusWidget(), f->TXTAstoI);
    f->TXTAstoI->clear();
    // Entry 9 is free on that date. The range runs from an empty start, which becomes 000000, to
    // 5.
    QTest::keyClicks(f->TXTAstoI, QStringLiteral("9"));
    QTest::keyClicks(f->TXTNroH, QStringLiteral("5"));
    port.registros.clear();
    port.respuestas = {true};
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    EXPECT_EQ(port.Textos(),
              (QStringList{QStringLiteral("Está Seguro?"), QStringLiteral("Proceso Terminado")}));
    EXPECT_EQ(f->TXTAstoI->text(), QStringLiteral("000009"));
    EXPECT_EQ(f->TXTNroD->text(), QStringLiteral("000000"));
    EXPECT_EQ(f->TXTNroH->text(), QStringLiteral("000005"));
    // The generated entry is stored with REVERSION set to "N".
    EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), Dia(2025, 2, 1), "000009", "REVERSION"), QStringLiteral("N"));
    EXPECT_EQ(f->LBLAsiento->text(), QStringLiteral("000001"));
    SinDiferencias();
}

// A locked option is refused with its own message before anything else.
TEST_P(FRMCierresTest, OpcionBloqueada) {
    // Marks the CI option as locked for user CONTADOR.
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"),
                           ClaveBloqueos(QStringLiteral("CONTADOR"), QStringLiteral("CI")),
                           QStringLiteral("S"), cn()));
    Abre(QStringLiteral("CI"));
    f->TXTFechaH->FijaFecha(QDate(2024, 12, 31));
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    // The lock is reported before any confirmation is asked.
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("Opción No habilitada para el usuario.")});
    EXPECT_EQ(Cabezas(), 3);
}

// Runs every test above once for each product.
QMT6_EN_TODOS_LOS_PRODUCTOS(FRMCierresTest);

} // namespace
