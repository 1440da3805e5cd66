#pragma once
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
// controls. Escape only presses the form's cancel button, when it has one.
class Formulario : public QDialog {
    Q_OBJECT
public:
    explicit Formulario(QWidget* parent = nullptr);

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

    // A key pressed while the focus is on `foco`, one of the form's widgets; true when the
    // form used it up.
    bool TeclaPrevia(QWidget* foco, QKeyEvent* evento);

protected:
    // Double click in a date field: the calendar. Some forms put today's date instead.
    virtual void DobleClicFecha(CampoFecha& campo);

    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    // Accepting or cancelling an MDI child closes its window.
    void done(int resultado) override;

private:
    bool cargado_ = false;
    QPointer<QAbstractButton> cancelar_;
    QString bloqueos_;
};
