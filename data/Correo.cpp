/*
 * Hands a mail to the desktop's xdg-email composer as a detached process, with arguments built
 * from the subject, body, attachments and recipients. True means only that the process started,
 * not that anything was sent.
 */
#include "data/Correo.h"
#include <QProcess>
#include <QStandardPaths>

QStringList ArgumentosCorreo(const Correo& c) {
    QStringList a{QStringLiteral("--utf8")};
    if (!c.asunto.isEmpty()) a << QStringLiteral("--subject") << c.asunto;
    if (!c.cuerpo.isEmpty()) a << QStringLiteral("--body") << c.cuerpo;
    for (const QString& f : c.adjuntos)
        a << QStringLiteral("--attach") << f;
    // Addresses come last and each is one argument: a blank or a quote cannot add options.
    for (const QString& d : c.destinatarios)
        if (!d.trimmed().isEmpty() && !d.trimmed().startsWith(u'-')) a << d.trimmed();
    return a;
}

bool EnviaCorreo(const Correo& c, QString* resultado) {
    const QString programa = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (programa.isEmpty()) {
        if (resultado) *resultado = QStringLiteral("No se encontró el programa de correo (xdg-email).");
        return false;
    }
    const bool ok = QProcess::startDetached(programa, ArgumentosCorreo(c));
    if (resultado)
        *resultado = ok ? QStringLiteral("El mensaje se entregó al programa de correo.")
                        : QStringLiteral("No se pudo iniciar el programa de correo.");
    return ok;
}
