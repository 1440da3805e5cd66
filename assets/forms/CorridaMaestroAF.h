#pragma once
#include "data/ContextoSesion.h"
#include "printing/RutinasImpresion.h"
#include "printing/TrabajoImpresion.h"
#include "printing/forms/AnfitrionGui.h"
#include "reports/forms/CorridaListado.h"
#include "ui/forms/ProcesoEnCurso.h"
#include <QCoreApplication>
#include <utility>

class QWidget;

// The run of a master listing of the asset module from its dialog: the output dialog, the listing
// (which asks before stopping when the dialog raised `interrumpir`) and the word at its end.
template <class Listado, class Opciones>
void CorreMaestroAF(ProcesoEnCurso& proceso, Opciones o, TrabajoImpresion& plantilla, QWidget* padre,
                    bool& interrumpir) {
    Sesion().ModoFormulario.clear();
    if (!EligeSalida(plantilla, padre)) return;
    o.fechaListado = plantilla.FechaListado;
    proceso.Ejecuta([&] {
        TrabajoImpresion t = plantilla;
        AnfitrionGui anfitrion(padre);
        RutinasImpresion motor(EntornoDeSesion(&anfitrion));
        Listado listado(o, Sesion().Parametros, Sesion().ConexionPrincipal(), motor, t);
        // A stop request is answered once: told no, the listing goes on until asked again.
        listado.interrumpe = [&interrumpir] {
            QCoreApplication::processEvents();
            return std::exchange(interrumpir, false);
        };
        const bool terminado = listado.Ejecuta();
        AvisaFinListado(terminado && t.HuboHoja, terminado, listado.Titulo());
    });
}
