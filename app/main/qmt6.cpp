/*
 * Starts the Qt application: it names it and gives it its version from the session, puts the GUI
 * interaction port and the ADMIN password callback into the session, and installs the code lookups
 * and translation. It then boots the system and runs the event loop only when a main window came
 * back.
 */
#include "app/forms/FormulariosPrograma.h"
#include "app/forms/InicioSistema.h"
#include "app/forms/MDIMenuPrincipal.h"
#include "data/ContextoSesion.h"
#include "entries/forms/ConsultasCodigos.h"
#include "security/forms/FRMContrasenia.h"
#include "ui/forms/InteraccionGui.h"
#include "ui/forms/RutinasGenerales.h"
#include "ui/forms/TraduccionFormularios.h"
#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(Sesion().CodigoAplicacion);
    QApplication::setApplicationVersion(Sesion().Version);
    InteraccionGui port;
    Sesion().interaccion = &port;
    // The form layer asks the ADMIN password through the users' own dialog.
    Enlaces().pideContrasenia = [](const QString& usuario) { return PideContrasenia(usuario); };
    InstalaConsultasCodigos();
    InstalaTraduccion();

    Inicio inicio = ArrancaSistema();
    // Without a main window the boot status is the exit code, and no forms are registered and no
    // event loop runs.
    if (!inicio.ventana) return inicio.estado;
    RegistraFormulariosPrograma(*inicio.ventana);
    port.FijaVentanaPrincipal(inicio.ventana.get());
    const int estado = app.exec();
    // The session must not keep the address of port, a local of main, once main returns and port
    // is destroyed.
    Sesion().interaccion = nullptr;
    return estado;
}
