/*
 * Tests the accessory windows and the routing of produced files. The mail form hands messages to
 * xdg-email, the help browser searches its pages, and the own text editor saves in place.
 * AbreArchivoProducido and AbreTexto send a file to the configured editor, the picture window, the
 * own editor or the desktop. ProgramaEspia stands in for external programs and records their
 * arguments, and Escritorio catches local "file" URLs sent to the desktop. The inherited port
 * records the messages shown and answers questions from port.respuestas, and Arranca starts the
 * main MDI window for tests that need menus or an area.
 */
#include "app/forms/AbreArchivo.h"
#include "app/forms/FRMAbout.h"
#include "app/forms/FRMAyuda.h"
#include "app/forms/FRMEditorTexto.h"
#include "app/forms/FRMImagen.h"
#include "app/forms/FRMMailMain.h"
#include "app/tests/support/ApoyoVentanas.h"
#include "app/tests/support/ProgramaEspia.h"
#include "data/ContextoSesion.h"
#include <QCompleter>
#include <QDesktopServices>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>

namespace {

class AccesoriosTest : public PruebaVentana {
protected:
    // Each test gets an empty directory of its own; Ruta builds paths inside it.
    QTemporaryDir dir;
    QString Ruta(const QString& nombre) const { return dir.filePath(nombre); }
};

// The desktop's "open" action, caught on its way out.
class Escritorio : public QObject {
    Q_OBJECT
public:
    // Registering a handler for the "file" scheme sends QDesktopServices::openUrl for local files
    // to Abre instead of the desktop. The destructor removes it, so later tests open files
    // normally again.
    Escritorio() { QDesktopServices::setUrlHandler("file", this, "Abre"); }
    ~Escritorio() override { QDesktopServices::unsetUrlHandler("file"); }
    QStringList abiertos;
public Q_SLOTS:
    void Abre(const QUrl& url) { abiertos << url.toLocalFile(); }
};

// The spy comes first on PATH, so it is the xdg-email that runs. Recipients mix ";" and ","
// separators, and the address starting with "-" is dropped from the arguments. The same attachment
// added twice is listed once.
TEST_F(AccesoriosTest, MailConAdjuntosPorXdgEmail) {
    ProgramaEspia xdg("xdg-email");
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(xdg.Directorio()) + ":" + path);

    FRMMailMain f;
    f.show();
    QTest::keyClicks(f.TXTPara, "ana@ejemplo.com; -x@malo.com , luis@ejemplo.com");
    QTest::keyClicks(f.TXTAsunto, "Balance");
    QTest::keyClicks(f.TXTTexto, "Adjunto el balance.");
    f.AgregaAdjunto("/emp/balance 2024.ods");
    f.AgregaAdjunto("/emp/balance 2024.ods");
    EXPECT_EQ(f.LSTAdjuntos->count(), 1);
    QTest::mouseClick(f.CMDEnviar, Qt::LeftButton);
    // PATH is restored only after the click, because the spy must be found while the message is
    // sent.
    qputenv("PATH", path);

    // The arguments come in this order: --utf8, subject, body, each attachment after --attach,
    // then the recipients.
    EXPECT_EQ(xdg.Argumentos(),
              (QStringList{"--utf8", "--subject", "Balance", "--body", "Adjunto el balance.", "--attach",
                           "/emp/balance 2024.ods", "ana@ejemplo.com", "luis@ejemplo.com"}));
    EXPECT_EQ(port.Textos(), QStringList{"El mensaje se entregó al programa de correo."});
    EXPECT_EQ(f.result(), QDialog::Accepted);
    // Recipients are remembered only after a send that succeeds.
    EXPECT_EQ(DireccionesRecordadas(), (QStringList{"ana@ejemplo.com", "luis@ejemplo.com"}));

    // The next mail offers them as the user types, the most recent first.
    RecuerdaDirecciones({"luis@ejemplo.com", "pedro@ejemplo.com"});
    // Newly remembered addresses go first, and a repeated address moves up instead of appearing
    // twice.
    EXPECT_EQ(DireccionesRecordadas(),
              (QStringList{"luis@ejemplo.com", "pedro@ejemplo.com", "ana@ejemplo.com"}));
    FRMMailMain otro;
    EXPECT_EQ(otro.TXTPara->completer()->model()->rowCount(), 3);
}

// With PATH pointing at an empty directory, xdg-email cannot be found. The form shows an error
// titled "Enviar e-mail", stays open and remembers no address.
TEST_F(AccesoriosTest, MailSinProgramaDeCorreoNoSeCierra) {
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(dir.path()));
    FRMMailMain f;
    f.show();
    QTest::keyClicks(f.TXTPara, "ana@ejemplo.com");
    QTest::mouseClick(f.CMDEnviar, Qt::LeftButton);
    qputenv("PATH", path);
    EXPECT_EQ(port.Textos(), QStringList{"No se encontró el programa de correo (xdg-email)."});
    EXPECT_EQ(port.registros[0].titulo, "Enviar e-mail");
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(DireccionesRecordadas().isEmpty());
}

TEST_F(AccesoriosTest, AyudaConBusqueda) {
    FRMAyuda a;
    a.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&a));
    // There are eleven topics, and the ten menu pages below must be among them.
    ASSERT_EQ(a.LSTTemas->count(), 11);
    QStringList titulos;
    for (int i = 0; i < a.LSTTemas->count(); ++i)
        titulos << a.LSTTemas->item(i)->text();
    for (const char* menu :
         {"Menú Archivo", "Menú Cuentas", "Menú Asientos", "Menú Listados", "Menú Cierres",
          "Menú Ajte. por Inflación", "Menú Activo Fijo", "Menú Complementos", "Menú Opciones", "Menú Ayuda"})
        EXPECT_TRUE(titulos.contains(menu)) << menu;
    EXPECT_TRUE(a.Pagina->toPlainText().contains("Cómo empezar"));
    EXPECT_EQ(a.focusWidget(), a.TXTBuscar);

    // Neither case nor accents matter; every word must be there.
    EXPECT_EQ(a.Busca("DEPURACION"), (QStringList{"indice.html", "cierres.html", "activofijo.html"}));
    // Busca returns page file names in list order, and extra spaces between words do not matter.
    EXPECT_EQ(a.Busca("depuración reparaciones"), (QStringList{"indice.html", "activofijo.html"}));
    EXPECT_EQ(a.Busca("  TRASLACION   reversión "), QStringList{"cierres.html"});
    EXPECT_TRUE(a.Busca("palabrainexistente").isEmpty());

    // Typing hides the topics that do not match, leaving one visible. Return opens it and selects
    // the first occurrence of the text in the page.
    QTest::keyClicks(a.TXTBuscar, "%P%");
    int visibles = 0;
    for (int i = 0; i < a.LSTTemas->count(); ++i)
        visibles += a.LSTTemas->item(i)->isHidden() ? 0 : 1;
    EXPECT_EQ(visibles, 1);
    QTest::keyClick(a.TXTBuscar, Qt::Key_Return);
    EXPECT_EQ(a.Pagina->source().fileName(), "complementos.html");
    EXPECT_EQ(a.Pagina->textCursor().selectedText(), "%P%");

    // A link moves the list along.
    a.Pagina->setSource(QUrl("qrc:/ayuda/cuentas.html"));
    // Moving to a page makes current the list item whose UserRole data is that page's file name.
    EXPECT_EQ(a.LSTTemas->currentItem()->data(Qt::UserRole).toString(), "cuentas.html");
}

TEST_F(AccesoriosTest, EditorPropioGrabaSinPerderPermisosNiFinesDeLinea) {
    const QString ruta = Ruta("Qmt6Base.ini");
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file is written with CRLF endings and a single-byte accented character, then made
        // owner-only.
        f.write("[CONTABILIDAD]\r\nBASE=SQLite\r\nDESCRIPCION=A\xf1o\r\n"); // Windows-1252
    }
    QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner);

    FRMEditorTexto e(ruta);
    e.show();
    e.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
    // The editor shows the text decoded and with plain newlines, and starts unmodified.
    EXPECT_EQ(e.TXTTexto->toPlainText(), "[CONTABILIDAD]\nBASE=SQLite\nDESCRIPCION=Año\n");
    EXPECT_FALSE(e.isWindowModified());
    e.TXTTexto->moveCursor(QTextCursor::End);
    QTest::keyClicks(e.TXTTexto, "PWD=x");
    EXPECT_TRUE(e.isWindowModified());
    QTest::keyClick(e.TXTTexto, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(e.isWindowModified());

    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Ctrl+S writes UTF-8 and puts CRLF back on the original lines, adding none after the typed
    // text. The owner-only permissions stay in place.
    EXPECT_EQ(f.readAll(), QByteArray("[CONTABILIDAD]\r\nBASE=SQLite\r\nDESCRIPCION=A\xc3\xb1o\r\nPWD=x"));
    EXPECT_EQ(QFile::permissions(ruta) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
}

// A missing file opens empty. Closing with changes asks whether to save them under the file's
// name: false closes without creating the file, and true writes the text. In both cases close()
// returns true.
TEST_F(AccesoriosTest, EditorPropioPreguntaAlCerrarConCambios) {
    const QString ruta = Ruta("ADMIN.NOT");
    auto e = std::make_unique<FRMEditorTexto>(ruta); // a missing file opens empty
    e->show();
    EXPECT_EQ(e->TXTTexto->toPlainText(), "");
    QTest::keyClicks(e->TXTTexto, "recordar");
    port.respuestas = {false};
    EXPECT_TRUE(e->close());
    EXPECT_EQ(port.registros.back().texto, "¿Graba los cambios de ADMIN.NOT?");
    EXPECT_FALSE(QFile::exists(ruta));

    e = std::make_unique<FRMEditorTexto>(ruta);
    e->show();
    QTest::keyClicks(e->TXTTexto, "recordar");
    port.respuestas = {true};
    EXPECT_TRUE(e->close());
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "recordar");
}

TEST_F(AccesoriosTest, ArchivosProducidos) {
    MDIMenuPrincipal& v = Arranca();
    // A bare name resolves in the company directory, and an absolute path is used as given.
    Sesion().DirectorioEmpresa = dir.path() + "/";
    Escritorio escritorio;

    // Without an editor a text goes to the desktop; with one, the name is one argument.
    EXPECT_TRUE(AbreArchivoProducido("LISTADO.TXT", v.Area()));
    ProgramaEspia editor;
    // The name with ";" and spaces reaches the editor as one argument.
    GrabaRegistro("Varios", "Editor", ArgumentoEnLinea(editor.Ruta()));
    EXPECT_TRUE(AbreArchivoProducido("mayor; rm -rf ~.txt", v.Area()));
    EXPECT_EQ(editor.Argumentos(), QStringList{Ruta("mayor; rm -rf ~.txt")});

    // An editor that cannot start leaves the file to the desktop.
    GrabaRegistro("Varios", "Editor", "/no/existe/editor");
    // With an editor that cannot start, both files go to the desktop, which makes three desktop
    // opens in all.
    EXPECT_TRUE(AbreArchivoProducido("DIARIO.TXT", v.Area()));
    EXPECT_TRUE(AbreArchivoProducido("/tmp/exportado.csv", v.Area()));
    EXPECT_EQ(escritorio.abiertos,
              (QStringList{Ruta("LISTADO.TXT"), Ruta("DIARIO.TXT"), "/tmp/exportado.csv"}));

    // Pictures in the picture window, captioned with the file name.
    QImage imagen(40, 30, QImage::Format_RGB32);
    imagen.fill(Qt::red);
    ASSERT_TRUE(imagen.save(Ruta("GRAFICO.BMP"), "BMP"));
    QString caption;
    QSize tamanio;
    // The callback runs when an FRMImagen opens and reads its title and pixmap size; the picture
    // adds no desktop open.
    AlAbrir<FRMImagen>([&](FRMImagen& f) {
        caption = f.windowTitle();
        tamanio = f.Imagen->pixmap().size();
    });
    EXPECT_TRUE(AbreArchivoProducido("GRAFICO.BMP", v.Area()));
    EXPECT_EQ(caption, "GRAFICO.BMP");
    EXPECT_EQ(tamanio, QSize(40, 30));
    EXPECT_EQ(escritorio.abiertos.size(), 3);

    // A text the user edits opens in the own editor when no editor is set.
    BorraValorRegistro("Varios", "Editor");
    // With no Editor key, AbreTexto opens the own editor as the area's only subwindow, even though
    // the file does not exist yet.
    EXPECT_TRUE(AbreTexto(Ruta("JUAN.NOT"), v.Area()));
    ASSERT_EQ(v.Area()->subWindowList().size(), 1);
    EXPECT_EQ(qobject_cast<FRMEditorTexto*>(v.Area()->subWindowList().front()->widget())->Ruta(),
              Ruta("JUAN.NOT"));
}

TEST_F(AccesoriosTest, AcercaDeDesdeElMenu) {
    MDIMenuPrincipal& v = Arranca();
    QString titulo, sistema, informacion;
    // The callback reads the labels and then clicks Aceptar to close the about box.
    AlAbrir<FRMAbout>([&](FRMAbout& f) {
        titulo = f.windowTitle();
        sistema = f.LBLSistema->text();
        informacion = f.LBLInformacion->text();
        QTest::mouseClick(f.CMDAceptar, Qt::LeftButton);
    });
    v.Item("Ayuda", 2)->trigger();
    EXPECT_EQ(titulo, "Acerca de Sistema de Contabilidad");
    EXPECT_TRUE(sistema.contains("Versión 6.0.32"));
    EXPECT_TRUE(informacion.contains(Sesion().DirectorioSistema));
    // The about information names both the system directory and the registry file.
    EXPECT_TRUE(informacion.contains(registro.Archivo()));

    // The first Ayuda item opens help as an MDI subwindow with focus on the search box.
    v.Item("Ayuda", 1)->trigger();
    ASSERT_EQ(v.Area()->subWindowList().size(), 1);
    auto* ayuda = qobject_cast<FRMAyuda*>(v.Area()->subWindowList().front()->widget());
    ASSERT_NE(ayuda, nullptr);
    EXPECT_EQ(ayuda->focusWidget(), ayuda->TXTBuscar);
}

} // namespace

#include "AccesoriosTest.moc"
