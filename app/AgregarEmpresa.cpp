/*
 * Adds a company to the list and, for the copying options, builds it from a source company's
 * directory. ValidaAgregar checks and normalises the request. AgregaEmpresa refuses on a missing
 * directory, an empty source or an occupied target, then registers the company and copies the
 * source's files. After the copy it either empties the tables the option names in the copied
 * database or, when the target already held an INI for a server product, fills that database from
 * the source's with those tables left empty. Both database paths open their connections through
 * AbreNueva, and problems are reported through the session's Port().
 */
#include "app/AgregarEmpresa.h"
#include "data/Catalogo.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/CopiaEmpresa.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "data/ProductoBD.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// Object names of the form's fields; a refusal carries one so the focus goes back to that field.
const QString kNombre = QStringLiteral("TXTNombre");
const QString kDirectorio = QStringLiteral("TXTDirectorio");

// Files only, hidden ones included, sorted by name; a missing directory gives an empty list.
QFileInfoList Archivos(const QString& directorio) {
    return QDir(directorio).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Opens the new company's database with the company-open rules, asking the password on a refused login.
bool AbreNueva(Conexion& cn, const QString& directorio, const PedidoClave& pideClave) {
    ContextoSesion& s = Sesion();
    std::optional<QString> tecleada;
    // The INI is reread on each try, and only the typed password replaces its own. Result 0 opens,
    // result 2 asks for a password, and any other result or a cancelled prompt gives up.
    for (;;) {
        ConfiguracionBD c = LeeArchivoConfiguracion(directorio, s.ArchivoBaseIni);
        if (tecleada) c.ClaveBase = *tecleada;
        const int r = AbreBaseDatos(cn, c, QStringLiteral("Contabilidad"));
        if (r == 0) return true;
        if (r != 2) return false;
        tecleada = PideClaveBase(pideClave, directorio + s.ArchivoBaseIni);
        if (!tecleada) return false;
    }
}

void BlanqueaTablas(const PedidoAgregar& p, const QString& directorioSistema, const Avance& avance,
                    const PedidoClave& pideClave) {
    ContextoSesion& s = Sesion();
    const QString origen = DirectorioDeFila(p.origen.directorio, directorioSistema);
    const ConfiguracionBD nueva = LeeArchivoConfiguracion(p.directorio, s.ArchivoBaseIni);
    // When the copied INI reaches the same database as the source's, emptying tables would empty
    // the source's, so the step warns and stops before opening anything.
    if (MismaBaseDeDatos(nueva, LeeArchivoConfiguracion(origen, s.ArchivoBaseIni))) {
        s.Port().Mensaje(
            QStringLiteral("La configuración copiada apunta a la base de datos de la empresa de origen: "
                           "no se blanqueó ninguna tabla. Configure la base de la nueva empresa y "
                           "vacíe sus tablas desde allí."),
            Icono::Exclamacion, QStringLiteral("Agregar Empresa"));
        return;
    }
    avance.Mensaje(QStringLiteral("Abriendo Base de datos"));
    Conexion cn(QStringLiteral("NuevaEmpresa"));
    if (!AbreNueva(cn, p.directorio, pideClave)) return;
    const QStringList tablas = TablasABlanquear(p.opcion);
    // Progress counts every table, including any skipped below: CrearVacios gives nine steps, 1/9
    // to 9/9.
    int hechas = 0;
    for (const QString& tabla : tablas) {
        avance.Mensaje(QStringLiteral("Blanqueando ") + tabla);
        avance.Progreso(++hechas, static_cast<int>(tablas.size()));
        // Tables a later version adds may not be in this database yet.
        if (ExisteTabla(cn, tabla))
            EjecutaSQL(cn.Config().SentenciaBorrado + u' ' + tabla, cn, true,
                       QStringLiteral("Blanquear Tabla"));
    }
    avance.Mensaje(QStringLiteral("Cerrando Base de datos"));
    CierraConexion(cn);
}

// The INI names a server product and nothing of the source would overwrite a file already there.
bool PreparadoParaServidor(const QString& directorio, const QFileInfoList& archivosOrigen) {
    ContextoSesion& s = Sesion();
    const QString ini = directorio + s.ArchivoBaseIni;
    // A directory without the INI is not prepared; nor is one whose product has no driver or keeps
    // its data in a local file.
    if (!QFileInfo(ini).isFile()) return false;
    const ProductoBD& producto = Producto(LeeArchivoConfiguracion(directorio, s.ArchivoBaseIni).MotorBase);
    if (producto.driver.isEmpty() || producto.archivoLocal) return false;
    // Any source file other than the INI already present there would clash with the copy, so the
    // directory counts as occupied.
    for (const QFileInfo& a : archivosOrigen)
        if (a.fileName() != s.ArchivoBaseIni && QFileInfo::exists(directorio + a.fileName())) return false;
    return true;
}

// The source's database file (and SQLite's journal beside it) is not copied next to a server INI.
bool EsArchivoDeBase(const QFileInfo& a, const ConfiguracionBD& origen) {
    // A file counts when its absolute path starts with the database file's, which also takes in
    // files named after it, such as SQLite's journal; an empty database name matches nothing.
    const QString base = ArchivoDeBase(origen);
    return !base.isEmpty() && a.absoluteFilePath().startsWith(QFileInfo(base).absoluteFilePath());
}

void LlenaDesdeOrigen(const PedidoAgregar& p, const QString& origen, const Avance& avance,
                      const PedidoClave& pideClave) {
    avance.Mensaje(QStringLiteral("Abriendo Base de datos"));
    Conexion deOrigen(QStringLiteral("OrigenEmpresa"));
    Conexion nueva(QStringLiteral("NuevaEmpresa"));
    // When the source fails to open, the new database is not tried and nothing is copied.
    if (!AbreNueva(deOrigen, origen, pideClave) || !AbreNueva(nueva, p.directorio, pideClave)) return;
    CopiaEmpresa(deOrigen, nueva, {false, TablasABlanquear(p.opcion)}, avance);
    avance.Mensaje(QStringLiteral("Cerrando Base de datos"));
    CierraConexion(nueva);
    CierraConexion(deOrigen);
}
} // namespace

QStringList TablasABlanquear(OpcionAgregar opcion) {
    // Both copying options empty the five movement tables; CrearVacios also empties the four
    // master tables, nine in all. Habilitar and CopiaExacta empty none.
    QStringList t{QStringLiteral("ASIENTOC"), QStringLiteral("ASIENTOI"), QStringLiteral("AUDITC"),
                  QStringLiteral("ASIENTPC"), QStringLiteral("ASIENTPI")};
    if (opcion == OpcionAgregar::CrearVacios)
        t << QStringLiteral("CCOSTOS") << QStringLiteral("CUENTAS") << QStringLiteral("CUENTAP")
          << QStringLiteral("SUBDIARI");
    return opcion == OpcionAgregar::CopiarMaestros || opcion == OpcionAgregar::CrearVacios ? t
                                                                                           : QStringList();
}

std::optional<RechazoAgregar> ValidaAgregar(PedidoAgregar& p, const QString& directorioSistema) {
    const QString dir = p.directorio.trimmed();
    // The checks run in this order: a directory with spaces is reported before a blank name, and a
    // blank name before a blank or model directory.
    if (dir.contains(u' '))
        return RechazoAgregar{QStringLiteral("No puede haber espacios en blanco"), kDirectorio};
    if (p.nombre.trimmed().isEmpty())
        return RechazoAgregar{QStringLiteral("El nombre es obligatorio"), kNombre};
    if (dir.isEmpty() || EsDirectorioModelo(dir, directorioSistema))
        return RechazoAgregar{
            QStringLiteral("No puede crearse una empresa llamada ") + Sesion().DirectorioModelo, kDirectorio};
    // `p` changes only after every check passes; a relative directory such as "EMP2" is put under
    // directorioSistema before DirectorioDeFila normalises it.
    p.nombre = p.nombre.trimmed();
    p.directorio =
        DirectorioDeFila(QFileInfo(dir).isAbsolute() ? dir : directorioSistema + dir, directorioSistema);
    return std::nullopt;
}

std::optional<RechazoAgregar> AgregaEmpresa(const PedidoAgregar& p, const QString& directorioSistema,
                                            const Avance& avance, const PedidoClave& pideClave) {
    ContextoSesion& s = Sesion();
    const QString origen = DirectorioDeFila(p.origen.directorio, directorioSistema);
    // Habilitar only needs the directory to exist; nothing is copied or emptied for it.
    if (p.opcion == OpcionAgregar::Habilitar) {
        if (!QFileInfo(p.directorio).isDir())
            return RechazoAgregar{QStringLiteral("No existe el Directorio a habilitar"), kDirectorio};
    } else {
        if (Archivos(origen).isEmpty())
            return RechazoAgregar{QStringLiteral("No hay archivos para la empresa seleccionada"),
                                  kDirectorio};
        if (QFileInfo::exists(p.directorio) && !PreparadoParaServidor(p.directorio, Archivos(origen)))
            return RechazoAgregar{QStringLiteral("La ruta de acceso se encuentra ocupada por otra empresa"),
                                  kDirectorio};
        if (!QDir().mkpath(p.directorio))
            return RechazoAgregar{QStringLiteral("La ruta de acceso no es válida"), kDirectorio};
    }
    // The company is registered before any file is copied; later copy errors are shown one at a
    // time and neither undo the registration nor stop the loop.
    AgregaALista(directorioSistema, {p.nombre, p.directorio});
    if (p.opcion == OpcionAgregar::Habilitar) return std::nullopt;

    // This is decided before copying; afterwards the copied files would be in the target and make
    // it look occupied.
    const bool enServidor = PreparadoParaServidor(p.directorio, Archivos(origen));
    const ConfiguracionBD deOrigen = LeeArchivoConfiguracion(origen, s.ArchivoBaseIni);
    QFileInfoList archivos = Archivos(origen);
    // The source's INI and database files are left out, so the target's server INI survives the
    // copy.
    if (enServidor)
        archivos.removeIf([&](const QFileInfo& a) {
            return a.fileName() == s.ArchivoBaseIni || EsArchivoDeBase(a, deOrigen);
        });
    int copiados = 0;
    for (const QFileInfo& a : archivos) {
        avance.Mensaje(QStringLiteral("Copiando ") + a.fileName());
        avance.Progreso(++copiados, static_cast<int>(archivos.size()));
        QFile f(a.absoluteFilePath());
        // QFile::copy does not overwrite an existing file, so a name already in the target fails
        // and is reported.
        if (!f.copy(p.directorio + a.fileName()))
            s.Port().Mensaje(QStringLiteral("Error Nº: ") + QString::number(static_cast<int>(f.error())) +
                                 u'\n' + f.errorString() + QStringLiteral("\n\nCopiando el archivo: ") +
                                 a.fileName(),
                             Icono::Error, QStringLiteral("Agregar Empresa"));
    }
    // The INI may hold the database password.
    QFile::setPermissions(p.directorio + s.ArchivoBaseIni, QFile::ReadOwner | QFile::WriteOwner);
    // CopiaExacta neither fills nor empties; its copy is the whole company.
    if (enServidor)
        LlenaDesdeOrigen(p, origen, avance, pideClave);
    else if (p.opcion == OpcionAgregar::CopiarMaestros || p.opcion == OpcionAgregar::CrearVacios)
        BlanqueaTablas(p, directorioSistema, avance, pideClave);
    return std::nullopt;
}
