/*
 * Builds the test environment: a process-wide temporary directory that holds the private settings
 * file and system directory, the list of products the parameterized suites run on, and a throwaway
 * company for each test. EmpresaPrueba fills a ConfiguracionBD from the product's conventions,
 * then creates an SQLite file, copies a Firebird template into its own directory, or creates a
 * uniquely named database on a PostgreSQL or MySQL server through a short-lived admin connection,
 * which the destructor drops again. Server parameters come from environment variables holding
 * space-separated key=value pairs. PruebaConBase fills the session from the company and opens two
 * connections, and TearDown releases them before the company.
 */
#include "data/tests/support/EntornoPrueba.h"
#include "data/CodificaClave.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ini.h"
#include "data/ProductoBD.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSqlQuery>
#include <atomic>

namespace {
// A function-local static, so it exists before the first SetUp; it stays null until SetUp fills it
// and again after TearDown.
std::unique_ptr<QTemporaryDir>& DirGlobal() {
    static std::unique_ptr<QTemporaryDir> d;
    return d;
}

// Parses e.g. "host=db port=5432 user=u" into host→db, port→5432, user→u; a pair with no '=' or
// starting with '=' is skipped, a value keeps any later '=' ("password=a=b" gives "a=b"), and an
// unset variable gives an empty hash.
QHash<QString, QString> Parametros(const char* variable) {
    QHash<QString, QString> p;
    const QString texto = QString::fromLocal8Bit(qgetenv(variable));
    for (const QString& par : texto.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype i = par.indexOf(u'=');
        if (i > 0) p.insert(par.left(i), par.mid(i + 1));
    }
    return p;
}

// Yields nullptr for any other name, SQLITE included; callers pass only the three server products
// here.
const char* VariableDe(const QString& motor) {
    if (motor == u"POSTGRESQL") return "QMT6_TEST_PG";
    if (motor == u"MYSQL") return "QMT6_TEST_MYSQL";
    if (motor == u"FIREBIRD") return "QMT6_TEST_FIREBIRD";
    return nullptr;
}

// One counter for the whole process, shared by database names and admin connection names; e.g. pid
// 4321 gives "qmt6_p4321_1", then "qmt6_p4321_2". The pid keeps names apart between concurrent
// test processes on the same server.
QString NombreBaseUnico() {
    static std::atomic<int> n{0};
    return QStringLiteral("qmt6_p%1_%2").arg(QCoreApplication::applicationPid()).arg(++n);
}

// Runs one administrative statement on the server's maintenance database.
QString SentenciaBorraBase(const QString& motor, const QString& base) {
    // MySQL gets the plain form; the other form, reached for PostgreSQL, adds WITH (FORCE) so the
    // drop succeeds even while other sessions are still connected.
    return motor == u"MYSQL" ? QStringLiteral("DROP DATABASE IF EXISTS %1").arg(base)
                             : QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(base);
}

// Each call opens its own connection under a fresh "admin_" name, so it never clashes with the
// session's connections. PostgreSQL needs a database to connect to, hence the maintenance database
// "postgres"; MySQL connects without one. A failed open or statement throws std::runtime_error.
void Administra(const QString& motor, const QHash<QString, QString>& p, const QString& sentencia) {
    const QString nombre = QStringLiteral("admin_") + NombreBaseUnico();
    {
        // Kept inside this block so db and q are destroyed before removeDatabase, which Qt
        // requires for a connection no longer in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(Conexion::DriverDe(motor), nombre);
        db.setHostName(p.value(QStringLiteral("host")));
        db.setPort(p.value(QStringLiteral("port")).toInt());
        db.setUserName(p.value(QStringLiteral("user")));
        db.setPassword(p.value(QStringLiteral("password")));
        db.setDatabaseName(motor == u"POSTGRESQL" ? QStringLiteral("postgres") : QString());
        if (!db.open())
            throw std::runtime_error(
                ("no se pudo abrir el servidor de pruebas: " + db.lastError().text()).toStdString());
        QSqlQuery q(db);
        if (!q.exec(sentencia))
            throw std::runtime_error((sentencia + ": " + q.lastError().text()).toStdString());
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(nombre);
}
} // namespace

// Must run before anything reads QMT6_REGISTRO or QMT6_SISTEMA, so every test of the program uses
// these private paths.
void EntornoGlobalPruebas::SetUp() {
    DirGlobal() = std::make_unique<QTemporaryDir>();
    qputenv("QMT6_REGISTRO", (DirGlobal()->path() + "/registro.ini").toLocal8Bit());
    qputenv("QMT6_SISTEMA", (DirGlobal()->path() + "/sistema/").toLocal8Bit());
}

void EntornoGlobalPruebas::TearDown() {
    DirGlobal().reset();
}

QString EntornoGlobalPruebas::DirectorioTemporal() {
    // Falls back to the system temporary directory when the global environment is not set up.
    return DirGlobal() ? DirGlobal()->path() + u'/' : QDir::tempPath() + u'/';
}

// SQLITE always comes first; a server product is added only when its variable is non-empty. With
// QMT6_TEST_EXIGIR=1, a missing variable stops the whole program instead.
std::vector<QString> ProductosDePrueba() {
    std::vector<QString> productos{QStringLiteral("SQLITE")};
    const bool exigir = qgetenv("QMT6_TEST_EXIGIR") == "1";
    for (const QString& motor :
         {QStringLiteral("POSTGRESQL"), QStringLiteral("MYSQL"), QStringLiteral("FIREBIRD")}) {
        if (!qgetenv(VariableDe(motor)).isEmpty()) {
            productos.push_back(motor);
        } else if (exigir) {
            // A product that scripts/test could not provide must fail the run, not skip.
            std::fprintf(stderr, "Falta la variable %s: el servidor de pruebas no está disponible\n",
                         VariableDe(motor));
            std::abort();
        }
    }
    return productos;
}

// The product becomes the test name's suffix, e.g. "Productos/Suite.Caso/MYSQL".
std::string NombreProducto(const ::testing::TestParamInfo<QString>& info) {
    return info.param.toStdString();
}

// Each convention is copied into both the main and the "Datos" fields, so either set of settings
// gives the product's syntax.
EmpresaPrueba::EmpresaPrueba(const QString& motor) : motor_(motor) {
    config_.MotorBase = motor;
    const ConvencionesProducto& conv = Producto(motor).convenciones;
    config_.Comodin = config_.ComodinDatos = conv.Comodin;
    config_.DelimitadorFecha = config_.DelimitadorFechaDatos = conv.DelimitadorFecha;
    config_.Concatenacion = config_.ConcatenacionDatos = conv.Concatenacion;
    config_.FormatoFecha = config_.FormatoFechaDatos = conv.FormatoFecha;
    config_.SentenciaBorrado = conv.SentenciaBorrado;
    config_.UsaTransacciones = true;
    // SQLite needs only a file in the company's own directory, and there is nothing to drop at the
    // end.
    if (motor == u"SQLITE") {
        config_.Servidor = Directorio() + QStringLiteral("Qmt6.db");
        if (!CreaArchivoBase(config_)) throw std::runtime_error("no se pudo crear la base de pruebas");
        return;
    }
    const auto p = Parametros(VariableDe(motor));
    config_.UsuarioBase = p.value(QStringLiteral("user"));
    config_.ClaveBase = p.value(QStringLiteral("password"));
    const QString host = p.value(QStringLiteral("host"));
    const QString puerto = p.value(QStringLiteral("port"));
    // "db" with port "3050" gives "db:3050"; no port gives "db"; no host leaves Servidor empty.
    config_.Servidor = host.isEmpty() ? QString() : (puerto.isEmpty() ? host : host + u':' + puerto);
    // Firebird works on a copy of a template database; the file and directory are opened to other
    // users so a server process running as another user can open and write them.
    if (motor == u"FIREBIRD") {
        const QString archivo = Directorio() + QStringLiteral("QMT6.FDB");
        if (!QFile::copy(p.value(QStringLiteral("plantilla")), archivo))
            throw std::runtime_error("no se pudo copiar la base plantilla de Firebird");
        QFile::setPermissions(archivo, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                           QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther);
        QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                               QFile::ReadOther | QFile::ExeOther | QFile::WriteOther);
        // With no host, the file path itself is the server setting; with a host, the path travels
        // in ArchivoBase.
        if (config_.Servidor.isEmpty())
            config_.Servidor = archivo;
        else
            config_.ArchivoBase = archivo;
        return;
    }
    baseServidor_ = NombreBaseUnico();
    // The name is this process's own: a database by it can only be the leftover of a test that
    // died under the same process id, so it goes first.
    Administra(motor, p, SentenciaBorraBase(motor, baseServidor_));
    // MySQL gets utf8mb4 with a binary collation; PostgreSQL gets UTF8 built from template0, which
    // allows choosing the encoding.
    Administra(
        motor, p,
        motor == u"MYSQL"
            ? QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4 COLLATE utf8mb4_bin")
                  .arg(baseServidor_)
            : QStringLiteral("CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE template0").arg(baseServidor_));
    // For servers, ArchivoBase carries the database name, not a file.
    config_.ArchivoBase = baseServidor_;
}

EmpresaPrueba::~EmpresaPrueba() {
    // An empty name means SQLite or Firebird, whose files go away with the temporary directory.
    if (baseServidor_.isEmpty()) return;
    // A destructor must not throw, so a failed drop is only printed.
    try {
        Administra(motor_, Parametros(VariableDe(motor_)), SentenciaBorraBase(motor_, baseServidor_));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
}

void EmpresaPrueba::EscribeIni() const {
    const QString ini = Directorio() + QStringLiteral("Qmt6Base.ini");
    const QString s = QStringLiteral("CONTABILIDAD");
    const QHash<QString, QString> nombres{{QStringLiteral("SQLITE"), QStringLiteral("SQLite")},
                                          {QStringLiteral("POSTGRESQL"), QStringLiteral("PostgreSQL")},
                                          {QStringLiteral("MYSQL"), QStringLiteral("MySQL")},
                                          {QStringLiteral("FIREBIRD"), QStringLiteral("Firebird")}};
    GrabaIni(s, QStringLiteral("BASE"), nombres.value(motor_, motor_), ini);
    // SQLite stores no server and a file name relative to the company directory, while server
    // products store the full configuration.
    GrabaIni(s, QStringLiteral("SERVER"), motor_ == u"SQLITE" ? QString() : config_.Servidor, ini);
    GrabaIni(s, QStringLiteral("ARCHIVO"),
             motor_ == u"SQLITE" ? QStringLiteral("Qmt6.db") : config_.ArchivoBase, ini);
    GrabaIni(s, QStringLiteral("USUARIO"), config_.UsuarioBase, ini);
    // The ini holds the encoded password, while Config() keeps it decoded; an empty password is
    // written empty, not encoded.
    GrabaIni(s, QStringLiteral("PWD"),
             config_.ClaveBase.isEmpty() ? QString() : CodificaClave(config_.ClaveBase, true), ini);
    GrabaIni(s, QStringLiteral("TRANSACCIONES"), QStringLiteral("S"), ini);
}

std::unique_ptr<Conexion> EmpresaPrueba::NuevaConexion(const QString& nombre) const {
    auto cn = std::make_unique<Conexion>(nombre);
    // Any non-zero result from AbreBaseDatos counts as failure and throws.
    if (AbreBaseDatos(*cn, config_, QStringLiteral("Contabilidad")) != 0)
        throw std::runtime_error("no se pudo abrir la base de pruebas");
    return cn;
}

// The session is reset first so nothing carries over from the previous test; the company's
// configuration is placed in the session before the two connections open.
void PruebaConBase::SetUp() {
    ReiniciaSesion();
    // QMT6_PRUEBA_MENSAJES=1 also prints every message of the scripted port.
    port.aStderr = qEnvironmentVariableIsSet("QMT6_PRUEBA_MENSAJES");
    Sesion().interaccion = &port;
    empresa = std::make_unique<EmpresaPrueba>(GetParam());
    Sesion().DirectorioEmpresa = empresa->Directorio();
    Sesion().BD = empresa->Config();
    Sesion().conexion = empresa->NuevaConexion(QStringLiteral("Conexion"));
    Sesion().conexionGrillas = empresa->NuevaConexion(QStringLiteral("ConexionGrillas"));
}

void PruebaConBase::TearDown() {
    // The connections close before the company is destroyed, so none is left on the database its
    // destructor drops.
    Sesion().conexion.reset();
    Sesion().conexionGrillas.reset();
    Sesion().interaccion = nullptr;
    ReiniciaSesion();
    empresa.reset();
}

// Valid only between SetUp and TearDown, while the session connection exists.
Conexion& PruebaConBase::cn() {
    return *Sesion().conexion;
}

void PruebaSinBase::SetUp() {
    ReiniciaSesion();
    Sesion().interaccion = &port;
}

void PruebaSinBase::TearDown() {
    Sesion().interaccion = nullptr;
    ReiniciaSesion();
}
