/*
 * Runs a form's long task with all of the form's direct child controls disabled except its cancel
 * button, which meanwhile turns into an interrupt request. Bloquea lowers the interrupt flag both
 * when the task starts and when it ends. The habilita callback reapplies the form's own enabling
 * rules afterwards.
 */
#include "ui/forms/ProcesoEnCurso.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "ui/forms/Formulario.h"

ProcesoEnCurso::ProcesoEnCurso(Formulario& formulario, bool& interrumpir, std::function<void()> habilita)
    : formulario_(formulario), interrumpir_(interrumpir), habilita_(std::move(habilita)) {}

void ProcesoEnCurso::Ejecuta(const std::function<void()>& trabajo) {
    Bloquea(true);
    trabajo();
    Bloquea(false);
}

bool ProcesoEnCurso::Cancela(const QString& titulo) {
    if (!procesando_) {
        formulario_.reject();
        return false;
    }
    if (!Sesion().Port().Pregunta(QStringLiteral("Desea Interrumpir el Proceso?"), titulo, false))
        return false;
    interrumpir_ = true;
    return true;
}

void ProcesoEnCurso::Bloquea(bool bloqueado) {
    procesando_ = bloqueado;
    interrumpir_ = false;
    for (QWidget* w : formulario_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != formulario_.BotonCancelar()) w->setEnabled(!bloqueado);
    if (!bloqueado && habilita_) habilita_();
}
