#pragma once
#include "security/ReglasLogin.h"
#include "ui/forms/Formulario.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The login dialog: company open (AccionMenu 1), "Nuevo Login" (6) and "Cambiar Contraseña" (7)
// on the open company's users file. The rules live in ReglasLogin; this only shows them.
// Result in Aceptado and UsuarioActual.
class FRMLogin : public Formulario {
    Q_OBJECT
public:
    explicit FRMLogin(QWidget* parent = nullptr);
    // False when the users file could not be loaded: the message was shown, do not open it.
    bool Cargado() const { return cargado_; }

    QLabel* LBLUsuario;
    QComboBox* COMUsuario;
    QLabel* LBLAnterior;
    QLineEdit* TXTAnterior;
    QLabel* LBLContrasenia;
    QLineEdit* TXTContrasenia;
    QLabel* LBLConfirmacion;
    QLineEdit* TXTConfirmacion;
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;

public Q_SLOTS:
    void reject() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void Enter(QWidget* control) override;

private:
    void Elige(int indice);
    void SaleDeLista();
    void Siguiente(QWidget* desde);
    void Aceptar();
    void Aplica(const RespuestaLogin& r);
    QWidget* Campo(CampoLogin c) const;

    ReglasLogin reglas_;
    bool cargado_ = false;
};

// Runs the dialog modally in the given mode; true when a user was accepted.
bool MuestraLogin(int accionMenu, QWidget* parent = nullptr);
