/*
 * Implements a scripted interaction for runs without a user. Every message or question is stored
 * in registros and, when aStderr is set, also written to standard error. Questions take their
 * answers in call order from the single queue respuestas; once it is empty, each kind falls back
 * to its own default. Espera either sleeps or only advances a simulated clock, and FinPrograma
 * throws ProgramaTerminado instead of ending the process.
 */
#include "data/Interaccion.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <cstdio>

namespace {
void Escribe(const QString& titulo, const QString& texto) {
    const QString linea = titulo.isEmpty() ? texto : titulo + QStringLiteral(": ") + texto;
    // qPrintable converts to the local 8-bit encoding.
    std::fprintf(stderr, "%s\n", qPrintable(linea));
}
} // namespace

void InteraccionGuionada::Mensaje(const QString& texto, Icono icono, const QString& titulo) {
    registros.push_back({QStringLiteral("Mensaje"), texto, titulo, icono});
    if (aStderr) Escribe(titulo, texto);
}

bool InteraccionGuionada::Pregunta(const QString& texto, const QString& titulo, bool siPorDefecto) {
    registros.push_back({QStringLiteral("Pregunta"), texto, titulo, Icono::Pregunta});
    if (aStderr) Escribe(titulo, texto);
    if (respuestas.empty()) return siPorDefecto;
    const bool r = respuestas.front();
    respuestas.pop_front();
    return r;
}

bool InteraccionGuionada::AceptarCancelar(const QString& texto, Icono icono, const QString& titulo) {
    // With no answers queued, AceptarCancelar accepts and CancelarAceptar cancels.
    return Contesta(QStringLiteral("AceptarCancelar"), texto, icono, titulo, true);
}

bool InteraccionGuionada::CancelarAceptar(const QString& texto, Icono icono, const QString& titulo) {
    return Contesta(QStringLiteral("CancelarAceptar"), texto, icono, titulo, false);
}

bool InteraccionGuionada::Contesta(const QString& tipo, const QString& texto, Icono icono,
                                   const QString& titulo, bool porDefecto) {
    registros.push_back({tipo, texto, titulo, icono});
    if (aStderr) Escribe(titulo, texto);
    if (respuestas.empty()) return porDefecto;
    const bool r = respuestas.front();
    respuestas.pop_front();
    return r;
}

void InteraccionGuionada::DejaPasarEventos() {
    // Without an application instance there is no event loop to run, so nothing happens.
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

qint64 Interaccion::Reloj() {
    // The timer starts on the first call, so Reloj counts milliseconds from then; the local static
    // is initialised once even across threads.
    static const QElapsedTimer inicio = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return inicio.elapsed();
}

void InteraccionGuionada::Espera(int milisegundos) {
    // esperas counts every wait, and alEsperar receives that count after the wait is done.
    ++esperas;
    if (relojSimulado)
        relojMs += milisegundos;
    else
        QThread::msleep(static_cast<unsigned long>(milisegundos));
    if (alEsperar) alEsperar(esperas);
}

qint64 InteraccionGuionada::Reloj() {
    // With the simulated clock, time moves only through Espera.
    return relojSimulado ? relojMs : Interaccion::Reloj();
}

void InteraccionGuionada::FinPrograma(int estado) {
    throw ProgramaTerminado(estado);
}

QStringList InteraccionGuionada::Textos() const {
    QStringList t;
    for (const auto& r : registros)
        t << r.texto;
    return t;
}
