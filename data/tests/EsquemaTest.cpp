/*
 * Runs schema tests against every database product through QMT6_EN_TODOS_LOS_PRODUCTOS, using the
 * connection from cn(). Each parameterized test first calls CreaFaltantes, then checks one
 * property through SQL: creation is idempotent, missing columns are added, an increasing counter
 * works alongside unlimited text, keys sort in binary order, primary keys are enforced, and
 * amounts are stored exactly. A last plain test checks the column type text TipoSQL and
 * SentenciaAgregaColumna produce for each product name.
 */
#include "data/Esquema.h"
#include "data/Catalogo.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"

namespace {
class Esquema : public PruebaConBase {};

TEST_P(Esquema, CreaLoQueFaltaYEsIdempotente) {
    ASSERT_TRUE(CreaFaltantes(cn()));
    for (const TablaEsquema& t : EsquemaEmpresa())
        EXPECT_TRUE(ExisteTabla(cn(), t.nombre)) << t.nombre.toStdString();
    ASSERT_TRUE(CreaFaltantes(cn()));
    // The second run must record nothing on the port, so nothing is created twice and no error is
    // reported.
    EXPECT_TRUE(port.registros.empty());
}

TEST_P(Esquema, AgregaColumnasAUnaTablaVieja) {
    // A company made by an older version: TABLASC without FUNCION.
    ASSERT_TRUE(
        EjecutaSQL(QStringLiteral("CREATE TABLE TABLASC (CLAVE VARCHAR(40) NOT NULL PRIMARY KEY)"), cn()));
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("INSERT INTO TABLASC (CLAVE) VALUES ('CG00100')"), cn()));
    ASSERT_TRUE(CreaFaltantes(cn()));
    // This update works only if CreaFaltantes added FUNCION to the old table while keeping its
    // row.
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("UPDATE TABLASC SET FUNCION='x' WHERE CLAVE='CG00100'"), cn()));
    Recordset rs;
    QString sql = QStringLiteral("SELECT CLAVE, FUNCION FROM TABLASC");
    ASSERT_TRUE(AbreRecordset(rs, sql, cn()));
    EXPECT_EQ(rs.Texto(QStringLiteral("FUNCION")), QStringLiteral("x"));
}

TEST_P(Esquema, ContadorYTextoSinLimite) {
    ASSERT_TRUE(CreaFaltantes(cn()));
    // Twenty thousand characters, a non-ASCII letter and a quote test length, encoding and quoting
    // in TextoSQL together.
    const QString largo = QString(20000, u'x') + QStringLiteral("ñ'");
    const ConfiguracionBD& c = cn().Config();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(EjecutaSQL(
            QStringLiteral("INSERT INTO AUDITC (USUARIO,FECHA,MENU,OPERACION,CLAVE,DETALLES,TABLA) "
                           "VALUES ('JUAN',") +
                FechaHoraActualSQL(c) + QStringLiteral(",'LG','I',NULL,") + TextoSQL(largo, c) +
                QStringLiteral(",NULL)"),
            cn()));
    Recordset rs;
    QString sql = QStringLiteral("SELECT SECUENCIA, DETALLES FROM AUDITC ORDER BY SECUENCIA");
    ASSERT_TRUE(AbreRecordset(rs, sql, cn()));
    qint64 anterior = 0;
    for (; !rs.Eof(); rs.Siguiente()) {
        // SECUENCIA is not given in the insert, so the database must fill it with strictly
        // increasing values.
        EXPECT_GT(rs.Entero(QStringLiteral("SECUENCIA")), anterior);
        anterior = rs.Entero(QStringLiteral("SECUENCIA"));
        EXPECT_EQ(rs.Texto(QStringLiteral("DETALLES")), largo);
    }
}

TEST_P(Esquema, CodigosOrdenadosEnOrdenBinario) {
    ASSERT_TRUE(CreaFaltantes(cn()));
    for (const char* k : {"b", "B", "a", "A", "_", "1"})
        ASSERT_TRUE(EjecutaSQL(
            QStringLiteral("INSERT INTO TABLASC (CLAVE) VALUES ('%1')").arg(QLatin1String(k)), cn()));
    Recordset rs;
    QString sql = QStringLiteral("SELECT CLAVE FROM TABLASC ORDER BY CLAVE");
    QStringList orden;
    for (AbreRecordset(rs, sql, cn()); !rs.Eof(); rs.Siguiente())
        orden << rs.Texto(QStringLiteral("CLAVE"));
    // Byte order puts '1' (0x31) before 'A' and 'B' (0x41, 0x42), then '_' (0x5F), then 'a' and
    // 'b' (0x61, 0x62). A case-insensitive or locale collation would give a different string.
    EXPECT_EQ(orden.join(QString()), QStringLiteral("1AB_ab"));
}

TEST_P(Esquema, ClavesDeMaestrosYAsientos) {
    ASSERT_TRUE(CreaFaltantes(cn()));
    struct Caso {
        const char* tabla;
        const char* columnas;
        const char* fila;
        const char* repetida; // same key: refused
        const char* otra;     // differs in one key column only: accepted
    };
    // CUENTAS refuses a second '1101' even with a different name, so its key is NROCUENTA alone.
    // CUENTAP accepts 'A' next to 'a', so keys are case-sensitive. Each "otra" row changes one key
    // column, which proves that column is part of the key.
    const Caso casos[] = {
        {"CUENTAS", "NROCUENTA,NOMCUENTA", "'1101','Caja'", "'1101','Otra'", "'1101 X','Otra'"},
        {"CUENTAP", "NROCUENTA", "'a'", "'a'", "'A'"},
        {"CCOSTOS", "CCOSTO", "'01'", "'01'", "'010'"},
        {"CCOSTO2", "CCOSTO", "'01'", "'01'", "'02'"},
        {"SUBDIARI", "NUMERO", "'V001'", "'V001'", "'C001'"},
        {"ASIENTOC", "FECHA,ASIENTO", "'2025-03-01','000001'", "'2025-03-01','000001'",
         "'2025-03-02','000001'"},
        {"ASIENTTC", "FECHA,ASIENTO", "'2025-03-01','000001'", "'2025-03-01','000001'",
         "'2025-03-01','000002'"},
        {"ASIENTOI", "FECHA,ASIENTO,RNG", "'2025-03-01','000001','0001'", "'2025-03-01','000001','0001'",
         "'2025-03-01','000001','0002'"},
        {"ASIENTPI", "FECHA,ASIENTO,RNG", "'2025-03-01','000001','0001'", "'2025-03-01','000001','0001'",
         "'2025-03-02','000001','0001'"},
    };
    const QString dialecto = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)");
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.tabla);
        auto inserta = [&](const char* valores) {
            // AdaptaSQL rewrites the statement for cn().Motor() before it runs, so the same text
            // serves every product.
            return EjecutaSQL(AdaptaSQL(dialecto.arg(QLatin1String(k.tabla), QLatin1String(k.columnas),
                                                     QLatin1String(valores)),
                                        cn().Motor()),
                              cn(), false);
        };
        EXPECT_TRUE(inserta(k.fila));
        EXPECT_FALSE(inserta(k.repetida));
        EXPECT_TRUE(inserta(k.otra));
    }
}

TEST_P(Esquema, ImportesExactosEnRenglones) {
    ASSERT_TRUE(CreaFaltantes(cn()));
    const ConfiguracionBD& c = cn().Config();
    // 1234567890123456 ten-thousandths is 123456789012.3456, sixteen significant digits. It must
    // come back exactly, and so must its negation.
    const Importe monto = Importe::DeDiezmilesimos(1234567890123456);
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("INSERT INTO ASIENTOI (FECHA,ASIENTO,RNG,CUENTA,IMPSLOCAL,IVA) "
                                          "VALUES (") +
                               FechaSQL(DateAFecha(QDate(2025, 3, 1)), c) +
                               QStringLiteral(",'000001','0001','1101',") + ImporteSQL(monto) + u',' +
                               ImporteSQL(-monto) + u')',
                           cn()));
    Recordset rs;
    QString sql = QStringLiteral("SELECT IMPSLOCAL, IVA FROM ASIENTOI WHERE CUENTA = '1101'");
    ASSERT_TRUE(AbreRecordset(rs, sql, cn()));
    EXPECT_TRUE(rs.ImporteDe(QStringLiteral("IMPSLOCAL")) == monto);
    EXPECT_TRUE(rs.ImporteDe(QStringLiteral("IVA")) == -monto);
}

QMT6_EN_TODOS_LOS_PRODUCTOS(Esquema);

TEST(EsquemaDDL, TiposPorProducto) {
    const ColumnaEsquema importe{QStringLiteral("IMPORTE"), TipoColumna::Importe};
    const ColumnaEsquema codigo{QStringLiteral("CODIGO"), TipoColumna::Texto, 12};
    // PostgreSQL gets precision 19 and Firebird 18, both with four decimals, matching the
    // ten-thousandths of Importe.
    EXPECT_EQ(TipoSQL(importe, QStringLiteral("POSTGRESQL")), QStringLiteral("NUMERIC(19,4)"));
    EXPECT_EQ(TipoSQL(importe, QStringLiteral("FIREBIRD")), QStringLiteral("NUMERIC(18,4)"));
    // Text columns get each product's binary collation, which gives the byte ordering tested
    // above.
    EXPECT_EQ(TipoSQL(codigo, QStringLiteral("POSTGRESQL")), QStringLiteral("VARCHAR(12) COLLATE \"C\""));
    EXPECT_EQ(TipoSQL(codigo, QStringLiteral("MYSQL")), QStringLiteral("VARCHAR(12) COLLATE utf8mb4_bin"));
    // Firebird's statement adds the column without the COLUMN keyword and with CHARACTER SET UTF8
    // instead of a collation.
    EXPECT_EQ(SentenciaAgregaColumna(QStringLiteral("T"), codigo, QStringLiteral("FIREBIRD")),
              QStringLiteral("ALTER TABLE T ADD CODIGO VARCHAR(12) CHARACTER SET UTF8"));
}
} // namespace
