#include "app/forms/FormulariosPrograma.h"
#include "app/tests/support/ApoyoVentanas.h"
#include "data/ContextoSesion.h"
#include "data/tests/support/PrimeraColumna.h"
#include "ui/TablaIdioma.h"
#include "ui/forms/RutinasGenerales.h"
#include "ui/forms/TraduccionFormularios.h"
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace idioma_ingles {

// The English translation shipped with the program, loaded into the model company as a translator
// would (the table from the console's command, the rows from the file), shown by the main menu and
// the entry editor.
class IdiomaIngles : public PruebaVentana {
protected:
    void TearDown() override {
        Enlaces().traduce = nullptr;
        Enlaces().grabaTextos = nullptr;
        PruebaVentana::TearDown();
    }
    void AbreModelo(MDIMenuPrincipal& v) {
        AlAbrirNombre(QStringLiteral("FRMSeleccionEmpresa"),
                      [](QWidget& w) { EligeEmpresa(w, QStringLiteral("Empresa Modelo")); });
        v.Item(QStringLiteral("Archivo"), 1)->trigger();
        ASSERT_EQ(Sesion().UsuarioActual.left(8).trimmed(), QStringLiteral("SUPER"));
    }
    // Every caption row of `formulario` in the file is the caption its control shows now.
    void Aplicadas(const std::vector<FilaIdioma>& filas, QWidget& w, const QString& tituloOriginal) {
        std::map<QString, QString> captions;
        for (const ControlTraducible& c : FormularioQt(w).Controles())
            captions[c.objeto + u'|' + c.indice] = c.caption;
        int vistas = 0;
        for (const FilaIdioma& f : filas) {
            if (f.formulario != NombreFormulario(w)) continue;
            const TextoIdioma& t = f.texto;
            if (t.propiedad == u"MeCaption" && t.objeto == tituloOriginal) {
                EXPECT_EQ(w.windowTitle(), t.texto);
                ++vistas;
            } else if (t.propiedad == u"Caption") {
                EXPECT_EQ(captions[t.objeto + u'|' + t.indice], t.texto) << t.objeto.toStdString();
                ++vistas;
            }
        }
        EXPECT_GT(vistas, 10) << NombreFormulario(w).toStdString();
    }
};

TEST_F(IdiomaIngles, ElMenuYElEditorDeAsientosEnIngles) {
    QFile archivo(QStringLiteral(QMT6_IDIOMAS "/EN.csv"));
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    QString error;
    const std::optional<std::vector<FilaIdioma>> filas =
        FilasDeCsv(QString::fromUtf8(archivo.readAll()), QStringLiteral("EN"), error);
    ASSERT_TRUE(filas) << error.toStdString();

    MDIMenuPrincipal& v = Arranca();
    RegistraFormulariosPrograma(v);
    InstalaTraduccion();
    ASSERT_NO_FATAL_FAILURE(AbreModelo(v));
    ASSERT_TRUE(CreaTablaIdioma(Sesion().ConexionPrincipal()));
    ASSERT_TRUE(ImportaFilasIdioma(*filas, Sesion().ConexionPrincipal()));
    const QString tituloMenuAsientos = v.Menu(QStringLiteral("Asientos"))->title();

    // The workstation's language, read when the company opens.
    GrabaRegistro(QStringLiteral("Varios"), QStringLiteral("Idioma"), QStringLiteral("EN"));
    ASSERT_NO_FATAL_FAILURE(AbreModelo(v));
    EXPECT_NE(v.Menu(QStringLiteral("Asientos"))->title(), tituloMenuAsientos);
    ASSERT_NO_FATAL_FAILURE(Aplicadas(*filas, v, v.windowTitle()));
    // Ctrl+I with no form open stores the menu as it shows now: the English survives a new capture.
    QTest::keyClick(&v, Qt::Key_I, Qt::ControlModifier);
    const QString menuAsientos =
        QStringLiteral("SELECT TEXTO FROM IDIOMA WHERE FORMULARIO = 'MDIMenuPrincipal' "
                       "AND OBJETO = 'mnuAsientos'");
    EXPECT_EQ(PrimeraColumna(menuAsientos, Sesion().ConexionPrincipal()),
              QStringList{v.Menu(QStringLiteral("Asientos"))->title()});
    EXPECT_EQ(PrimeraColumna(QStringLiteral("SELECT COUNT(*) FROM IDIOMA WHERE PROPIEDAD = 'MeCaption' AND "
                                            "FORMULARIO = 'MDIMenuPrincipal'"),
                             Sesion().ConexionPrincipal()),
              QStringList{"1"});

    v.Item(QStringLiteral("Asientos"), 1)->trigger();
    QMdiSubWindow* ventana = v.Area()->activeSubWindow();
    ASSERT_NE(ventana, nullptr);
    ventana->resize(1000, 640);
    ASSERT_NO_FATAL_FAILURE(Aplicadas(*filas, *ventana->widget(), QStringLiteral("Asientos")));
    // QMT6_CAPTURAS=dir leaves the picture of the English entry editor there (docs/idioma.png).
    if (const QString dir = qEnvironmentVariable("QMT6_CAPTURAS"); !dir.isEmpty())
        EXPECT_TRUE(ventana->grab().save(QDir(dir).filePath(QStringLiteral("idioma.png"))));
    EXPECT_TRUE(port.registros.empty()) << port.Textos().join(u'\n').toStdString();
}

} // namespace idioma_ingles
