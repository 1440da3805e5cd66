/*
 * Tests of the parametros command, which prints each company parameter as a "Name = value" line.
 * The fixture builds a company on a test database, and the tests run the command through CorreCli,
 * checking the printed lines and the exit status: 0 on success, 2 for a usage error and 1 for a
 * company it cannot open. A third test points QMT6_SISTEMA at an empty temporary directory. It
 * checks that the command line alone creates the model company and that the sql command then runs
 * on it without a login.
 */
#include "cli/ComandosCli.h"
#include "cli/tests/support/PruebaComandoCli.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Esquema.h"
#include "data/ModeloParametros.h"
#include "data/Registro.h"
#include "data/tests/support/EntornoPrueba.h"
#include "security/Usuarios.h"
#include <QDate>
#include <QTemporaryDir>

namespace {

class ComandoParametros : public PruebaConBase {
protected:
    // A test writes this registry value, and it is not tied to one company, so it is removed here
    // before the base teardown to keep it out of other tests.
    void TearDown() override {
        BorraValorRegistro(QStringLiteral("Varios"), QStringLiteral("ExcelVersion"));
        PruebaConBase::TearDown();
    }
};

TEST_P(ComandoParametros, MuestraLosValoresDeLaEmpresaModelo) {
    const int anio = QDate::currentDate().year();
    // Each step prepares something the command reads: the tables, the model parameters for this
    // year, the ini file and an empty users file.
    ASSERT_TRUE(CreaFaltantes(cn()));
    ASSERT_TRUE(GrabaParametrosModelo(cn(), anio));
    empresa->EscribeIni();
    ASSERT_TRUE(CreaArchivoUsuarios(RutaArchivoUsuarios(empresa->Directorio()), {}));
    // This value comes back below as VersionExcel, so one printed parameter is taken from the
    // registry and not from the database.
    GrabaRegistro(QStringLiteral("Varios"), QStringLiteral("ExcelVersion"), QStringLiteral("97"));

    QStringList lineas;
    ASSERT_EQ(CorreCli({QStringLiteral("parametros"), QStringLiteral("--directorio"), empresa->Directorio()},
                       lineas),
              0);
    // The entry dates depend on the year the model parameters were written for, so the expected
    // text is built from that year.
    const QString a = QString::number(anio);
    for (const QString& esperada :
         {QStringLiteral("NombreEmpresa = Empresa Modelo"), QStringLiteral("Pais = "),
          QStringLiteral("DecimalesImporte = 2"), QStringLiteral("FactorDecimales = 100"),
          QStringLiteral("FormatoImporte = ##########,##0.00"), QStringLiteral("NumeraPorMes = S"),
          QStringLiteral("GeneraAuditoria = S"), QStringLiteral("EstructuraCuentas = 511223"),
          QStringLiteral("MonedaLocal = PESOS"), QStringLiteral("MonedaExtranjera = DOLARES"),
          QStringLiteral("IngresoDesde = 01/01/") + a, QStringLiteral("IngresoHasta = 31/12/") + a,
          QStringLiteral("TasaIva = 21"), QStringLiteral("UltimaDepuracion = "),
          QStringLiteral("VersionExcel = 97")})
        EXPECT_TRUE(lineas.contains(esperada)) << esperada.toStdString();
    // Every line keeps the " = " separator, even one with an empty value: "Pais = " is a complete
    // line.
    for (const QString& l : lineas)
        EXPECT_TRUE(l.contains(QStringLiteral(" = "))) << l.toStdString();
    EXPECT_EQ(lineas.first(), QStringLiteral("NombreEmpresa = Empresa Modelo"));
    EXPECT_EQ(lineas.last(), QStringLiteral("Idioma = "));
}

TEST_P(ComandoParametros, SinEmpresaOSinDirectorioFalla) {
    QStringList lineas;
    // A run with no --directorio is a usage error (2), and a directory that does not exist gives
    // 1.
    EXPECT_EQ(CorreCli({QStringLiteral("parametros")}, lineas), 2);
    EXPECT_EQ(CorreCli({QStringLiteral("parametros"), QStringLiteral("--directorio"),
                        empresa->Directorio() + QStringLiteral("no-existe")},
                       lineas),
              1);
    // lineas holds only what the last run printed, and neither failed run printed anything.
    EXPECT_TRUE(lineas.isEmpty());
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ComandoParametros);

TEST(ComandoParametrosModelo, UnaTerminalNuevaTieneLaEmpresaModelo) {
    // A workstation that never ran the program: the command line makes the model company too.
    QTemporaryDir sistema;
    // The old value is saved here and written back before any check runs.
    const QByteArray antes = qgetenv("QMT6_SISTEMA");
    qputenv("QMT6_SISTEMA", sistema.path().toLocal8Bit());
    QString texto;
    QTextStream salida(&texto);
    const int estado = EjecutaComandoCli(
        {QStringLiteral("parametros"), QStringLiteral("--empresa"), QStringLiteral("Empresa Modelo")},
        salida);
    QString csv;
    QTextStream salidaSql(&csv);
    const int estadoSql = EjecutaComandoCli(
        {QStringLiteral("sql"), QStringLiteral("--empresa"), QStringLiteral("Empresa Modelo"),
         QStringLiteral("SELECT CLAVE FROM TABLASC WHERE CLAVE='CG00100'")},
        salidaSql);
    qputenv("QMT6_SISTEMA", antes);
    EXPECT_EQ(estado, 0);
    EXPECT_TRUE(texto.startsWith(QStringLiteral("NombreEmpresa = Empresa Modelo\n"))) << texto.toStdString();
    EXPECT_EQ(estadoSql, 0) << "the model company asks no login: SUPER may use the SQL console";
    // The sql output is CSV with CRLF line ends: the column name first, then the one matching key.
    EXPECT_EQ(csv, QStringLiteral("CLAVE\r\nCG00100\r\n"));
}

} // namespace
