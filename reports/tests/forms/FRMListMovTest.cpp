/*
 * Exercises the movement listing form end to end on the listings company data. It covers which
 * fields each listing kind enables, the helpers behind double clicks, right clicks and the
 * multiple selection, and the checks that refuse a run. It also covers runs to a text file, to the
 * screen preview, to a spreadsheet and to a configurable report. Each test opens the form with
 * Abre, which first fixes the mode and the entry period in the session, then picks a kind with
 * Elige. Messages shown by the form are read from port.registros, and answers to its questions are
 * queued in port.respuestas.
 */
#include "reports/forms/FRMListMov.h"
#include "data/ContextoSesion.h"
#include "data/Parametros.h"
#include "entries/forms/FRMConsultaCtas.h"
#include "printing/forms/FRMPantalla.h"
#include "printing/forms/FRMSalida.h"
#include "reports/tests/EmpresaListados.h"
#include "reports/tests/forms/PruebaFormListado.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoNumero.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/FRMCalendario.h"
#include "ui/forms/Grilla.h"
#include "ui/forms/GrupoOpciones.h"
#include "ui/tests/support/RespuestaModal.h"
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

class FRMListMovTest : public PruebaFormListado<PruebaListados, FRMListMov> {
protected:
    // Session values are written before the form is created, because the form takes its title and
    // default dates from them. The entry period set here is the 2026-01-01 that TXTFechaD shows
    // and the range a double click on a date restores.
    void Abre(const QString& modo) {
        Sesion().ModoFormulario = modo;
        Sesion().Parametros.IngresoDesde = Dia(2026, 1, 1);
        Sesion().Parametros.IngresoHasta = Dia(2026, 3, 31);
        Muestra(std::make_unique<FRMListMov>());
    }
};

TEST_P(FRMListMovTest, HabilitaSegunElTipo) {
    Abre(QStringLiteral("CU"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Listados de Movimientos"));
    EXPECT_EQ(f->TXTFechaD->ValorFecha(), QDate(2026, 1, 1));
    EXPECT_EQ(f->COMTabla->count(), 2); // "Todas" and group 01 (its budget row is not a group of the books)
    // QMT6_CAPTURAS=dir leaves a picture of the form there (docs/listados.png).
    if (qEnvironmentVariableIsSet("QMT6_CAPTURAS") && GetParam() == u"SQLITE") {
        // The picture is taken with option 3 chosen. Option 0 is put back so that the cases below
        // start from the same state with or without pictures.
        f->OPTListado->FijaValor(3);
        f->grab().save(qEnvironmentVariable("QMT6_CAPTURAS") + "/listados.png");
        f->OPTListado->FijaValor(0);
    }
    struct Caso {
        int tipo;
        bool asientos, cuentas, mayor, seleccion, balance, nivel, moneda;
        int nivelMaximo;
    };
    // Each row gives the kind and whether the journal fields, account range, ledger options,
    // selection code, balance valuation, level and currency are enabled, followed by the level
    // maximum. The maximum is checked only where the level is enabled, so kind 6 skips it.
    const Caso casos[] = {
        {1, true, false, false, false, false, true, true, 2},
        {2, false, true, true, true, false, true, true, 2},
        {3, false, true, false, true, true, true, false, 3},
        {4, false, true, false, true, false, true, true, 3},
        {5, false, true, false, false, false, true, false, 3},
        {6, false, true, false, true, false, false, true, 3},
    };
    for (const Caso& c : casos) {
        Elige(c.tipo);
        EXPECT_EQ(f->CHKBalanceo->isEnabled(), c.asientos) << c.tipo;
        EXPECT_EQ(f->TXTOPD->isEnabled(), c.asientos) << c.tipo;
        EXPECT_EQ(f->TXTCtaD->isEnabled(), c.cuentas) << c.tipo;
        EXPECT_EQ(f->CHKTotMes->isEnabled(), c.mayor) << c.tipo;
        EXPECT_EQ(f->COMTabla->isEnabled(), c.seleccion) << c.tipo;
        EXPECT_EQ(f->SPNSet->isEnabled(), c.seleccion) << c.tipo;
        EXPECT_EQ(f->COMValuacion->isEnabled(), c.balance) << c.tipo;
        EXPECT_EQ(f->CHKDetalle->isEnabled(), c.balance) << c.tipo;
        EXPECT_EQ(f->SPNNivel->isEnabled(), c.nivel) << c.tipo;
        if (c.nivel) EXPECT_EQ(f->SPNNivel->maximum(), c.nivelMaximo) << c.tipo;
        EXPECT_EQ(f->OPTMoneda->isEnabled(), c.moneda) << c.tipo;
        // The multiple-selection button follows the ledger options, so only kind 2 enables it.
        EXPECT_EQ(f->CMDSelMul->isEnabled(), c.mayor) << c.tipo;
    }
    // Kind 7: the report frame and the currency, nothing of the accounts.
    Elige(7);
    EXPECT_TRUE(f->FRAReporte->isEnabled());
    EXPECT_TRUE(f->OPTMoneda->isEnabled());
    EXPECT_FALSE(f->TXTCtaD->isEnabled());
    EXPECT_FALSE(f->SPNNivel->isEnabled());
    Elige(1);
    EXPECT_FALSE(f->FRAReporte->isEnabled());
    // "Imprimir Saldo" follows "Total por Cbio.Mes"; the rate follows conversion and valuation 5.
    Elige(2);
    // Saldo stays disabled until Total por Cbio.Mes is checked. Unchecking the total again both
    // disables and clears it, even after it was checked.
    EXPECT_FALSE(f->CHKConSal->isEnabled());
    f->CHKTotMes->setChecked(true);
    f->CHKConSal->setChecked(true);
    f->CHKTotMes->setChecked(false);
    EXPECT_FALSE(f->CHKConSal->isEnabled());
    EXPECT_FALSE(f->CHKConSal->isChecked());
    Elige(3);
    EXPECT_FALSE(f->TXTCotiz->isEnabled());
    f->CHKConvert->setChecked(true);
    EXPECT_TRUE(f->TXTCotiz->isEnabled());
    f->CHKConvert->setChecked(false);
    // Index 4 is the fifth valuation, and it enables the rate even with conversion off.
    f->COMValuacion->setCurrentIndex(4);
    EXPECT_TRUE(f->TXTCotiz->isEnabled());
}

TEST_P(FRMListMovTest, PresupuestoValuaHistoricoOEnMonedaExtranjera) {
    Abre(QStringLiteral("CP"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Listados de Movimientos de Presupuesto"));
    Elige(3);
    ASSERT_EQ(f->COMValuacion->count(), 2);
    // In budget mode the valuation offers two entries; choosing the second disables conversion and
    // leaves it unchecked.
    f->COMValuacion->setCurrentIndex(1);
    EXPECT_FALSE(f->CHKConvert->isEnabled());
    EXPECT_FALSE(f->CHKConvert->isChecked());
}

// A double click on an enabled "Hasta" copies its "Desde"; on a date, the entry period; on the
// rate, rate 1 of the last row on or before "Hasta" (the latest when "Hasta" is blank). The right
// button on a date opens the calendar.
TEST_P(FRMListMovTest, AyudasDeLosCampos) {
    // Writes three rate rows. Each key is the prefix plus the eight-character date at the start of
    // the row, and the value is the rest. The dates are 15 February, 31 March and 10 April 2026.
    for (const char* fila : {"20260215       3.5", "20260331         4", "20260410       4.5"})
        ASSERT_TRUE(GrabaClave(QStringLiteral("CGUS1") + QString::fromLatin1(fila).left(8),
                               QString::fromLatin1(fila).mid(8), cn()));
    Abre(QStringLiteral("CU"));
    Elige(1);
    f->TXTCtaD->setText(QStringLiteral("11001"));
    // Kind 1 disables the account range, so the double click copies nothing into it.
    QTest::mouseDClick(f->TXTCtaH, Qt::LeftButton);
    EXPECT_TRUE(f->TXTCtaH->text().isEmpty()) << "disabled for the journal";
    QTest::keyClicks(f->TXTOPD, "000005");
    QTest::mouseDClick(f->TXTOPH, Qt::LeftButton);
    EXPECT_EQ(f->TXTOPH->text(), QStringLiteral("000005"));
    Elige(2);
    QTest::mouseDClick(f->TXTCtaH, Qt::LeftButton);
    EXPECT_EQ(f->TXTCtaH->text(), QStringLiteral("11001"));

    f->TXTFechaD->FijaFecha(QDate(2025, 7, 1));
    f->TXTFechaH->FijaFecha(QDate(2025, 7, 31));
    // Both dates were moved outside the entry period first, so the double clicks visibly bring
    // back 2026-01-01 and 2026-03-31.
    QTest::mouseDClick(f->TXTFechaD, Qt::LeftButton);
    QTest::mouseDClick(f->TXTFechaH, Qt::LeftButton);
    EXPECT_EQ(f->TXTFechaD->ValorFecha(), QDate(2026, 1, 1));
    EXPECT_EQ(f->TXTFechaH->ValorFecha(), QDate(2026, 3, 31));
    QDate vista;
    // The handler must be registered before the context menu signal below opens the calendar. It
    // records the date the calendar opened on and picks 28 February.
    AlAbrir<FRMCalendario>([&vista](FRMCalendario& c) {
        vista = c.Fecha();
        c.Calendario->setSelectedDate(QDate(2026, 2, 28));
        QTest::mouseClick(c.CMDAceptar, Qt::LeftButton);
    });
    Q_EMIT f->TXTFechaH->customContextMenuRequested({});
    EXPECT_EQ(vista, QDate(2026, 3, 31));
    EXPECT_EQ(f->TXTFechaH->ValorFecha(), QDate(2026, 2, 28));

    QTest::mouseDClick(f->TXTCotiz, Qt::LeftButton);
    EXPECT_EQ(f->TXTCotiz->Valor(), 0) << "disabled for the ledger";
    Elige(3);
    f->CHKConvert->setChecked(true);
    QTest::mouseDClick(f->TXTCotiz, Qt::LeftButton);
    // Hasta is 28 February here, so the last row on or before it is 15 February, giving 3.5. With
    // Hasta on 31 March that day's row gives 4, and with Hasta blank the latest row, 10 April,
    // gives 4.5.
    EXPECT_EQ(f->TXTCotiz->Valor(), 3.5);
    f->TXTFechaH->FijaFecha(QDate(2026, 3, 31));
    QTest::mouseDClick(f->TXTCotiz, Qt::LeftButton);
    EXPECT_EQ(f->TXTCotiz->Valor(), 4);
    // The rate fetched by the double click is also what the options carry to the run.
    EXPECT_EQ(f->Opciones().cotizacion, 4);
    f->TXTFechaH->Limpia();
    QTest::mouseDClick(f->TXTCotiz, Qt::LeftButton);
    EXPECT_EQ(f->TXTCotiz->Valor(), 4.5);
}

TEST_P(FRMListMovTest, RechazosAntesDeLaSalida) {
    Abre(QStringLiteral("CU"));
    Elige(6);
    // Kind 6 without a selection code is refused first. Then kind 4 is refused because Desde, 1
    // April, is after the Hasta of 31 March, and the focus goes to Desde.
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    Elige(4);
    f->TXTFechaD->FijaFecha(QDate(2026, 4, 1));
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    ASSERT_EQ(port.registros.size(), 2u);
    EXPECT_EQ(port.registros[0].texto, QStringLiteral("Falta elegir Código de Selección"));
    EXPECT_EQ(port.registros[0].titulo, QStringLiteral("Listado de Gestión"));
    EXPECT_EQ(port.registros[1].texto, QStringLiteral("Fecha Desde Mayor a Hasta"));
    EXPECT_EQ(port.registros[1].icono, Icono::Exclamacion);
    EXPECT_TRUE(f->TXTFechaD->hasFocus());
    // A date half typed is told before anything else, and gets the focus.
    f->TXTFechaD->FijaFecha(QDate(2026, 1, 1));
    // The last four places of the content are left empty, so the date is incomplete even though
    // Desde is now valid.
    f->TXTFechaH->FijaContenido(QStringLiteral("3103____"));
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    ASSERT_EQ(port.registros.size(), 3u);
    EXPECT_EQ(port.registros[2].texto, QStringLiteral("Fecha Inválida"));
    EXPECT_EQ(port.registros[2].titulo, QStringLiteral("Balance de Sumas y Saldos"));
    EXPECT_TRUE(f->TXTFechaH->hasFocus());
}

TEST_P(FRMListMovTest, SumasYSaldosATextoYEnPantalla) {
    Abre(QStringLiteral("CU"));
    Elige(4);
    const QString archivo = dir.filePath(QStringLiteral("sumas.txt"));
    Salida(QStringLiteral("AA"), archivo);
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    ASSERT_FALSE(port.registros.empty());
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Proceso Terminado"));
    EXPECT_EQ(port.registros.back().titulo, QStringLiteral("Balance de Sumas y Saldos"));
    QFile f1(archivo);
    ASSERT_TRUE(f1.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f1.readAll().contains("TOTALES"));
    // After a finished run the form is idle again, and Aceptar can start another run.
    EXPECT_FALSE(f->Procesando());
    EXPECT_TRUE(f->CMDAceptar->isEnabled());
    // The screen preview (docs/listados-pantalla.png).
    Salida(QStringLiteral("PP"), {});
    // Once the preview opens, the handler grabs it if pictures are asked for and then closes it.
    AlAbrir<FRMPantalla>([this](FRMPantalla& p) {
        if (qEnvironmentVariableIsSet("QMT6_CAPTURAS") && GetParam() == u"SQLITE")
            p.grab().save(qEnvironmentVariable("QMT6_CAPTURAS") + "/listados-pantalla.png");
        p.close();
    });
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
}

// A spreadsheet that cannot be saved where the person chose is not a finished listing.
TEST_P(FRMListMovTest, PlanillaSinGrabarInterrumpe) {
    Abre(QStringLiteral("CU"));
    Elige(4);
    // The no-existe directory is never created inside the temporary directory, so the chosen path
    // cannot be written. The run must end as interrupted, with the form mode set to FIN and no
    // file left.
    const QString archivo = dir.filePath(QStringLiteral("no-existe/sumas.xlsx"));
    Salida(QStringLiteral("EE"), {}, [archivo] { GuardaComo(archivo); });
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    ASSERT_FALSE(port.registros.empty());
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Proceso Interrumpido"));
    EXPECT_EQ(Sesion().ModoFormulario, QStringLiteral("FIN"));
    EXPECT_FALSE(QFile::exists(archivo));
}

// "...." picks accounts for the ledger: the range becomes their lowest and highest, and only
// they are listed, not the accounts between them.
TEST_P(FRMListMovTest, ElMayorListaSoloLasCuentasElegidas) {
    Abre(QStringLiteral("CU"));
    Elige(2);
    // 41001 is clicked first and 11001 is added with Control, yet the range below comes out in
    // code order.
    AlAbrir<FRMConsultaCtas>([](FRMConsultaCtas& q) {
        ClicCodigo(q, "41001", {});
        ClicCodigo(q, "11001", Qt::ControlModifier);
        q.CMDAceptar->click();
    });
    QTest::mouseClick(f->CMDSelMul, Qt::LeftButton);
    EXPECT_EQ(f->TXTCtaD->text(), QStringLiteral("11001"));
    EXPECT_EQ(f->TXTCtaH->text(), QStringLiteral("41001"));
    const QString archivo = dir.filePath(QStringLiteral("mayor.txt"));
    Salida(QStringLiteral("AA"), archivo);
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    QFile texto(archivo);
    ASSERT_TRUE(texto.open(QIODevice::ReadOnly));
    const QByteArray mayor = texto.readAll();
    EXPECT_TRUE(mayor.contains("Caja"));
    EXPECT_TRUE(mayor.contains("Ventas"));
    EXPECT_FALSE(mayor.contains("Rodados")) << "12001 lies between them but was not chosen";
}

TEST_P(FRMListMovTest, EscapeInterrumpeElListado) {
    Abre(QStringLiteral("CU"));
    Elige(2);
    const QString archivo = dir.filePath(QStringLiteral("mayor.txt"));
    // The queued true answers the interruption question, so the run stops once Escape is handled.
    port.respuestas.push_back(true);
    // Escape reaches the form once the listing lets events through.
    Salida(QStringLiteral("AA"), archivo, [this] {
        QCoreApplication::postEvent(f.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    });
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    ASSERT_GE(port.registros.size(), 2u);
    EXPECT_EQ(port.registros[0].texto, QStringLiteral("Desea Interrumpir el Proceso?"));
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Proceso Interrumpido"));
    EXPECT_EQ(Sesion().ModoFormulario, QStringLiteral("FIN"));
    EXPECT_FALSE(QFile::exists(archivo));
    // Interrupting ends the run but leaves the form open.
    EXPECT_TRUE(f->isVisible());
}

// Kind 7 runs a configurable report of the side: printed through the output dialog, or only
// written to QMTREP.TXT in the company's directory without any dialog.
TEST_P(FRMListMovTest, ReporteConfigurable) {
    // Writes one report row under the prefix and the given key. A failed write is recorded as a
    // fatal failure but only leaves the lambda, not the test.
    const auto fila = [this](const char* clave, const QString& funcion) {
        ASSERT_TRUE(GrabaClave(QStringLiteral("CGRE1") + QLatin1String(clave), funcion, cn()));
    };
    fila(" 100000", QStringLiteral("CAJA Y BANCO").leftJustified(24) + u'S');
    fila(" 100003", QStringLiteral("CUENTA"));
    fila(" 100004", QStringLiteral("SALDO"));
    fila(" 100100", QStringLiteral("CAJA"));
    fila(" 100101", QStringLiteral("11001").leftJustified(30) + QString(15, u' ') + QStringLiteral("+1"));
    // This row is the budget's report, which the assertion below expects to stay out of the combo.
    fila(" 200000", QStringLiteral("SOLO PRESUPUESTO").leftJustified(25) + u'S');
    Abre(QStringLiteral("CU"));
    Elige(7);
    ASSERT_EQ(f->COMReporte->count(), 1) << "the budget's report is not offered";
    EXPECT_EQ(f->COMReporte->currentData().toString(), QStringLiteral(" 1"));
    const QString archivo = dir.filePath(QStringLiteral("reporte.txt"));
    Salida(QStringLiteral("AA"), archivo);
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    ASSERT_FALSE(port.registros.empty());
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Proceso Terminado"));
    EXPECT_EQ(port.registros.back().titulo, QStringLiteral("Reportes"));
    // The printed line shows CAJA with 3.010,01, the same value that appears as 3010.01 in
    // QMTREP.TXT below.
    EXPECT_TRUE(QString::fromLatin1(Lee(archivo))
                    .contains(QStringLiteral("| 001 | CAJA                           |         3.010,01|")));
    EXPECT_EQ(f->PRGAvance->maximum(), 1);
    EXPECT_EQ(f->PRGAvance->value(), 1);

    const QString qmtrep = QDir(Sesion().DirectorioEmpresa).filePath(QStringLiteral("QMTREP.TXT"));
    // The file is removed first so that a copy left by the earlier run cannot satisfy the check
    // below.
    QFile::remove(qmtrep);
    // The second option of each group selects the run that writes QMTREP.TXT without the output
    // dialog, so no Salida is set for it.
    QTest::mouseClick(f->OPTImpGra->Opcion(1), Qt::LeftButton);
    QTest::mouseClick(f->OPTValPor->Opcion(1), Qt::LeftButton);
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Proceso Terminado"));
    EXPECT_TRUE(Lee(qmtrep).startsWith(" 1 ,\"CAJA\",  3010.01,  0, "));
}

QMT6_EN_TODOS_LOS_PRODUCTOS(FRMListMovTest);

} // namespace
