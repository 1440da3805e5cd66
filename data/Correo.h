#pragma once
#include <QString>
#include <QStringList>

// Mail goes through the desktop's mail composer (xdg-email), never through a shell.
struct Correo {
    QStringList destinatarios;
    QString asunto;
    QString cuerpo;
    QStringList adjuntos;
};

// The argument list handed to xdg-email.
QStringList ArgumentosCorreo(const Correo& c);
// Starts the composer; `resultado` receives the text to show the user.
bool EnviaCorreo(const Correo& c, QString* resultado);
