#pragma once
#include "data/Interaccion.h"
#include <QObject>

class QWidget;

// The interaction port on screen: message boxes, the hourglass, and a wait that keeps the
// window painting while refusing new user actions.
class InteraccionGui : public QObject, public Interaccion {
    Q_OBJECT
public:
    explicit InteraccionGui(QWidget* ventanaPrincipal = nullptr);
    void Mensaje(const QString& texto, Icono icono, const QString& titulo) override;
    bool Pregunta(const QString& texto, const QString& titulo, bool siPorDefecto) override;
    bool AceptarCancelar(const QString& texto, Icono icono, const QString& titulo) override;
    bool CancelarAceptar(const QString& texto, Icono icono, const QString& titulo) override;
    void RelojArena(bool activo) override;
    void DejaPasarEventos() override;
    void Espera(int milisegundos) override;
    [[noreturn]] void FinPrograma(int estado) override;
    void FijaVentanaPrincipal(QWidget* w) { ventana_ = w; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* ventana_;
    int relojes_ = 0;
    bool bloqueando_ = false;
};
