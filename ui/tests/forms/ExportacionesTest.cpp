// "Exportar a Excel" and "Exportar a Archivo" from a real grid's pop-up, driven by keys and clicks.
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/Parametros.h"
#include "data/tests/support/Valores.h"
#include "printing/tests/LeePlanilla.h"
#include "ui/forms/EncabezadoGrilla.h"
#include "ui/forms/FRMExcel.h"
#include "ui/forms/FRMExportar.h"
#include "ui/forms/GrupoOpciones.h"
#include "ui/tests/forms/GrillaEnBase.h"
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// A grid fixture with TABLASC created and no spreadsheet version. A dotted folder checks that only
// the file name's extension is replaced.
class ExportaDesdeGrilla : public GrillaEnBase {
protected:
    void SetUp() override {
        GrillaEnBase::SetUp();
        for (const QString& sql :
             SentenciasCreacion(*TablaDelEsquema(QStringLiteral("TABLASC")), cn().Motor()))
            ASSERT_TRUE(EjecutaSQL(sql, cn()));
        Sesion().Parametros.VersionExcel = 0;
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("datos.2024")));
    }
    // Gives an empty array when the file cannot be opened, so a missing file fails the comparison.
    static QByteArray Lee(const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Selects all and deletes first, so the field holds only the new text.
    static void Escribe(QLineEdit* campo, const QString& texto) {
        campo->setFocus();
        campo->selectAll();
        QTest::keyClick(campo, Qt::Key_Delete);
        QTest::keyClicks(campo, texto);
    }
    // The dialog takes the keyboard, as it does when a person works on it.
    static void Activa(QWidget& w) {
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    // The captions of the column list, "*" before the marked ones.
    static QStringList Columnas(const FRMExcel& f) {
        QStringList r;
        for (int i = 0; i < f.LSTColumnas->count(); ++i)
            r << (f.LSTColumnas->item(i)->checkState() == Qt::Checked ? QStringLiteral("*") : QString()) +
                     f.LSTColumnas->item(i)->text();
        return r;
    }
    // Marks or unmarks row `i` of the column list with the space bar.
    static void Conmuta(FRMExcel& f, int i) {
        f.LSTColumnas->setFocus();
        f.LSTColumnas->setCurrentRow(i);
        QTest::keyClick(f.LSTColumnas->viewport(), Qt::Key_Space);
    }
    // The folder and its files are removed when the fixture ends.
    QTemporaryDir dir;
};

TEST_P(ExportaDesdeGrilla, ExcelAUnArchivoCsvConLasColumnasMarcadas) {
    const QString carpeta = dir.filePath(QStringLiteral("datos.2024/"));
    // The lambda gets the dialog that the menu command below opens.
    AlAbrir<FRMExcel>([&](FRMExcel& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Exportación de datos a Microsoft Excel"));
        // Every column starts marked.
        EXPECT_EQ(Columnas(f), Captions({"*Bien", "*Renglón", "*Fecha", "*Importe M.L.", "*Detalle"}));
        // Without a spreadsheet version the first output is the csv file.
        ASSERT_EQ(f.OPTSalida->Cantidad(), 3);
        EXPECT_EQ(f.OPTSalida->Opcion(0)->text(), QStringLiteral("Archivo csv"));
        EXPECT_EQ(f.Salida(), u'C');
        EXPECT_EQ(f.TXTArchivo->text(), Sesion().DirectorioEmpresa);
        EXPECT_EQ(f.OPTRegistros->Valor(), 0);
        // With nothing selected in the grid, "selected records" and marking the selected columns
        // are disabled.
        EXPECT_FALSE(f.OPTRegistros->Opcion(1)->isEnabled());
        EXPECT_FALSE(f.CMDMarcarSeleccionadas->isEnabled());
        EXPECT_FALSE(f.PNLProgreso->isVisible());
        // With every column unmarked, Aceptar shows the message and keeps the dialog open.
        QTest::mouseClick(f.CMDDesmarcarTodas, Qt::LeftButton);
        QTest::mouseClick(f.CMDAceptar, Qt::LeftButton);
        ASSERT_TRUE(f.isVisible());
        // Space on rows 4 and 3 marks only Importe M.L. and Detalle.
        Conmuta(f, 4);
        Conmuta(f, 3);
        EXPECT_EQ(Columnas(f), Captions({"Bien", "Renglón", "Fecha", "*Importe M.L.", "*Detalle"}));
        // ".v2.xls" is dropped and ".csv" added, while the folder's dot stays.
        Escribe(f.TXTArchivo, carpeta + QStringLiteral("grilla.v2.xls"));
        QTest::mouseClick(f.CMDAceptar, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.LBLRegistros->text(), QStringLiteral("3 de 3 registros"));
    });
    Menu(QStringLiteral("E"));
    // The file starts with the UTF-8 byte order mark and uses ';', CRLF and decimal commas. The
    // amount 200 is written without decimals.
    EXPECT_EQ(Lee(carpeta + QStringLiteral("grilla.csv")),
              "\xEF\xBB\xBFImporte M.L.;Detalle\r\n150,25;Cambio de aceite\r\n99,99;O'Higgins taller\r\n"
              "200;Frenos 100%\r\n");
    // The messages in order: no column, the record count question, then the end.
    EXPECT_EQ(Mensajes(),
              (QStringList{QStringLiteral("Exportación de datos a Microsoft Excel|No se ha "
                                          "seleccionado ninguna columna para exportar."),
                           QStringLiteral("Exportar a Excel|Existe(n) 3 registro(s). Desea continuar?"),
                           QStringLiteral("Pasaje a Excel|Proceso Terminado")}));
    // The path is saved without its extension and is proposed next time.
    EXPECT_EQ(LeeFuncion(QStringLiteral("CG00137"), cn()), carpeta + QStringLiteral("grilla"));

    // The next time the file comes back; an existing one is kept unless the person says so.
    port.registros.clear();
    // Answering No to the overwrite question keeps the dialog open with focus on the file field.
    port.respuestas = {false};
    AlAbrir<FRMExcel>([&](FRMExcel& f) {
        EXPECT_EQ(f.TXTArchivo->text(), carpeta + QStringLiteral("grilla"));
        QTest::mouseClick(f.CMDAceptar, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.focusWidget(), f.TXTArchivo);
        QTest::mouseClick(f.CMDCancelar, Qt::LeftButton);
    });
    Menu(QStringLiteral("E"));
    EXPECT_EQ(Mensajes(), QStringList{QStringLiteral("Salida archivo para Excel|El archivo ") + carpeta +
                                      QStringLiteral("grilla.csv ya existe.\nDesea borrarlo ?.")});
}

// Rows and columns selected in the grid are proposed: the rows in the order they were selected.
TEST_P(ExportaDesdeGrilla, SeleccionadosDeLaGrillaATxt) {
    QItemSelectionModel* seleccion = grilla->Vista()->selectionModel();
    // Row 2 is selected before row 0, and that order is kept in the file.
    seleccion->select(grilla->Modelo()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    seleccion->select(grilla->Modelo()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    seleccion->select(grilla->Modelo()->index(0, 4),
                      QItemSelectionModel::Select | QItemSelectionModel::Columns);
    const QString archivo = dir.filePath(QStringLiteral("elegidos"));
    AlAbrir<FRMExcel>([&](FRMExcel& f) {
        // With rows selected, "selected records" is preselected.
        EXPECT_EQ(f.OPTRegistros->Valor(), 1);
        EXPECT_TRUE(f.CMDMarcarSeleccionadas->isEnabled());
        EXPECT_EQ(Columnas(f), Captions({"Bien", "Renglón", "Fecha", "Importe M.L.", "*Detalle"}));
        QTest::mouseClick(f.CMDMarcarTodas, Qt::LeftButton);
        // Marking the selected columns replaces the marks left by marking all.
        QTest::mouseClick(f.CMDMarcarSeleccionadas, Qt::LeftButton);
        EXPECT_EQ(Columnas(f), Captions({"Bien", "Renglón", "Fecha", "Importe M.L.", "*Detalle"}));
        QTest::mouseClick(f.OPTSalida->Opcion(2), Qt::LeftButton);
        EXPECT_EQ(f.Salida(), u'T');
        Escribe(f.TXTArchivo, archivo);
        // Space on the focused button triggers it like a click.
        QTest::keyClick(f.CMDAceptar, Qt::Key_Space);
    });
    grilla->EjecutaComando(QStringLiteral("E"));
    EXPECT_EQ(Lee(archivo + QStringLiteral(".txt")), "\xEF\xBB\xBF"
                                                     "Detalle\r\nFrenos 100%\r\nCambio de aceite\r\n");
}

// Escape while it runs is "&Cancelar Grabación": after the question the file keeps what was written.
TEST_P(ExportaDesdeGrilla, EscapeCancelaLaGrabacion) {
    const QString archivo = dir.filePath(QStringLiteral("cortado"));
    // Yes to the record count, then Yes to the cancel question.
    port.respuestas = {true, true};
    AlAbrir<FRMExcel>([&](FRMExcel& f) {
        Escribe(f.TXTArchivo, archivo);
        // Pressed as soon as the run lets events through, before its first record.
        QTimer::singleShot(0, &f, [&f] {
            EXPECT_TRUE(f.PNLProgreso->isVisible());
            EXPECT_FALSE(f.CMDAceptar->isEnabled());
            EXPECT_FALSE(f.LSTColumnas->isEnabled());
            QTest::keyClick(&f, Qt::Key_Escape);
        });
        QTest::mouseClick(f.CMDAceptar, Qt::LeftButton);
    });
    Menu(QStringLiteral("E"));
    // Only the header was written before Escape.
    EXPECT_EQ(Lee(archivo + QStringLiteral(".csv")), "\xEF\xBB\xBF"
                                                     "Bien;Renglón;Fecha;Importe M.L.;Detalle\r\n");
    ASSERT_EQ(port.registros.size(), 3u);
    EXPECT_EQ(port.registros[1].texto, QStringLiteral("Está seguro que desea cancelar el envio a Excel?"));
    EXPECT_EQ(Mensajes().back(), QStringLiteral("Pasaje a Excel|Proceso Cancelado"));
}

// With a spreadsheet version, "Directo a Excel" comes first; the book is saved where the person
// says. "&Grabación Parcial" ends it with what was written.
TEST_P(ExportaDesdeGrilla, DirectoAExcel) {
    // With a spreadsheet version the file field is disabled and empty, and the book's path is
    // asked in a file dialog.
    Sesion().Parametros.VersionExcel = 97;
    for (const bool parcial : {false, true}) {
        port.registros.clear();
        const QString libro =
            dir.filePath(parcial ? QStringLiteral("parcial.xlsx") : QStringLiteral("libro.xlsx"));
        AlAbrir<FRMExcel>([&](FRMExcel& f) {
            EXPECT_EQ(f.OPTSalida->Opcion(0)->text(), QStringLiteral("Directo a Excel"));
            EXPECT_FALSE(f.TXTArchivo->isEnabled());
            EXPECT_TRUE(f.TXTArchivo->text().isEmpty());
            if (parcial)
                QTimer::singleShot(0, &f, [&f] { QTest::mouseClick(f.CMDGrabacionParcial, Qt::LeftButton); });
            AlAbrir<QFileDialog>([&](QFileDialog& d) {
                d.selectFile(libro);
                static_cast<QDialog&>(d).accept();
            });
            QTest::mouseClick(f.CMDAceptar, Qt::LeftButton);
        });
        Menu(QStringLiteral("E"));
        const auto filas = FilasPlanilla(libro);
        // A partial run keeps only the header; a full one keeps header and three records.
        ASSERT_EQ(filas.size(), parcial ? 1u : 4u);
        ASSERT_EQ(filas[0].size(), 5u);
        EXPECT_EQ(filas[0][4].valor, QStringLiteral("Detalle"));
        if (!parcial) EXPECT_EQ(filas[2][4].valor, QStringLiteral("O'Higgins taller"));
        EXPECT_EQ(Mensajes().back(), QStringLiteral("Pasaje a Excel|Proceso Terminado"));
    }
}

// The visible columns as shown, to a delimited file or an HTML table; the type's arrows switch
// the fields that apply. Writing the HTML again replaces it.
TEST_P(ExportaDesdeGrilla, ArchivoDelimitadoYHtml) {
    const QString archivo = dir.filePath(QStringLiteral("datos.2024/grilla"));
    // Column 1 (Renglón) is hidden, so it is left out of the file.
    grilla->Encabezado()->hideSection(1);
    AlAbrir<FRMExportar>([&](FRMExportar& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Exportación de datos a Archivo"));
        EXPECT_EQ(f.TXTArchivo->text(), Sesion().DirectorioEmpresa);
        EXPECT_EQ(f.TXTSeparador->text(), Sesion().SeparadorLista);
        EXPECT_TRUE(f.CHKEncabezado->isChecked());
        EXPECT_FALSE(f.TXTTag->isEnabled());
        Activa(f);
        f.OPTTipo->Opcion(0)->setFocus();
        // Down on the first type selects the second (HTML), which enables the tag and disables the
        // separator; Up goes back.
        QTest::keyClick(f.OPTTipo->Opcion(0), Qt::Key_Down);
        EXPECT_TRUE(f.TXTTag->isEnabled());
        EXPECT_FALSE(f.TXTSeparador->isEnabled());
        QTest::keyClick(f.OPTTipo->Opcion(1), Qt::Key_Up);
        EXPECT_FALSE(f.TXTTag->isEnabled());
        // ".txt" is replaced: the delimited file is written as ".DAT".
        Escribe(f.TXTArchivo, archivo + QStringLiteral(".txt"));
        Escribe(f.TXTSeparador, QStringLiteral("|"));
        Escribe(f.TXTComilla, QStringLiteral("'"));
        QTest::mouseClick(f.CMDAceptar, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
    });
    Menu(QStringLiteral("T"));
    // Each field is wrapped in the quote character, an inner quote is doubled, and amounts appear
    // as the grid shows them ("200,00").
    EXPECT_EQ(Lee(archivo + QStringLiteral(".DAT")),
              "\xEF\xBB\xBF'Bien'|'Fecha'|'Importe M.L.'|'Detalle'\r\n'1'|'05/01/2024'|'150,25'|'Cambio de "
              "aceite'\r\n"
              "'1'|'12/01/2024'|'99,99'|'O''Higgins taller'\r\n'1'|'20/01/2024'|'200,00'|'Frenos 100%'\r\n");
    EXPECT_EQ(Mensajes(),
              (QStringList{QStringLiteral("Exportar a Archivo|Existe(n) 3 registro(s). Desea continuar?"),
                           QStringLiteral("Exportación de datos a Archivo|Proceso terminado.\r\rSe ha(n) "
                                          "grabado 3 registro(s).")}));
    EXPECT_EQ(LeeFuncion(QStringLiteral("CG00138"), cn()), archivo);

    for (int vez = 0; vez < 2; ++vez) {
        // Yes to every question, including replacing the HTML on the second pass.
        port.respuestas = {true, true};
        AlAbrir<FRMExportar>([&](FRMExportar& f) {
            EXPECT_EQ(f.TXTArchivo->text(), archivo);
            QTest::mouseClick(f.OPTTipo->Opcion(1), Qt::LeftButton);
            Escribe(f.TXTTag, QStringLiteral("Reparaciones"));
            // Per the expected text, this option makes the table end right after the first
            // record's row.
            QTest::mouseClick(f.OPTRegistros->Opcion(2), Qt::LeftButton);
            QTest::mouseClick(f.CMDAceptar, Qt::LeftButton);
        });
        Menu(QStringLiteral("T"));
    }
    const QString html = QString::fromUtf8(Lee(archivo + QStringLiteral(".HTM")));
    // One table only: the second write replaced the file rather than appending.
    EXPECT_EQ(html.count(QStringLiteral("<table")), 1) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<tr><td>1</td><td>05/01/2024</td><td>150,25</td><td>Cambio de "
                                             "aceite</td></tr>\r\n</table>")))
        << html.toStdString();
}

// "&Cancelar" leaves without writing; a blank separator goes back to its field.
TEST_P(ExportaDesdeGrilla, SinExportar) {
    AlAbrir<FRMExportar>([&](FRMExportar& f) {
        Escribe(f.TXTArchivo, dir.filePath(QStringLiteral("nada")));
        // A blank separator is refused, and focus returns to its field.
        Escribe(f.TXTSeparador, QStringLiteral(" "));
        QTest::mouseClick(f.CMDAceptar, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.focusWidget(), f.TXTSeparador);
        QTest::mouseClick(f.CMDCancelar, Qt::LeftButton);
    });
    Menu(QStringLiteral("T"));
    AlAbrir<FRMExcel>([&](FRMExcel& f) {
        // QMT6_CAPTURAS=dir leaves a picture of the dialog there (docs/exportar.png).
        if (qEnvironmentVariableIsSet("QMT6_CAPTURAS") && GetParam() == u"SQLITE")
            f.grab().save(qEnvironmentVariable("QMT6_CAPTURAS") + QStringLiteral("/exportar.png"));
        Escribe(f.TXTArchivo, dir.filePath(QStringLiteral("nada")));
        // Escape closes the Excel dialog without writing.
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    Menu(QStringLiteral("E"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("nada.DAT"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("nada.csv"))));
    // Leaving either dialog this way shows no message.
    EXPECT_TRUE(Mensajes().isEmpty()) << Mensajes().join(u'\n').toStdString();
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ExportaDesdeGrilla);

} // namespace
