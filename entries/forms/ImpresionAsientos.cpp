/*
 * Prints the entries of a family after the output dialog has filled a TrabajoImpresion template.
 * An entry that LeeAsientoListado does not return is left out. Each attempt starts from a fresh
 * copy of the template, with a new host and a new engine. A failed ImprimeAsientos abandons all
 * remaining copies, and answering no to the confirmation prints the same copy again.
 */
#include "entries/forms/ImpresionAsientos.h"
#include "data/ContextoSesion.h"
#include "data/Fecha.h"
#include "data/Interaccion.h"
#include "entries/ListadoAsiento.h"
#include "printing/RutinasImpresion.h"
#include "printing/forms/AnfitrionGui.h"
#include "printing/forms/FRMSalida.h"
#include <QPrinterInfo>
#include <QWidget>

void ListaAsientos(QWidget* padre, const FamiliaAsiento& f, const std::vector<ClaveAsiento>& claves,
                   int copias) {
    Conexion& cn = Sesion().ConexionPrincipal();
    TrabajoImpresion plantilla;
    FRMSalida salida(plantilla, {}, cn, QPrinterInfo::availablePrinterNames(), true, padre);
    salida.exec();
    if (!salida.Aceptado()) return;
    // One query per entry: the listing never holds more than the entry it prints.
    std::vector<AsientoListado> asientos;
    for (const ClaveAsiento& c : claves)
        if (auto a = LeeAsientoListado(cn, f, c.fecha, c.asiento)) asientos.push_back(std::move(*a));
    const std::optional<Fecha> elegida = LeeFechaDMA(plantilla.FechaListado);
    // If the listing date cannot be read, the result is an invalid date, and each print then uses
    // the current date. A date of 0 also means today; any other value is converted.
    const QDate fecha = !elegida ? QDate() : *elegida == 0 ? QDate::currentDate() : FechaADate(*elegida);
    for (int copia = 0; copia < copias; ++copia) {
        do {
            TrabajoImpresion t = plantilla;
            AnfitrionGui anfitrion(padre);
            RutinasImpresion motor(EntornoDeSesion(&anfitrion));
            if (!ImprimeAsientos(motor, t, asientos, Sesion().Parametros.NombreEmpresa.trimmed(),
                                 fecha.isValid() ? fecha : QDate::currentDate(),
                                 Sesion().Parametros.DecimalesImporte))
                return;
        } while (
            !Sesion().Port().Pregunta(QStringLiteral("Impresión correcta ?"), padre->windowTitle(), true));
    }
}
