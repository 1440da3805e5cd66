/*
 * Checks how ProcesaSQL turns a code prefix and two widths into the parts of a SELECT over
 * TABLASC: first as text, then run on each engine against rows written by the fixture. The prefix
 * sets the key range, and for CG061 and CGRE1 prefixes it also adds tests on fixed key positions.
 * ComponeSentencia joins the parts, and Lista runs the result and reads CODIGO and DESCRIPCION
 * back.
 */
#include "ui/ConsultaTablas.h"
#include "data/Conexion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"

namespace {

ConfiguracionBD Sqlite() {
    ConfiguracionBD c;
    c.MotorBase = QStringLiteral("SQLITE");
    return c;
}

TEST(ProcesaSQL, SentenciaPorPrefijo) {
    // AF041, 6, 30: the code is 6 characters from position 6, just past the 5-character prefix,
    // and the description is the first 30 of FUNCION. Keys run from the prefix to the prefix
    // followed by zzzzz, so longer keys that start with AF041 fall in range.
    const PartesSentencia af = ProcesaSQL(QStringLiteral("AF041"), 6, 30, Sqlite());
    EXPECT_EQ(
        ComponeSentencia(af),
        QStringLiteral("SELECT MID$(CLAVE,6,6) AS CODIGO , LEFT$(FUNCION,30) AS DESCRIPCION FROM TABLASC") +
            u' ' + QStringLiteral(" WHERE CLAVE>='AF041' AND CLAVE<='AF041zzzzz'") + u' ' + u' ' +
            QStringLiteral(" ORDER BY MID$(CLAVE,6,6)"));

    // At a second width of 60 the description still takes 30 characters, but the condition adds a
    // test that character 52 of FUNCION is S.
    const PartesSentencia plantillas = ProcesaSQL(QStringLiteral("CG061"), 2, 60, Sqlite());
    EXPECT_TRUE(plantillas.base.contains(QStringLiteral("LEFT$(FUNCION,30) AS DESCRIPCION")));
    EXPECT_TRUE(plantillas.condicion.endsWith(
        QStringLiteral(" AND MID$(CLAVE,8,3) = '000' AND MID$(FUNCION, 52, 1)= 'S'")));
    EXPECT_TRUE(ProcesaSQL(QStringLiteral("CG061"), 2, 30, Sqlite())
                    .condicion.endsWith(QStringLiteral("'CG061zzzzz' AND MID$(CLAVE,8,3) = '000'")));

    // For a 7-character report prefix the code starts at 6+7-5, which is position 8, and is 3
    // long. Rows are kept while headers (000 at 8 to 10) and sequences (not 00 at 11 and 12) are
    // left out, and ordering is by the whole key.
    const PartesSentencia filas = ProcesaSQL(QStringLiteral("CGRE1AB"), 3, 30, Sqlite());
    EXPECT_EQ(filas.base,
              QStringLiteral("SELECT  MID$(CLAVE,6+7-5,3) AS CODIGO , LEFT$(FUNCION,30) AS DESCRIPCION "
                             "FROM TABLASC"));
    EXPECT_EQ(filas.orden, QStringLiteral(" ORDER BY CLAVE"));
    EXPECT_TRUE(filas.condicion.endsWith(
        QStringLiteral(" AND MID$(CLAVE,8,3) <> '000' AND MID$(CLAVE,11,2) = '00'")));
    // A 5-character prefix lists report headers, whose positions 8 to 12 are all zero; a
    // 10-character prefix lists the sequences under one row.
    EXPECT_TRUE(ProcesaSQL(QStringLiteral("CGRE1"), 2, 20, Sqlite())
                    .condicion.endsWith(QStringLiteral(" AND MID$(CLAVE,8,5) = '00000'")));
    EXPECT_TRUE(ProcesaSQL(QStringLiteral("CGRE1AB001"), 2, 20, Sqlite())
                    .condicion.endsWith(QStringLiteral(" AND MID$(CLAVE,11,2) <> '00'")));
    // The prefix is a literal, never part of the statement's text.
    EXPECT_EQ(
        ProcesaSQL(QStringLiteral("CGRE1A'"), 3, 30, Sqlite()).condicion,
        QStringLiteral(" WHERE CLAVE>='CGRE1A''' AND CLAVE<='CGRE1A''zzzzz' AND MID$(CLAVE,8,3) <> '000' AND "
                       "MID$(CLAVE,11,2) = '00'"));
}

class ConsultaTablasEnBase : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
        // The last CG061 row pads its text to 51 characters and puts S at 52, so it alone passes
        // the width-60 filter.
        const std::pair<const char*, QString> filas[] = {
            {"AF04000000000", QStringLiteral("Grupos de bienes    06")},
            {"AF041RODADO", QStringLiteral("Rodados")},
            {"AF041MUEBLE", QStringLiteral("Muebles y útiles")},
            {"AF042OTRA", QStringLiteral("Otra tabla")},
            {"CGRE1AB00000", QStringLiteral("Informe AB")},
            {"CGRE1AB00100", QStringLiteral("Fila uno")},
            {"CGRE1AB00101", QStringLiteral("Secuencia uno")},
            {"CGRE1AB00200", QStringLiteral("Fila dos")},
            {"CGRE1CD00000", QStringLiteral("Informe CD")},
            {"CG06101000", QStringLiteral("Plantilla contable")},
            {"CG06101001", QStringLiteral("Renglón")},
            {"CG06102000",
             QString(51, u' ').prepend(QStringLiteral("Plantilla presupuesto")).left(51) + u'S'},
        };
        for (const auto& [clave, funcion] : filas)
            ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QString::fromLatin1(clave), funcion, cn()));
    }
    // Builds the statement for the connection's own configuration and returns trimmed
    // CODIGO=DESCRIPCION pairs in result order.
    QStringList Lista(const QString& prefijo, int n, int m) {
        QStringList r;
        Recordset rs;
        QString sql = ComponeSentencia(ProcesaSQL(prefijo, n, m, cn().Config()));
        for (AbreRecordset(rs, sql, cn()); !rs.Eof(); rs.Siguiente())
            r << rs.Texto(QStringLiteral("CODIGO")).trimmed() + u'=' +
                     rs.Texto(QStringLiteral("DESCRIPCION")).trimmed();
        return r;
    }
};

// AF04000000000 and AF042OTRA fall outside AF041's range, and MUEBLE sorts before RODADO by code.
TEST_P(ConsultaTablasEnBase, ListaCodigosYDescripcionesDeCadaPrefijo) {
    EXPECT_EQ(Lista(QStringLiteral("AF041"), 6, 30),
              (QStringList{QStringLiteral("MUEBLE=Muebles y útiles"), QStringLiteral("RODADO=Rodados")}));
    EXPECT_EQ(Lista(QStringLiteral("CGRE1"), 2, 20),
              (QStringList{QStringLiteral("AB=Informe AB"), QStringLiteral("CD=Informe CD")}));
    // CGRE1AB00101 is a sequence, so it is left out here and comes back under CGRE1AB001 instead.
    EXPECT_EQ(Lista(QStringLiteral("CGRE1AB"), 3, 30),
              (QStringList{QStringLiteral("001=Fila uno"), QStringLiteral("002=Fila dos")}));
    EXPECT_EQ(Lista(QStringLiteral("CGRE1AB001"), 2, 20), QStringList{QStringLiteral("01=Secuencia uno")});
    EXPECT_EQ(
        Lista(QStringLiteral("CG061"), 2, 30),
        (QStringList{QStringLiteral("01=Plantilla contable"), QStringLiteral("02=Plantilla presupuesto")}));
    EXPECT_EQ(Lista(QStringLiteral("CG061"), 2, 60), QStringList{QStringLiteral("02=Plantilla presupuesto")});
    // An apostrophe in a report code is only a character of the prefix.
    EXPECT_TRUE(Lista(QStringLiteral("CGRE1A'"), 3, 30).isEmpty());
    // No message reached the port, so even the apostrophe prefix gave a statement the engine
    // accepted.
    EXPECT_TRUE(port.registros.empty());
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ConsultaTablasEnBase);

} // namespace
