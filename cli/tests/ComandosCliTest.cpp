/*
 * Checks the command-line entry point EjecutaComandoCli and its helpers for a single read
 * statement and for CSV writing and reading. Commands run against an in-memory stream, and tests
 * compare the exit status and the text. Across these tests, 0 means success and 2 means unusable
 * arguments or an unknown command. 1 means a failure while running, such as a missing directory, a
 * refused statement, an unwritable output or a failed login. The database fixture prepares a
 * company whose password reaches the command only through QMT6_CLAVE_BD. The master-key tests
 * drive the "clave-maestra" command through QMT6_CLAVE_MAESTRA.
 */
#include "cli/ComandosCli.h"
#include "cli/ComandosBase.h"
#include "cli/Csv.h"
#include "data/Conexion.h"
#include "data/ConsultaLectura.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/Ini.h"
#include "data/ProductoBD.h"
#include "data/Recordset.h"
#include "data/Registro.h"
#include "data/tests/support/EntornoPrueba.h"
#include "data/tests/support/SinEscritura.h"
#include "security/Claves.h"
#include "security/Usuarios.h"
#include <QFile>
#include <QTemporaryDir>

namespace {
// Captures one invocation: its exit status and everything it wrote to the stream.
struct Resultado {
    int estado;
    QString salida;
};

// Each call writes into a fresh string, so output from earlier commands never mixes into the
// result.
Resultado Ejecuta(const QStringList& args) {
    QString texto;
    QTextStream salida(&texto);
    const int estado = EjecutaComandoCli(args, salida);
    return {estado, texto};
}

// The rewrite for "sql server" turns LEFT$(x,2) into SUBSTRING(x,1,2). Without --motor the command
// returns 2, as does an unknown command name.
TEST(ComandoDialecto, MuestraLaSentenciaReescrita) {
    const Resultado r =
        Ejecuta({QStringLiteral("dialecto"), QStringLiteral("--motor"), QStringLiteral("sql server"),
                 QStringLiteral("SELECT LEFT$(NROCUENTA,2) FROM CUENTAS")});
    EXPECT_EQ(r.estado, 0);
    // The expected text has two spaces after SELECT, so this pins the rewriter's exact output,
    // spacing included.
    EXPECT_EQ(r.salida, QStringLiteral("SELECT  SUBSTRING(NROCUENTA,1,2) FROM CUENTAS\n"));
    EXPECT_EQ(Ejecuta({QStringLiteral("dialecto"), QStringLiteral("SELECT 1")}).estado, 2);
    EXPECT_EQ(Ejecuta({QStringLiteral("nada")}).estado, 2);
}

// ConsultaUnica returns the statement stripped of surrounding blanks and trailing semicolons, for
// example "  select 1 ;; " becomes "select 1". It returns an empty optional for anything that is
// not one read. Semicolons and comment markers inside quotes do not split the statement. Any text
// that some product could read as a second statement is refused.
TEST(ComandoSql, UnaSolaLectura) {
    struct Caso {
        const char* sql;
        const char* consulta; // nullptr: refused
    };
    const Caso casos[] = {
        {"SELECT * FROM TABLASC", "SELECT * FROM TABLASC"},
        {"  select 1 ;; ", "select 1"},
        {"SELECT ';' FROM T", "SELECT ';' FROM T"},
        {"SELECT '--', '/*', '#' FROM T", "SELECT '--', '/*', '#' FROM T"},
        {"SELECT \"DELETE\" FROM T", "SELECT \"DELETE\" FROM T"},
        {"WITH X AS (SELECT 1) SELECT * FROM X", "WITH X AS (SELECT 1) SELECT * FROM X"},
        {"SELECT 1; DROP TABLE TABLASC", nullptr},
        {"DELETE FROM TABLASC", nullptr},
        {"SELECT 'a'';' ; DELETE FROM T", nullptr},
        {"SELECT 'sin cerrar", nullptr},
        {"SELECT 1; 'x'", nullptr},
        // A statement that writes behind a read.
        {"WITH X AS (DELETE FROM TABLASC RETURNING CLAVE) SELECT * FROM X", nullptr},
        {"with x as (insert into T values (1) returning *) select * from x", nullptr},
        {"SELECT * INTO COPIA FROM TABLASC", nullptr},
        {"SELECT 1; COMMIT", nullptr},
        // A second statement hidden where one product sees a comment or a quote and another not.
        {"SELECT 1 FROM T /* ' */; DELETE FROM T -- '", nullptr},
        {"SELECT 1 FROM T -- '\n; DELETE FROM T; -- '", nullptr},
        {"SELECT 1 FROM T # '\n; DELETE FROM T; # '", nullptr},
        {"SELECT 1 /*! ; DELETE FROM T */", nullptr},
        {"SELECT '\\'; DELETE FROM T; -- '", nullptr},
        {"SELECT E'\\'', '\\'; DELETE FROM T; '", nullptr},
        {"SELECT $$ ' $$; DELETE FROM T; '", nullptr},
        {"SELECT $a$ ; DELETE FROM T; $a$", nullptr},
        {"SELECT ` ; DELETE FROM T; `", nullptr},
    };
    // value_or gives a visible placeholder, so a wrongly refused statement shows as a mismatch
    // instead of throwing on an empty optional.
    for (const Caso& c : casos) {
        const std::optional<QString> r = ConsultaUnica(QString::fromLatin1(c.sql));
        if (!c.consulta)
            EXPECT_FALSE(r) << c.sql;
        else
            EXPECT_EQ(r.value_or(QStringLiteral("(rechazada)")), QString::fromLatin1(c.consulta)) << c.sql;
    }
}

// Maps argument lists to exit statuses. Password options, --usuario where it is not taken,
// --empresa with "dialecto", and a non-numeric or zero --espera all give 2. A directory that does
// not exist gives 1.
TEST(ArgumentosCli, OpcionesDesconocidasYEstados) {
    struct Caso {
        QStringList args;
        int estado;
    };
    const QString sel = QStringLiteral("SELECT 1");
    const Caso casos[] = {
        // A password typed as an option is refused before anything opens.
        {{"sql", "--clave", "1234", "--directorio", "/tmp", sel}, 2},
        {{"sql", "-p1234", "--directorio", "/tmp", sel}, 2},
        {{"sql", "--usuario=ANA", "--directorio", "/tmp", sel}, 2},
        {{"empresas", "--usuario", "ANA"}, 2},
        {{"clave-maestra", "--clave", "1"}, 2},
        {{"dialecto", "--motor"}, 2},
        {{"dialecto", "--motor", "SQLITE", "--empresa", "X", sel}, 2},
        {{"sql", "--directorio", "/tmp", "--espera", "diez", sel}, 2},
        {{"sql", "--directorio", "/tmp", "--espera", "0", sel}, 2},
        {{"parametros", "--directorio", "/no/existe/", "--espera", "5"}, 1},
        {{"sql", "--directorio", "/no/existe/", "DELETE FROM TABLASC"}, 1},
        {{"nada"}, 2},
        {{"dialecto", "--motor", "SQLITE", sel}, 0},
    };
    // The joined arguments label each failure, since the table has no case names.
    for (const Caso& c : casos)
        EXPECT_EQ(Ejecuta(c.args).estado, c.estado) << c.args.join(u' ').toStdString();
}

// Opening /dev/full succeeds, but every write to it fails. A command that would otherwise succeed
// must therefore report 1 when its output cannot be written.
TEST(ArgumentosCli, UnaSalidaQueNoSePuedeEscribirFalla) {
    QFile lleno(QStringLiteral("/dev/full"));
    ASSERT_TRUE(lleno.open(QIODevice::WriteOnly));
    QTextStream salida(&lleno);
    EXPECT_EQ(EjecutaComandoCli({QStringLiteral("dialecto"), QStringLiteral("--motor"),
                                 QStringLiteral("SQLITE"), QStringLiteral("SELECT 1")},
                                salida),
              1);
}

// A field is quoted when it holds a comma, a quote or a line break, and inner quotes are doubled.
// A null QString gives an empty field, and each line ends in CRLF.
TEST(Csv, ComillasSegunRfc4180) {
    EXPECT_EQ(LineaCsv({QStringLiteral("a"), QStringLiteral("b,c"), QStringLiteral("d\"e"),
                        QStringLiteral("f\ng"), QString()}),
              QStringLiteral("a,\"b,c\",\"d\"\"e\",\"f\ng\",\r\n"));
    // Read back: what LineaCsv writes, LF or CRLF line ends, blank lines skipped; an open quote is
    // not a file.
    const std::optional<std::vector<QStringList>> leido =
        LeeCsv(QStringLiteral("a,\"b,c\",\"d\"\"e\",\"f\ng\",\r\n\nx\n\"\"\n,\r\n"));
    ASSERT_TRUE(leido);
    EXPECT_EQ(*leido, (std::vector<QStringList>{{"a", "b,c", "d\"e", "f\ng", ""}, {"x"}, {""}, {"", ""}}));
    // A quote still open at the end makes the whole input invalid, so LeeCsv returns an empty
    // optional.
    EXPECT_FALSE(LeeCsv(QStringLiteral("a,\"b\n")));
}

// The product's read-only mode can be started through its driver.
bool LecturaDisponible(const QString& motor) {
    // An empty list of start statements means the product has no read-only mode to start.
    return !InicioSoloLectura(Producto(motor)).isEmpty();
}

// Builds a company with two TABLASC rows, one holding a comma and quotes and one holding NULL,
// plus an empty users file. It also clears the session so each command opens its own connections.
class ComandoSqlEmpresa : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        empresa->EscribeIni();
        ASSERT_TRUE(CreaFaltantes(cn()));
        ASSERT_TRUE(EjecutaSQL(
            QStringLiteral("INSERT INTO TABLASC (CLAVE,FUNCION) VALUES ('CG00100','Caja, \"chica\"')"),
            cn()));
        ASSERT_TRUE(
            EjecutaSQL(QStringLiteral("INSERT INTO TABLASC (CLAVE,FUNCION) VALUES ('CG00101',NULL)"), cn()));
        ASSERT_TRUE(CreaArchivoUsuarios(RutaArchivoUsuarios(empresa->Directorio()), {}));
        // Dropping the test's session connections makes the command open the company by itself, as
        // a separate run would.
        Sesion().conexion.reset();
        Sesion().conexionGrillas.reset();
        Sesion().interaccion = nullptr;
        // The command line reads the database password from the environment, never from the INI here.
        qputenv("QMT6_CLAVE_BD", empresa->Config().ClaveBase.toUtf8());
        // With PWD blanked in the company INI, the environment variable is the only source of the
        // database password.
        GrabaIni(QStringLiteral("CONTABILIDAD"), QStringLiteral("PWD"), QString(),
                 empresa->Directorio() + "Qmt6Base.ini");
    }
    // Removing the password variable keeps it from reaching later tests.
    void TearDown() override {
        qunsetenv("QMT6_CLAVE_BD");
        PruebaConBase::TearDown();
    }
};

// The comparison is upper-cased because products may return column names and text in different
// letter case. The NULL FUNCION becomes an empty field, and the embedded quotes come out doubled.
TEST_P(ComandoSqlEmpresa, EscribeCsvConEncabezado) {
    if (!LecturaDisponible(GetParam())) GTEST_SKIP() << "no read-only mode on this product";
    const Resultado r = Ejecuta({QStringLiteral("sql"), QStringLiteral("--directorio"), empresa->Directorio(),
                                 QStringLiteral("SELECT CLAVE, FUNCION FROM TABLASC ORDER BY CLAVE")});
    ASSERT_EQ(r.estado, 0);
    EXPECT_EQ(r.salida.toUpper(),
              QStringLiteral("CLAVE,FUNCION\r\nCG00100,\"CAJA, \"\"CHICA\"\"\"\r\nCG00101,\r\n"));
}

TEST_P(ComandoSqlEmpresa, TablasDeLaBaseYColumnasDeUnaTabla) {
    const QStringList empresaArgs{QStringLiteral("tablas-bd"), QStringLiteral("--directorio"),
                                  empresa->Directorio()};
    // "tablas-bd" writes a "Tabla" header followed by one line per table.
    Resultado r = Ejecuta(empresaArgs);
    ASSERT_EQ(r.estado, 0);
    const QStringList lineas = r.salida.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(lineas.first(), QStringLiteral("Tabla"));
    EXPECT_TRUE(lineas.contains(QStringLiteral("TABLASC"), Qt::CaseInsensitive)) << r.salida.toStdString();
    // The table's name in any letter case; its key column is in the primary index.
    r = Ejecuta(empresaArgs + QStringList{QStringLiteral("--tabla"), QStringLiteral("tablasc")});
    ASSERT_EQ(r.estado, 0);
    const QStringList columnas = r.salida.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(columnas.size(), 3) << r.salida.toStdString();
    EXPECT_EQ(columnas[0], QStringLiteral("Campo,Tipo,Longitud,Indices,Primaria"));
    // The CLAVE row is alphanumeric with length 40, and its Primaria column is "Si" because the
    // column is in the primary index.
    EXPECT_TRUE(columnas[1].toUpper().startsWith(QStringLiteral("CLAVE,ALFANUMERICO,40,")));
    EXPECT_TRUE(columnas[1].endsWith(QStringLiteral(",Si")));
    // FUNCION has an empty Indices field and Primaria "No", which becomes "NO" after upper-casing.
    EXPECT_TRUE(columnas[2].toUpper().startsWith(QStringLiteral("FUNCION,ALFANUMERICO,100,,NO")));
    EXPECT_EQ(
        Ejecuta(empresaArgs + QStringList{QStringLiteral("--tabla"), QStringLiteral("NO_EXISTE")}).estado, 1);
    // A table name given without --tabla is a usage error, so the status is 2 rather than 1.
    EXPECT_EQ(Ejecuta(empresaArgs + QStringList{QStringLiteral("TABLASC")}).estado, 2);
}

// A failing read must return non-zero and leave in qmt6.log, inside the company directory, the
// operation name and the SQL that failed.
TEST_P(ComandoSqlEmpresa, UnErrorTerminaConEstadoYQuedaEnElLog) {
    if (!LecturaDisponible(GetParam())) GTEST_SKIP() << "no read-only mode on this product";
    const Resultado r = Ejecuta({QStringLiteral("sql"), QStringLiteral("--directorio"), empresa->Directorio(),
                                 QStringLiteral("SELECT NADA FROM TABLASC")});
    EXPECT_NE(r.estado, 0);
    QFile log(empresa->Directorio() + "qmt6.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(texto.contains(QStringLiteral("       Operacion: Armar Recordset"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("       SQL: SELECT NADA FROM TABLASC")));
    // Two statements are refused before anything runs, with status 1.
    EXPECT_EQ(Ejecuta({QStringLiteral("sql"), QStringLiteral("--directorio"), empresa->Directorio(),
                       QStringLiteral("SELECT 1 FROM TABLASC; DELETE FROM TABLASC")})
                  .estado,
              1);
}

TEST_P(ComandoSqlEmpresa, ElModoDeSoloLecturaNoDejaEscribir) {
    // Behind the statement check, the database itself refuses every write while the read runs.
    const ProductoBD& producto = Producto(GetParam());
    // A separate connection lets the test switch read-only mode on and off without touching the
    // command's own connection.
    auto otra = empresa->NuevaConexion(QStringLiteral("SoloLectura"));
    // iniciado stays true only when the list is non-empty and every start statement succeeds. Once
    // one statement fails, && skips running the rest.
    bool iniciado = !InicioSoloLectura(producto).isEmpty();
    for (const QString& sql : InicioSoloLectura(producto))
        iniciado = iniciado && EjecutaSQL(sql, *otra, false);
    if (!iniciado) {
        // Products whose read-only mode cannot start here must refuse the sql command instead of
        // running it unprotected.
        EXPECT_EQ(Ejecuta({QStringLiteral("sql"), QStringLiteral("--directorio"), empresa->Directorio(),
                           QStringLiteral("SELECT CLAVE FROM TABLASC")})
                      .estado,
                  1)
            << "a product whose read-only mode cannot start refuses the command";
        return;
    }
    // While read-only mode is on, this insert must fail.
    EXPECT_FALSE(EjecutaSQL(QStringLiteral("INSERT INTO TABLASC (CLAVE,FUNCION) VALUES ('CG00102','X')"),
                            *otra, false));
    // The end statements restore normal writing, so the next insert has to succeed.
    for (const QString& sql : FinSoloLectura(producto))
        ASSERT_TRUE(EjecutaSQL(sql, *otra)) << sql.toStdString();
    EXPECT_TRUE(
        EjecutaSQL(QStringLiteral("INSERT INTO TABLASC (CLAVE,FUNCION) VALUES ('CG00103','X')"), *otra));
    Recordset rs;
    // Only CG00103 lies above CG00101, which proves the insert made in read-only mode stored
    // nothing.
    QString sql = QStringLiteral("SELECT CLAVE FROM TABLASC WHERE CLAVE>'CG00101' ORDER BY CLAVE");
    QStringList claves;
    for (AbreRecordset(rs, sql, *otra); !rs.Eof(); rs.Siguiente())
        claves << rs.Texto(QStringLiteral("CLAVE"));
    EXPECT_EQ(claves, QStringList{QStringLiteral("CG00103")});
}

// Instantiates the parameterised tests; each test gets its product name through GetParam().
QMT6_EN_TODOS_LOS_PRODUCTOS(ComandoSqlEmpresa);
} // namespace

namespace {
// A valid key in QMT6_CLAVE_MAESTRA is stored and returns 0, and "abc" is rejected with 1 while
// the stored key is kept. An empty value removes the key and returns 0, and an unset variable
// gives 2.
TEST(ComandoClaveMaestra, SeGuardaCifradaYSeQuita) {
    CosteMinimoDeHashEnPruebas(true);
    qunsetenv("QMT6_CLAVE_MAESTRA");
    qputenv("QMT6_CLAVE_MAESTRA", "20262026");
    EXPECT_EQ(Ejecuta({QStringLiteral("clave-maestra")}).estado, 0);
    EXPECT_TRUE(EsClaveMaestra(QStringLiteral("20262026")));
    EXPECT_FALSE(EsClaveMaestra(QStringLiteral("2026")));
    QFile registro(ArchivoRegistro());
    ASSERT_TRUE(registro.open(QIODevice::ReadOnly));
    // The settings file must not contain the key in plain text.
    EXPECT_FALSE(registro.readAll().contains("20262026"));
    qputenv("QMT6_CLAVE_MAESTRA", "abc");
    EXPECT_EQ(Ejecuta({QStringLiteral("clave-maestra")}).estado, 1);
    EXPECT_TRUE(EsClaveMaestra(QStringLiteral("20262026"))) << "an invalid value changes nothing";
    qputenv("QMT6_CLAVE_MAESTRA", "");
    EXPECT_EQ(Ejecuta({QStringLiteral("clave-maestra")}).estado, 0);
    EXPECT_FALSE(EsClaveMaestra(QStringLiteral("20262026")));
    qunsetenv("QMT6_CLAVE_MAESTRA");
    EXPECT_EQ(Ejecuta({QStringLiteral("clave-maestra")}).estado, 2);
}

// Both setting a new key and clearing it must report 1 and print nothing when the settings file
// cannot be written. The previously stored key must still be in force afterwards.
TEST(ComandoClaveMaestra, NuncaDiceQueGraboLoQueNoGrabo) {
    CosteMinimoDeHashEnPruebas(true);
    qputenv("QMT6_CLAVE_MAESTRA", "20262026");
    ASSERT_EQ(Ejecuta({QStringLiteral("clave-maestra")}).estado, 0);
    ASSERT_TRUE(GrabaRegistro(QStringLiteral("Varios"), QStringLiteral("Editor"), QStringLiteral("kate")));
    // A full disk keeps the settings file as it was; so does a settings path that is a directory.
    QTemporaryDir directorio;
    // The original settings location is saved so it can be restored right after pointing it at a
    // directory.
    const QByteArray registro = qgetenv("QMT6_REGISTRO");
    for (const char* clave : {"31313131", ""}) {
        qputenv("QMT6_CLAVE_MAESTRA", clave);
        Resultado r;
        {
            // The no-write condition lasts only for this block, so it covers just the one command.
            SinEscritura lleno;
            r = Ejecuta({QStringLiteral("clave-maestra")});
        }
        EXPECT_EQ(r.estado, 1) << clave;
        EXPECT_EQ(r.salida, QString()) << clave;
        EXPECT_TRUE(EsClaveMaestra(QStringLiteral("20262026"))) << clave;
        // A directory in place of the settings file is the second failure case.
        qputenv("QMT6_REGISTRO", directorio.path().toLocal8Bit());
        r = Ejecuta({QStringLiteral("clave-maestra")});
        qputenv("QMT6_REGISTRO", registro);
        EXPECT_EQ(r.estado, 1) << clave;
        EXPECT_EQ(r.salida, QString()) << clave;
    }
    // Clears the master key so later tests start without one.
    qputenv("QMT6_CLAVE_MAESTRA", "");
    EXPECT_EQ(Ejecuta({QStringLiteral("clave-maestra")}).estado, 0);
    qunsetenv("QMT6_CLAVE_MAESTRA");
    BorraValorRegistro(QStringLiteral("Varios"), QStringLiteral("Editor"));
}
} // namespace
