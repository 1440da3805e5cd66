#include "ui/forms/TraduccionFormularios.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/ModeloParametros.h"
#include "data/Registro.h"
#include "data/tests/support/EntornoPrueba.h"
#include "data/tests/support/PrimeraColumna.h"
#include "ui/TablaIdioma.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/FRMIdioma.h"
#include "ui/forms/RutinasGenerales.h"
#include "ui/tests/forms/FormularioDemo.h"
#include "ui/tests/support/RespuestaModal.h"
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <algorithm>

namespace traduccion_formularios {

// The demonstration form with what it lacks for translation: a combo whose list is translated
// (value in the item data) and a tab control.
struct FormularioTraducir {
    FormularioDemo f;
    // The items keep their stored value as item data; the load test expects only the visible text
    // to change, with data "2" still current.
    QComboBox* COMAlineacion;
    QTabWidget* TABDatos;
    FormularioTraducir() {
        COMAlineacion = new QComboBox(&f);
        COMAlineacion->setObjectName(QStringLiteral("COMAlineacion"));
        COMAlineacion->setProperty("Tag", QStringLiteral("L"));
        COMAlineacion->addItem(QStringLiteral("Centrado"), QStringLiteral("1"));
        COMAlineacion->addItem(QStringLiteral("Izquierda"), QStringLiteral("2"));
        // Selecting the second item lets the load test check that translating the list keeps the
        // selection: afterwards the text is "Left" and the data is still "2".
        COMAlineacion->setCurrentIndex(1);
        TABDatos = new QTabWidget(&f);
        TABDatos->setObjectName(QStringLiteral("TABDatos"));
        // The '&' mnemonics are captured as they stand, so a translation such as "&Others" must
        // carry its own.
        TABDatos->addTab(new QWidget, QStringLiteral("&General"));
        TABDatos->addTab(new QWidget, QStringLiteral("&Otros"));
    }
};

TEST(TraduccionFormularios, ElRecorridoVeLosTextosPorSusNombresDeDiseno) {
    FormularioTraducir t;
    t.f.CMDAceptar->setToolTip(QStringLiteral("Graba"));
    // A row of a form layout: its label goes by the field's name.
    auto* filas = new QFormLayout(new QWidget(&t.f));
    // Placed in a QFormLayout row, whose label gets no object name; the walk reports that label
    // under "LBL" plus the field's name, here "LBLTXTFila".
    auto* fila = new CampoTexto(10);
    fila->setObjectName(QStringLiteral("TXTFila"));
    filas->addRow(QStringLiteral("&Fila"), fila);
    // Keys join object name and index with '|': an unindexed control gives "LBLNombre|", the
    // option at position 1 of the array gives "OPTTipo|001".
    std::map<QString, ControlTraducible> vistos;
    for (const ControlTraducible& c : FormularioQt(t.f).Controles())
        vistos[c.objeto + u'|' + c.indice] = c;
    EXPECT_EQ(vistos["LBLNombre|"].caption, QStringLiteral("&Nombre"));
    EXPECT_EQ(vistos["CMDAceptar|"].toolTip, QStringLiteral("Graba"));
    // The option buttons are an array of OPTTipo; the group itself is a frame.
    EXPECT_EQ(vistos["OPTTipo|001"].caption, QStringLiteral("Acreedor"));
    // The group itself appears with an empty index, next to its indexed options.
    EXPECT_TRUE(vistos.contains(QStringLiteral("OPTTipo|")));
    // ASSERT, since the next line dereferences lista.
    ASSERT_TRUE(vistos["COMAlineacion|"].lista);
    EXPECT_EQ(vistos["COMAlineacion|"].lista->elementos, (QStringList{"1;Centrado", "2;Izquierda"}));
    EXPECT_EQ(vistos["TABDatos|"].pestanias, (QStringList{"&General", "&Otros"}));
    EXPECT_EQ(vistos["LBLTXTFila|"].caption, QStringLiteral("&Fila"));
    EXPECT_EQ(vistos["Tabla|"].columnas.size(), 2);
    // Nothing of Qt's own inside the controls (the spin field's line, the tab bar).
    EXPECT_FALSE(vistos.contains(QStringLiteral("qt_spinbox_lineedit|")));
    // On failure the streamed list names each text that lacks a design name.
    EXPECT_TRUE(FormularioQt(t.f).SinNombreEstable().isEmpty())
        << FormularioQt(t.f).SinNombreEstable().join(u'\n').toStdString();

    // A text without a design name is found: none, a name Qt gives, or one no row could hold.
    auto* suelta = new QLabel(QStringLiteral("Suelta"), &t.f);
    auto* interna = new QPushButton(QStringLiteral("Interno"), &t.f);
    interna->setObjectName(QStringLiteral("qt_boton"));
    auto* mal = new QCheckBox(QStringLiteral("Mal"), &t.f);
    mal->setObjectName(QStringLiteral("CHK Mal"));
    new QLabel(&t.f); // no text: nothing to translate
    // Only the unnamed label and the check box whose name holds a space are expected; the button
    // named qt_boton and the label without text are not in the list.
    EXPECT_EQ(FormularioQt(t.f).SinNombreEstable(), (QStringList{"QLabel 'Suelta'", "QCheckBox 'Mal'"}));
    delete suelta;
    delete mal;
}

// The load hook and Ctrl+I as the program installs them, on the company of the product.
class TraduccionAlCargar : public PruebaConBase {
protected:
    // Order matters: the base gives the connection, then the hooks are installed and IDIOMA
    // created on it, and only then is a language chosen.
    void SetUp() override {
        PruebaConBase::SetUp();
        InstalaTraduccion();
        ASSERT_TRUE(CreaTablaIdioma(cn()));
        Sesion().Parametros.Idioma = QStringLiteral("EN");
    }
    // The hooks are reset before the base teardown, so forms of later tests are neither translated
    // nor captured.
    void TearDown() override {
        Enlaces().traduce = nullptr;
        Enlaces().grabaTextos = nullptr;
        PruebaConBase::TearDown();
    }
    // An ASSERT inside a helper only leaves the helper, which is why every caller wraps it in
    // ASSERT_NO_FATAL_FAILURE.
    static void Muestra(QWidget& w) {
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    QStringList Columna(const QString& sql) { return PrimeraColumna(sql, cn()); }
};

TEST_P(TraduccionAlCargar, CtrlIGrabaYLaCargaSiguienteAplicaLaTraduccion) {
    {
        FormularioTraducir t;
        ASSERT_NO_FATAL_FAILURE(Muestra(t.f));
        t.f.TXTNombre->setFocus();
        QTest::keyClick(t.f.TXTNombre, Qt::Key_I, Qt::ControlModifier);
        // Alt+Ctrl+I is no capture.
        QTest::keyClick(t.f.TXTNombre, Qt::Key_I, Qt::ControlModifier | Qt::AltModifier);
    }
    // The form's own caption is stored under PROPIEDAD 'MeCaption'; one such row is expected after
    // both key presses.
    EXPECT_EQ(Columna(QStringLiteral("SELECT COUNT(*) FROM IDIOMA WHERE PROPIEDAD = 'MeCaption'")),
              QStringList{"1"});
    EXPECT_EQ(Columna(QStringLiteral("SELECT TEXTO FROM IDIOMA WHERE OBJETO = 'OPTTipo' AND INDICE = '001'")),
              QStringList{"Acreedor"});
    // Each pair edits one captured row. The combo item is found by ELEMENTO equal to its data
    // ("2"), not its position. The tab is found by its position as three digits, so '001' becomes
    // tabText(1).
    const std::pair<const char*, const char*> traducciones[] = {
        {"PROPIEDAD = 'MeCaption'", "Demo"},
        {"OBJETO = 'LBLNombre'", "&Name"},
        {"OBJETO = 'OPTTipo' AND INDICE = '001'", "Credit"},
        {"OBJETO = 'COMAlineacion' AND ELEMENTO = '2'", "Left"},
        {"OBJETO = 'TABDatos' AND ELEMENTO = '001'", "&Others"},
    };
    // The texts hold no quote, so they are placed inside the SQL literal as they are.
    for (const auto& [donde, texto] : traducciones)
        ASSERT_TRUE(EjecutaSQL(QStringLiteral("UPDATE IDIOMA SET TEXTO = '%1' WHERE %2")
                                   .arg(QLatin1String(texto), QLatin1String(donde)),
                               cn()));
    FormularioTraducir t;
    ASSERT_NO_FATAL_FAILURE(Muestra(t.f));
    EXPECT_EQ(t.f.windowTitle(), QStringLiteral("Demo"));
    EXPECT_EQ(t.f.LBLNombre->text(), QStringLiteral("&Name"));
    EXPECT_EQ(t.f.OPTTipo->Opcion(1)->text(), QStringLiteral("Credit"));
    // The option whose row was left with its captured text shows that same text.
    EXPECT_EQ(t.f.OPTTipo->Opcion(0)->text(), QStringLiteral("Deudor"));
    EXPECT_EQ(t.COMAlineacion->currentText(), QStringLiteral("Left"));
    EXPECT_EQ(t.COMAlineacion->currentData().toString(), QStringLiteral("2"));
    EXPECT_EQ(t.TABDatos->tabText(1), QStringLiteral("&Others"));
    // No message box was recorded while capturing or loading.
    EXPECT_TRUE(port.registros.empty()) << port.Textos().join(u'\n').toStdString();
}

TEST_P(TraduccionAlCargar, SinLaTablaOSinIdiomaElFormularioQuedaComoEs) {
    // A row already holding a translation, so an untranslated label below shows that the blank
    // language was not used.
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("INSERT INTO IDIOMA (CODIGO, FORMULARIO, OBJETO, PROPIEDAD, TEXTO) "
                                          "VALUES ('EN', 'FormularioDemo', 'LBLNombre', 'Caption', '&Name')"),
                           cn()));
    Sesion().Parametros.Idioma = QStringLiteral("  ");
    {
        FormularioTraducir t;
        ASSERT_NO_FATAL_FAILURE(Muestra(t.f));
        EXPECT_EQ(t.f.LBLNombre->text(), QStringLiteral("&Nombre"));
        QTest::keyClick(t.f.TXTNombre, Qt::Key_I, Qt::ControlModifier);
    }
    EXPECT_EQ(Columna(QStringLiteral("SELECT COUNT(*) FROM IDIOMA")), QStringList{"1"});
    Sesion().Parametros.Idioma = QStringLiteral("EN");
    // With the table gone the form loads as designed and no message is raised.
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("DROP TABLE IDIOMA"), cn()));
    FormularioTraducir t;
    ASSERT_NO_FATAL_FAILURE(Muestra(t.f));
    EXPECT_EQ(t.f.LBLNombre->text(), QStringLiteral("&Nombre"));
    EXPECT_EQ(t.f.windowTitle(), QStringLiteral("Demostración"));
    EXPECT_TRUE(port.registros.empty()) << port.Textos().join(u'\n').toStdString();
}

// The editor over the rows of two captures, one of them in another language.
class EditorIdioma : public TraduccionAlCargar {
protected:
    void SetUp() override {
        TraduccionAlCargar::SetUp();
        // The editor reloads the general settings.
        ASSERT_TRUE(CreaFaltantes(cn()));
        ASSERT_TRUE(GrabaParametrosModelo(cn(), 2024));
        // Capturing the same form once per language gives EN and PT the same number of rows; the
        // deletion test relies on that when it counts PT.
        for (const char* idioma : {"EN", "PT"}) {
            Sesion().Parametros.Idioma = QLatin1String(idioma);
            FormularioTraducir t;
            ASSERT_NO_FATAL_FAILURE(Muestra(t.f));
            QTest::keyClick(t.f.TXTNombre, Qt::Key_I, Qt::ControlModifier);
        }
        Sesion().Parametros.Idioma.clear();
        filasEN = Columna(QStringLiteral("SELECT COUNT(*) FROM IDIOMA WHERE CODIGO = 'EN'")).value(0).toInt();
        // More than ten rows keeps the positions used by the deletion test (1 and the last)
        // distinct.
        ASSERT_GT(filasEN, 10);
    }
    QString Celda(FRMIdioma& e, int fila, int columna) {
        return e.Tabla->model()->index(fila, columna).data().toString();
    }
    int filasEN = 0;
};

TEST_P(EditorIdioma, SoloUnCodigoDeDosCaracteresCargaLaGrilla) {
    FRMIdioma e;
    ASSERT_NO_FATAL_FAILURE(Muestra(e));
    EXPECT_TRUE(e.TXTCodigo->text().isEmpty());
    // Each code is rejected because it is not two characters long (" " is one): the grid stays
    // disabled and the focus goes back to the code.
    for (const char* codigo : {"E", "ENG", " "}) {
        e.TXTCodigo->setText(QLatin1String(codigo));
        QTest::mouseClick(e.CMDContinuar, Qt::LeftButton);
        EXPECT_FALSE(e.Tabla->isEnabled()) << codigo;
        EXPECT_EQ(QApplication::focusWidget(), e.TXTCodigo) << codigo;
    }
    e.TXTCodigo->setText(QStringLiteral("EN"));
    QTest::mouseClick(e.CMDContinuar, Qt::LeftButton);
    EXPECT_TRUE(e.Tabla->isEnabled());
    EXPECT_FALSE(e.TXTCodigo->isEnabled());
    EXPECT_FALSE(e.CMDContinuar->isEnabled());
    ASSERT_EQ(e.Tabla->model()->rowCount(), filasEN);
    for (int i = 0; i < filasEN; ++i)
        EXPECT_EQ(Celda(e, i, FRMIdioma::kCodigo), QStringLiteral("EN"));
    // Loading leaves the current cell in the text column, the only editable one.
    EXPECT_EQ(e.Tabla->currentIndex().column(), int(FRMIdioma::kTexto));
    // Heading 2 orders by control.
    QStringList objetos;
    // Emitting the header's signal stands in for a click. The column read afterwards must equal
    // its own sorted copy.
    e.Tabla->horizontalHeader()->sectionClicked(FRMIdioma::kObjeto);
    for (int i = 0; i < filasEN; ++i)
        objetos << Celda(e, i, FRMIdioma::kObjeto);
    QStringList ordenados = objetos;
    std::sort(ordenados.begin(), ordenados.end());
    EXPECT_EQ(objetos, ordenados);
}

TEST_P(EditorIdioma, SeEditaSoloElTextoYSeEliminaPreguntando) {
    // The stored code is what the editor shows in TXTCodigo on opening.
    GrabaRegistro(QStringLiteral("Varios"), QStringLiteral("Idioma"), QStringLiteral("EN"));
    FRMIdioma e;
    ASSERT_NO_FATAL_FAILURE(Muestra(e));
    EXPECT_EQ(e.TXTCodigo->text(), QStringLiteral("EN"));
    QTest::mouseClick(e.CMDContinuar, Qt::LeftButton);
    ASSERT_EQ(e.Tabla->model()->rowCount(), filasEN);
    EXPECT_FALSE(e.Tabla->model()->flags(e.Tabla->model()->index(0, FRMIdioma::kObjeto)) &
                 Qt::ItemIsEditable);

    // A double click on the control's cell edits the text column; what is typed is written at once.
    const std::vector<qint64> ids = e.Ids();
    const QRect celda = e.Tabla->visualRect(e.Tabla->model()->index(1, FRMIdioma::kObjeto));
    // The first click makes the object cell current; the double click on this non-editable cell
    // opens the editor on the text column instead.
    QTest::mouseClick(e.Tabla->viewport(), Qt::LeftButton, {}, celda.center());
    QTest::mouseDClick(e.Tabla->viewport(), Qt::LeftButton, {}, celda.center());
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(editor && e.Tabla->viewport()->isAncestorOf(editor));
    EXPECT_EQ(e.Tabla->currentIndex().column(), int(FRMIdioma::kTexto));
    // Ctrl+A selects the existing text so the typed one replaces it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("Translated"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor gives its text back once events go on.
    QApplication::processEvents();
    EXPECT_EQ(Columna(QStringLiteral("SELECT TEXTO FROM IDIOMA WHERE ID = %1").arg(ids[1])),
              QStringList{"Translated"});

    // Delete, answered No then Yes: the row goes and the same position stays current.
    e.Tabla->setFocus();
    // Each answer is used by one confirmation: No leaves the row count unchanged, Yes deletes.
    port.respuestas = {false};
    QTest::keyClick(e.Tabla, Qt::Key_Delete);
    EXPECT_EQ(e.Tabla->model()->rowCount(), filasEN);
    port.respuestas = {true};
    QTest::keyClick(e.Tabla, Qt::Key_Delete);
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Desea eliminar el Renglón?"));
    EXPECT_EQ(port.registros.back().titulo, QStringLiteral("Idioma"));
    ASSERT_EQ(e.Tabla->model()->rowCount(), filasEN - 1);
    EXPECT_EQ(e.Tabla->currentIndex().row(), 1);
    EXPECT_EQ(Columna(QStringLiteral("SELECT COUNT(*) FROM IDIOMA WHERE ID = %1").arg(ids[1])),
              QStringList{"0"});
    // The last row deleted: the previous one is current.
    e.Tabla->setCurrentIndex(e.Tabla->model()->index(filasEN - 2, FRMIdioma::kTexto));
    // After one deletion there are filasEN-1 rows, so filasEN-2 is the last one. With 12 rows,
    // rows 0..10 remain; deleting row 10 leaves row 9 (12-3) current.
    port.respuestas = {true};
    QTest::keyClick(e.Tabla, Qt::Key_Delete);
    EXPECT_EQ(e.Tabla->currentIndex().row(), filasEN - 3);
    // The other language was never touched.
    EXPECT_EQ(Columna(QStringLiteral("SELECT COUNT(*) FROM IDIOMA WHERE CODIGO = 'PT'")),
              QStringList{QString::number(filasEN)});
    // Finalizar closes the editor.
    QTest::mouseClick(e.CMDFinalizar, Qt::LeftButton);
    EXPECT_FALSE(e.isVisible());
}

// The TEST_P cases of both suites run only through these instantiations.
QMT6_EN_TODOS_LOS_PRODUCTOS(TraduccionAlCargar);
QMT6_EN_TODOS_LOS_PRODUCTOS(EditorIdioma);

} // namespace traduccion_formularios
