#include "cli/ComandoClaveMaestra.h"
#include "security/Claves.h"

const char ComandoClaveMaestraUso[] =
    "  qmt6-cli clave-maestra\n"
    "      Graba la contraseña maestra de esta terminal, tomada de QMT6_CLAVE_MAESTRA (un número);\n"
    "      vacía, la elimina. Se guarda cifrada; nunca se escribe en la línea de comandos.\n";

int ComandoClaveMaestra(const ArgumentosCli& a, QTextStream& salida) {
    if (!a.posicionales.isEmpty() || !a.opciones.isEmpty() ||
        !qEnvironmentVariableIsSet("QMT6_CLAVE_MAESTRA"))
        return 2;
    const QString clave = qEnvironmentVariable("QMT6_CLAVE_MAESTRA");
    if (!GrabaClaveMaestra(clave)) {
        ErrorCli(QStringLiteral("La contraseña maestra debe ser un número distinto de cero."));
        return 3;
    }
    salida << (clave.trimmed().isEmpty() ? "Contraseña maestra eliminada.\n"
                                         : "Contraseña maestra grabada.\n");
    return 0;
}
