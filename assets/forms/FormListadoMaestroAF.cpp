/*
 * Implements the button row, the cancel handling and the date check shared by the master listings.
 * proceso_ tells whether a run is in progress, and Cancelar either sets the interrupt flag the run
 * polls or closes the idle dialog.
 */
#include "assets/forms/FormListadoMaestroAF.h"
#include "data/Interaccion.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/Controles.h"
#include <QHBoxLayout>
#include <QPushButton>

FormListadoMaestroAF::FormListadoMaestroAF(QWidget* parent) : Formulario(parent) {}

QHBoxLayout* FormListadoMaestroAF::FilaBotonesListado() {
    const FilaBotones b = FilaAceptarCancelar();
    CMDAceptar = b.aceptar;
    CMDCancelar = b.cancelar;
    connect(CMDAceptar, &QPushButton::clicked, this, [this] {
        // Ignored while a run is in progress, so a second run cannot start.
        if (!proceso_.Procesando()) Aceptar();
    });
    connect(CMDCancelar, &QPushButton::clicked, this, &FormListadoMaestroAF::Cancelar);
    return b.fila;
}

void FormListadoMaestroAF::Cancelar() {
    // The flag is read and reset by the listing's interrupt callback in Corre.
    if (proceso_.Procesando())
        interrumpir_ = true;
    else
        reject();
}

bool FormListadoMaestroAF::FechasCompletas(std::initializer_list<CampoFecha*> campos) {
    for (CampoFecha* c : campos)
        if (c->isEnabled() && c->Incompleta()) {
            Sesion().Port().Mensaje(QStringLiteral("Fecha Invalida"), Icono::Exclamacion, windowTitle());
            c->setFocus();
            return false;
        }
    return true;
}
