#pragma once
#include "data/ContextoSesion.h"
#include "printing/RutinasImpresion.h"
#include "printing/TrabajoImpresion.h"
#include "printing/forms/AnfitrionGui.h"
#include "reports/forms/CorridaListado.h"
#include "ui/forms/Formulario.h"
#include "ui/forms/ProcesoEnCurso.h"
#include <QCoreApplication>
#include <initializer_list>
#include <utility>

class CampoFecha;
class QHBoxLayout;
class QPushButton;

// What the three master listing dialogs of the asset module share: "&Aceptar" runs the listing
// after the output dialog; "&Cancelar" (Escape too) closes the idle dialog and, during a run, asks
// the listing to stop, which asks whether to cancel; the end is told under the listing's caption.
class FormListadoMaestroAF : public Formulario {
    Q_OBJECT
public:
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;

protected:
    explicit FormListadoMaestroAF(QWidget* parent);
    // The row of "&Aceptar" and "&Cancelar", connected; the dialog places it.
    QHBoxLayout* FilaBotonesListado();
    virtual void Aceptar() = 0;
    // The dialog's enabling rules, put back after a run.
    virtual void Habilita() {}
    // False, with "Fecha Invalida" and the field focused, when an enabled field holds half a date.
    bool FechasCompletas(std::initializer_list<CampoFecha*> campos);
    template <class Listado, class Opciones> void Corre(Opciones o);

private:
    void Cancelar();
    TrabajoImpresion plantilla_;
    bool interrumpir_ = false;
    ProcesoEnCurso proceso_{*this, interrumpir_, [this] { Habilita(); }};
};

template <class Listado, class Opciones> void FormListadoMaestroAF::Corre(Opciones o) {
    if (proceso_.Procesando()) return;
    Sesion().ModoFormulario.clear();
    if (!EligeSalida(plantilla_, this)) return;
    o.fechaListado = plantilla_.FechaListado;
    proceso_.Ejecuta([&] {
        TrabajoImpresion t = plantilla_;
        AnfitrionGui anfitrion(this);
        RutinasImpresion motor(EntornoDeSesion(&anfitrion));
        Listado listado(o, Sesion().Parametros, Sesion().ConexionPrincipal(), motor, t);
        // A stop request is answered once: told no, the listing goes on until asked again.
        listado.interrumpe = [this] {
            QCoreApplication::processEvents();
            return std::exchange(interrumpir_, false);
        };
        const bool terminado = listado.Ejecuta();
        AvisaFinListado(terminado && t.HuboHoja, terminado, listado.Titulo());
    });
}
