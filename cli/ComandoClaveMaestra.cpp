/*
 * Records or removes this workstation's master password from an environment variable. The variable
 * must be set, but it may be empty. Each outcome of the recording call maps to a message and an
 * exit status.
 */
#include "cli/ComandoClaveMaestra.h"
#include "data/Registro.h"
#include "security/Claves.h"

const char ComandoClaveMaestraUso[] =
    "  qmt6-cli clave-maestra\n"
    "      Graba la contraseña maestra de esta terminal, tomada de QMT6_CLAVE_MAESTRA (un número);\n"
    "      vacía, la elimina. Se guarda cifrada; nunca se escribe en la línea de comandos.\n";

int ComandoClaveMaestra(const ArgumentosCli& a, QTextStream& salida) {
    // Reading the value from the environment keeps it off the command line. An empty value is
    // allowed, and it removes the password.
    if (!a.posicionales.isEmpty() || !qEnvironmentVariableIsSet("QMT6_CLAVE_MAESTRA")) return SalidaUso;
    switch (GrabaClaveMaestra(qEnvironmentVariable("QMT6_CLAVE_MAESTRA"))) {
    case GrabacionClave::Grabada:
        salida << "Contraseña maestra grabada.\n";
        return SalidaCorrecta;
    case GrabacionClave::Eliminada:
        salida << "Contraseña maestra eliminada.\n";
        return SalidaCorrecta;
    case GrabacionClave::Invalida:
        ErrorCli(QStringLiteral("La contraseña maestra debe ser un número distinto de cero."));
        return SalidaRechazo;
    case GrabacionClave::NoGrabada:
        // A failed write falls out of the switch to the message below, which names the registry
        // file.
        break;
    }
    ErrorCli(QStringLiteral("No se pudo grabar en ") + ArchivoRegistro() +
             QStringLiteral(": la contraseña maestra no cambió."));
    return SalidaRechazo;
}
