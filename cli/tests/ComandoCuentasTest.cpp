/*
 * Tests for the "cuentas" command, which lists the chart of accounts as CSV with each account's
 * balance summed from its ASIENTOI lines. With --presupuesto it lists the rows of CUENTAP instead,
 * and --desde and --hasta limit the range of account numbers. SetUp loads the model plan, posts
 * three lines and adds one budget account whose name needs CSV quoting.
 */
#include "cli/ComandosCli.h"
#include "cli/tests/support/PruebaComandoCli.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/ModeloCuentas.h"
#include "data/ModeloParametros.h"
#include "data/tests/support/EntornoPrueba.h"
#include "security/Usuarios.h"
#include <QDate>

namespace {
class ComandoCuentas : public PruebaComandoCli {
protected:
    // Every run gets "cuentas" as its leading argument, so the tests pass only options.
    ComandoCuentas() : PruebaComandoCli({QStringLiteral("cuentas")}, QDate::currentDate().year()) {}
    void SetUp() override {
        PruebaComandoCli::SetUp();
        ASSERT_TRUE(GrabaCuentasModelo(cn()));
        // Account 110101001 sums 1234.5 and 0.25 to 1234.75, and account 410101001 gets -1234.5.
        // Every other account keeps 0.00.
        for (const char* l : {"('2025-04-01','000001','0001','110101001',1234.5)",
                              "('2025-04-01','000001','0002','410101001',-1234.5)",
                              "('2025-04-02','000002','0001','110101001',0.25)"})
            ASSERT_TRUE(EjecutaSQL(
                QStringLiteral("INSERT INTO ASIENTOI (FECHA,ASIENTO,RNG,CUENTA,IMPSLOCAL) VALUES ") +
                    QLatin1String(l),
                cn()));
        // This budget account has the odd currency code X and a comma in its name, so the
        // --presupuesto line shows both the quoting and the stored fields.
        ASSERT_TRUE(
            EjecutaSQL(QStringLiteral("INSERT INTO CUENTAP (NROCUENTA,NOMCUENTA,IMPUTABLE,CODMONEDA,"
                                      "CODAJUSTE) VALUES ('4101','Ventas, presupuesto','S','X','NO')"),
                       cn()));
    }
};

TEST_P(ComandoCuentas, ElPlanEnCsvConSaldosDeLosRenglones) {
    QStringList l;
    ASSERT_EQ(Ejecuta({}, l), 0);
    // The output has one line per model account plus the header. The budget account does not
    // appear in this listing.
    ASSERT_EQ(l.size(), int(CuentasModelo().size()) + 1);
    EXPECT_EQ(l[0], QStringLiteral("NROCUENTA,NOMCUENTA,IMPUTABLE,CODMONEDA,CODAJUSTE,SALDO"));
    EXPECT_EQ(l[1], QStringLiteral("110101001,Caja,S,L,NO,1234.75"));
    EXPECT_TRUE(l.contains(QStringLiteral("410101001,Ventas,S,L,NO,-1234.50")));
    // An account with no lines is still listed, with a balance of 0.00.
    EXPECT_TRUE(l.contains(QStringLiteral("320101001,Resultados no asignados,S,L,NO,0.00")));
}

TEST_P(ComandoCuentas, PresupuestoYRangos) {
    struct Caso {
        QStringList opciones;
        QStringList cuentas; // first field of each line after the header
    };
    // With --presupuesto only the CUENTAP row is listed. A blank --hasta leaves the top of the
    // range open, so the list runs from 510301001 to the end of the model plan. A trailing space
    // in a bound is ignored, and both bounds are inclusive.
    const Caso casos[] = {
        {{QStringLiteral("--presupuesto")}, {QStringLiteral("4101")}},
        {{QStringLiteral("--desde"), QStringLiteral("510301001"), QStringLiteral("--hasta"),
          QStringLiteral("  ")},
         {QStringLiteral("510301001"), QStringLiteral("510301002")}},
        {{QStringLiteral("--hasta"), QStringLiteral("110101002 ")},
         {QStringLiteral("110101001"), QStringLiteral("110101002")}},
        {{QStringLiteral("--desde"), QStringLiteral("210202002"), QStringLiteral("--hasta"),
          QStringLiteral("310101001")},
         {QStringLiteral("210202002"), QStringLiteral("310101001")}},
    };
    for (const Caso& k : casos) {
        QStringList l;
        ASSERT_EQ(Ejecuta(k.opciones, l), 0) << k.opciones.join(u' ').toStdString();
        QStringList cuentas;
        for (const QString& linea : l.mid(1))
            cuentas << linea.section(u',', 0, 0);
        EXPECT_EQ(cuentas, k.cuentas) << k.opciones.join(u' ').toStdString();
    }
    QStringList l;
    ASSERT_EQ(Ejecuta({QStringLiteral("--presupuesto")}, l), 0);
    // The budget line quotes its name and keeps CODMONEDA X. It shows 0.00 because no lines are
    // posted to 4101.
    EXPECT_EQ(l.value(1), QStringLiteral("4101,\"Ventas, presupuesto\",S,X,NO,0.00"));
    // An extra positional argument is a usage error.
    EXPECT_EQ(Ejecuta({QStringLiteral("sobrante")}, l), 2);
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ComandoCuentas);
} // namespace
