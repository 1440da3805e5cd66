/*
 * Helpers for a form's listing run: choosing the output through the FRMSalida dialog, and telling
 * the user how the run ended.
 */
#include "reports/forms/CorridaListado.h"
#include "data/Interaccion.h"
#include "printing/forms/FRMSalida.h"
#include <QPrinterInfo>

bool EligeSalida(TrabajoImpresion& plantilla, QWidget* padre) {
    FRMSalida salida(plantilla, {}, Sesion().ConexionPrincipal(), QPrinterInfo::availablePrinterNames(), true,
                     padre);
    salida.exec();
    return salida.Aceptado();
}

void AvisaFinListado(bool conSalida, bool terminado, const QString& titulo) {
    // An empty ModoFormulario means the listing produced output.
    Sesion().ModoFormulario = conSalida ? QString() : QStringLiteral("FIN");
    Sesion().Port().Mensaje(terminado ? QStringLiteral("Proceso Terminado")
                                      : QStringLiteral("Proceso Interrumpido"),
                            Icono::Exclamacion, titulo);
}
