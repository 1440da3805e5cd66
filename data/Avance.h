#pragma once
#include <QString>
#include <functional>

// What a dialog or the command line shows while long work goes on: a message line and a
// progress bar. Either may be left empty.
struct Avance {
    std::function<void(const QString&)> mensaje;
    std::function<void(int, int)> progreso;

    void Mensaje(const QString& texto) const {
        if (mensaje) mensaje(texto);
    }
    void Progreso(int valor, int maximo) const {
        if (progreso) progreso(valor, maximo);
    }
};
