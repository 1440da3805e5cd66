/*
 * Unit tests for the SQL dialect helpers. AdaptaSQL rewrites LEFT$, MID$, RIGHT$, AS and ROUND for
 * each product and leaves quoted text alone. Builders turn texts, numbers, amounts, dates, LIKE
 * prefixes and ranges into literals, and Producto gives each product's conventions. Config builds
 * a configuration from those conventions the way a company without its own keys would, and most
 * tests are tables of cases with SCOPED_TRACE naming the failing one. One test runs the SQLite
 * forms on an in-memory database to show they compute the same substrings.
 */
#include "data/Dialecto.h"
#include "data/ProductoBD.h"
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Converts to std::string so gtest prints readable values when a check fails.
std::string S(const QString& s) {
    return s.toStdString();
}

// A configuration holding the product's own conventions, as a company INI without those keys gives.
ConfiguracionBD Config(const QString& motor) {
    ConfiguracionBD c;
    c.MotorBase = motor;
    const ConvencionesProducto p = Producto(motor).convenciones;
    c.Comodin = c.ComodinDatos = p.Comodin;
    c.DelimitadorFecha = c.DelimitadorFechaDatos = p.DelimitadorFecha;
    c.Concatenacion = c.ConcatenacionDatos = p.Concatenacion;
    c.FormatoFecha = c.FormatoFechaDatos = p.FormatoFecha;
    c.SentenciaBorrado = p.SentenciaBorrado;
    return c;
}

// Starts from the SQLite conventions and overrides only the date format and delimiter, for
// statements and data alike.
ConfiguracionBD Formato(const QString& formato, const QString& delimitador) {
    ConfiguracionBD c = Config(QStringLiteral("SQLITE"));
    c.FormatoFecha = c.FormatoFechaDatos = formato;
    c.DelimitadorFecha = c.DelimitadorFechaDatos = delimitador;
    return c;
}

const QString kTodos[] = {"SQLITE", "POSTGRESQL",      "MYSQL",  "FIREBIRD", "INTERBASE",      "SQL SERVER",
                          "MANUAL", "SYBASE ANYWHERE", "ORACLE", "ACCESS",   "ACCESS ATACHADO"};

// 31/12/2007 13:45:00
constexpr Fecha kDia = 39447;
// 13 h 45 min is 49500 s, and 49500 / 86400 = 0.5729166667, the fraction shown in the serial
// date-time literal.
const Fecha kMomento = kDia + (13 * 3600 + 45 * 60) / 86400.0;

struct CasoSQL {
    const char* motor;
    const char* entrada;
    const char* esperada;
};

// The engine name goes to AdaptaSQL as text, so names that are empty, unknown or in another case
// are tested too.
void CompruebaAdapta(const std::vector<CasoSQL>& casos) {
    for (const CasoSQL& k : casos) {
        SCOPED_TRACE(std::string(k.motor) + ": " + k.entrada);
        EXPECT_EQ(S(AdaptaSQL(QString::fromUtf8(k.entrada), QString::fromUtf8(k.motor))), k.esperada);
    }
}

} // namespace

TEST(DialectoAdaptaSQL, ReglasDeCadaProducto) {
    CompruebaAdapta({
        {"SQL SERVER", "SELECT LEFT$(NROCUENTA,2) FROM CUENTAS",
         "SELECT  SUBSTRING(NROCUENTA,1,2) FROM CUENTAS"},
        {"SQL SERVER", "RIGHT$(A,3)", " SUBSTRING(A,LEN(A)- 2,3)"},
        {"SQL SERVER", "RIGHT$(A,1)", " SUBSTRING(A,LEN(A)- 0,1)"},
        {"SQL SERVER", "SELECT MID$(CLAVE,6+7-5,3) FROM TABLASC",
         "SELECT  SUBSTRING(CLAVE,6+7-5,3) FROM TABLASC"},
        {"SQL SERVER", "SELECT X AS Y, ROUND(A,2) FROM T", "SELECT X AS Y, ROUND(A,2) FROM T"},
        {"SYBASE ANYWHERE", "LEFT$(A,2)", " SUBSTRING(A,1,2)"},
        {"SYBASE ENTERPRISE", "RIGHT$(A,3)", " SUBSTRING(A,LEN(A)- 2,3)"},
        {"ORACLE", "SELECT X AS Y FROM T", "SELECT X Y FROM T"},
        {"ORACLE", "SELECT LEFT$(A,2) AS B, MID$(A,6+7-5,3) as C FROM T",
         "SELECT  SUBSTR(A,1,2) B,  SUBSTR(A,6+7-5,3) C FROM T"},
        {"ORACLE", "RIGHT$(A,3)", " SUBSTR(A,LENGTH(A)- 2,3)"},
        {"POSTGRESQL", "SELECT LEFT$(NROCUENTA,2) FROM CUENTAS",
         "SELECT  SUBSTR(NROCUENTA,1,2) FROM CUENTAS"},
        {"POSTGRESQL", "MID$(CLAVE,6+7-5,3)", " SUBSTR(CLAVE,6+7-5,3)"},
        {"POSTGRESQL", "RIGHT$(A,3)", " SUBSTR(A,LENGTH(A)- 2,3)"},
        {"POSTGRESQL", "SELECT ROUND(SUM(IMPORTE)*1.5,2) AS T FROM X",
         "SELECT ROUND(CAST(SUM(IMPORTE)*1.5 AS NUMERIC),2) AS T FROM X"},
        {"POSTGRESQL", "SELECT round(A,2), ROUND(B) FROM X",
         "SELECT round(CAST(A AS NUMERIC),2), ROUND(B) FROM X"},
        {"POSTGRESQL", "ROUND(ROUND(A,4)*2,2)", "ROUND(CAST(ROUND(CAST(A AS NUMERIC),4)*2 AS NUMERIC),2)"},
        {"SQLITE", "SELECT LEFT$(NROCUENTA,2) FROM CUENTAS", "SELECT  SUBSTR(NROCUENTA,1,2) FROM CUENTAS"},
        {"SQLITE", "MID$(CLAVE,6+7-5,3)", " SUBSTR(CLAVE,6+7-5,3)"},
        {"SQLITE", "RIGHT$(A,3)", " SUBSTR(A,MAX(LENGTH(A)- 2,1),3)"},
        {"SQLITE", "SELECT ROUND(A,2) AS B FROM T", "SELECT ROUND(A,2) AS B FROM T"},
        {"FIREBIRD", "SELECT LEFT$(NROCUENTA,2) FROM CUENTAS", "SELECT LEFT(NROCUENTA,2) FROM CUENTAS"},
        {"FIREBIRD", "MID$(CLAVE,6+7-5,3)", " SUBSTRING(CLAVE FROM 6+7-5 FOR 3)"},
        {"FIREBIRD", "RIGHT$(A,3)", "RIGHT(A,3)"},
        {"FIREBIRD", "SELECT ROUND(A,2) AS B FROM T", "SELECT ROUND(A,2) AS B FROM T"},
        {"INTERBASE", "SELECT LEFT$(A,2), MID$(A,3,1), ROUND(A,2) FROM T",
         "SELECT LEFT(A,2),  SUBSTRING(A FROM 3 FOR 1), ROUND(A,2) FROM T"},
        {"MYSQL", "SELECT LEFT$(A,2), MID$(A,6+7-5,3), RIGHT$(A,3) AS R FROM T",
         "SELECT LEFT(A,2), MID(A,6+7-5,3), RIGHT(A,3) AS R FROM T"},
        {"ACCESS", "select left$(a,2), mid$(a,1,2), right$(a,1) from t where b='x'",
         "SELECT LEFT(A,2), MID(A,1,2), RIGHT(A,1) FROM T WHERE B='X'"},
        {"ACCESS", "select a as b from t where c='x'", "SELECT A AS B FROM T WHERE C='X'"},
        {"ACCESS ATACHADO", "select round(a,2) from t", "SELECT ROUND(A,2) FROM T"},
        {"ACCESS", "select a from t where c='x'", "select a from t where c='x'"},
        {"MANUAL", "SELECT LEFT$(A,2) AS B FROM T", "SELECT LEFT$(A,2) AS B FROM T"},
        {"", "SELECT LEFT$(A,2) FROM T", "SELECT LEFT$(A,2) FROM T"},
        // Any letter case finds the token; the rest of the statement keeps its case.
        {"SQL SERVER", "select Left$(nroCuenta,2) from cuentas",
         "select  SUBSTRING(nroCuenta,1,2) from cuentas"},
        {"postgresql", "select left$(a,2)", "select  SUBSTR(a,1,2)"},
        // Every occurrence is rewritten.
        {"SQL SERVER", "SELECT LEFT$(A,1), LEFT$(B,2) FROM T WHERE LEFT$(C,3)='X'",
         "SELECT  SUBSTRING(A,1,1),  SUBSTRING(B,1,2) FROM T WHERE  SUBSTRING(C,1,3)='X'"},
    });
}

// A function call inside another one, or a comma inside a quoted argument, stays within its
// argument: the arguments are split at the commas of the call's own level.
TEST(DialectoAdaptaSQL, LlamadasAnidadas) {
    CompruebaAdapta({
        {"SQL SERVER", "LEFT$(MID$(X,2,5),3)", " SUBSTRING( SUBSTRING(X,2,5),1,3)"},
        {"SQL SERVER", "RIGHT$(MID$(X,2,5),3)", " SUBSTRING( SUBSTRING(X,2,5),LEN( SUBSTRING(X,2,5))- 2,3)"},
        {"FIREBIRD", "LEFT$(MID$(X,2,5),3)", "LEFT( SUBSTRING(X FROM 2 FOR 5),3)"},
        {"FIREBIRD", "MID$(LEFT$(X,5),2,3)", " SUBSTRING(LEFT(X,5) FROM 2 FOR 3)"},
        {"FIREBIRD", "MID$(MID$(X,2,5),LEFT$(Y,1),COALESCE(Z,3))",
         " SUBSTRING( SUBSTRING(X FROM 2 FOR 5) FROM LEFT(Y,1) FOR COALESCE(Z,3))"},
        {"POSTGRESQL", "LEFT$(LEFT$(X,4),2)", " SUBSTR( SUBSTR(X,1,4),1,2)"},
        {"POSTGRESQL", "RIGHT$(COALESCE(A,'x,y'),2)",
         " SUBSTR(COALESCE(A,'x,y'),LENGTH(COALESCE(A,'x,y'))- 1,2)"},
        {"SQLITE", "LEFT$(A||',(',2)", " SUBSTR(A||',(',1,2)"},
        {"MYSQL", "LEFT$(MID$(X,2,5),3)", "LEFT(MID(X,2,5),3)"},
    });
}

// A length that is not a positive number stays an expression: "LEN(A)--1" would be a comment.
TEST(DialectoAdaptaSQL, LongitudDeRightQueNoEsUnNumero) {
    CompruebaAdapta({
        {"SQL SERVER", "RIGHT$(A,0)", " SUBSTRING(A,LEN(A)- (0-1),0)"},
        {"ORACLE", "RIGHT$(A,LEN(B))", " SUBSTR(A,LENGTH(A)- (LEN(B)-1),LEN(B))"},
        {"POSTGRESQL", "RIGHT$(A, 3 )", " SUBSTR(A,LENGTH(A)- 2, 3 )"},
    });
}

// Unbalanced or malformed calls are left as written (the database reports them), and the
// rewrite ends.
TEST(DialectoAdaptaSQL, LlamadaIncompletaQuedaComoEsta) {
    CompruebaAdapta({
        {"SQL SERVER", "SELECT LEFT$(A FROM T", "SELECT LEFT$(A FROM T"},
        {"SQL SERVER", "SELECT RIGHT$(A) FROM T", "SELECT RIGHT$(A) FROM T"},
        {"FIREBIRD", "SELECT MID$(A,2) FROM T WHERE LEFT$(B,1)='X'",
         "SELECT MID$(A,2) FROM T WHERE LEFT(B,1)='X'"},
        {"POSTGRESQL", "SELECT ROUND(A,2 FROM T", "SELECT ROUND(A,2 FROM T"},
        {"ORACLE", "SELECT RIGHT$(A,", "SELECT RIGHT$(A,"},
    });
}

// Values reach statements through TextoSQL; the rewrite must not touch them, whatever they hold.
TEST(DialectoAdaptaSQL, TextosEntreComillasNoSeTocan) {
    // The value holds each rewritten token, an unclosed call, a quote and a backslash.
    const QString valor = QStringLiteral("it's LEFT$(x, MID$(y,1 AS ROUND(z,2) RIGHT$( \\");
    for (const QString& motor : kTodos) {
        SCOPED_TRACE(motor.toStdString());
        const ConfiguracionBD c = Config(motor);
        const QString literal = TextoSQL(valor, c);
        const QString sentencia = QStringLiteral("UPDATE T SET D=") + literal +
                                  QStringLiteral(" WHERE LEFT$(K,2)=") + TextoSQL("AB", c);
        const QString adaptada = AdaptaSQL(sentencia, motor);
        // Access uppercases the statement, so its literal is looked for uppercased.
        EXPECT_TRUE(adaptada.contains(motor.startsWith(u"ACCESS") ? literal.toUpper() : literal))
            << adaptada.toStdString();
        // MANUAL rewrites nothing, so LEFT$ is expected to remain there.
        if (motor != u"MANUAL") {
            EXPECT_FALSE(adaptada.contains(u"LEFT$(K")) << adaptada.toStdString();
        }
    }
    CompruebaAdapta({
        {"ORACLE", "INSERT INTO T VALUES ('PAGO AS ACORDADO')", "INSERT INTO T VALUES ('PAGO AS ACORDADO')"},
        {"ACCESS", "SELECT A FROM T WHERE D='x as y'", "SELECT A FROM T WHERE D='x as y'"},
        {"SQL SERVER", "SELECT A FROM T WHERE D='RIGHT$(A,3)' AND E=\"MID$(B,1,2)\"",
         "SELECT A FROM T WHERE D='RIGHT$(A,3)' AND E=\"MID$(B,1,2)\""},
        // On MySQL "\'" does not close the text.
        {"MYSQL", "SELECT 'a\\'LEFT$(B,1)' FROM T", "SELECT 'a\\'LEFT$(B,1)' FROM T"},
        {"POSTGRESQL", "SELECT 'a\\', LEFT$(B,1) FROM T", "SELECT 'a\\',  SUBSTR(B,1,1) FROM T"},
    });
}

// The SQLite forms give what LEFT$, MID$ and RIGHT$ give, short values and nesting included.
TEST(DialectoAdaptaSQL, ReglasDeSQLiteDanElResultadoDeLasFunciones) {
    // A unique connection name keeps this database apart from any other; the inner block destroys
    // the handle and queries before removeDatabase.
    const QString nombre = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
        db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        const ConfiguracionBD c = Config(QStringLiteral("SQLITE"));
        // Lengths 1, 2 and 8 cover values shorter than, and longer than, the requested lengths.
        for (const QString& v : {QStringLiteral("X"), QStringLiteral("AB"), QStringLiteral("ABCDEFGH")}) {
            SCOPED_TRACE(v.toStdString());
            const QString sql = AdaptaSQL(
                QStringLiteral("SELECT RIGHT$(K,4), RIGHT$(K,1), RIGHT$(K,0), LEFT$(K,2), MID$(K,6+7-11,3), "
                               "LEFT$(MID$(K,2,5),3), RIGHT$(LEFT$(K,5),2) FROM (SELECT ") +
                    TextoSQL(v, c) + QStringLiteral(" AS K)"),
                c.MotorBase);
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(sql) && q.next())
                << q.lastError().text().toStdString() << " " << sql.toStdString();
            // QString positions start at 0, so MID$(K,2,3) is mid(1, 3); for "AB", RIGHT$(K,4)
            // becomes SUBSTR(K,MAX(2-3,1),4), which gives "AB".
            const QStringList esperado{v.right(4),  v.right(1),          QString(),         v.left(2),
                                       v.mid(1, 3), v.mid(1, 5).left(3), v.left(5).right(2)};
            for (int i = 0; i < esperado.size(); ++i)
                EXPECT_EQ(S(q.value(i).toString()), S(esperado[i])) << "columna " << i;
        }
        // An escaped prefix matches itself only.
        QSqlQuery q(db);
        // Case-sensitive LIKE makes a row match only through the escaped prefix, not by letter
        // case.
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA case_sensitive_like=ON")));
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE T (K TEXT)")));
        for (const char* k : {"10%A", "10%", "100", "1_2", "132", "a!b", "a!!b", "O'B1", "O'C"})
            ASSERT_TRUE(
                q.exec(QStringLiteral("INSERT INTO T VALUES (") + TextoSQL(QString::fromUtf8(k), c) + u')'));
        const struct {
            const char* prefijo;
            QStringList filas;
        } casos[] = {{"10%", {"10%", "10%A"}}, {"1_", {"1_2"}}, {"a!", {"a!!b", "a!b"}}, {"O'B", {"O'B1"}}};
        for (const auto& k : casos) {
            ASSERT_TRUE(q.exec(QStringLiteral("SELECT K FROM T WHERE K") +
                               PrefijoLikeSQL(QString::fromUtf8(k.prefijo), c) +
                               QStringLiteral(" ORDER BY K")));
            QStringList filas;
            while (q.next())
                filas << q.value(0).toString();
            EXPECT_EQ(S(filas.join(u'|')), S(k.filas.join(u'|'))) << k.prefijo;
        }
    }
    QSqlDatabase::removeDatabase(nombre);
}

TEST(DialectoLiterales, TextoYCadena) {
    const struct {
        const char* motor;
        QString valor;
        const char* texto;
        const char* cadena;
    } casos[] = {
        {"SQLITE", "O'Brien   ", "'O''Brien'", "'O''Brien'"},
        {"SQLITE", "   ", "NULL", "''"},
        {"SQLITE", "", "NULL", "''"},
        {"SQLITE", "  ab", "'  ab'", "'  ab'"},
        {"SQLITE", QString("abc") + QChar(0), "'abc'", "'abc'"},
        {"SQLITE", QString("a") + QChar(0) + "b" + QChar(0xFF) + "  ", "'a b'", "'a b'"},
        {"SQLITE", QString(QChar(0)), "NULL", "''"},
        {"SQLITE", "100%_x", "'100%_x'", "'100%_x'"},
        {"SQLITE", "Año ñandú", "'Año ñandú'", "'Año ñandú'"},
        {"MYSQL", "a\\b", "'a\\\\b'", "'a\\\\b'"},
        {"MYSQL", "it\\'s", "'it\\\\''s'", "'it\\\\''s'"},
        {"POSTGRESQL", "a\\b", "'a\\b'", "'a\\b'"},
        {"ACCESS", "a\\b", "'a\\b'", "'a\\b'"},
        {"SQLITE", "a\\b", "'a\\b'", "'a\\b'"},
        {"FIREBIRD", "a\\b'", "'a\\b'''", "'a\\b'''"},
        {"SQL SERVER", "a\\b", "'a\\b'", "'a\\b'"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(std::string(k.motor) + ": " + k.valor.toStdString());
        const ConfiguracionBD c = Config(QString::fromUtf8(k.motor));
        EXPECT_EQ(S(TextoSQL(k.valor, c)), k.texto);
        EXPECT_EQ(S(CadenaSQL(k.valor, c)), k.cadena);
    }
}

TEST(DialectoLiterales, Numeros) {
    const struct {
        double valor;
        const char* esperado;
    } casos[] = {
        {1234.5, "1234.5"},
        {1e20, "100000000000000000000"},
        {-0.0001, "-0.0001"},
        {0.1 + 0.2, "0.3"},
        {1234.5 * 1.1, "1357.95"},
        {12.0, "12"},
        {0.0, "0"},
        {-0.0, "0"},
        {1e-12, "0.000000000001"},
        {123456789.123456, "123456789.123456"},
        {-2.5e-7, "-0.00000025"},
        {std::numeric_limits<double>::quiet_NaN(), "NULL"},
        {std::numeric_limits<double>::infinity(), "NULL"},
    };
    // The user's locale writes "1.234,5"; SQL never sees it.
    const QLocale anterior;
    // A locale whose decimal separator is a comma is set to prove the output ignores it; the
    // previous default is restored afterwards.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
    for (const auto& k : casos)
        EXPECT_EQ(S(NumeroSQL(k.valor)), k.esperado) << k.valor;
    EXPECT_EQ(S(NumeroSQL(qint64(-1234567))), "-1234567");
    EXPECT_EQ(S(NumeroSQL(std::numeric_limits<qint64>::min())), "-9223372036854775808");
    QLocale::setDefault(anterior);
}

TEST(DialectoLiterales, Importes) {
    const struct {
        qint64 diezmilesimos;
        const char* esperado;
    } casos[] = {
        {123450000, "12345"},      {125000, "12.5"},
        {-1, "-0.0001"},           {0, "0"},
        {-12345678, "-1234.5678"}, {std::numeric_limits<qint64>::max(), "922337203685477.5807"},
    };
    // Ten-thousandths are written as a decimal without trailing zeros: 125000 gives 12.5, and the
    // largest qint64 keeps its four decimals.
    for (const auto& k : casos)
        EXPECT_EQ(S(ImporteSQL(Importe::DeDiezmilesimos(k.diezmilesimos))), k.esperado) << k.diezmilesimos;
}

TEST(DialectoFechas, FormatosDeLiteral) {
    const struct {
        const char* formato;
        const char* delimitador;
        const char* fecha;
        const char* fechaHora;
    } casos[] = {
        {"MM/DD/YYYY", "#", "#12/31/2007#", "#12/31/2007 13:45:00#"},
        {"TS", "'", "{d '2007-12-31'}", "{ts '2007-12-31 13:45:00'}"},
        {"TO_DATE", "'", "TO_DATE('12/31/2007','MM/DD/YYYY')",
         "TO_DATE('12/31/2007 13:45:00','MM/DD/YYYY HH24:MI:SS')"},
        {"YYYY-MM-DD", "'", "'2007-12-31'", "'2007-12-31 13:45:00'"},
        {"yyyy-mm-dd", "'", "'2007-12-31'", "'2007-12-31 13:45:00'"},
        {"MM-DD-YYYY", "'", "'12-31-2007'", "'12-31-2007 13:45:00'"},
        {"YYYY/MM/DD", "'", "'2007/12/31'", "'2007/12/31 13:45:00'"},
        {"D/M/YY", "'", "'31/12/07'", "'31/12/07 13:45:00'"},
        {"", "", "39447", "39447.5729166667"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.formato);
        const ConfiguracionBD c = Formato(QString::fromUtf8(k.formato), QString::fromUtf8(k.delimitador));
        // FechaSQL, FechaSQLDesde and FechaSQLDatos agree for an ordinary day; an empty format
        // gives the serial number itself.
        EXPECT_EQ(S(FechaSQL(kDia, c)), k.fecha);
        EXPECT_EQ(S(FechaSQLDesde(kDia, c)), k.fecha);
        EXPECT_EQ(S(FechaSQLDatos(kDia, c)), k.fecha);
        EXPECT_EQ(S(FechaHoraSQL(kMomento, c)), k.fechaHora);
    }
    // Each product's own conventions give its usual literals.
    EXPECT_EQ(S(FechaSQL(kDia, Config("ORACLE"))), "TO_DATE('12/31/2007','MM/DD/YYYY')");
    EXPECT_EQ(S(FechaHoraSQL(kMomento, Config("SQL SERVER"))), "{ts '2007-12-31 13:45:00'}");
    EXPECT_EQ(S(FechaHoraSQL(kMomento, Config("SYBASE ENTERPRISE"))), "'2007/12/31 13:45:00'");
    EXPECT_EQ(S(FechaSQL(kDia, Config("ACCESS"))), "#12/31/2007#");
    EXPECT_EQ(S(FechaSQL(kDia, Config("FIREBIRD"))), "'2007-12-31'");
}

TEST(DialectoFechas, NulosLimiteYRedondeo) {
    const ConfiguracionBD sqlite = Config("SQLITE");
    const ConfiguracionBD access = Config("ACCESS");
    // Zero or negative dates give NULL, and serial day 1 is 1899-12-31.
    EXPECT_EQ(S(FechaSQL(0, sqlite)), "NULL");
    EXPECT_EQ(S(FechaSQL(-3, sqlite)), "NULL");
    EXPECT_EQ(S(FechaHoraSQL(0, sqlite)), "NULL");
    EXPECT_EQ(S(FechaSQL(1, sqlite)), "'1899-12-31'");
    // The Desde and Datos variants give 1900-01-01 for 0, for negative days and for 1.5, which
    // falls on 1899-12-31.
    EXPECT_EQ(S(FechaSQLDesde(0, access)), "#01/01/1900#");
    EXPECT_EQ(S(FechaSQLDesde(-700, sqlite)), "'1900-01-01'");
    EXPECT_EQ(S(FechaSQLDesde(1.5, sqlite)), "'1900-01-01'");
    EXPECT_EQ(S(FechaSQLDatos(0, sqlite)), "'1900-01-01'");
    // A date literal drops the time; a date-time rounds to the nearest second.
    EXPECT_EQ(S(FechaSQL(kDia + 0.9, sqlite)), "'2007-12-31'");
    EXPECT_EQ(S(FechaSQL(kDia + (86400 - 0.3) / 86400.0, sqlite)), "'2007-12-31'");
    EXPECT_EQ(S(FechaSQL(kDia + (86400 - 0.3) / 86400.0, Formato("", ""))), "39447");
    EXPECT_EQ(S(FechaHoraSQL(kDia + (49500 - 0.4) / 86400.0, sqlite)), "'2007-12-31 13:45:00'");
    // 0.3 s before midnight rounds up to the next day for a date-time, which is 39448 in serial
    // form, while a date keeps its day.
    EXPECT_EQ(S(FechaHoraSQL(kDia + (86400 - 0.3) / 86400.0, sqlite)), "'2008-01-01 00:00:00'");
    EXPECT_EQ(S(FechaHoraSQL(kDia + (86400 - 0.3) / 86400.0, Formato("", ""))), "39448");

    // The grid variant takes the grid's format and delimiter.
    ConfiguracionBD mixta = Config("SQL SERVER");
    mixta.FormatoFechaDatos = QStringLiteral("MM/DD/YYYY");
    mixta.DelimitadorFechaDatos = QStringLiteral("#");
    // FechaSQLDesde keeps the statement format (TS) while FechaSQLDatos takes the grid's format
    // and delimiter.
    EXPECT_EQ(S(FechaSQLDesde(0, mixta)), "{d '1900-01-01'}");
    EXPECT_EQ(S(FechaSQLDatos(0, mixta)), "#01/01/1900#");
    EXPECT_EQ(S(FechaSQLDatos(kDia, mixta)), "#12/31/2007#");
}

TEST(DialectoFechas, FechaHoraActual) {
    const ConfiguracionBD c = Config("SQLITE");
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
    const QString literal = FechaHoraActualSQL(c);
    const QDateTime despues = QDateTime::currentDateTime().addSecs(1);
    // The literal is quoted, so the first and last characters are dropped before parsing; the
    // two-second window allows for the clock moving during the call.
    const QDateTime leida =
        QDateTime::fromString(literal.mid(1, literal.size() - 2), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    ASSERT_TRUE(leida.isValid()) << literal.toStdString();
    EXPECT_GE(leida, antes);
    EXPECT_LE(leida, despues);
}

TEST(DialectoLiterales, LiteralSegunElTipo) {
    const ConfiguracionBD sqlite = Config("SQLITE");
    const struct {
        QVariant valor;
        const char* esperado;
    } casos[] = {
        {QVariant(), "NULL"},
        {QVariant(QMetaType::fromType<QString>()), "NULL"},
        {QVariant(QMetaType::fromType<double>()), "NULL"},
        {QString("O'B  "), "'O''B'"},
        {QString("   "), "NULL"},
        {42, "42"},
        {-7u, "4294967289"},
        {qint64(-9000000000), "-9000000000"},
        {std::numeric_limits<quint64>::max(), "18446744073709551615"},
        {1234.5, "1234.5"},
        {0.5f, "0.5"},
        {true, "1"},
        {false, "0"},
        {QDate(2007, 12, 31), "'2007-12-31'"},
        {QDate(), "NULL"},
        {QDateTime(QDate(2007, 12, 31), QTime(13, 45)), "'2007-12-31 13:45:00'"},
    };
    for (const auto& k : casos)
        EXPECT_EQ(S(LiteralSQL(k.valor, sqlite)), k.esperado) << k.valor.typeName();
    // Date literals follow each product's conventions, here Access's #MM/DD/YYYY#.
    EXPECT_EQ(S(LiteralSQL(QDate(2007, 12, 31), Config("ACCESS"))), "#12/31/2007#");
    EXPECT_EQ(S(LiteralSQL(QString("a\\b"), Config("MYSQL"))), "'a\\\\b'");
}

TEST(DialectoLiterales, PrefijoLike) {
    ConfiguracionBD asterisco = Config("ACCESS");
    asterisco.Comodin = QStringLiteral("*");
    const struct {
        ConfiguracionBD c;
        const char* prefijo;
        const char* esperado;
    } casos[] = {
        {Config("SQLITE"), "1.1", " LIKE '1.1%' ESCAPE '!'"},
        {Config("SQLITE"), "10%_!", " LIKE '10!%!_!!%' ESCAPE '!'"},
        {Config("POSTGRESQL"), "O'B  ", " LIKE 'O''B%' ESCAPE '!'"},
        {Config("POSTGRESQL"), "a\\b", " LIKE 'a\\b%' ESCAPE '!'"},
        {Config("MYSQL"), "a\\b_", " LIKE 'a\\\\b!_%' ESCAPE '!'"},
        {Config("FIREBIRD"), "", " LIKE '%' ESCAPE '!'"},
        {asterisco, "AB%", " LIKE 'AB!%*' ESCAPE '!'"},
    };
    for (const auto& k : casos)
        EXPECT_EQ(S(PrefijoLikeSQL(QString::fromUtf8(k.prefijo), k.c)), k.esperado)
            << k.c.MotorBase.toStdString() << ": " << k.prefijo;
}

TEST(DialectoRangoWhere, Fragmentos) {
    const struct {
        const char* motor;
        const char* desde;
        const char* hasta;
        const char* where;
        const char* esperado;
    } casos[] = {
        {"SQLITE", "1", "2", " WHERE X=1", " AND  CUENTA>='1' AND  CUENTA<='2'"},
        {"SQLITE", "", "ZZZZ", "", ""},
        {"SQLITE", "1", "zz", "", " WHERE  CUENTA>='1'"},
        {"SQLITE", "", "Z", " WHERE X=1", ""},
        {"SQLITE", "", "", " WHERE X=1", ""},
        {"SQLITE", "", "ZZZY", "", " WHERE  CUENTA<='ZZZY'"},
        {"SQLITE", "A", "Z9", "", " WHERE  CUENTA>='A' AND  CUENTA<='Z9'"},
        {"SQLITE", " 1 ", " 2 ", "   ", " WHERE  CUENTA>='1' AND  CUENTA<='2'"},
        {"SQLITE", "", "2", "", " WHERE  CUENTA<='2'"},
        {"POSTGRESQL", "O'B", "O'C' OR 1=1 --", "", " WHERE  CUENTA>='O''B' AND  CUENTA<='O''C'' OR 1=1 --'"},
        {"POSTGRESQL", "a\\", "", "", " WHERE  CUENTA>='a\\'"},
        {"MYSQL", "a\\", "", "", " WHERE  CUENTA>='a\\\\'"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(std::string(k.motor) + " [" + k.desde + "] [" + k.hasta + "] [" + k.where + "]");
        EXPECT_EQ(
            S(RangoWhere(QStringLiteral("CUENTA"), QString::fromUtf8(k.desde), QString::fromUtf8(k.hasta),
                         QString::fromUtf8(k.where), Config(QString::fromUtf8(k.motor)))),
            k.esperado);
    }
}

TEST(DialectoConvenciones, ValoresDeCadaProducto) {
    const struct {
        const char* motor;
        ConvencionesProducto esperadas;
    } casos[] = {
        {"SQLITE", {"%", "'", "||", "YYYY-MM-DD", "DELETE FROM"}},
        {"POSTGRESQL", {"%", "'", "||", "YYYY-MM-DD", "DELETE FROM"}},
        {"MYSQL", {"%", "'", "||", "YYYY-MM-DD", "DELETE FROM"}},
        {"FIREBIRD", {"%", "'", "||", "YYYY-MM-DD", "DELETE FROM"}},
        {"INTERBASE", {"%", "'", "||", "YYYY-MM-DD", "DELETE FROM"}},
        {"SQL SERVER", {"%", "'", "+", "TS", "DELETE FROM"}},
        {"MANUAL", {"%", "'", "+", "TS", "DELETE FROM"}},
        {"ORACLE", {"%", "'", "||", "TO_DATE", "DELETE FROM"}},
        {"SYBASE ANYWHERE", {"%", "'", "+", "YYYY/MM/DD", "DELETE FROM"}},
        {"SYBASE ENTERPRISE", {"%", "'", "+", "YYYY/MM/DD", "DELETE FROM"}},
        {"ACCESS", {"%", "#", "&", "MM/DD/YYYY", "DELETE * FROM"}},
        {"ACCESS ATACHADO", {"%", "#", "&", "MM/DD/YYYY", "DELETE * FROM"}},
        {"Sql Server", {"%", "'", "+", "TS", "DELETE FROM"}},
        {"", {"%", "'", "||", "YYYY-MM-DD", "DELETE FROM"}},
        {"DB2", {"%", "'", "||", "YYYY-MM-DD", "DELETE FROM"}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.motor);
        const ConvencionesProducto p = Producto(QString::fromUtf8(k.motor)).convenciones;
        EXPECT_EQ(S(p.Comodin), S(k.esperadas.Comodin));
        EXPECT_EQ(S(p.DelimitadorFecha), S(k.esperadas.DelimitadorFecha));
        EXPECT_EQ(S(p.Concatenacion), S(k.esperadas.Concatenacion));
        EXPECT_EQ(S(p.FormatoFecha), S(k.esperadas.FormatoFecha));
        EXPECT_EQ(S(p.SentenciaBorrado), S(k.esperadas.SentenciaBorrado));
    }
}
