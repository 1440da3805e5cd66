/*
 * Implements the migra command. It opens the source company the usual CLI way, then opens a second
 * connection named "Destino" from the target directory's own base INI. Unless --compara is given,
 * it copies every table and then the users file. In every case it ends by writing a CSV comparison
 * of both databases. The copy has to succeed before the users file is copied, so a plain --compara
 * run only reads both sides. The exit status is the rejection code when any compared datum
 * differs.
 */
#include "cli/ComandoMigra.h"
#include "cli/Csv.h"
#include "cli/EmpresaCli.h"
#include "data/ComparaEmpresas.h"
#include "data/Conexion.h"
#include "data/ConfiguracionBase.h"
#include "data/ContextoSesion.h"
#include "data/CopiaEmpresa.h"
#include "security/ArchivoUsuarios.h"
#include <QFile>
#include <QFileInfo>

const char ComandoMigraUso[] =
    "  qmt6-cli migra (--directorio DIR | --empresa NOMBRE) --destino DIR [--usuario USUARIO]\n"
    "                 [--reemplaza] [--compara]\n"
    "      Copia todas las tablas de la empresa a la base de datos que nombra el Qmt6Base.ini del\n"
    "      directorio de destino, en cualquier producto (una base SQLite que falta se crea), y el\n"
    "      archivo de usuarios si el destino no tiene uno. Rechaza un destino con datos salvo con\n"
    "      --reemplaza. Al terminar compara, tabla por tabla, la cantidad de filas y la suma de cada\n"
    "      columna de importe en origen y destino (CSV) y sale con 1 si alguna difiere. Con --compara\n"
    "      sólo compara. La clave de la base de destino que falta en su INI se toma de\n"
    "      QMT6_CLAVE_BD_DESTINO.\n";

namespace {
// The target company's database, as its own INI describes it.
bool AbreDestino(const QString& directorio, Conexion& cn) {
    ContextoSesion& s = Sesion();
    // The path is made absolute and given a trailing slash, because the INI name is appended by
    // plain concatenation: "dest" and "dest/" both end as ".../dest/".
    QString dir = QFileInfo(directorio).absoluteFilePath();
    if (!dir.endsWith(u'/')) dir += u'/';
    if (!QFileInfo::exists(dir + s.ArchivoBaseIni)) {
        ErrorCli(QStringLiteral("No existe el archivo ") + dir + s.ArchivoBaseIni + u'.');
        return false;
    }
    ConfiguracionBD c = LeeArchivoConfiguracion(dir, s.ArchivoBaseIni);
    // An INI without a database password takes it from QMT6_CLAVE_BD_DESTINO, so the target's
    // password comes from a variable of its own.
    if (c.ClaveBase.isEmpty()) c.ClaveBase = qEnvironmentVariable("QMT6_CLAVE_BD_DESTINO");
    // A new embedded company starts from an empty file; opening alone never makes one.
    const QString archivo = ArchivoDeBase(c);
    // The create step runs only when ArchivoDeBase names a file that does not exist yet. An empty
    // name skips it, and the open below is tried directly.
    if (!archivo.isEmpty() && !QFileInfo::exists(archivo) && !CreaArchivoBase(c)) {
        ErrorCli(QStringLiteral("No se pudo crear la base de datos ") + archivo + u'.');
        return false;
    }
    // AbreBaseDatos reports success as 0; any other value rejects the target.
    return AbreBaseDatos(cn, c, QStringLiteral("Contabilidad")) == 0;
}

// The company's users go with it, so the target opens under the same logins; a users file the
// target already has is kept.
bool CopiaUsuarios(const QString& destino) {
    const QString de = RutaArchivoUsuarios(Sesion().DirectorioEmpresa);
    // The target directory gets the same absolute-path and trailing-slash treatment as in
    // AbreDestino.
    const QString a = RutaArchivoUsuarios(QFileInfo(destino).absoluteFilePath() + u'/');
    // The condition short-circuits. An existing target users file returns true without copying,
    // and so does a source with no users file. Only otherwise is the copy tried, and its failure
    // is the one error case.
    if (QFile::exists(a) || !QFile::exists(de) || QFile::copy(de, a)) return true;
    ErrorCli(QStringLiteral("No se pudo copiar el archivo de usuarios a ") + a + u'.');
    return false;
}
} // namespace

int ComandoMigra(const ArgumentosCli& a, QTextStream& salida) {
    const QString destino = a.Opcion("destino");
    // Positional arguments, or a blank --destino, are a usage error before any company is opened.
    if (!a.posicionales.isEmpty() || destino.trimmed().isEmpty()) return SalidaUso;
    // A nonzero status from opening the source company is passed through unchanged.
    if (const int estado = AbreEmpresaCli(a)) return estado;
    Conexion& origen = Sesion().ConexionPrincipal();
    Conexion cn(QStringLiteral("Destino"));
    if (!AbreDestino(destino, cn)) return SalidaRechazo;
    if (!a.opciones.contains(QStringLiteral("compara"))) {
        OpcionesCopia opciones;
        opciones.reemplaza = a.opciones.contains(QStringLiteral("reemplaza"));
        // Each copy message goes to ErrorCli through the first callback, and the second is left
        // empty. Because || stops at the first false, a failed copy never reaches the users file.
        if (!CopiaEmpresa(origen, cn, opciones, {[](const QString& m) { ErrorCli(m); }, {}}) ||
            !CopiaUsuarios(destino))
            return SalidaRechazo;
    }
    salida << LineaCsv({QStringLiteral("TABLA"), QStringLiteral("DATO"), QStringLiteral("ORIGEN"),
                        QStringLiteral("DESTINO")});
    int diferencias = 0;
    // Every compared datum is written, equal or not, so the CSV shows the whole comparison; each
    // unequal one adds one to the count.
    for (const DatoComparado& d : ComparaEmpresas(origen, cn)) {
        salida << LineaCsv({d.tabla, d.dato, d.origen, d.destino});
        if (!d.Igual()) ++diferencias;
    }
    // Only the target connection is closed here; the source belongs to the session.
    CierraConexion(cn);
    if (diferencias == 0) return SalidaCorrecta;
    ErrorCli(QStringLiteral("Diferencias entre origen y destino: ") + QString::number(diferencias));
    return SalidaRechazo;
}
