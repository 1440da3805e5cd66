#pragma once
#include <QString>
#include <functional>

class Formulario;

// A form's long run. While it runs every control but the form's cancel button is disabled, and
// that button (Escape too) asks "Desea Interrumpir el Proceso?" instead of closing the form; a
// yes raises the flag the running process reads at its next check.
class ProcesoEnCurso {
public:
    // `habilita` puts back the form's own enabling rules when the run ends.
    ProcesoEnCurso(Formulario& formulario, bool& interrumpir, std::function<void()> habilita);

    bool Procesando() const { return procesando_; }
    // Runs `trabajo` with the form blocked and the flag lowered.
    void Ejecuta(const std::function<void()>& trabajo);
    // The cancel button: closes an idle form; on a running one asks under `titulo`. True when
    // the flag was raised.
    bool Cancela(const QString& titulo);

private:
    void Bloquea(bool bloqueado);
    Formulario& formulario_;
    bool& interrumpir_;
    std::function<void()> habilita_;
    bool procesando_ = false;
};
