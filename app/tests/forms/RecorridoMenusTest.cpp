#include "app/ArbolMenu.h"
#include "app/forms/FormulariosPrograma.h"
#include "app/tests/support/ApoyoVentanas.h"
#include "data/ContextoSesion.h"
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace {

// Opening every form of every menu of the model company, as a new user does first, shows no
// message at all: the company ships what the forms read (voucher codes, standard texts, rates).
class RecorridoMenus : public PruebaVentana {
protected:
    // Triggers the item; a modal form is closed as soon as it is up. The windows and messages
    // it showed are returned.
    QStringList Abre(QAction* item) {
        QStringList vistos;
        QTimer cierra;
        QPointer<QWidget> ultimo;
        QObject::connect(&cierra, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == ultimo) return;
            ultimo = modal;
            vistos << QString::fromLatin1(modal->metaObject()->className()) + u' ' + modal->windowTitle();
            modal->close();
        });
        cierra.start(20);
        item->trigger();
        QApplication::processEvents();
        cierra.stop();
        return vistos;
    }
};

TEST_F(RecorridoMenus, CadaFormularioDeLaEmpresaModeloAbreSinMensajes) {
    MDIMenuPrincipal& v = Arranca();
    RegistraFormulariosPrograma(v);
    AlAbrirNombre(QStringLiteral("FRMSeleccionEmpresa"),
                  [](QWidget& w) { EligeEmpresa(w, QStringLiteral("Empresa Modelo")); });
    v.Item(QStringLiteral("Archivo"), 1)->trigger();
    ASSERT_EQ(Sesion().UsuarioActual.left(8).trimmed(), QStringLiteral("SUPER"));
    port.registros.clear();

    int abiertos = 0;
    for (const MenuPrincipal& m : ArbolMenu()) {
        // Archivo and Ayuda act on the program; Complementos runs outside programs.
        if (m.nombre == u"Archivo" || m.nombre == u"Ayuda" || m.nombre == u"Complementos") continue;
        QList<QAction*> items;
        if (m.tituloEsItem)
            items << v.TituloMenu(m.nombre);
        else
            items = v.Menu(m.nombre)->actions();
        for (QAction* item : items) {
            if (item->isSeparator() || !item->isVisible() || !item->isEnabled()) continue;
            SCOPED_TRACE((m.nombre + u" / " + item->text()).toStdString());
            const QStringList vistos = Abre(item);
            ++abiertos;
            for (const QString& w : vistos)
                EXPECT_FALSE(w.startsWith(QStringLiteral("QMessageBox"))) << w.toStdString();
            EXPECT_TRUE(port.registros.empty()) << port.Textos().join(u'\n').toStdString();
            port.registros.clear();
            v.Area()->closeAllSubWindows();
        }
    }
    // The menus are there and their forms registered: most items opened something.
    EXPECT_GE(abiertos, 30);
}

} // namespace
