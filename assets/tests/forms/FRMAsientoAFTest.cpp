/*
 * Drives the fixed-asset journal entry form on the model company of 2008. SetUp writes its
 * parameters, chart of accounts, cost centres and four assets, then loads the session, sets the
 * account for unassigned purchases and the current user, and opens the form. Each test fills dates
 * and an entry number, clicks "&Aceptar" and answers the message boxes from port.respuestas. It
 * then checks the export file TRAVEC.DAT, the ASIENTOC header and ASIENTOI lines, and the stored
 * balances. Modal dialogs (output, screen, calendar, entry lookup) are answered by callbacks
 * registered through AlAbrir before the click that opens them.
 */
#include "assets/forms/FRMAsientoAF.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/ModeloBienes.h"
#include "data/ModeloCCostos.h"
#include "data/ModeloCuentas.h"
#include "data/ModeloParametros.h"
#include "data/ParametrosGenerales.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include "entries/Verificacion.h"
#include "entries/forms/FRMConsMov.h"
#include "printing/forms/FRMPantalla.h"
#include "printing/forms/FRMSalida.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/FRMCalendario.h"
#include "ui/forms/Grilla.h"
#include "ui/tests/support/RespuestaModal.h"
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// The model company of 2008: its chart, cost centres and four assets with format "GRAL".
class FormAsientoAF : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
        ASSERT_TRUE(GrabaParametrosModelo(cn(), 2008));
        ASSERT_TRUE(GrabaCuentasModelo(cn()));
        ASSERT_TRUE(GrabaCCostosModelo(cn()));
        ASSERT_TRUE(GrabaBienesModelo(cn(), 2008));
        // The session is loaded from the rows just written. The two values below are set after
        // that load, so they are the ones in force when the form is built.
        CargaDatosGenerales();
        // The purchases were paid from the bank.
        Sesion().Parametros.CtaNoAsigAF = QStringLiteral("110102001");
        Sesion().UsuarioActual = QStringLiteral("ANA     500000000");
        f = std::make_unique<FRMAsientoAF>();
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    }
    void TearDown() override {
        f.reset();
        PruebaConBase::TearDown();
    }
    // The query must name its count N. A recordset that fails to open returns 0, so a broken query
    // reads the same as no rows.
    int Cuenta(const QString& consulta) {
        QString sql = consulta;
        Recordset rs;
        return AbreRecordset(rs, sql, cn()) ? rs.Entero(QStringLiteral("N")) : 0;
    }
    // Altas of the model's assets since 2000 as entry `asiento` of 31/12/2008, accepted with the
    // scripted answers.
    void CorreAltas(const QString& asiento, std::deque<bool> respuestas) {
        // The start date 2000-01-01 takes in every model asset, and the entry date is 31/12/2008.
        f->TXTFechaDesde->FijaFecha(QDate(2000, 1, 1));
        f->TXTFecha->FijaFecha(QDate(2008, 12, 31));
        f->TXTAsiento->clear();
        QTest::keyClicks(f->TXTAsiento, asiento);
        // Earlier messages are dropped, so later checks see only this run's dialogs, answered in
        // order by the moved answers.
        port.registros.clear();
        port.respuestas = std::move(respuestas);
        QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    }
    std::unique_ptr<FRMAsientoAF> f;
};

// Altas of the model's assets since 2000: typed in, accepted, imported; the books hold one
// balanced entry of the four costs against the bank, every stored balance agreeing.
TEST_P(FormAsientoAF, AltasDelModeloAlMayor) {
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Asiento"));
    EXPECT_EQ(f->COMTipo->currentText(), QStringLiteral("Altas"));
    EXPECT_EQ(f->COMLibro->currentData().toString(), QStringLiteral("C"));
    // The defaults are a range of 31/12/2007 to 31/12/2008, today as the entry date, and the
    // company directory's TRAVEC.DAT as the file.
    EXPECT_EQ(f->TXTFechaDesde->ValorFecha(), QDate(2007, 12, 31));
    EXPECT_EQ(f->TXTFechaHasta->ValorFecha(), QDate(2008, 12, 31));
    EXPECT_EQ(f->TXTFecha->ValorFecha(), QDate::currentDate());
    EXPECT_EQ(f->TXTArchivo->text(), Sesion().DirectorioEmpresa + QStringLiteral("TRAVEC.DAT"));
    EXPECT_EQ(f->TXTCodigo->text() + f->TXTCasa->text() + f->TXTNumero->text(),
              QStringLiteral("00000000000000"));
    EXPECT_TRUE(f->CHKRevertido->isChecked());
    EXPECT_EQ(f->COMFormato->currentText(), QStringLiteral("Versión 6.0 Windows"));

    // A blank entry number keeps the form as it is.
    f->CMDAceptar->click();
    // With a blank number the click only puts focus back on the entry number, and no file is
    // written.
    EXPECT_EQ(f->focusWidget(), f->TXTAsiento);
    EXPECT_FALSE(QFile::exists(f->TXTArchivo->text()));

    f->TXTFechaDesde->FijaFecha(QDate(2000, 1, 1));
    f->TXTFecha->FijaFecha(QDate(2008, 12, 31));
    // A double click fills in the next free number for the entry date; it is then replaced by 12.
    QTest::mouseDClick(f->TXTAsiento, Qt::LeftButton); // the next number of the date
    EXPECT_FALSE(f->TXTAsiento->text().trimmed().isEmpty());
    f->TXTAsiento->clear();
    QTest::keyClicks(f->TXTAsiento, QStringLiteral("12"));
    QTest::keyClicks(f->TXTTexto, QStringLiteral("Altas del modelo"));
    f->TXTCodigo->selectAll();
    // Selecting all and typing "7" replaces the code. On accept it is padded to "07", as the
    // number becomes "000012".
    QTest::keyClicks(f->TXTCodigo, QStringLiteral("7"));
    port.respuestas = {true};
    f->CMDAceptar->click();
    EXPECT_EQ(f->TXTAsiento->text(), QStringLiteral("000012"));
    EXPECT_EQ(f->TXTCodigo->text(), QStringLiteral("07"));
    ASSERT_FALSE(port.registros.empty());
    EXPECT_EQ(port.registros[0].texto,
              QStringLiteral("Preparado para Importar en Contabilidad.\nContinua Importación?"));
    // The exported file must be exactly 2 * 582 = 1164 bytes long; a partial write fails here.
    EXPECT_EQ(QFile(f->TXTArchivo->text()).size(), 2 * 582);

    // REVERSION = 'S' comes from "&Revertido", checked by default.
    EXPECT_EQ(
        Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOC WHERE ASIENTO = '000012' AND ORIGEN = "
                              "'AF' AND REVERSION = 'S'")),
        1);
    // Ordering by RNG keeps the debit line before the credit line, as the expected list has them.
    QString sql =
        QStringLiteral("SELECT CUENTA, DH, IMPLOCAL, IMPSLOCAL, CODIGO FROM ASIENTOI WHERE ASIENTO = "
                       "'000012' ORDER BY RNG");
    Recordset rs;
    ASSERT_TRUE(AbreRecordset(rs, sql, cn()));
    QStringList lineas;
    Importe suma;
    // Each line becomes "account D/H amount code", and the signed IMPSLOCAL values are summed.
    // 1,550,000.00 on D against 1,550,000.00 on H gives a zero sum.
    for (; !rs.Eof(); rs.Siguiente()) {
        lineas << rs.Texto(QStringLiteral("CUENTA")).trimmed() + u' ' + rs.Texto(QStringLiteral("DH")) +
                      u' ' + rs.ImporteDe(QStringLiteral("IMPLOCAL")).Texto(2) + u' ' +
                      rs.Texto(QStringLiteral("CODIGO")).trimmed();
        suma += rs.ImporteDe(QStringLiteral("IMPSLOCAL"));
    }
    EXPECT_EQ(lineas, QStringList({QStringLiteral("120101001 D 1550000.00 07"),
                                   QStringLiteral("110102001 H 1550000.00 07")}));
    EXPECT_EQ(suma, Importe());
    bool ok = false;
    // VerificaSaldos returns the disagreeing balances; an empty list with ok set means every
    // stored balance matches.
    EXPECT_TRUE(VerificaSaldos(cn(), ok).empty());
    EXPECT_TRUE(ok);
    EXPECT_TRUE(f->CMDAceptar->isEnabled());
}

// Only "Altas" and "Bajas" take the date range; "&Cancelar" during a run asks before the next
// asset and Yes leaves no file; idle, it closes the form.
TEST_P(FormAsientoAF, FechasYCancelacion) {
    EXPECT_TRUE(f->TXTFechaDesde->isEnabled());
    // Index 3, "Amortización", turns the start date off, and index 1 turns the end date back on.
    f->COMTipo->setCurrentIndex(3);
    EXPECT_EQ(f->COMTipo->currentText(), QStringLiteral("Amortización"));
    EXPECT_FALSE(f->TXTFechaDesde->isEnabled());
    f->COMTipo->setCurrentIndex(1);
    EXPECT_TRUE(f->TXTFechaHasta->isEnabled());
    QTest::keyClicks(f->TXTAsiento, QStringLiteral("5"));
    f->TXTFecha->FijaFecha(QDate(2008, 12, 31));
    f->COMTipo->setCurrentIndex(3);

    // The Yes answers the cancel question asked by Escape.
    port.respuestas = {true};
    // The zero-delay timer fires from the event loop that runs while the accept click is being
    // processed. There it sees the run in progress with "&Aceptar" disabled, and presses Escape.
    QTimer::singleShot(0, f.get(), [this] {
        EXPECT_TRUE(f->Procesando());
        EXPECT_FALSE(f->CMDAceptar->isEnabled());
        QTest::keyClick(f.get(), Qt::Key_Escape);
    });
    f->CMDAceptar->click();
    ASSERT_FALSE(port.registros.empty());
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Está seguro que desea cancelar el proceso?"));
    EXPECT_FALSE(QFile::exists(f->TXTArchivo->text()));
    // A cancelled run leaves no file and no entry lines at all, and the form stays open and
    // usable.
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI")), 0);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->CMDAceptar->isEnabled());
    EXPECT_FALSE(f->TXTFechaDesde->isEnabled());

    // QMT6_CAPTURAS=dir leaves a picture of the form there (docs/asiento-bienes.png).
    if (qEnvironmentVariableIsSet("QMT6_CAPTURAS") && GetParam() == u"SQLITE") {
        f->COMTipo->setCurrentIndex(4);
        f->TXTTexto->setText(QStringLiteral("Amortizaciones del ejercicio 2008"));
        f->TXTArchivo->setText(QStringLiteral("/srv/qmt6/EMPRESA1/TRAVEC.DAT"));
        f->grab().save(qEnvironmentVariable("QMT6_CAPTURAS") + "/asiento-bienes.png");
    }
    // When idle, "&Cancelar" closes the dialog with Rejected.
    f->CMDCancelar->click();
    EXPECT_EQ(f->result(), QDialog::Rejected);
}

// "Listar Asiento" goes through the output dialog: given up there, nothing runs; to a text file,
// the entry is listed under the usual heading with its totals and data at the foot and then
// offered for import; on the screen, the whole listing is seen before the import is offered.
TEST_P(FormAsientoAF, ListarAsiento) {
    Sesion().Parametros.NombreEmpresa = QStringLiteral("Industrias del Plata S.A.");
    QTest::keyClicks(f->TXTTexto, QStringLiteral("Altas del modelo"));
    QTest::mouseClick(f->CHKListar, Qt::LeftButton);
    ASSERT_TRUE(f->CHKListar->isChecked());
    // Cancelling the output dialog stops the run before any message. The number stays "12",
    // unpadded, and no file is written.
    AlAbrir<FRMSalida>([](FRMSalida& s) { QTest::mouseClick(s.CMDCancelar, Qt::LeftButton); });
    CorreAltas(QStringLiteral("12"), {});
    EXPECT_TRUE(port.registros.empty());
    EXPECT_EQ(f->TXTAsiento->text(), QStringLiteral("12"));
    EXPECT_FALSE(QFile::exists(f->TXTArchivo->text()));

    QTemporaryDir dir;
    const QString listado = dir.filePath(QStringLiteral("asiento.txt"));
    AlAbrir<FRMSalida>([listado](FRMSalida& s) {
        // The printer entry whose data is "AA" sends the listing to the path typed below.
        s.COMImpresoras->setCurrentIndex(s.COMImpresoras->findData(QStringLiteral("AA")));
        s.TXTArchivo->setText(listado);
        QTest::mouseClick(s.CMDAceptar, Qt::LeftButton);
    });
    // The import question is answered No, so the listing and export file exist but the books get
    // no lines.
    CorreAltas(QStringLiteral("12"), {false});
    EXPECT_EQ(port.Textos(),
              QStringList{QStringLiteral("Preparado para Importar en Contabilidad.\nContinua Importación?")});
    EXPECT_EQ(QFile(f->TXTArchivo->text()).size(), 2 * 582);
    QFile archivo(listado);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    // The listing is read as Latin-1 and split on CRLF.
    const QStringList lineas = QString::fromLatin1(archivo.readAll()).split(QStringLiteral("\r\n"));
    QFile dorado(QStringLiteral(QMT6_DORADOS "/listado-asiento-af.txt"));
    ASSERT_TRUE(dorado.open(QIODevice::ReadOnly));
    const QStringList modelo = QString::fromLatin1(dorado.readAll()).split(QStringLiteral("\r\n"));
    // If it fails, the whole listing is printed so the mismatch can be seen.
    ASSERT_GE(lineas.size(), 17) << lineas.join(u'\n').toStdString();
    EXPECT_EQ(lineas[0].trimmed(), QStringLiteral("Industrias del Plata S.A."));
    // The date is padded to 108 characters, so "Hoja Nro:" lands in a fixed column.
    EXPECT_EQ(lineas[1], QStringLiteral("Fecha : ") +
                             QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).leftJustified(108) +
                             QStringLiteral("Hoja Nro:    1"));
    EXPECT_EQ(lineas[2].trimmed(), QStringLiteral("Asiento Contable Altas"));
    EXPECT_EQ(lineas[3].trimmed(), QStringLiteral("Desde-Hasta Bien      :  -"));
    EXPECT_EQ(lineas[4], QStringLiteral("Desde-Hasta Fecha     : 01/01/2000 - 31/12/2008"));
    // From the rule above the headings to the rule below them, as in the kept listing.
    EXPECT_EQ(lineas.mid(5, 4), modelo.mid(4, 4));
    EXPECT_TRUE(lineas[9].startsWith(QStringLiteral("120101001    "))) << lineas[9].toStdString();
    EXPECT_TRUE(lineas[10].startsWith(QStringLiteral("110102001    "))) << lineas[10].toStdString();
    // The double rule is found in the stored listing as spaces followed by runs of '=' separated
    // by single spaces.
    const qsizetype dobles = modelo.indexOf(QRegularExpression(QStringLiteral(" +=+( =+)+")));
    ASSERT_GT(dobles, 0);
    EXPECT_EQ(lineas[11], modelo[dobles]);
    // The totals line is 67 spaces, then debit and credit totals, each right-aligned in 16
    // characters ("    1.550.000,00").
    EXPECT_EQ(lineas[12], QString(67, u' ') + QStringLiteral("    1.550.000,00    1.550.000,00"));
    // The foot shows the date as yymmdd (081231), the padded number, code and voucher, and the
    // export path.
    EXPECT_EQ(lineas[14], QStringLiteral("FECHA: 081231   NUMERO: 000012   CODIGO: 00   COMPROBANTE: 00000000"
                                         "    ARCHIVO: ") +
                              f->TXTArchivo->text());
    EXPECT_EQ(lineas[15], QStringLiteral("TEXTO: Altas del modelo"));
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI")), 0);

    QString pagina;
    // "PP" sends the listing to the screen. The screen callback is registered inside the output
    // callback, so it is in place before that dialog's Aceptar opens the screen.
    AlAbrir<FRMSalida>([&pagina](FRMSalida& s) {
        s.COMImpresoras->setCurrentIndex(s.COMImpresoras->findData(QStringLiteral("PP")));
        AlAbrir<FRMPantalla>([&pagina](FRMPantalla& p) {
            pagina = p.TXTPantalla->toPlainText();
            QTest::mouseClick(p.CMDCancelar, Qt::LeftButton);
        });
        QTest::mouseClick(s.CMDAceptar, Qt::LeftButton);
    });
    CorreAltas(QStringLiteral("12"), {false});
    EXPECT_TRUE(pagina.startsWith(lineas[0])) << pagina.toStdString();
    // The screen text joins lines with '\n', so the totals, a blank line and the foot line must
    // appear in a row.
    EXPECT_TRUE(pagina.contains(lineas[12] + u'\n' + u'\n' + lineas[14])) << pagina.toStdString();
    EXPECT_EQ(port.Textos(),
              QStringList{QStringLiteral("Preparado para Importar en Contabilidad.\nContinua Importación?")});
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI")), 0);
    EXPECT_TRUE(f->CMDAceptar->isEnabled());
}

// An entry number already in the books: without "&Renumera" the import asks, and No leaves the
// books as they were; with it the entry takes the next free number of its date.
TEST_P(FormAsientoAF, RenumeraAlImportar) {
    // The first run imports entry 000012, so the next free number for the date becomes 000013.
    CorreAltas(QStringLiteral("12"), {true});
    ASSERT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOC")), 1);
    QTest::mouseDClick(f->TXTAsiento, Qt::LeftButton);
    EXPECT_EQ(f->TXTAsiento->text(), QStringLiteral("000013"));

    // Yes to import, then No to "already exists": the header count stays 1 and the existing two
    // lines are untouched.
    CorreAltas(QStringLiteral("12"), {true, false});
    EXPECT_EQ(port.Textos().value(1),
              QStringLiteral("Asiento 20081231 000012 Ya Existe.\nContinua Importación?"));
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOC")), 1);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI")), 2);

    // With "&Renumera" checked only the import question is asked. The new entry takes 000013, and
    // 000012 keeps its own two lines.
    QTest::mouseClick(f->CHKRenumera, Qt::LeftButton);
    ASSERT_TRUE(f->CHKRenumera->isChecked());
    CorreAltas(QStringLiteral("12"), {true});
    EXPECT_EQ(port.Textos(),
              QStringList{QStringLiteral("Preparado para Importar en Contabilidad.\nContinua Importación?")});
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOC WHERE ASIENTO = '000013' AND ORIGEN "
                                    "= 'AF'")),
              1);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI WHERE ASIENTO = '000013'")), 2);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI WHERE ASIENTO = '000012'")), 2);
    bool ok = false;
    EXPECT_TRUE(VerificaSaldos(cn(), ok).empty());
    EXPECT_TRUE(ok);
}

// The double click on a date field gives its default back; the right button opens the calendar
// on it; on the entry number, the right button picks an entry of the books from the entry date.
TEST_P(FormAsientoAF, DobleClicYElecciones) {
    // Each date field with the value its double click must restore.
    const struct {
        CampoFecha* campo;
        QDate porDefecto;
    } casos[] = {{f->TXTFechaDesde, QDate(2007, 12, 31)},
                 {f->TXTFechaHasta, QDate(2008, 12, 31)},
                 {f->TXTFecha, QDate::currentDate()}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo->objectName().toStdString());
        // A different date is set first, so the restore can be seen.
        c.campo->FijaFecha(QDate(2001, 5, 5));
        QTest::mouseDClick(c.campo, Qt::LeftButton);
        EXPECT_EQ(c.campo->ValorFecha(), c.porDefecto);
        QDate vista;
        // The calendar records the date it opened on, which must be the field's default, then
        // accepts 30/06/2008 into the field.
        AlAbrir<FRMCalendario>([&vista](FRMCalendario& k) {
            vista = k.Fecha();
            k.Calendario->setSelectedDate(QDate(2008, 6, 30));
            QTest::mouseClick(k.CMDAceptar, Qt::LeftButton);
        });
        // Emitting the signal stands for a right click on the field.
        Q_EMIT c.campo->customContextMenuRequested({});
        EXPECT_EQ(vista, c.porDefecto);
        EXPECT_EQ(c.campo->ValorFecha(), QDate(2008, 6, 30));
    }

    CorreAltas(QStringLiteral("12"), {true});
    ASSERT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOC")), 1);
    f->TXTAsiento->clear();
    // The entry lookup opens from the entry date 31/12/2008 with the one imported header.
    // Accepting it writes 000012 back into the cleared field.
    AlAbrir<FRMConsMov>([](FRMConsMov& m) {
        EXPECT_EQ(m.windowTitle(), QStringLiteral("Consulta de Asientos"));
        EXPECT_EQ(m.TXTFechaDesde->ValorFecha(), QDate(2008, 12, 31));
        ASSERT_EQ(m.TablaCabezas->Modelo()->rowCount(), 1);
        m.CMDAceptar->click();
    });
    Q_EMIT f->TXTAsiento->customContextMenuRequested({});
    EXPECT_EQ(f->TXTAsiento->text(), QStringLiteral("000012"));
}

QMT6_EN_TODOS_LOS_PRODUCTOS(FormAsientoAF);
} // namespace
