#pragma once
#include "data/ContextoSesion.h"
#include "printing/RutinasImpresion.h"
#include "printing/TrabajoImpresion.h"
#include "printing/forms/AnfitrionGui.h"
#include "ui/forms/ProcesoEnCurso.h"
#include <QCoreApplication>
#include <QString>
#include <functional>

class QWidget;

// How a listing run from a form ended.
struct FinListado {
    bool terminado;
    bool huboHoja;
    QString titulo;
};

// Asks where the listing goes; false when the user backs out. The job keeps the choice and the
// listing date.
bool EligeSalida(TrabajoImpresion& plantilla, QWidget* padre);

// ModoFormulario tells the caller whether the listing ended with output ("FIN" when not); the user
// is told whether it ran to its end.
void AvisaFinListado(bool conSalida, bool terminado, const QString& titulo);

// Runs one listing from its form, blocked by `proceso`, on a copy of the form's job; the listing
// polls the form's flag between rows, and `cierra` closes the run while the form is still blocked.
// `prepara` gives the form the listing before it runs (a progress display).
template <class Listado, class Opciones>
void CorreListado(ProcesoEnCurso& proceso, const Opciones& o, const TrabajoImpresion& plantilla,
                  QWidget* padre, const bool& interrumpir,
                  const std::function<void(const FinListado&)>& cierra,
                  const std::function<void(Listado&)>& prepara = {}) {
    proceso.Ejecuta([&] {
        TrabajoImpresion t = plantilla;
        AnfitrionGui anfitrion(padre);
        RutinasImpresion motor(EntornoDeSesion(&anfitrion));
        Listado listado(o, Sesion().Parametros, Sesion().ConexionPrincipal(), motor, t);
        listado.interrumpe = [&interrumpir] {
            QCoreApplication::processEvents();
            return interrumpir;
        };
        if (prepara) prepara(listado);
        const bool terminado = listado.Ejecuta();
        cierra({terminado, t.HuboHoja, listado.Titulo()});
    });
}
