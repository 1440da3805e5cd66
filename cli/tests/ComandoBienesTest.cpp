/*
 * Tests for the "bienes" command of the command line, which lists assets as CSV and, through its
 * "reparaciones" and "seguros" subcommands, lists repairs and insurance policies. Each test loads
 * the model assets of 2008 and adds rows by SQL. It then runs Ejecuta, which fills a list with the
 * output lines and returns the exit status: 0 when the run succeeds and 2 for a usage error.
 */
#include "cli/ComandosCli.h"
#include "cli/tests/support/PruebaComandoCli.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/ModeloBienes.h"
#include "data/ModeloParametros.h"
#include "data/tests/support/EntornoPrueba.h"
#include "security/Usuarios.h"
#include <QDate>

namespace {
class ComandoBienes : public PruebaComandoCli {
protected:
    // Every run gets "bienes" as its leading argument, and 2008 is the same year the tests pass to
    // GrabaBienesModelo.
    ComandoBienes() : PruebaComandoCli({QStringLiteral("bienes")}, 2008) {}
};

TEST_P(ComandoBienes, SinBienesSoloElEncabezado) {
    QStringList l;
    // With no assets stored, the output is the header line alone: number, description and then two
    // groups of five columns, one ending in C and one ending in I.
    ASSERT_EQ(Ejecuta({}, l), 0);
    EXPECT_EQ(
        l, QStringList{QStringLiteral("NUMERO,DESCRIPCION,FECHAINCORPC,FECHABAJAC,COSTOORIGMLC,VALORACTACTC,"
                                      "AMORTACUMMLC,FECHAINCORPI,FECHABAJAI,COSTOORIGMLI,VALORACTACTI,"
                                      "AMORTACUMMLI")});
}

TEST_P(ComandoBienes, ElRegistroDelModeloEnCsvPorNumero) {
    QStringList l;
    ASSERT_TRUE(GrabaBienesModelo(cn(), 2008));
    // The number is lower than any model asset's number, so this row comes first. Its description
    // holds a comma and double quotes, so the CSV field must be quoted with doubled quotes: Baja,
    // "vieja" becomes "Baja, ""vieja""". Only COSTOORIGMLC and FECHABAJAI are set, so every other
    // date is blank and every other amount is 0.00.
    ASSERT_TRUE(
        EjecutaSQL(QStringLiteral("INSERT INTO BIENES (NUMERO,DESCRIPCION,COSTOORIGMLC,FECHABAJAI) VALUES "
                                  "('00000000000001','Baja, \"vieja\"',0.5,") +
                       FechaSQL(DateAFecha(QDate(2008, 6, 30)), cn().Config()) + u')',
                   cn()));
    ASSERT_EQ(Ejecuta({}, l), 0);
    // The output has one header line, one line per model asset and one line for the inserted row.
    ASSERT_EQ(l.size(), int(BienesModelo().size()) + 2);
    // Dates blank when none, amounts at the company's decimals, texts quoted when needed.
    EXPECT_EQ(
        l[1],
        QStringLiteral("00000000000001,\"Baja, \"\"vieja\"\"\",,,0.50,0.00,0.00,,30/06/2008,0.00,0.00,0.00"));
    EXPECT_EQ(l[2], QStringLiteral(
                        "00100100000100,Edificio Casa Central,01/01/2003,,1500000.00,0.00,0.00,01/01/2003,,"
                        "1500000.00,0.00,0.00"));
    // Only the start of the last line is checked, so the later amounts of that asset can change
    // without breaking this test.
    EXPECT_TRUE(l.last().startsWith(QStringLiteral("00300100000200,Servidor de Archivos,01/01/2007,")));
    // An extra positional argument is a usage error and returns status 2.
    EXPECT_EQ(Ejecuta({QStringLiteral("sobrante")}, l), 2);
}

// The editors' grids: repairs with their asset's description; one row per policy and insured asset,
// a policy without assets once. The model company brings the vehicle's policy and repair.
TEST_P(ComandoBienes, ReparacionesYSegurosEnCsv) {
    ASSERT_TRUE(GrabaBienesModelo(cn(), 2008));
    const ConfiguracionBD& c = cn().Config();
    // The statements add a repair to the building, add policy 00000123 with a start date and
    // amounts, add policy 00000124 with only a risk, and link the building and the server to the
    // first policy.
    const QString sql[] = {
        QStringLiteral(
            "INSERT INTO REPARACIONES (BIEN,FECHA,PROVEEDOR,OBSERVACIONES,IMPORTEML,IMPORTEME) VALUES "
            "('00100100000100',") +
            FechaSQL(DateAFecha(QDate(2008, 5, 2)), c) +
            QStringLiteral(",'P01','Techo, \"norte\"',1234.5,10)"),
        QStringLiteral("INSERT INTO SEGUROS (POLIZA,COMPANIA,FECHAINICIO,MONTOASEGML,PRIMAML,PRIMAME,RIESGO) "
                       "VALUES ('00000123','001',") +
            FechaSQL(DateAFecha(QDate(2008, 1, 1)), c) + QStringLiteral(",5000,120.75,30.19,'Incendio')"),
        QStringLiteral("INSERT INTO SEGUROS (POLIZA,COMPANIA,RIESGO) VALUES ('00000124','002','Robo')"),
        QStringLiteral(
            "UPDATE BIENES SET POLIZA='00000123', COMPANIA='001' WHERE NUMERO IN ('00100100000100', "
            "'00300100000200')"),
    };
    for (const QString& s : sql)
        ASSERT_TRUE(EjecutaSQL(s, cn()));
    QStringList l;
    ASSERT_EQ(Ejecuta({QStringLiteral("reparaciones")}, l), 0);
    // The new repair is listed with the description of its asset. Its observation contains a comma
    // and quotes, so it is written quoted. 1234.5 is printed as 1234.50 and 10 as 10.00, and the
    // model's vehicle repair follows it.
    EXPECT_EQ(l, (QStringList{
                     QStringLiteral("BIEN,DESCRIPCION,FECHA,OBSERVACIONES,PROVEEDOR,IMPORTEML,IMPORTEME"),
                     QStringLiteral("00100100000100,Edificio Casa Central,02/05/2008,\"Techo, "
                                    "\"\"norte\"\"\",P01,1234.50,10.00"),
                     QStringLiteral("00200100000100,Camioneta Toyota Hilux,15/03/2008,Service de 40.000 km,"
                                    "P000002,850.50,0.00")}));
    ASSERT_EQ(Ejecuta({QStringLiteral("seguros")}, l), 0);
    // Policy 00000123 gives one row for each of its two assets. Policy 00000124 has no asset, so
    // it appears once with an empty number and description, 0.00 amounts and blank dates. The
    // model's vehicle policy comes last.
    EXPECT_EQ(
        l, (QStringList{
               QStringLiteral("POLIZA,COMPANIA,NUMERO,DESCRIPCION,RIESGO,MONTOASEGML,MONTOASEGME,"
                              "FECHACONTRATACION,FECHAINICIO,FECHAFINAL,PRIMAML,PRIMAME"),
               QStringLiteral("00000123,001,00100100000100,Edificio Casa Central,Incendio,5000.00,0.00,,"
                              "01/01/2008,,120.75,30.19"),
               QStringLiteral("00000123,001,00300100000200,Servidor de Archivos,Incendio,5000.00,0.00,,"
                              "01/01/2008,,120.75,30.19"),
               QStringLiteral("00000124,002,,,Robo,0.00,0.00,,,,0.00,0.00"),
               QStringLiteral("00001234,001,00200100000100,Camioneta Toyota Hilux,Todo riesgo,40000.00,0.00,"
                              "01/01/2008,01/01/2008,31/12/2008,1800.00,0.00")}));
    // The seguros listing takes no --libro option, so giving one is a usage error.
    EXPECT_EQ(Ejecuta({QStringLiteral("seguros"), QStringLiteral("--libro"), QStringLiteral("C")}, l), 2);
}

// The parameterized fixture is instantiated through this macro.
QMT6_EN_TODOS_LOS_PRODUCTOS(ComandoBienes);
} // namespace
