#pragma once
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <stdexcept>
#include <vector>

enum class Icono { Ninguno, Informacion, Exclamacion, Error, Pregunta };

// The only way logic talks to the person: the GUI implements it with message boxes,
// tests and the command line with InteraccionGuionada.
class Interaccion {
public:
    virtual ~Interaccion() = default;
    virtual void Mensaje(const QString& texto, Icono icono, const QString& titulo) = 0;
    // Yes/No; `siPorDefecto` chooses the preselected button.
    virtual bool Pregunta(const QString& texto, const QString& titulo, bool siPorDefecto) = 0;
    // OK/Cancel with OK preselected; true for OK.
    virtual bool AceptarCancelar(const QString& texto, Icono icono, const QString& titulo) = 0;
    // OK/Cancel with Cancel preselected, for warnings that are better not waved through; true
    // for OK. A port without a preselection answers as AceptarCancelar.
    virtual bool CancelarAceptar(const QString& texto, Icono icono, const QString& titulo) {
        return AceptarCancelar(texto, icono, titulo);
    }
    virtual void RelojArena(bool activo) = 0;
    // Lets pending window events through, so "&Cancelar"/Escape can set an interruption mark.
    virtual void DejaPasarEventos() = 0;
    // Waits while letting events through but without accepting new user actions.
    virtual void Espera(int milisegundos) = 0;
    // Milliseconds on a monotonic clock; waits for locks are measured with it.
    virtual qint64 Reloj();
    // Ends the program after the messages; never returns.
    [[noreturn]] virtual void FinPrograma(int estado) = 0;
    // Whether an error report may be offered by mail: never in a script or a scheduled job.
    virtual bool OfreceCorreo() const { return true; }
};

// Thrown by the scripted port where the GUI would end the program.
struct ProgramaTerminado : std::runtime_error {
    int estado;
    explicit ProgramaTerminado(int e) : std::runtime_error("fin del programa"), estado(e) {}
};

class InteraccionGuionada : public Interaccion {
public:
    struct Registro {
        QString tipo; // "Mensaje", "Pregunta", "AceptarCancelar", "CancelarAceptar"
        QString texto;
        QString titulo;
        Icono icono = Icono::Ninguno;
    };

    void Mensaje(const QString& texto, Icono icono, const QString& titulo) override;
    bool Pregunta(const QString& texto, const QString& titulo, bool siPorDefecto) override;
    bool AceptarCancelar(const QString& texto, Icono icono, const QString& titulo) override;
    bool CancelarAceptar(const QString& texto, Icono icono, const QString& titulo) override;
    void RelojArena(bool activo) override { relojActivo = activo; }
    void DejaPasarEventos() override;
    void Espera(int milisegundos) override;
    qint64 Reloj() override;
    [[noreturn]] void FinPrograma(int estado) override;

    // Answers for the questions, in order; an empty queue answers with the default button.
    std::deque<bool> respuestas;
    std::vector<Registro> registros;
    bool relojActivo = false;
    int esperas = 0;
    // With a simulated clock Espera only moves the clock: tests wait no real time.
    bool relojSimulado = false;
    qint64 relojMs = 0;
    // Called after each wait with the number of waits so far (the other workstation acts here).
    std::function<void(int)> alEsperar;
    // When set, messages are also written to stderr (the command line uses this).
    bool aStderr = false;
    // The command line: nobody is there to send a mail.
    bool lineaDeComandos = false;
    bool OfreceCorreo() const override { return !lineaDeComandos; }

    QStringList Textos() const;

private:
    bool Contesta(const QString& tipo, const QString& texto, Icono icono, const QString& titulo,
                  bool porDefecto);
};
