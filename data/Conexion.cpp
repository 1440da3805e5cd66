/*
 * Opens and closes the Qt SQL connections behind Conexion according to the product named by the
 * configuration's MotorBase. AbreBaseDatos resets the object's state and refuses a product with no
 * driver or an unusable file. It then sets either an ODBC string or host, port and file fields,
 * and opens the connection. After that it runs the product's set-up statements, reads the server's
 * connection id and registers the exact sum. Each Conexion registers under its own numbered Qt
 * name, which CierraConexion and the destructor use so that they touch only that connection.
 * ArchivoDeBase and CreaArchivoBase share the rule for which products keep their data in a local
 * file.
 */
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/ErrorBD.h"
#include "data/ErrorLog.h"
#include "data/Interaccion.h"
#include "data/ProductoBD.h"
#include "data/SumaExacta.h"
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>
#include <atomic>

namespace {
// "host[:port]" as the INI's SERVER gives it.
void FijaServidor(QSqlDatabase& db, const QString& servidor) {
    // "srv:5432" gives host "srv" and port 5432. When the text after the last colon is not a
    // number, or the colon is the first character, the whole text is the host.
    const qsizetype i = servidor.lastIndexOf(u':');
    bool ok = false;
    const int puerto = i > 0 ? servidor.mid(i + 1).toInt(&ok) : 0;
    if (ok) {
        db.setHostName(servidor.left(i));
        db.setPort(puerto);
    } else {
        db.setHostName(servidor);
    }
}

// ODBC attribute values go in braces so that ";" or "=" in a value cannot add attributes.
QString ValorOdbc(const QString& v) {
    QString e = v;
    // A closing brace inside the value is doubled, so "a}b;c" becomes "{a}}b;c}".
    e.replace(u'}', QStringLiteral("}}"));
    return u'{' + e + u'}';
}

QString CadenaOdbc(const ConfiguracionBD& c) {
    QString cadena = c.CadenaConexion;
    // A string that names a DSN takes the ODBC attribute names (UID, PWD); any other string takes
    // the OLE DB names (User ID, Password). A value that is blank after trimming adds no
    // attribute.
    const bool dsn = cadena.contains(QLatin1String("DSN="), Qt::CaseInsensitive) ||
                     cadena.contains(QLatin1String("DSN ="), Qt::CaseInsensitive);
    auto agrega = [&](const char* odbc, const char* oledb, const QString& valor) {
        if (!valor.trimmed().isEmpty())
            cadena += u';' + QLatin1String(dsn ? odbc : oledb) + u'=' + ValorOdbc(valor.trimmed());
    };
    agrega("UID", "User ID", c.UsuarioBase);
    agrega("PWD", "Password", c.ClaveBase);
    agrega("SERVER", "SERVER", c.Servidor);
    agrega("DATABASE", "DATABASE", c.ArchivoBase);
    return cadena;
}

// Windows paths come from INIs carried over from the desktop version.
bool EsRutaWindows(const QString& archivo) {
    static const QRegularExpression unidad(QStringLiteral("^[A-Za-z]:"));
    // A backslash anywhere counts, and so does a leading drive letter, as in "C:/x".
    return archivo.contains(u'\\') || unidad.match(archivo).hasMatch();
}

// Why the file of a file product cannot be opened; empty when it can.
QString ProblemaArchivo(const ProductoBD& producto, const ConfiguracionBD& cfg) {
    const QString archivo = ArchivoDeBase(cfg);
    if (!producto.archivoLocal) return {};
    if (EsRutaWindows(archivo))
        return QStringLiteral("La base de datos \"") + archivo +
               QStringLiteral("\" es una ruta de Windows. Indique en ARCHIVO de Qmt6Base.ini la ruta de "
                              "la base en este equipo.");
    // For a product flagged creaArchivoAlAbrir, a missing file is refused here, before db.open()
    // is reached.
    if (producto.creaArchivoAlAbrir && !QFileInfo(archivo).isFile())
        return QStringLiteral("No existe la base de datos \"") + archivo + QStringLiteral("\".");
    return {};
}

} // namespace

QString ArchivoDeBase(const ConfiguracionBD& cfg) {
    const ProductoBD& producto = Producto(cfg.MotorBase);
    // A product marked archivoOpcional counts as file-based only when ArchivoBase is empty. An
    // ODBC product never reports a file.
    const bool archivoLocal =
        producto.archivoLocal || (producto.archivoOpcional && cfg.ArchivoBase.isEmpty());
    if (!archivoLocal || producto.odbc) return {};
    // The configuration moves the file into Servidor when no server is given, so an empty
    // ArchivoBase means the file path is in Servidor.
    return cfg.ArchivoBase.isEmpty() ? cfg.Servidor : cfg.ArchivoBase;
}

bool CreaArchivoBase(const ConfiguracionBD& cfg) {
    const QString archivo = ArchivoDeBase(cfg);
    if (archivo.isEmpty() || EsRutaWindows(archivo)) return false;
    // An empty file is an empty database; NewOnly never truncates one that exists.
    QFile f(archivo);
    // NewOnly makes the open fail on an existing file, so an existing file returns false.
    return f.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

Conexion::Conexion(const QString& nombre) : nombre_(nombre) {
    // The shared atomic counter keeps Qt names distinct across objects: two objects named
    // "Conexion" become "Conexion#1" and "Conexion#2".
    static std::atomic<int> serie{0};
    nombreQt_ = nombre + u'#' + QString::number(++serie);
}

Conexion::~Conexion() {
    CierraConexion(*this);
    if (QSqlDatabase::contains(nombreQt_)) QSqlDatabase::removeDatabase(nombreQt_);
}

bool Conexion::Abierta() const {
    // The contains check comes first, so Base() is never asked for a name that was not added.
    return QSqlDatabase::contains(nombreQt_) && Base().isOpen();
}

QString Conexion::DriverDe(const QString& motorBase) {
    return Producto(motorBase).driver;
}

int AbreBaseDatos(Conexion& cn, const ConfiguracionBD& cfg, const QString& aplicacion) {
    Interaccion& port = Sesion().Port();
    const QString titulo = aplicacion.trimmed().isEmpty()
                               ? QStringLiteral("Error en la Apertura de la Base de Datos")
                               : QStringLiteral("Error en la Apertura de la Base de Datos de ") + aplicacion;
    // A previous registration under this name is closed and removed so that addDatabase can reuse
    // the name. The transaction depth, the pending rollback flag and the server id also start
    // again from zero.
    CierraConexion(cn);
    if (QSqlDatabase::contains(cn.nombreQt_)) QSqlDatabase::removeDatabase(cn.nombreQt_);
    cn.config_ = cfg;
    cn.profundidad = 0;
    cn.anularTransaccion = false;
    cn.idEnServidor = 0;

    const ProductoBD& producto = Producto(cfg.MotorBase);
    const QString& driver = producto.driver;
    const bool access = producto.reglas == ReglasDialecto::Access;
    // An Access product can be reached only through an ODBC connection string, so a blank one is
    // refused. These failures return 1 before anything is registered with Qt.
    if (driver.isEmpty() || (access && cfg.CadenaConexion.trimmed().isEmpty()) ||
        !QSqlDatabase::isDriverAvailable(driver)) {
        const QString texto =
            access ? QStringLiteral(
                         "La base de datos ACCESS sólo puede abrirse con un controlador ODBC configurado "
                         "en la cadena de conexión. La base de escritorio de este sistema es SQLite.")
                   : QStringLiteral("No hay un controlador disponible para la base de datos ") +
                         cfg.MotorBase + QStringLiteral(".");
        GrabaErrorLog(Sesion().ArchivoErrorLog(), QStringLiteral("0"), texto,
                      QStringLiteral("Abrir Base de Datos"), {}, driver, {}, {}, 0);
        port.Mensaje(texto, Icono::Error, titulo);
        return 1;
    }

    if (const QString problema = ProblemaArchivo(producto, cfg); !problema.isEmpty()) {
        GrabaErrorLog(Sesion().ArchivoErrorLog(), QStringLiteral("0"), problema,
                      QStringLiteral("Abrir Base de Datos"), {}, driver, {}, {}, 0);
        port.Mensaje(problema, Icono::Error, titulo);
        return 1;
    }

    // The port's RelojArena is switched on only around the blocking db.open().
    port.RelojArena(true);
    QSqlDatabase db = QSqlDatabase::addDatabase(driver, cn.nombreQt_);
    // An ODBC product gets every setting inside the connection string; the other products get
    // separate name, user and password fields.
    if (producto.odbc) {
        db.setDatabaseName(CadenaOdbc(cfg));
    } else {
        // File products keep the file in the server value once the INI has been read.
        if (const QString archivo = ArchivoDeBase(cfg); !archivo.isEmpty()) {
            db.setDatabaseName(archivo);
        } else {
            FijaServidor(db, cfg.Servidor);
            db.setDatabaseName(cfg.ArchivoBase);
        }
        db.setUserName(cfg.UsuarioBase);
        db.setPassword(cfg.ClaveBase);
    }
    db.setConnectOptions(producto.opcionesConexion);

    const bool abierta = db.open();
    port.RelojArena(false);
    // The error is logged and shown, and the connection left closed.
    auto falla = [&](const QSqlError& e, const QString& sql) {
        const ErrorBD err = ErrorDe(e, cfg.MotorBase);
        GrabaErrorLog(Sesion().ArchivoErrorLog(), err.numero, err.descripcion,
                      QStringLiteral("Abrir Base de Datos"), sql, err.origen, err.estado, err.nativo, 0);
        db.close();
        if (sql.isEmpty() && EsLoginRechazado(e, cfg.MotorBase)) return 2;
        port.Mensaje(TextoError(err), Icono::Error, titulo);
        EnviaErrorMail(QStringLiteral("Abrir base de datos"), TextoError(err));
        return 1;
    };
    if (!abierta) return falla(db.lastError(), {});
    // A session without its set-up would read and write with other rules (a damaged SQLite
    // file also shows here first: opening it reads nothing).
    QSqlQuery q(db);
    // The set-up statements run in order, and the first one that fails stops the opening.
    for (const QString& s : producto.preparacion)
        if (!q.exec(s)) return falla(q.lastError(), s);
    if (!producto.consultaIdConexion.isEmpty()) {
        // The query must return a row; the first column of that row becomes idEnServidor.
        if (!q.exec(producto.consultaIdConexion) || !q.next())
            return falla(q.lastError(), producto.consultaIdConexion);
        cn.idEnServidor = q.value(0).toLongLong();
    }
    q.finish();
    // A failed registration is reported through falla with a built error and "SUM" as the
    // statement, so it returns 1 and never 2.
    if (producto.sumaExacta && !RegistraSumaExacta(db))
        return falla(
            QSqlError(QStringLiteral("No se pudo reemplazar la suma de la base de datos por la exacta."), {},
                      QSqlError::ConnectionError),
            QStringLiteral("SUM"));
    return 0;
}

void CierraConexion(Conexion& cn) {
    // Nothing is done for a name that was never registered. The prepared statements are dropped
    // before the connection they belong to is closed.
    if (!QSqlDatabase::contains(cn.NombreQt())) return;
    cn.sentencias.clear();
    QSqlDatabase db = cn.Base();
    if (db.isOpen()) db.close();
    cn.profundidad = 0;
    cn.anularTransaccion = false;
}
