/*
 * Tests of the subdiarios command, which prints the subsidiary ledgers as CSV: a header line, then
 * one row for each ledger in order of number. The fixture runs the command through Ejecuta, and
 * the tests check the rows, how fields are quoted and the usage errors.
 */
#include "cli/ComandosCli.h"
#include "cli/tests/support/PruebaComandoCli.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/ModeloParametros.h"
#include "data/ModeloSubdiarios.h"
#include "data/tests/support/EntornoPrueba.h"
#include "security/Usuarios.h"
#include <QDate>

namespace {
class ComandoSubdiarios : public PruebaComandoCli {
protected:
    ComandoSubdiarios() : PruebaComandoCli({QStringLiteral("subdiarios")}, QDate::currentDate().year()) {}
};

TEST_P(ComandoSubdiarios, SinSubdiariosSoloElEncabezado) {
    QStringList l;
    ASSERT_EQ(Ejecuta({}, l), 0);
    // With no ledgers, only the header is printed.
    EXPECT_EQ(l, QStringList{QStringLiteral("NUMERO,NOMBRE,CODIMP,CUIT")});
}

TEST_P(ComandoSubdiarios, LosSubdiariosEnCsvPorNumero) {
    QStringList l;
    ASSERT_TRUE(GrabaSubdiariosModelo(cn()));
    ASSERT_TRUE(EjecutaSQL(
        QStringLiteral("INSERT INTO SUBDIARI (NUMERO,NOMBRE) VALUES ('C0000','Sin \"datos\"')"), cn()));
    ASSERT_EQ(Ejecuta({}, l), 0);
    // The output holds the model ledgers plus the header and the C0000 row, which sorts first by
    // number.
    ASSERT_EQ(l.size(), int(SubdiariosModelo().size()) + 2);
    // Blank category and tax id come out empty; quotes and commas are quoted.
    EXPECT_EQ(l[1], QStringLiteral("C0000,\"Sin \"\"datos\"\"\",,"));
    EXPECT_EQ(l[2], QStringLiteral("C0001,Papelera Central S.A.,RI,30-71234567-1"));
    EXPECT_EQ(l[4], QStringLiteral("C0003,\"Ruiz, Carolina\",RM,27-28456789-2"));
    EXPECT_EQ(l.last(), QStringLiteral("V0003,\"Gomez, Martin\",RM,20-33445566-2"));
    // A stray positional argument, or an option the command does not have, is a usage error (2).
    EXPECT_EQ(Ejecuta({QStringLiteral("sobrante")}, l), 2);
    EXPECT_EQ(Ejecuta({QStringLiteral("--desde"), QStringLiteral("V")}, l), 2);
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ComandoSubdiarios);
} // namespace
