/*
 * Tests reading the database configuration from Qmt6Base.ini and opening the company database.
 * ArchivoConfiguracion writes keys to the CONTABILIDAD section of an INI in a temporary folder and
 * reads them back with LeeArchivoConfiguracion. Its tests cover per-engine defaults, grid
 * conventions, a missing engine that ends the program, SQLite paths that must never be created,
 * and a damaged file. AperturaEmpresa runs for each product: it writes the test company's INI and
 * drops the session's connections. Its tests check that LeeConfiguracionBase opens both
 * connections and adds the accounting tables to an older company. They also check a rejected login
 * through the pideClave callback.
 */
#include "data/ConfiguracionBase.h"
#include "data/Catalogo.h"
#include "data/CodificaClave.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Ini.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include "data/tests/support/SinEscritura.h"
#include <QFile>
#include <QTemporaryDir>
#include <optional>

namespace {
class ArchivoConfiguracion : public PruebaSinBase {
protected:
    void SetUp() override {
        PruebaSinBase::SetUp();
        // The error log is written to the company folder, so it stays inside the temporary folder
        // where SesionQueNoSePuedePrepararNoAbre can read it.
        Sesion().DirectorioEmpresa = Dir(); // the error log goes there
    }
    // The temporary folder and everything written to it are removed when the fixture is destroyed.
    QTemporaryDir dir;
    QString Dir() const { return dir.path() + u'/'; }
    void Escribe(std::initializer_list<std::pair<const char*, const char*>> claves) {
        for (const auto& [k, v] : claves)
            GrabaIni(QStringLiteral("CONTABILIDAD"), QLatin1String(k), QString::fromUtf8(v),
                     Dir() + "Qmt6Base.ini");
    }
    ConfiguracionBD Lee() { return LeeArchivoConfiguracion(Dir(), QStringLiteral("Qmt6Base.ini")); }
};

// For Access the file name is joined to the folder and moved to Servidor. The expected cursor
// values differ from the written 7 and 3, so the values read from the file are replaced.
TEST_F(ArchivoConfiguracion, ArchivoSueltoVaAlDirectorioYPasaAlServidor) {
    Escribe({{"BASE", "Access"}, {"ARCHIVO", "CONTAB.DB"}, {"CURSOR", "7"}, {"CURSORDATA", "3"}});
    const ConfiguracionBD c = Lee();
    EXPECT_EQ(c.MotorBase, QStringLiteral("ACCESS"));
    EXPECT_EQ(c.Servidor, Dir() + "CONTAB.DB");
    EXPECT_EQ(c.ArchivoBase, QString());
    EXPECT_EQ(c.UbicacionCursor, 2);
    EXPECT_EQ(c.UbicacionCursorDatos, 2);
    EXPECT_EQ(c.TipoCursor, 3);
    EXPECT_EQ(c.TipoCursorDatos, 1);
    EXPECT_EQ(c.UsaDao, QStringLiteral("N"));
    // Access keeps its own desktop conventions.
    EXPECT_EQ(c.SentenciaBorrado, QStringLiteral("DELETE * FROM"));
}

TEST_F(ArchivoConfiguracion, ConvencionesVaciasSonLasDelProducto) {
    // BASE is trimmed and upper-cased, and a lower-case "s" still turns transactions on.
    Escribe({{"BASE", " postgresql "}, {"SERVER", "db:5433"}, {"ARCHIVO", "conta"}, {"TRANSACCIONES", "s"}});
    const ConfiguracionBD c = Lee();
    EXPECT_EQ(c.MotorBase, QStringLiteral("POSTGRESQL"));
    EXPECT_EQ(c.Servidor, QStringLiteral("db:5433"));
    EXPECT_EQ(c.ArchivoBase, QStringLiteral("conta"));
    EXPECT_EQ(c.Comodin, QStringLiteral("%"));
    EXPECT_EQ(c.DelimitadorFecha, QStringLiteral("'"));
    EXPECT_EQ(c.FormatoFecha, QStringLiteral("YYYY-MM-DD"));
    EXPECT_EQ(c.SentenciaBorrado, QStringLiteral("DELETE FROM"));
    EXPECT_EQ(c.Concatenacion, QStringLiteral("||"));
    EXPECT_TRUE(c.UsaTransacciones);
}

TEST_F(ArchivoConfiguracion, ConvencionesDeLaGrilla) {
    Escribe(
        {{"BASE", "SQLite"}, {"CURSOR", "3"}, {"CURSORDATA", "3"}, {"WILDCAR", "%"}, {"WILDCARDATA", "*"}});
    // CURSOR and CURSORDATA are equal here, so WILDCARDATA is ignored and the grid uses the main
    // wildcard.
    EXPECT_EQ(Lee().ComodinDatos, QStringLiteral("%")) << "same cursor location: the DATA keys are ignored";
    // These keys are added to the same file, so BASE, CURSOR and the wildcards stay; CURSORDATA
    // now differs, so the DATA keys apply.
    Escribe({{"CURSORDATA", "2"}, {"FECHA", "#"}, {"FECHADATA", ""}});
    const ConfiguracionBD c = Lee();
    EXPECT_EQ(c.ComodinDatos, QStringLiteral("*"));
    EXPECT_EQ(c.DelimitadorFechaDatos, QStringLiteral("#")) << "an empty DATA key falls back to the main one";
}

TEST_F(ArchivoConfiguracion, SinProductoTerminaElPrograma) {
    Escribe({{"ARCHIVO", "x.db"}});
    Sesion().DirectorioEmpresa = Dir();
    // With no BASE key the program ends by throwing ProgramaTerminado after showing exactly one
    // message.
    EXPECT_THROW(LeeConfiguracionBase({}), ProgramaTerminado);
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(
        port.registros[0].texto,
        QStringLiteral("No se ha definido el tipo de base de datos en el archivo Qmt6Base.ini.\nIngrese a "
                       "configuración Qmt6Base.ini y actualice este dato, si el valor mostrado es correcto "
                       "oprima Aceptar para actualizar el valor."));
    EXPECT_EQ(port.registros[0].titulo, QStringLiteral("MORVALEN SOFTWARE - Sistema de Contabilidad"));
}

// For a missing file and for two Windows-style paths, opening must return 1, leave the connection
// closed, show one error and create no file.
TEST_F(ArchivoConfiguracion, BaseSQLiteInexistenteOConRutaWindowsNoSeAbreNiSeCrea) {
    struct Caso {
        const char* archivo;
        QString creado; // where a driver would have made the new empty database
        QString mensaje;
    } casos[] = {
        {"emp.db", Dir() + "emp.db", QStringLiteral("No existe la base de datos \"") + Dir() + "emp.db\"."},
        {"C:\\Datos\\emp.db", QStringLiteral("C:\\Datos\\emp.db"),
         QStringLiteral("La base de datos \"C:\\Datos\\emp.db\" es una ruta de Windows. Indique en ARCHIVO "
                        "de Qmt6Base.ini la ruta de la base en este equipo.")},
        {"D:/conta/emp.db", QStringLiteral("D:/conta/emp.db"),
         QStringLiteral("La base de datos \"D:/conta/emp.db\" es una ruta de Windows. Indique en ARCHIVO de "
                        "Qmt6Base.ini la ruta de la base en este equipo.")},
    };
    for (const Caso& k : casos) {
        // Messages are cleared for each case, so each case must show exactly one of its own.
        port.registros.clear();
        Escribe({{"BASE", "SQLite"}, {"ARCHIVO", k.archivo}});
        const ConfiguracionBD c = Lee();
        Conexion cn(QStringLiteral("Prueba"));
        EXPECT_EQ(AbreBaseDatos(cn, c, QStringLiteral("Contabilidad")), 1) << k.archivo;
        EXPECT_FALSE(cn.Abierta());
        ASSERT_EQ(port.registros.size(), 1u) << k.archivo;
        EXPECT_EQ(port.registros[0].texto, k.mensaje);
        EXPECT_EQ(port.registros[0].icono, Icono::Error);
        EXPECT_FALSE(QFile::exists(k.creado)) << k.archivo;
    }
    // Lee still reads the last case's ARCHIVO, a Windows path.
    EXPECT_FALSE(CreaArchivoBase(Lee())) << "no file is made under a Windows path";
    EXPECT_FALSE(QFile::exists(casos[2].creado));

    // Only the create route makes the file, never over an existing one; then the company opens.
    Escribe({{"ARCHIVO", "emp.db"}});
    const ConfiguracionBD c = Lee();
    ASSERT_TRUE(CreaArchivoBase(c));
    // The second call refuses because the file now exists.
    EXPECT_FALSE(CreaArchivoBase(c));
    Conexion cn(QStringLiteral("Prueba"));
    // A return of 0 means the company opened.
    EXPECT_EQ(AbreBaseDatos(cn, c, QStringLiteral("Contabilidad")), 0);
}

TEST_F(ArchivoConfiguracion, SesionQueNoSePuedePrepararNoAbre) {
    // Opening reads nothing of the file: the first set-up statement finds it damaged.
    QFile danada(Dir() + "emp.db");
    ASSERT_TRUE(danada.open(QIODevice::WriteOnly));
    danada.write(QByteArray(4096, 'x'));
    danada.close();
    Escribe({{"BASE", "SQLite"}, {"ARCHIVO", "emp.db"}});
    Conexion cn(QStringLiteral("Prueba"));
    EXPECT_EQ(AbreBaseDatos(cn, Lee(), QStringLiteral("Contabilidad")), 1);
    EXPECT_FALSE(cn.Abierta());
    ASSERT_FALSE(port.registros.empty());
    EXPECT_EQ(port.registros[0].titulo,
              QStringLiteral("Error en la Apertura de la Base de Datos de Contabilidad"));
    EXPECT_TRUE(port.registros[0].texto.contains(QStringLiteral("not a database")))
        << port.registros[0].texto.toStdString();
    QFile log(Sesion().ArchivoErrorLog());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The set-up statement that failed is written to the error log.
    EXPECT_TRUE(log.readAll().contains("SQL: PRAGMA journal_mode=WAL"));
}

class AperturaEmpresa : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        // Writes the company's INI and drops the session connections, so LeeConfiguracionBase has
        // to open both itself.
        empresa->EscribeIni();
        Sesion().conexion.reset();
        Sesion().conexionGrillas.reset();
    }
};

TEST_P(AperturaEmpresa, AbreLasDosConexionesYCreaLasTablas) {
    ASSERT_TRUE(LeeConfiguracionBase({}));
    ASSERT_TRUE(Sesion().conexion && Sesion().conexion->Abierta());
    ASSERT_TRUE(Sesion().conexionGrillas && Sesion().conexionGrillas->Abierta());
    EXPECT_EQ(Sesion().BD.MotorBase, GetParam());
    Recordset rs;
    QString sql = QStringLiteral("SELECT COUNT(*) AS N FROM TABLASC");
    // The grid connection must be able to query TABLASC.
    EXPECT_TRUE(AbreRecordset(rs, sql, *Sesion().conexionGrillas));
}

TEST_P(AperturaEmpresa, EmpresaAnteriorRecibeLasTablasContables) {
    // A company made before the accounting tables existed: only TABLASC, with its rows.
    {
        // The old connection lives in its own block, so it is closed before the configuration
        // opens the base.
        const std::unique_ptr<Conexion> vieja = empresa->NuevaConexion(QStringLiteral("Vieja"));
        ASSERT_TRUE(EjecutaSQL(
            QStringLiteral("CREATE TABLE TABLASC (CLAVE VARCHAR(40) NOT NULL PRIMARY KEY)"), *vieja));
        ASSERT_TRUE(EjecutaSQL(QStringLiteral("INSERT INTO TABLASC (CLAVE) VALUES ('CG00100')"), *vieja));
        CierraConexion(*vieja);
    }
    ASSERT_TRUE(LeeConfiguracionBase({}));
    Conexion& abierta = *Sesion().conexion;
    for (const char* t : {"CUENTAS", "CUENTAP", "CCOSTOS", "CCOSTO2", "SUBDIARI", "ASIENTOC", "ASIENTOI",
                          "ASIENTPC", "ASIENTPI", "ASIENTTC", "ASIENTTI"})
        EXPECT_TRUE(ExisteTabla(abierta, QLatin1String(t))) << t;
    Recordset rs;
    QString sql = QStringLiteral("SELECT CLAVE FROM TABLASC");
    ASSERT_TRUE(AbreRecordset(rs, sql, abierta));
    // The row that was already there survives when the tables are added.
    EXPECT_EQ(rs.Texto(QStringLiteral("CLAVE")), QStringLiteral("CG00100"));
}

TEST_P(AperturaEmpresa, LoginRechazadoPideLaClaveYLaGuarda) {
    if (GetParam() == u"SQLITE") GTEST_SKIP() << "SQLite has no database login";
    const QString ini = empresa->Directorio() + "Qmt6Base.ini";
    const QString buena = empresa->Config().ClaveBase;
    // A wrong stored password makes the first login fail, so pideClave must be asked.
    GrabaIni(QStringLiteral("CONTABILIDAD"), QStringLiteral("PWD"),
             CodificaClave(QStringLiteral("mala"), true), ini);
    int pedidos = 0;
    OpcionesApertura opciones;
    opciones.pideClave = [&](const QString& aplicacion) -> std::optional<QString> {
        ++pedidos;
        EXPECT_EQ(aplicacion, QStringLiteral("Contabilidad"));
        EXPECT_EQ(Sesion().ModoFormulario, QStringLiteral("Contabilidad"));
        // Returns the right password, which must then be saved in coded form in the INI.
        return buena;
    };
    ASSERT_TRUE(LeeConfiguracionBase(opciones));
    EXPECT_EQ(pedidos, 1);
    EXPECT_EQ(CodificaClave(LeeIni(QStringLiteral("CONTABILIDAD"), QStringLiteral("PWD"), ini), false),
              buena);
    QFile log(Sesion().ArchivoErrorLog());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_FALSE(log.readAll().contains(QStringLiteral("mala").toUtf8())) << "no password in the log";

    // Cancelling the prompt ends the program.
    Sesion().conexion.reset();
    Sesion().conexionGrillas.reset();
    GrabaIni(QStringLiteral("CONTABILIDAD"), QStringLiteral("PWD"),
             CodificaClave(QStringLiteral("mala"), true), ini);
    opciones.pideClave = [](const QString&) -> std::optional<QString> { return std::nullopt; };
    EXPECT_THROW(LeeConfiguracionBase(opciones), ProgramaTerminado);
}

TEST_P(AperturaEmpresa, UnaClaveQueNoSePuedeGuardarSeUsaIgual) {
    if (GetParam() == u"SQLITE") GTEST_SKIP() << "SQLite has no database login";
    const QString ini = empresa->Directorio() + "Qmt6Base.ini";
    GrabaIni(QStringLiteral("CONTABILIDAD"), QStringLiteral("PWD"),
             CodificaClave(QStringLiteral("mala"), true), ini);
    // A copy of the INI taken before opening, to prove that the failed save left the file as it
    // was.
    const QByteArray antes = [&] {
        QFile f(ini);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    int pedidos = 0;
    std::optional<SinEscritura> lleno;
    OpcionesApertura opciones;
    opciones.pideClave = [&](const QString&) -> std::optional<QString> {
        // A second question means the typed password was not used: give up instead of looping.
        if (++pedidos > 1) return std::nullopt;
        lleno.emplace(); // the INI cannot be written from here on
        return empresa->Config().ClaveBase;
    };
    bool abierta = false;
    try {
        // A second prompt returns nullopt and ends the program; catching that keeps the test
        // running with abierta false.
        abierta = LeeConfiguracionBase(opciones);
    } catch (const ProgramaTerminado&) {
    }
    // Writing is allowed again before the checks, so the INI can be read back.
    lleno.reset();
    EXPECT_TRUE(abierta);
    EXPECT_EQ(pedidos, 1);
    EXPECT_TRUE(Sesion().conexion && Sesion().conexion->Abierta());
    EXPECT_TRUE(Sesion().conexionGrillas && Sesion().conexionGrillas->Abierta());
    ASSERT_FALSE(port.registros.empty());
    // The base is open, and the last message is a warning with an exclamation icon that the
    // password could not be saved.
    EXPECT_EQ(port.registros.back().icono, Icono::Exclamacion);
    EXPECT_TRUE(port.registros.back().texto.startsWith(QStringLiteral("No se pudo grabar la contraseña")))
        << port.registros.back().texto.toStdString();
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes) << "the INI is as it was";
}

QMT6_EN_TODOS_LOS_PRODUCTOS(AperturaEmpresa);
} // namespace
