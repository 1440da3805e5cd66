#include "app/forms/FormulariosTablas.h"
#include "accounts/forms/FRMCompCostos.h"
#include "accounts/forms/FRMCotizacion.h"
#include "app/forms/MDIMenuPrincipal.h"
#include "entries/forms/FRMAstosTipo.h"

void RegistraFormulariosTablas(MDIMenuPrincipal& ventana) {
    ventana.RegistraFormulario(QStringLiteral("FRMCompCostos"),
                               [](QWidget* padre) { return new FRMCompCostos(padre); });
    ventana.RegistraFormulario(QStringLiteral("FRMAstosTipo"),
                               [](QWidget* padre) { return new FRMAstosTipo(padre); });
    ventana.RegistraFormulario(QStringLiteral("FRMCotizacion"),
                               [](QWidget* padre) { return new FRMCotizacion(padre); });
    ventana.RegistraFormulario(QStringLiteral("FRMCotizacionAF"),
                               [](QWidget* padre) { return new FRMCotizacionAF(padre); });
}
