/*
 * Opens a company by the name it has in the company list, then checks the login rules, audit
 * records and per-command permissions of the command line. The fixture registers the company under
 * a name unique to the product and process, and creates an empty users file. ConUsuarios then
 * fills that file with an admin password and two users. Ejecuta passes the password through
 * QMT6_CLAVE and the user through --usuario. Auditoria reads AUDITC on a connection of its own,
 * which shows the login and logout rows each command leaves.
 */
#include "app/ListaEmpresas.h"
#include "cli/ComandosCli.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/ModeloParametros.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include "security/Claves.h"
#include "security/Usuarios.h"
#include <QCoreApplication>
#include <QFile>
#include <tuple>

namespace {
struct ResultadoIngreso {
    int estado;
    QString salida;
};

class EmpresaCli : public PruebaConBase {
protected:
    QString nombre;
    void SetUp() override {
        PruebaConBase::SetUp();
        CosteMinimoDeHashEnPruebas(true);
        empresa->EscribeIni();
        ASSERT_TRUE(CreaFaltantes(cn()));
        ASSERT_TRUE(GrabaParametrosModelo(cn(), 2026));
        // Adding the product name and process id keeps this company's entry in the shared list
        // distinct from other products and processes.
        nombre = QStringLiteral("Acme %1 %2").arg(GetParam()).arg(QCoreApplication::applicationPid());
        ASSERT_TRUE(AgregaALista(qEnvironmentVariable("QMT6_SISTEMA"), {nombre, empresa->Directorio()}));
        ASSERT_TRUE(CreaArchivoUsuarios(RutaArchivoUsuarios(empresa->Directorio()), {}));
        Sesion().conexion.reset();
        Sesion().conexionGrillas.reset();
        Sesion().interaccion = nullptr;
    }
    void TearDown() override {
        // Removing the password variable keeps it from leaking into later tests.
        qunsetenv("QMT6_CLAVE");
        PruebaConBase::TearDown();
    }
    // Logins in force: ADMIN "1234", ANA "55" with every permission and LUIS "66" with none;
    // two failed attempts are allowed.
    void ConUsuarios() {
        const QString ruta = RutaArchivoUsuarios(empresa->Directorio());
        ASSERT_EQ(ModificaArchivoUsuarios(ruta,
                                          [](ArchivoUsuarios& a) {
                                              // Each password is first put in canonical form, then
                                              // hashed. The admin password is "1234", and intentos
                                              // allows two failed attempts.
                                              a.cabecera.claveAdmin =
                                                  HashClave(*ClaveCanonica(QStringLiteral("1234")));
                                              a.cabecera.intentos = 2;
                                              return true;
                                          }),
                  EstadoArchivo::Correcto);
        for (const auto& [nombre, clave, permisos] :
             {std::tuple{"ANA", "55", PermitidoPermiso}, std::tuple{"LUIS", "66", 'A'}}) {
            RegistroUsuario u = NuevoRegistroUsuario(QString::fromLatin1(nombre), QStringLiteral("5"));
            u.clave = HashClave(*ClaveCanonica(QString::fromLatin1(clave)));
            u.fechaClave = Ahora();
            // The permission string is LargoPermisos copies of one character, so each user has
            // either every permission or none.
            u.permisos = QByteArray(LargoPermisos, permisos);
            ASSERT_TRUE(AgregaUsuario(ruta, u));
        }
    }
    // The command opens the company by name; "sql" reads CG00100's key.
    ResultadoIngreso Ejecuta(const QString& usuario, const char* clave, const QString& comando) {
        // A null password leaves QMT6_CLAVE as it already is. Within one test, an earlier call's
        // password can therefore still be in force.
        if (clave) qputenv("QMT6_CLAVE", clave);
        QStringList args{comando, QStringLiteral("--empresa"), nombre};
        // An empty user name sends no --usuario option at all.
        if (!usuario.isEmpty()) args << QStringLiteral("--usuario") << usuario;
        if (comando == u"sql") args << QStringLiteral("SELECT CLAVE FROM TABLASC WHERE CLAVE='CG00100'");
        QString texto;
        QTextStream salida(&texto);
        const int estado = EjecutaComandoCli(args, salida);
        return {estado, texto};
    }
    // Logging in through a command every product runs.
    ResultadoIngreso Ingresa(const QString& usuario, const char* clave) {
        return Ejecuta(usuario, clave, QStringLiteral("parametros"));
    }
    QStringList Auditoria() {
        // A separate connection reads the audit rows, because the command's session has been
        // closed by the time the test looks.
        auto otra = empresa->NuevaConexion(QStringLiteral("Lectura"));
        QStringList r;
        Recordset rs;
        QString sql = QStringLiteral("SELECT USUARIO, CLAVE FROM AUDITC ORDER BY SECUENCIA");
        for (AbreRecordset(rs, sql, *otra); !rs.Eof(); rs.Siguiente())
            r << rs.Texto(QStringLiteral("USUARIO")) + u'/' + rs.Texto(QStringLiteral("CLAVE"));
        return r;
    }
};

TEST_P(EmpresaCli, ListaYAbrePorNombre) {
    QString texto;
    QTextStream salida(&texto);
    // "empresas" prints each entry as name,directory.
    ASSERT_EQ(EjecutaComandoCli({QStringLiteral("empresas")}, salida), 0);
    EXPECT_TRUE(texto.contains(nombre + u',' + empresa->Directorio()));
    // With no logins defined, the company opens without a user or password and writes no audit
    // rows.
    const ResultadoIngreso r = Ingresa({}, nullptr);
    EXPECT_EQ(r.estado, 0);
    EXPECT_TRUE(r.salida.startsWith(QStringLiteral("NombreEmpresa = Empresa Modelo\n")))
        << r.salida.toStdString();
    EXPECT_TRUE(Auditoria().isEmpty()) << "no logins in force, no audit";
}

TEST_P(EmpresaCli, IngresaConLasReglasDelLoginYAudita) {
    ConUsuarios();
    // Once users exist, leaving out --usuario fails even with a valid password. A lower-case "ana"
    // still logs in.
    EXPECT_EQ(Ingresa({}, "55").estado, 1) << "a user is required";
    EXPECT_EQ(Ingresa(QStringLiteral("ana"), "55").estado, 0);
    // One successful command leaves two audit rows: a login row, then a logout row.
    EXPECT_EQ(Auditoria(), (QStringList{QStringLiteral("ANA/Ingreso al Sistema"),
                                        QStringLiteral("ANA/Egreso del Sistema")}));
    // Three wrong passwords with a limit of two disable ANA; the right one no longer opens.
    for (const char* mala : {"0", "56", "57"})
        EXPECT_EQ(Ingresa(QStringLiteral("ANA"), mala).estado, 1) << mala;
    EXPECT_EQ(Ingresa(QStringLiteral("ANA"), "55").estado, 1);
    EXPECT_EQ(Auditoria().last(), QStringLiteral("ANA/Inhabilitacion de Usuario"));
    // Disabling ANA does not affect the admin login.
    EXPECT_EQ(Ingresa(QStringLiteral("ADMIN"), "1234").estado, 0);
}

TEST_P(EmpresaCli, LaConsultaPideElPermisoDeConsultasSql) {
    if (GetParam() == u"FIREBIRD") GTEST_SKIP() << "its read-only mode cannot start through the driver";
    ConUsuarios();
    EXPECT_EQ(Ingresa(QStringLiteral("LUIS"), "66").estado, 0);
    EXPECT_EQ(Ejecuta(QStringLiteral("LUIS"), "66", QStringLiteral("sql")).estado, 1)
        << "LUIS may not use the SQL console";
    // ANA has every permission, so the same query returns its header and the one matching key.
    const ResultadoIngreso r = Ejecuta(QStringLiteral("ANA"), "55", QStringLiteral("sql"));
    EXPECT_EQ(r.estado, 0);
    EXPECT_EQ(r.salida.toUpper(), QStringLiteral("CLAVE\r\nCG00100\r\n"));
}

// The master-data listings ask for the menu permission of their listing, as the SQL console does:
// LUIS, without permissions, sees neither the chart nor the tax ids of the subledgers.
TEST_P(EmpresaCli, LosListadosDeMaestrosPidenSuPermiso) {
    // Each listing command is run for LUIS, expecting status 1, and for ANA, expecting status 0.
    ConUsuarios();
    {
        // The model tables are written on their own connection, which the inner scope closes
        // before any command runs.
        auto otra = empresa->NuevaConexion(QStringLiteral("Tablas"));
        ASSERT_TRUE(GrabaTablasModelo(*otra, 2026));
    }
    const QStringList comandos[] = {
        {QStringLiteral("cuentas")},
        {QStringLiteral("cuentas"), QStringLiteral("--presupuesto")},
        {QStringLiteral("subdiarios")},
        {QStringLiteral("ccostos")},
        {QStringLiteral("anegocio")},
        {QStringLiteral("cotizacion"), QStringLiteral("--fecha"), QStringLiteral("15/06/2026")},
        {QStringLiteral("indices"), QStringLiteral("--desde"), QStringLiteral("202601"),
         QStringLiteral("--hasta"), QStringLiteral("202612")},
    };
    for (const QStringList& comando : comandos) {
        for (const auto& [usuario, clave, estado] :
             {std::tuple{"LUIS", "66", 1}, std::tuple{"ANA", "55", 0}}) {
            qputenv("QMT6_CLAVE", clave);
            QString texto;
            QTextStream salida(&texto);
            EXPECT_EQ(EjecutaComandoCli(comando + QStringList{QStringLiteral("--empresa"), nombre,
                                                              QStringLiteral("--usuario"),
                                                              QString::fromLatin1(usuario)},
                                        salida),
                      estado)
                << comando.join(u' ').toStdString() << ' ' << usuario;
            // Output is empty exactly when the command was refused, so a refused listing prints
            // nothing at all.
            EXPECT_EQ(texto.isEmpty(), estado != 0) << comando.join(u' ').toStdString() << ' ' << usuario;
        }
    }
}

// A bound longer than an account number is refused rather than run into the other bound.
TEST_P(EmpresaCli, CuentasRechazaUnLimiteMasLargoQueLaCuenta) {
    // A 13-digit bound on "cuentas" must return 1 and print nothing, whether it is given as
    // --desde or as --hasta.
    for (const char* opcion : {"--desde", "--hasta"}) {
        QString texto;
        QTextStream salida(&texto);
        EXPECT_EQ(EjecutaComandoCli({QStringLiteral("cuentas"), QString::fromLatin1(opcion),
                                     QStringLiteral("1234567890123"), QStringLiteral("--empresa"), nombre},
                                    salida),
                  1)
            << opcion;
        EXPECT_TRUE(texto.isEmpty()) << opcion;
    }
}

TEST_P(EmpresaCli, SinArchivoDeUsuariosNoSeAbre) {
    ConUsuarios();
    // Once logins are defined, deleting the users file blocks every opening, with or without the
    // admin password. No audit row is written either.
    ASSERT_TRUE(QFile::remove(RutaArchivoUsuarios(empresa->Directorio())));
    EXPECT_EQ(Ingresa({}, nullptr).estado, 1);
    EXPECT_EQ(Ingresa(QStringLiteral("ADMIN"), "1234").estado, 1);
    EXPECT_TRUE(Auditoria().isEmpty());
}

// Instantiates the parameterised tests; each reads its product name through GetParam().
QMT6_EN_TODOS_LOS_PRODUCTOS(EmpresaCli);
} // namespace
