/*
 * Fills the main window's form registry with factories for forms from the accounts, assets,
 * entries and processes headers, plus the SQL query form of the shared ui forms. Each entry pairs
 * a name with a captureless lambda that builds the form under the parent the window passes in, so
 * nothing is built while registering and the window decides when a form is made and who owns it.
 * Each name here is exactly the class name of the form its factory builds.
 */
#include "app/forms/FormulariosPrograma.h"
#include "accounts/forms/FRMCCostos.h"
#include "accounts/forms/FRMCuentas.h"
#include "accounts/forms/FRMSubdiarios.h"
#include "app/forms/MDIMenuPrincipal.h"
#include "assets/forms/FRMAFVarios.h"
#include "assets/forms/FRMAsientoAF.h"
#include "assets/forms/FRMAsignacion.h"
#include "assets/forms/FRMAstosMonedas.h"
#include "assets/forms/FRMBajaBienes.h"
#include "assets/forms/FRMBienes.h"
#include "assets/forms/FRMCalculo.h"
#include "assets/forms/FRMCierrePeriodo.h"
#include "assets/forms/FRMDatosGeneralesAF.h"
#include "assets/forms/FRMDepuracionReparaciones.h"
#include "assets/forms/FRMEstrCtas.h"
#include "assets/forms/FRMListados.h"
#include "assets/forms/FRMListadosBienes.h"
#include "assets/forms/FRMListadosReparaciones.h"
#include "assets/forms/FRMListadosSeguros.h"
#include "assets/forms/FRMReparaciones.h"
#include "assets/forms/FRMSeguros.h"
#include "assets/forms/FRMUnidades.h"
#include "entries/forms/FRMAsientos.h"
#include "processes/forms/FRMAjuste.h"
#include "processes/forms/FRMCierres.h"
#include "ui/forms/FRMConsultaSQL.h"

// A renamed form class needs its name string changed here as well, since the string and the class
// are kept identical by hand.
void RegistraFormulariosPrograma(MDIMenuPrincipal& ventana) {
    // The forms from the accounts headers come first.
    ventana.RegistraFormulario(QStringLiteral("FRMCuentas"),
                               [](QWidget* padre) { return new FRMCuentas(padre); });
    ventana.RegistraFormulario(QStringLiteral("FRMCCostos"),
                               [](QWidget* padre) { return new FRMCCostos(padre); });
    ventana.RegistraFormulario(QStringLiteral("FRMSubdiarios"),
                               [](QWidget* padre) { return new FRMSubdiarios(padre); });
    // Books, budget and pending entries: the kind the menu hands over tells them apart.
    ventana.RegistraFormulario(QStringLiteral("FRMAsientos"),
                               [](QWidget* padre) { return new FRMAsientos(padre); });
    // From here to FRMListadosSeguros every form comes from the assets headers.
    ventana.RegistraFormulario(QStringLiteral("FRMBienes"),
                               [](QWidget* padre) { return new FRMBienes(padre); });
    ventana.RegistraFormulario(QStringLiteral("FRMAFVarios"),
                               [](QWidget* padre) { return new FRMAFVarios(padre); });
    ventana.RegistraFormulario(QStringLiteral("FRMAstosMonedas"),
                               [](QWidget* padre) { return new FRMAstosMonedas(padre); });
    ventana.RegistraFormulario(QStringLiteral("FRMEstrCtas"),
                               [](QWidget* padre) { return new FRMEstrCtas(padre); });
    ventana.RegistraFormulario(QStringLiteral("FRMAsientoAF"),
                               [](QWidget* padre) { return new FRMAsientoAF(padre); });
    ventana.RegistraFormulario(QStringLiteral("FRMBajaBienes"),
                               [](QWidget* padre) { return new FRMBajaBienes(padre); });
    ventana.RegistraFormulario(QStringLiteral("FRMAsignacion"),
                               [](QWidget* padre) { return new FRMAsignacion(padre); });
    ventana.RegistraFormulario(QStringLiteral("FRMReparaciones"),
                               [](QWidget* padre) { return new FRMReparaciones(padre); });
    ventana.RegistraFormulario(QStringLiteral("FRMSeguros"),
                               [](QWidget* padre) { return new FRMSeguros(padre); });
    ventana.RegistraFormulario(QStringLiteral("FRMDepuracionReparaciones"),
                               [](QWidget* padre) { return new FRMDepuracionReparaciones(padre); });
    ventana.RegistraFormulario(QStringLiteral("FRMUnidades"),
                               [](QWidget* padre) { return new FRMUnidades(padre); });
    ventana.RegistraFormulario(QStringLiteral("FRMCierrePeriodo"),
                               [](QWidget* padre) { return new FRMCierrePeriodo(padre); });
    ventana.RegistraFormulario(QStringLiteral("FRMDatosGeneralesAF"),
                               [](QWidget* padre) { return new FRMDatosGeneralesAF(padre); });
    ventana.RegistraFormulario(QStringLiteral("FRMCalculo"),
                               [](QWidget* padre) { return new FRMCalculo(padre); });
    ventana.RegistraFormulario(QStringLiteral("FRMListados"),
                               [](QWidget* padre) { return new FRMListados(padre); });
    ventana.RegistraFormulario(QStringLiteral("FRMListadosBienes"),
                               [](QWidget* padre) { return new FRMListadosBienes(padre); });
    ventana.RegistraFormulario(QStringLiteral("FRMListadosReparaciones"),
                               [](QWidget* padre) { return new FRMListadosReparaciones(padre); });
    ventana.RegistraFormulario(QStringLiteral("FRMListadosSeguros"),
                               [](QWidget* padre) { return new FRMListadosSeguros(padre); });
    // Books and budget: the mode the menu hands over tells them apart.
    ventana.RegistraFormulario(QStringLiteral("FRMCierres"),
                               [](QWidget* padre) { return new FRMCierres(padre); });
    // FRMAjuste, like FRMCierres, comes from the processes headers.
    ventana.RegistraFormulario(QStringLiteral("FRMAjuste"),
                               [](QWidget* padre) { return new FRMAjuste(padre); });
    // The one form here from the shared ui forms rather than a subsystem.
    ventana.RegistraFormulario(QStringLiteral("FRMConsultaSQL"),
                               [](QWidget* padre) { return new FRMConsultaSQL(padre); });
}
