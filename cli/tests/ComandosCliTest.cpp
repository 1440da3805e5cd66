#include "cli/ComandosCli.h"
#include "cli/ComandosBase.h"
#include "cli/Csv.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/Ini.h"
#include "data/Registro.h"
#include "data/tests/support/EntornoPrueba.h"
#include "security/Claves.h"
#include <QFile>

namespace {
struct Resultado {
    int estado;
    QString salida;
};

Resultado Ejecuta(const QStringList& args) {
    QString texto;
    QTextStream salida(&texto);
    const int estado = EjecutaComandoCli(args, salida);
    return {estado, texto};
}

TEST(ComandoDialecto, MuestraLaSentenciaReescrita) {
    const Resultado r =
        Ejecuta({QStringLiteral("dialecto"), QStringLiteral("--motor"), QStringLiteral("sql server"),
                 QStringLiteral("SELECT LEFT$(NROCUENTA,2) FROM CUENTAS")});
    EXPECT_EQ(r.estado, 0);
    EXPECT_EQ(r.salida, QStringLiteral("SELECT  SUBSTRING(NROCUENTA,1,2) FROM CUENTAS\n"));
    EXPECT_EQ(Ejecuta({QStringLiteral("dialecto"), QStringLiteral("SELECT 1")}).estado, 2);
    EXPECT_EQ(Ejecuta({QStringLiteral("nada")}).estado, 2);
}

TEST(ComandoSql, UnaSolaSentenciaSelect) {
    struct Caso {
        const char* sql;
        bool valida;
    };
    const Caso casos[] = {
        {"SELECT * FROM TABLASC", true},
        {"  select 1 ;", true},
        {"SELECT ';' FROM T", true},
        {"WITH X AS (SELECT 1) SELECT * FROM X", true},
        {"SELECT 1; DROP TABLE TABLASC", false},
        {"DELETE FROM TABLASC", false},
        {"SELECT 'a'';' ; DELETE FROM T", false},
        {"SELECT 'sin cerrar", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(EsUnaSolaConsulta(QString::fromLatin1(c.sql)), c.valida) << c.sql;
}

TEST(Csv, ComillasSegunRfc4180) {
    EXPECT_EQ(LineaCsv({QStringLiteral("a"), QStringLiteral("b,c"), QStringLiteral("d\"e"),
                        QStringLiteral("f\ng"), QString()}),
              QStringLiteral("a,\"b,c\",\"d\"\"e\",\"f\ng\",\r\n"));
}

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
        Sesion().conexion.reset();
        Sesion().conexionGrillas.reset();
        Sesion().interaccion = nullptr;
        // The command line reads the database password from the environment, never from the INI here.
        qputenv("QMT6_CLAVE_BD", empresa->Config().ClaveBase.toUtf8());
        GrabaIni(QStringLiteral("CONTABILIDAD"), QStringLiteral("PWD"), QString(),
                 empresa->Directorio() + "Qmt6Base.ini");
    }
    void TearDown() override {
        qunsetenv("QMT6_CLAVE_BD");
        PruebaConBase::TearDown();
    }
};

TEST_P(ComandoSqlEmpresa, EscribeCsvConEncabezado) {
    const Resultado r = Ejecuta({QStringLiteral("sql"), QStringLiteral("--directorio"), empresa->Directorio(),
                                 QStringLiteral("SELECT CLAVE, FUNCION FROM TABLASC ORDER BY CLAVE")});
    ASSERT_EQ(r.estado, 0);
    EXPECT_EQ(r.salida.toUpper(),
              QStringLiteral("CLAVE,FUNCION\r\nCG00100,\"CAJA, \"\"CHICA\"\"\"\r\nCG00101,\r\n"));
}

TEST_P(ComandoSqlEmpresa, UnErrorTerminaConEstadoYQuedaEnElLog) {
    const Resultado r = Ejecuta({QStringLiteral("sql"), QStringLiteral("--directorio"), empresa->Directorio(),
                                 QStringLiteral("SELECT NADA FROM TABLASC")});
    EXPECT_NE(r.estado, 0);
    QFile log(empresa->Directorio() + "qmt6.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(texto.contains(QStringLiteral("       Operacion: Armar Recordset"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("       SQL: SELECT NADA FROM TABLASC")));
    EXPECT_EQ(Ejecuta({QStringLiteral("sql"), QStringLiteral("--directorio"), empresa->Directorio(),
                       QStringLiteral("SELECT 1 FROM TABLASC; DELETE FROM TABLASC")})
                  .estado,
              3);
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ComandoSqlEmpresa);
} // namespace

namespace {
TEST(ComandoClaveMaestra, SeGuardaCifradaYSeQuita) {
    qputenv("QMT6_HASH_PRUEBAS", "1");
    qputenv("QMT6_CLAVE_MAESTRA", "20262026");
    EXPECT_EQ(Ejecuta({QStringLiteral("clave-maestra")}).estado, 0);
    EXPECT_TRUE(EsClaveMaestra(QStringLiteral("20262026")));
    EXPECT_FALSE(EsClaveMaestra(QStringLiteral("2026")));
    QFile registro(ArchivoRegistro());
    ASSERT_TRUE(registro.open(QIODevice::ReadOnly));
    EXPECT_FALSE(registro.readAll().contains("20262026"));
    qputenv("QMT6_CLAVE_MAESTRA", "abc");
    EXPECT_EQ(Ejecuta({QStringLiteral("clave-maestra")}).estado, 3);
    EXPECT_TRUE(EsClaveMaestra(QStringLiteral("20262026"))) << "an invalid value changes nothing";
    qputenv("QMT6_CLAVE_MAESTRA", "");
    EXPECT_EQ(Ejecuta({QStringLiteral("clave-maestra")}).estado, 0);
    EXPECT_FALSE(EsClaveMaestra(QStringLiteral("20262026")));
    qunsetenv("QMT6_CLAVE_MAESTRA");
    EXPECT_EQ(Ejecuta({QStringLiteral("clave-maestra")}).estado, 2);
}
} // namespace
