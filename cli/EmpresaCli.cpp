#include "cli/EmpresaCli.h"
#include "data/ConfiguracionBase.h"
#include "data/ContextoSesion.h"
#include <QFileInfo>

int AbreEmpresaCli(const ArgumentosCli& a) {
    QString dir = a.Opcion("directorio");
    if (dir.isEmpty()) return 2;
    dir = QFileInfo(dir).absoluteFilePath();
    if (!dir.endsWith(u'/')) dir += u'/';
    ContextoSesion& s = Sesion();
    if (!QFileInfo::exists(dir + s.ArchivoBaseIni)) {
        ErrorCli(QStringLiteral("No existe el archivo ") + dir + s.ArchivoBaseIni + u'.');
        return 3;
    }
    s.DirectorioEmpresa = dir;
    // The database password never comes from the command line.
    LeeConfiguracionBase({nullptr, qEnvironmentVariable("QMT6_CLAVE_BD")});
    return 0;
}
