#pragma once
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"

// Answers Yes to every question, as the person who gave --si would.
class RespondeSi : public InteraccionGuionada {
public:
    RespondeSi() { lineaDeComandos = true; }
    bool Pregunta(const QString& texto, const QString& titulo, bool siPorDefecto) override {
        InteraccionGuionada::Pregunta(texto, titulo, siPorDefecto);
        return true;
    }
};

// The port of the session while the command runs, the previous one again after it, however it ends.
class PuertoTemporal {
public:
    explicit PuertoTemporal(Interaccion* puerto) : anterior_(Sesion().interaccion) {
        Sesion().interaccion = puerto;
    }
    ~PuertoTemporal() { Sesion().interaccion = anterior_; }
    PuertoTemporal(const PuertoTemporal&) = delete;
    PuertoTemporal& operator=(const PuertoTemporal&) = delete;

private:
    Interaccion* anterior_;
};
