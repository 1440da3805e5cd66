#pragma once
#include "ui/forms/Formulario.h"

class QListWidget;
class QPushButton;

// Notas (ModoFormulario "N") opens the current user's notes; Mensajes ("M") the messages of
// any user, to leave one. The mode is read and cleared as the form opens.
class FRMNotas : public Formulario {
    Q_OBJECT
public:
    // `usuarios`: the users of the company's users file; "ADMIN" is always offered.
    explicit FRMNotas(const QStringList& usuarios, QWidget* parent = nullptr);
    // The chosen user's file, once accepted.
    const QString& Archivo() const { return archivo_; }

    QListWidget* LSTUsuarios;
    QPushButton* CMDAceptar;

private:
    void Aceptar();
    QChar modo_;
    QString archivo_;
};
