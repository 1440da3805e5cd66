/*
 * Registers the parameter-table forms with the main window as factories named after their classes.
 * All are plain constructions except FRMOtros, whose factory also ties the dialog's closing to a
 * reload of the window's Complementos menu; that factory holds a reference to the very window that
 * stores it.
 */
#include "app/forms/FormulariosTablas.h"
#include "accounts/forms/FRMCompCostos.h"
#include "accounts/forms/FRMCotizacion.h"
#include "accounts/forms/FRMOtros.h"
#include "accounts/forms/FRMSelCtas.h"
#include "app/SesionEmpresa.h"
#include "app/forms/MDIMenuPrincipal.h"
#include "data/ContextoSesion.h"
#include "data/forms/FRMDatosGenerales.h"
#include "entries/forms/FRMAstosTipo.h"
#include "reports/forms/FRMReportes.h"
#include "reports/forms/FRMTablasGeneral.h"
#include "reports/forms/FRMTitBce.h"

void RegistraFormulariosTablas(MDIMenuPrincipal& ventana) {
    ventana.RegistraFormulario(QStringLiteral("FRMCompCostos"),
                               [](QWidget* padre) { return new FRMCompCostos(padre); });
    ventana.RegistraFormulario(QStringLiteral("FRMAstosTipo"),
                               [](QWidget* padre) { return new FRMAstosTipo(padre); });
    ventana.RegistraFormulario(QStringLiteral("FRMCotizacion"),
                               [](QWidget* padre) { return new FRMCotizacion(padre); });
    ventana.RegistraFormulario(QStringLiteral("FRMCotizacionAF"),
                               [](QWidget* padre) { return new FRMCotizacionAF(padre); });
    ventana.RegistraFormulario(QStringLiteral("FRMDatosGenerales"),
                               [](QWidget* padre) { return new FRMDatosGenerales(padre); });
    ventana.RegistraFormulario(QStringLiteral("FRMTablasGeneral"),
                               [](QWidget* padre) { return new FRMTablasGeneral(padre); });
    ventana.RegistraFormulario(QStringLiteral("FRMReportes"),
                               [](QWidget* padre) { return new FRMReportes(padre); });
    ventana.RegistraFormulario(QStringLiteral("FRMTitBce"),
                               [](QWidget* padre) { return new FRMTitBce(padre); });
    ventana.RegistraFormulario(QStringLiteral("FRMSelCtas"),
                               [](QWidget* padre) { return new FRMSelCtas(padre); });
    // The Complementos menu follows the rows as soon as the form that changed them closes.
    ventana.RegistraFormulario(QStringLiteral("FRMOtros"), [&ventana](QWidget* padre) {
        auto* f = new FRMOtros(padre);
        // The window is the connection's context, so the slot goes away with the window; f is only
        // read when its own finished signal fires.
        QObject::connect(f, &QDialog::finished, &ventana, [&ventana, f] {
            // The rows are read again from the session's main connection only when the form
            // reports a change; closing it unchanged leaves the menu as it was.
            if (f->Modificado()) ventana.CargaComplementos(LeeComplementos(Sesion().ConexionPrincipal()));
        });
        return f;
    });
}
