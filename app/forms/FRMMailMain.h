#pragma once
#include "data/Correo.h"
#include "ui/forms/Formulario.h"

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// Writes a mail with attachments and hands it to the desktop's mail program. The addresses
// used are remembered in the section "Emails" and offered as the user types.
class FRMMailMain : public Formulario {
    Q_OBJECT
public:
    explicit FRMMailMain(QWidget* parent = nullptr);
    // The mail as the fields hold it; several recipients are separated by ";" or ",".
    Correo Mail() const;
    void AgregaAdjunto(const QString& ruta);

    QLineEdit* TXTPara;
    QLineEdit* TXTAsunto;
    QPlainTextEdit* TXTTexto;
    QListWidget* LSTAdjuntos;
    QPushButton* CMDAgregar;
    QPushButton* CMDQuitar;
    QPushButton* CMDEnviar;
    QPushButton* CMDCancelar;

private:
    void Enviar();
    void Agregar();
};

// The addresses kept in "Emails", most recent first.
QStringList DireccionesRecordadas();
void RecuerdaDirecciones(const QStringList& direcciones);
