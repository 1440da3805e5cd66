#include "app/ArbolMenu.h"
#include "app/forms/FormulariosPrograma.h"
#include "app/tests/support/ApoyoVentanas.h"
#include "data/ContextoSesion.h"
#include "ui/forms/FRMIdioma.h"
#include "ui/forms/TraduccionFormularios.h"
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace nombres_estables {

// Translation rows name controls by their design names: every control of every form of the menu
// tree that shows a text carries one, or its text could never be translated.
class NombresEstables : public PruebaVentana {
protected:
    // Notes the controls of `w` that show a text under no stable name.
    void Revisa(QWidget& w) {
        revisados << w.objectName();
        for (const QString& control : FormularioQt(w).SinNombreEstable())
            sinNombre << w.objectName() + QStringLiteral(" (") + w.windowTitle() + QStringLiteral("): ") +
                             control;
    }
    // Triggers the item; every modal window it opens is looked at and closed.
    void Abre(QAction* item) {
        QTimer cierra;
        QPointer<QWidget> ultimo;
        QObject::connect(&cierra, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == ultimo) return;
            ultimo = modal;
            if (!modal->inherits("QMessageBox")) Revisa(*modal);
            modal->close();
        });
        cierra.start(20);
        item->trigger();
        QApplication::processEvents();
        cierra.stop();
    }
    QStringList revisados;
    QStringList sinNombre;
};

TEST_F(NombresEstables, CadaControlConTextoDeCadaFormularioTieneNombre) {
    MDIMenuPrincipal& v = Arranca();
    RegistraFormulariosPrograma(v);
    AlAbrirNombre(QStringLiteral("FRMSeleccionEmpresa"),
                  [](QWidget& w) { EligeEmpresa(w, QStringLiteral("Empresa Modelo")); });
    v.Item(QStringLiteral("Archivo"), 1)->trigger();
    ASSERT_EQ(Sesion().UsuarioActual.left(8).trimmed(), QStringLiteral("SUPER"));
    Revisa(v);
    for (const MenuPrincipal& m : ArbolMenu()) {
        // Archivo's session items would end the session; Complementos runs outside programs.
        if (m.nombre == u"Ayuda" || m.nombre == u"Complementos") continue;
        for (QAction* item : ItemsElegibles(v, m)) {
            if (item->property("rutina").toBool()) continue;
            Abre(item);
            for (QMdiSubWindow* s : v.Area()->subWindowList())
                if (s->widget()) Revisa(*s->widget());
            v.Area()->closeAllSubWindows();
        }
    }
    // The editor opened from a form of the tree rather than from the menu.
    FRMIdioma idioma;
    Revisa(idioma);
    EXPECT_TRUE(sinNombre.isEmpty()) << sinNombre.join(u'\n').toStdString();
    // The walk did reach the forms: the entry editor and the general data among them.
    EXPECT_TRUE(revisados.contains(QStringLiteral("FRMAsientos"))) << revisados.join(u' ').toStdString();
    EXPECT_TRUE(revisados.contains(QStringLiteral("FRMDatosGenerales")))
        << revisados.join(u' ').toStdString();
    port.registros.clear();
}

} // namespace nombres_estables
