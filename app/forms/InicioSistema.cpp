/*
 * Runs the start-up sequence and returns either a shown main window or, without one, the status
 * the program must end with.
 */
#include "app/forms/InicioSistema.h"
#include "app/Arranque.h"
#include "app/Internacional.h"
#include "app/forms/FRMResolucion.h"
#include "app/forms/InstanciaUnica.h"
#include "app/forms/MDIMenuPrincipal.h"
#include "app/forms/SesionVentana.h"
#include "data/ContextoSesion.h"
#include <QDebug>

Inicio ArrancaSistema() {
    Inicio r;
    auto instancia = std::make_unique<InstanciaUnica>(NombreInstancia());
    // A later copy goes on only when several copies are allowed; otherwise it returns with no
    // window and status 0.
    if (!instancia->EsPrimera() && !PermiteMultiplesInstancias()) {
        instancia->PideActivar();
        return r;
    }

    // A non-empty case means the regional check failed.
    if (const QString caso = ControlInternacional(); !caso.isEmpty()) {
        FRMResolucion resolucion(caso);
        resolucion.exec();
        r.estado = 1;
        return r;
    }

    r.ventana = std::make_unique<MDIMenuPrincipal>();
    r.ventana->setWindowTitle(CaptionConVersion());
    QObject::connect(instancia.get(), &InstanciaUnica::Activar, r.ventana.get(), &MDIMenuPrincipal::Activa);
    // The window takes ownership, so the lock and the listening socket last as long as it does.
    instancia.release()->setParent(r.ventana.get());
    r.ventana->Muestra();
    // Directory failures are only logged; start-up still goes on.
    if (!PreparaDirectorioSistema())
        qWarning().noquote() << "No se pudo crear el directorio del sistema" << Sesion().DirectorioSistema;
    // A new machine gets the model company; an existing one is left as it is.
    else if (!PreparaEmpresaModelo(Sesion().DirectorioModelo))
        qWarning().noquote() << "No se pudo crear la empresa modelo en" << Sesion().DirectorioModelo;
    // Parented to the window, which owns and deletes it.
    new SesionVentana(r.ventana.get());
    return r;
}
