#include "accounts/forms/FRMCCostos.h"
#include "accounts/forms/FRMCuentas.h"
#include "accounts/forms/FRMSubdiarios.h"
#include "app/forms/InicioSistema.h"
#include "app/forms/MDIMenuPrincipal.h"
#include "assets/forms/FRMAFVarios.h"
#include "assets/forms/FRMAsientoAF.h"
#include "assets/forms/FRMAstosMonedas.h"
#include "assets/forms/FRMBajaBienes.h"
#include "assets/forms/FRMBienes.h"
#include "assets/forms/FRMCalculo.h"
#include "assets/forms/FRMCierrePeriodo.h"
#include "assets/forms/FRMDatosGeneralesAF.h"
#include "assets/forms/FRMEstrCtas.h"
#include "assets/forms/FRMUnidades.h"
#include "data/ContextoSesion.h"
#include "entries/forms/FRMAsientos.h"
#include "processes/forms/FRMAjuste.h"
#include "processes/forms/FRMCierres.h"
#include "security/forms/FRMContrasenia.h"
#include "ui/forms/InteraccionGui.h"
#include "ui/forms/RutinasGenerales.h"
#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(Sesion().CodigoAplicacion);
    QApplication::setApplicationVersion(Sesion().Version);
    InteraccionGui port;
    Sesion().interaccion = &port;
    // The form layer asks the ADMIN password through the users' own dialog.
    Enlaces().pideContrasenia = [](const QString& usuario) { return PideContrasenia(usuario); };

    Inicio inicio = ArrancaSistema();
    if (!inicio.ventana) return inicio.estado;
    inicio.ventana->RegistraFormulario(QStringLiteral("FRMCuentas"),
                                       [](QWidget* padre) { return new FRMCuentas(padre); });
    inicio.ventana->RegistraFormulario(QStringLiteral("FRMCCostos"),
                                       [](QWidget* padre) { return new FRMCCostos(padre); });
    inicio.ventana->RegistraFormulario(QStringLiteral("FRMSubdiarios"),
                                       [](QWidget* padre) { return new FRMSubdiarios(padre); });
    // Books, budget and pending entries: the kind the menu hands over tells them apart.
    inicio.ventana->RegistraFormulario(QStringLiteral("FRMAsientos"),
                                       [](QWidget* padre) { return new FRMAsientos(padre); });
    inicio.ventana->RegistraFormulario(QStringLiteral("FRMBienes"),
                                       [](QWidget* padre) { return new FRMBienes(padre); });
    inicio.ventana->RegistraFormulario(QStringLiteral("FRMAFVarios"),
                                       [](QWidget* padre) { return new FRMAFVarios(padre); });
    inicio.ventana->RegistraFormulario(QStringLiteral("FRMAstosMonedas"),
                                       [](QWidget* padre) { return new FRMAstosMonedas(padre); });
    inicio.ventana->RegistraFormulario(QStringLiteral("FRMEstrCtas"),
                                       [](QWidget* padre) { return new FRMEstrCtas(padre); });
    inicio.ventana->RegistraFormulario(QStringLiteral("FRMAsientoAF"),
                                       [](QWidget* padre) { return new FRMAsientoAF(padre); });
    inicio.ventana->RegistraFormulario(QStringLiteral("FRMBajaBienes"),
                                       [](QWidget* padre) { return new FRMBajaBienes(padre); });
    inicio.ventana->RegistraFormulario(QStringLiteral("FRMUnidades"),
                                       [](QWidget* padre) { return new FRMUnidades(padre); });
    inicio.ventana->RegistraFormulario(QStringLiteral("FRMCierrePeriodo"),
                                       [](QWidget* padre) { return new FRMCierrePeriodo(padre); });
    inicio.ventana->RegistraFormulario(QStringLiteral("FRMDatosGeneralesAF"),
                                       [](QWidget* padre) { return new FRMDatosGeneralesAF(padre); });
    inicio.ventana->RegistraFormulario(QStringLiteral("FRMCalculo"),
                                       [](QWidget* padre) { return new FRMCalculo(padre); });
    // Books and budget: the mode the menu hands over tells them apart.
    inicio.ventana->RegistraFormulario(QStringLiteral("FRMCierres"),
                                       [](QWidget* padre) { return new FRMCierres(padre); });
    inicio.ventana->RegistraFormulario(QStringLiteral("FRMAjuste"),
                                       [](QWidget* padre) { return new FRMAjuste(padre); });
    port.FijaVentanaPrincipal(inicio.ventana.get());
    const int estado = app.exec();
    Sesion().interaccion = nullptr;
    return estado;
}
