#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/ErrorBD.h"
#include "data/Interaccion.h"
#include "data/ProductoBD.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include "data/tests/support/Valores.h"
#include <QSqlDriver>
#include <QSqlQuery>
#include <optional>
#include <sqlite3.h>

// A Recordset reads every value as the driver itself would make it, also where SQLite's
// statement is read in place after the first row: the same QVariant, the same text (NULL apart
// from blank), the same amount and date, and a row the product cannot give reported with the
// driver's own error.
namespace lectura_en_sitio {

struct Fila {
    const char* texto; // nullptr: NULL
    const char* importe;
    std::optional<Fecha> fecha;
    const char* codigo;
};

QString Largo() {
    QString t;
    while (t.size() < 190)
        t += QStringLiteral("año nº 5 € ");
    return t.left(190) + QStringLiteral("ÑÁÉÍÓÚ°ª¿¡");
}

class LecturaEnSitio : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(EjecutaSQL(QStringLiteral("CREATE TABLE LECTURA (N INTEGER NOT NULL PRIMARY KEY, "
                                              "TEXTO VARCHAR(200), IMPORTE NUMERIC(18,4), FECHA DATE, "
                                              "CODIGO VARCHAR(20))"),
                               cn()));
    }
    // The driver's own values of `sql`, every row, read apart from the Recordset.
    std::vector<std::vector<QVariant>> DelDriver(const QString& sql) {
        QSqlQuery q(cn().Base());
        q.setForwardOnly(true);
        q.setNumericalPrecisionPolicy(Producto(GetParam()).precisionNumerica);
        EXPECT_TRUE(q.exec(AdaptaSQL(sql, GetParam())));
        std::vector<std::vector<QVariant>> filas;
        while (q.next()) {
            std::vector<QVariant>& f = filas.emplace_back();
            for (int i = 0; i < q.record().count(); ++i)
                f.push_back(q.value(i));
        }
        return filas;
    }
};

TEST_P(LecturaEnSitio, CadaValorSeLeeComoLoDaElDriver) {
    const ConfiguracionBD& c = cn().Config();
    const QString largo = Largo();
    const std::vector<Fila> filas{
        {nullptr, nullptr, std::nullopt, nullptr},
        {"", "0", F(2024, 2, 29), "000123"},
        {"ñandú º € Ñ", "1234.5678", F(1999, 12, 31), "12.50"},
        {"largo", "-0.0001", std::nullopt, "  x"},
        {"fin", "99999999999.9999", F(2050, 1, 1), "0"},
        {nullptr, "100", F(1900, 1, 1), "€"},
    };
    for (std::size_t i = 0; i < filas.size(); ++i) {
        const Fila& f = filas[i];
        const QString texto = f.texto == nullptr               ? QStringLiteral("NULL")
                              : qstrcmp(f.texto, "largo") == 0 ? CadenaSQL(largo, c)
                                                               : CadenaSQL(QString::fromUtf8(f.texto), c);
        ASSERT_TRUE(EjecutaSQL(
            QStringLiteral("INSERT INTO LECTURA (N, TEXTO, IMPORTE, FECHA, CODIGO) VALUES "
                           "(%1, %2, %3, %4, %5)")
                .arg(NumeroSQL(static_cast<int>(i + 1)), texto,
                     f.importe ? QString::fromLatin1(f.importe) : QStringLiteral("NULL"),
                     f.fecha ? FechaSQL(*f.fecha, c) : QStringLiteral("NULL"),
                     f.codigo ? CadenaSQL(QString::fromUtf8(f.codigo), c) : QStringLiteral("NULL")),
            cn()));
    }
    const QString consulta =
        QStringLiteral("SELECT N, TEXTO, IMPORTE, FECHA, CODIGO, N * 2 AS DOBLE FROM LECTURA ORDER BY N");
    const std::vector<std::vector<QVariant>> driver = DelDriver(consulta);
    ASSERT_EQ(driver.size(), filas.size());

    Recordset rs;
    QString sql = consulta;
    std::size_t n = 0;
    for (AbreRecordset(rs, sql, cn()); !rs.Eof(); rs.Siguiente(), ++n) {
        SCOPED_TRACE(n + 1);
        ASSERT_LT(n, filas.size());
        const Fila& f = filas[n];
        for (int i = 0; i < rs.CantidadCampos(); ++i) {
            const QVariant& esperado = driver[n][static_cast<std::size_t>(i)];
            const QVariant v = rs.Valor(i);
            EXPECT_EQ(v.metaType(), esperado.metaType()) << rs.NombreCampo(i).toStdString();
            EXPECT_EQ(v.isNull(), esperado.isNull()) << rs.NombreCampo(i).toStdString();
            EXPECT_EQ(v, esperado) << rs.NombreCampo(i).toStdString();
            EXPECT_EQ(rs.EsNulo(i), esperado.isNull());
            const QString t = rs.Texto(i);
            EXPECT_EQ(t, esperado.isNull() ? QString() : esperado.toString());
            EXPECT_EQ(t.isNull(), esperado.isNull() || esperado.toString().isNull());
        }
        EXPECT_EQ(rs.Texto(0), QString::number(n + 1));
        EXPECT_EQ(rs.Texto(5), QString::number(2 * (n + 1)));
        const QString texto = f.texto == nullptr               ? QString()
                              : qstrcmp(f.texto, "largo") == 0 ? largo
                                                               : QString::fromUtf8(f.texto);
        EXPECT_EQ(rs.Texto(1), texto);
        EXPECT_EQ(rs.Texto(QStringLiteral("texto")), texto);
        EXPECT_EQ(rs.Texto(1).isNull(), f.texto == nullptr) << "NULL reads as blank, and only NULL as null";
        EXPECT_EQ(rs.ImporteDe(2), f.importe ? Monto(f.importe) : Importe());
        EXPECT_EQ(rs.ImporteDe(QStringLiteral("IMPORTE")), rs.ImporteDe(2));
        EXPECT_EQ(rs.FechaDe(3), f.fecha.value_or(0));
        EXPECT_EQ(rs.FechaDe(QStringLiteral("FECHA")), f.fecha.value_or(0));
        EXPECT_EQ(rs.Texto(4), f.codigo ? QString::fromUtf8(f.codigo) : QString());
        const QSqlRecord r = rs.Registro();
        ASSERT_EQ(r.count(), 6);
        for (int i = 0; i < r.count(); ++i)
            EXPECT_EQ(r.value(i), driver[n][static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(n, filas.size());
    // Past the end nothing is read, by position or by name.
    EXPECT_TRUE(rs.EsNulo(1));
    EXPECT_FALSE(rs.Valor(0).isValid());
    EXPECT_EQ(rs.Texto(1), QString());
    EXPECT_TRUE(rs.ImporteDe(2).EsCero());
    EXPECT_EQ(rs.FechaDe(3), 0);
    EXPECT_FALSE(rs.Fallo());
    EXPECT_TRUE(port.registros.empty());
}

// SQLite only: the servers refuse such statements at the open. A row SQLite cannot give, after
// rows it gave, is told with the very error the driver reports for it (a lock as a lock, with
// its code), and the rows before it are the only ones read.
TEST_P(LecturaEnSitio, UnaFilaQueSQLiteNoDaSeInformaComoLaInformaElDriver) {
    if (!Producto(GetParam()).lecturaEnSitio) GTEST_SKIP() << "only SQLite's statement is read in place";
    const QVariant h = cn().Base().driver()->handle();
    ASSERT_STREQ(h.typeName(), "sqlite3*");
    sqlite3* base = *static_cast<sqlite3* const*>(h.constData());
    // FALLA(n, codigo) fails with SQLite's `codigo` where n is 4.
    const auto falla = [](sqlite3_context* ctx, int, sqlite3_value** v) {
        if (sqlite3_value_int(v[0]) != 4) return sqlite3_result_int(ctx, sqlite3_value_int(v[0]));
        sqlite3_result_error(ctx, "falla de prueba", -1);
        sqlite3_result_error_code(ctx, sqlite3_value_int(v[1]));
    };
    ASSERT_EQ(
        sqlite3_create_function_v2(base, "FALLA", 2, SQLITE_UTF8, nullptr, falla, nullptr, nullptr, nullptr),
        SQLITE_OK);
    for (int i = 1; i <= 6; ++i)
        ASSERT_TRUE(EjecutaSQL(QStringLiteral("INSERT INTO LECTURA (N) VALUES (%1)").arg(i), cn()));

    for (const int codigo : {SQLITE_BUSY, SQLITE_LOCKED, SQLITE_ERROR, SQLITE_CONSTRAINT}) {
        SCOPED_TRACE(codigo);
        const QString consulta =
            QStringLiteral("SELECT N, FALLA(N, %1) AS F FROM LECTURA ORDER BY N").arg(codigo);
        // The driver's own read of the same statement, up to its failure.
        int delDriver = 0;
        QSqlError esperado;
        {
            QSqlQuery q(cn().Base());
            q.setForwardOnly(true);
            ASSERT_TRUE(q.exec(consulta));
            while (q.next())
                ++delDriver;
            esperado = q.lastError();
        }
        ASSERT_EQ(delDriver, 3);
        ASSERT_EQ(esperado.type(), QSqlError::ConnectionError);

        port.registros.clear();
        QString sql = consulta;
        Recordset rs;
        QStringList leidas;
        EXPECT_THROW(
            {
                for (AbreRecordset(rs, sql, cn()); !rs.Eof(); rs.Siguiente())
                    leidas << rs.Texto(0);
            },
            ProgramaTerminado);
        EXPECT_EQ(leidas, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
        EXPECT_TRUE(rs.Fallo());
        // The error, then the offer to mail it.
        ASSERT_FALSE(port.registros.empty());
        EXPECT_EQ(port.registros.front().titulo, QStringLiteral("Leer Recordset"));
        EXPECT_EQ(port.registros.front().texto, TextoError(ErrorDe(esperado, GetParam())));
        EXPECT_EQ(ErrorDe(esperado, GetParam()).nativo.toInt() & 0xff, codigo);
        EXPECT_EQ(EsBloqueo(esperado, GetParam()), codigo == SQLITE_BUSY || codigo == SQLITE_LOCKED);
        rs.Cierra();
        // The session's connection was closed with the program's end; the next case opens it again.
        ASSERT_EQ(AbreBaseDatos(cn(), empresa->Config(), {}), 0);
        const QVariant otra = cn().Base().driver()->handle();
        base = *static_cast<sqlite3* const*>(otra.constData());
        ASSERT_EQ(sqlite3_create_function_v2(base, "FALLA", 2, SQLITE_UTF8, nullptr, falla, nullptr, nullptr,
                                             nullptr),
                  SQLITE_OK);
    }
}

// A scan whose connection is closed under it ends as a failure, as the driver's own read does,
// and never steps the statement the driver has let go.
TEST_P(LecturaEnSitio, UnaConexionCerradaTerminaLaLecturaConUnaFalla) {
    for (int i = 1; i <= 5; ++i)
        ASSERT_TRUE(
            EjecutaSQL(QStringLiteral("INSERT INTO LECTURA (N, TEXTO) VALUES (%1, 'x')").arg(i), cn()));
    if (!Producto(GetParam()).lecturaEnSitio) GTEST_SKIP() << "the servers' drivers fetch ahead";
    QString sql = QStringLiteral("SELECT N, TEXTO FROM LECTURA ORDER BY N");
    Recordset rs;
    ASSERT_TRUE(AbreRecordsetSilencioso(rs, sql, cn()));
    rs.Siguiente();
    ASSERT_EQ(rs.Texto(0), QStringLiteral("2"));
    CierraConexion(cn());
    rs.Siguiente();
    EXPECT_TRUE(rs.Eof());
    EXPECT_TRUE(rs.Fallo());
    EXPECT_EQ(rs.Texto(1), QString());
    EXPECT_TRUE(port.registros.empty()) << "a silent read only logs";
}

QMT6_EN_TODOS_LOS_PRODUCTOS(LecturaEnSitio);
} // namespace lectura_en_sitio
