#pragma once
#include "ui/forms/Controles.h"
#include <QAbstractButton>
#include <QDialog>
#include <QPointer>
#include <QString>

class CampoFecha;
class QKeyEvent;

// The base of every form, an MDI child or a dialog alike. It wires the common behaviour once:
// at the first show the load-time preparation (CentrarFormulario) and the translation of
// the session language; Enter as next field (multi-line texts and grids keep their Enter, a
// focused button is pressed); Ctrl+I to the translation module; the common keys; a double
// click in a date field present at load opens the calendar. Keys reach the form before its
// controls. Escape only presses the form's cancel button, when it has one, or closes a form
// that has nothing to cancel (EscapeCierra).
//
// A new form derives from it, builds its controls with the builders of ui/forms/Controles.h
// (the button row through FilaAceptarCancelar, so Escape cancels), names them as the system
// does, and overrides Enter when its last field accepts.
class Formulario : public QDialog {
    Q_OBJECT
public:
    explicit Formulario(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    // The window flags of a dialog that must be answered: a title bar without a close button.
    static constexpr Qt::WindowFlags SinCierre = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

    // Operation locks: forms that own an operation group read the session user's lock text
    // once while loading and keep it for their life.
    void CargaBloqueos(const QString& grupo);
    const QString& Bloqueos() const { return bloqueos_; }
    // Operation n is locked; silently.
    bool Bloqueado(int operacion) const;
    // Operation n is locked, after the refusal message.
    bool VerificaBloqueo(int operacion) const;

    // Escape presses this button; without one Escape does nothing.
    void FijaBotonCancelar(QAbstractButton* boton) { cancelar_ = boton; }
    QAbstractButton* BotonCancelar() const { return cancelar_; }
    // The "&Aceptar"/"&Cancelar" row, with Escape on its cancel button; the form lays it out
    // and connects the buttons.
    FilaBotones FilaAceptarCancelar();

    // A key pressed while the focus is on `foco`, one of the form's widgets; true when the
    // form used it up.
    bool TeclaPrevia(QWidget* foco, QKeyEvent* evento);

protected:
    // Double click in a date field: the calendar. Some forms put today's date instead.
    virtual void DobleClicFecha(CampoFecha& campo);
    // Enter on a control that does not keep it for itself (buttons are pressed before this):
    // the next control. Dialogs whose last field accepts override it.
    virtual void Enter(QWidget* control);
    // The dialogs that ask for a password on the way in (the login, the database password, the
    // administrator's password the lock itself asks for) load without the administrator-lock
    // check: it would ask for them again before they could answer.
    void OmiteControlInhabilitacion() { controlInhabilitacion_ = false; }
    // A form with nothing to cancel (a list to pick from, a picture) leaves with Escape.
    void EscapeCierra() { escapeCierra_ = true; }

    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    // Accepting or cancelling an MDI child closes its window.
    void done(int resultado) override;

private:
    bool cargado_ = false;
    bool controlInhabilitacion_ = true;
    bool escapeCierra_ = false;
    QPointer<QAbstractButton> cancelar_;
    QString bloqueos_;
};
