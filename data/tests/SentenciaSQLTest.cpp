/*
 * Checks statements with ? markers run through ValoresSQL: values are added in marker order,
 * EjecutaSentencia runs writes and AbreRecordset runs reads. Each stored row is set against the
 * same data written with the literal builders TextoSQL, ImporteSQL, NumeroSQL, FechaSQL and
 * FechaHoraSQL. The fixture creates table PRUEBA with the column types of the connection's
 * product, and Fila renders one row as text so two rows compare as one string.
 */
#include "data/SentenciaSQL.h"
#include "data/Conexion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/ProductoBD.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include <QDate>

namespace {

// A statement with markers stores each value exactly as the same statement with the literal
// builders' text does, whether the product binds the values or has them written in, and a
// value never changes what the statement does.
class SentenciaSQL_ : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        // Column types come from the product's DDL, so one table definition serves each product;
        // texto takes its width, here 60.
        const TiposDDL& t = Producto(cn().Motor()).ddl;
        ASSERT_TRUE(EjecutaSQL(QStringLiteral("CREATE TABLE PRUEBA (N INTEGER NOT NULL, T ") +
                                   t.texto.arg(60) + QStringLiteral(", M ") + t.importe +
                                   QStringLiteral(", R ") + t.tasa + QStringLiteral(", D DATE, H ") +
                                   t.fechaHora + u')' + t.sufijoTabla,
                               cn()));
    }
    // The row `n` as text: T|M|R|D|H.
    QString Fila(int n) {
        // Gives "<ninguna>" when the query cannot be opened; the last segment marks a T that reads
        // empty.
        Recordset rs;
        QString sql = QStringLiteral("SELECT * FROM PRUEBA WHERE N = %1").arg(n);
        if (!AbreRecordset(rs, sql, cn())) return QStringLiteral("<ninguna>");
        return rs.Texto(QStringLiteral("T")) + u'|' + rs.ImporteDe(QStringLiteral("M")).Texto() + u'|' +
               QString::number(rs.Numero(QStringLiteral("R"))) + u'|' +
               FechaADate(rs.FechaDe(QStringLiteral("D"))).toString(Qt::ISODate) + u'|' +
               FechaADateTime(rs.FechaDe(QStringLiteral("H"))).toString(Qt::ISODate) + u'|' +
               (rs.Texto(QStringLiteral("T")).isEmpty() ? QStringLiteral("T nulo") : QString());
    }
};

TEST_P(SentenciaSQL_, GuardaLoMismoQueLosLiterales) {
    // The last seconds of a leap day, which a date-time column must keep to the second.
    const Fecha hora = DateTimeAFecha(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58)));
    struct Caso {
        const char* nombre;
        QString texto;
        const char* monto;
        double tasa;
        Fecha dia;
    };
    // Texts carry quotes, backslashes, LIKE wildcards, statement separators, comment markers and ?
    // signs, which must stay data on both paths.
    const Caso casos[] = {
        {"comillas y barras", QStringLiteral("O'Brien \\ 100% _x_ ''; DROP TABLE PRUEBA; --?"),
         "-1234567.8901", 3.5, DateAFecha(QDate(2024, 2, 29))},
        {"blancos al final", QStringLiteral("  ABC   "), "0.0001", 0, DateAFecha(QDate(1900, 1, 1))},
        {"blanco es nulo", QStringLiteral("   "), "0", -0.25, 0},
        {"signos", QStringLiteral("?'?"), "99999999.99", 1e-6, DateAFecha(QDate(2099, 12, 31))},
    };
    const QString insert = QStringLiteral("INSERT INTO PRUEBA (N,T,M,R,D,H) VALUES (?,?,?,?,?,?)");
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each monto string parses, so the optional is dereferenced directly.
        const Importe monto = *Importe::DeTexto(QString::fromLatin1(c.monto));
        ValoresSQL v;
        // Values in marker order N, T, M, R, D, H; ++n numbers the rows 1 to 4, and the literal
        // copies go to 101 to 104.
        v.Numero(++n).Texto(c.texto).Monto(monto).Numero(c.tasa).Dia(c.dia).Momento(hora);
        ASSERT_TRUE(EjecutaSentencia(insert, v, cn()));
        const ConfiguracionBD& k = cn().Config();
        ASSERT_TRUE(EjecutaSQL(QStringLiteral("INSERT INTO PRUEBA (N,T,M,R,D,H) VALUES (%1,%2,%3,%4,%5,%6)")
                                   .arg(NumeroSQL(100 + n), TextoSQL(c.texto, k), ImporteSQL(monto),
                                        NumeroSQL(c.tasa), FechaSQL(c.dia, k), FechaHoraSQL(hora, k)),
                               cn()));
        EXPECT_EQ(Fila(n), Fila(100 + n));
        // The stored text is what TextoGuardado gives for the input, and the amount keeps every
        // digit, as in -1234567.8901.
        EXPECT_TRUE(Fila(n).startsWith(TextoGuardado(c.texto) + u'|' + monto.Texto() + u'|'))
            << Fila(n).toStdString();
        // Run again with other values, the prepared statement is the same one.
        ValoresSQL otra;
        // Values in the UPDATE's marker order M, T, N.
        otra.Monto(monto).Cadena(c.texto).Numero(n);
        ASSERT_TRUE(EjecutaSentencia(QStringLiteral("UPDATE PRUEBA SET M = M - ? WHERE T = ? AND N = ?"),
                                     otra, cn()));
        // An empty stored text matches no row through T = ?, so zero rows are expected; any other
        // text updates its one row.
        EXPECT_EQ(cn().filasAfectadas, TextoGuardado(c.texto).isEmpty() ? 0 : 1);
    }
    Recordset rs;
    QString sql = QStringLiteral("SELECT COUNT(*) AS C FROM PRUEBA");
    ASSERT_TRUE(AbreRecordset(rs, sql, cn()));
    // Each case adds a marker row and a literal row and the UPDATE adds none: 2 × 4 = 8.
    EXPECT_EQ(rs.Numero(QStringLiteral("C")), 2 * n);
}

// A read with markers finds rows by any value, and two reads of the same statement can be open
// at once: the second never disturbs the rows the first has still to deliver.
TEST_P(SentenciaSQL_, LecturaConMarcas) {
    const QString textos[] = {QStringLiteral("O'Brien"), QStringLiteral("O'Brien"), QStringLiteral("ABC"),
                              QStringLiteral("ABC")};
    // Rows 1 and 2 hold O'Brien, rows 3 and 4 ABC, dated 1 to 4 January 2024.
    for (int n = 1; n <= 4; ++n) {
        ValoresSQL v;
        v.Numero(n)
            .Texto(textos[n - 1])
            .Monto(*Importe::DeTexto(QStringLiteral("0.1")))
            .Dia(DateAFecha(QDate(2024, 1, n)));
        ASSERT_TRUE(
            EjecutaSentencia(QStringLiteral("INSERT INTO PRUEBA (N,T,M,D) VALUES (?,?,?,?)"), v, cn()));
    }
    const QString sql = QStringLiteral("SELECT N, M FROM PRUEBA WHERE T = ? AND D >= ? ORDER BY N");
    auto lee = [&](Recordset& rs, const QString& texto, int desde) {
        ValoresSQL v;
        v.Cadena(texto).DiaDesde(DateAFecha(QDate(2024, 1, desde)));
        return AbreRecordset(rs, sql, v, cn());
    };
    Recordset primero, segundo;
    ASSERT_TRUE(lee(primero, QStringLiteral("O'Brien"), 1));
    // O'Brien from 1 January matches rows 1 and 2.
    EXPECT_EQ(primero.CantidadFilas(), 2);
    EXPECT_EQ(primero.Entero(QStringLiteral("N")), 1);
    EXPECT_EQ(primero.ImporteDe(QStringLiteral("M")), *Importe::DeTexto(QStringLiteral("0.1")));
    // ABC from 4 January matches row 4 only, opened while primero still has row 2 to deliver.
    ASSERT_TRUE(lee(segundo, QStringLiteral("ABC"), 4));
    EXPECT_EQ(segundo.Entero(QStringLiteral("N")), 4);
    segundo.Siguiente();
    EXPECT_TRUE(segundo.Eof());
    primero.Siguiente();
    ASSERT_FALSE(primero.Eof());
    EXPECT_EQ(primero.Entero(QStringLiteral("N")), 2);
    primero.Siguiente();
    EXPECT_TRUE(primero.Eof());
    // The statement let go runs again; a value that tries to widen the condition finds nothing.
    for (int vez = 0; vez < 2; ++vez) {
        Recordset rs;
        // Runs twice in a row to check reuse of the released statement; ABC from 3 January starts
        // at row 3.
        ASSERT_TRUE(lee(rs, QStringLiteral("ABC"), 3));
        EXPECT_EQ(rs.Entero(QStringLiteral("N")), 3);
    }
    Recordset nada;
    // False here means no row was found: the recordset is still open and at its end.
    EXPECT_FALSE(lee(nada, QStringLiteral("x' OR 'a'='a"), 1));
    EXPECT_TRUE(nada.Abierto());
    EXPECT_TRUE(nada.Eof());
}

QMT6_EN_TODOS_LOS_PRODUCTOS(SentenciaSQL_);

} // namespace
