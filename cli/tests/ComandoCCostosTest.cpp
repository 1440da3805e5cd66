/*
 * Tests for the "ccostos" and "anegocio" commands, which list cost centers and business areas as
 * CSV with four balances each. SetUp loads the model codes, posts three entry lines into ASIENTOI
 * and one into ASIENTPI, and gives one area a name that needs CSV quoting. The expected numbers
 * show that ASIENTOI feeds SALDOML and SALDOME, while ASIENTPI feeds SALDOMLP and SALDOMEP. Each
 * test names its command through EjecutaOtro, because the fixture fixes no leading argument.
 */
#include "cli/ComandosCli.h"
#include "cli/tests/support/PruebaComandoCli.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/ModeloCCostos.h"
#include "data/ModeloParametros.h"
#include "data/tests/support/EntornoPrueba.h"
#include "security/Usuarios.h"
#include <QDate>

namespace {
class ComandoCCostos : public PruebaComandoCli {
protected:
    ComandoCCostos() : PruebaComandoCli({}, QDate::currentDate().year()) {}
    void SetUp() override {
        PruebaComandoCli::SetUp();
        // Each row posts both a center (CCOSTO) and an area (ANEGOC), so the same lines add to
        // both listings. The second row has a NULL area, so it adds only to its center.
        ASSERT_TRUE(GrabaCCostosModelo(cn()));
        // (FECHA, ASIENTO, RNG, CCOSTO, ANEGOC, IMPSLOCAL, IMPSEXTR)
        for (const char* l : {"('2025-04-01','000001','0001','0101001','0201001',1234.5,10.01)",
                              "('2025-04-01','000001','0002','0101001',NULL,-0.5,-0.01)",
                              "('2025-04-02','000002','0001','0301002','0201001',0.25,0)"})
            ASSERT_TRUE(EjecutaSQL(
                QStringLiteral("INSERT INTO ASIENTOI (FECHA,ASIENTO,RNG,CCOSTO,ANEGOC,IMPSLOCAL,IMPSEXTR) "
                               "VALUES ") +
                    QLatin1String(l),
                cn()));
        // This single ASIENTPI row is the only source of the third and fourth balance columns in
        // both listings.
        ASSERT_TRUE(
            EjecutaSQL(QStringLiteral("INSERT INTO ASIENTPI (FECHA,ASIENTO,RNG,CCOSTO,ANEGOC,IMPSLOCAL,"
                                      "IMPSEXTR) VALUES ('2025-05-01','000001','0001','0101001',"
                                      "'0101002',500,5)"),
                       cn()));
        // Area 0102001 is renamed so that its listing line shows the CSV quoting of a comma and of
        // quotes.
        ASSERT_TRUE(EjecutaSQL(
            QStringLiteral("UPDATE CCOSTO2 SET NOMBRE = 'Norte, \"grande\"' WHERE CCOSTO = '0102001'"),
            cn()));
    }
};

TEST_P(ComandoCCostos, CentrosYAreasEnCsvConLosCuatroSaldos) {
    QStringList l;
    ASSERT_EQ(EjecutaOtro({QStringLiteral("ccostos")}, {}, l), 0);
    // There is one line per code of the first model group plus the header. The anegocio listing
    // below uses the second group in the same way.
    ASSERT_EQ(l.size(), int(CCostosDelModelo()[0].codigos.size()) + 1);
    EXPECT_EQ(l[0], QStringLiteral("CCOSTO,NOMBRE,SALDOML,SALDOME,SALDOMLP,SALDOMEP"));
    // Center 0101001 sums 1234.5 and -0.5 to 1234.00, and 10.01 and -0.01 to 10.00. The ASIENTPI
    // row adds 500.00 and 5.00 in the last two columns.
    EXPECT_EQ(l[1], QStringLiteral("0101001,Gerencia general,1234.00,10.00,500.00,5.00"));
    EXPECT_TRUE(l.contains(QStringLiteral("0301002,Mantenimiento,0.25,0.00,0.00,0.00")));
    EXPECT_TRUE(l.contains(QStringLiteral("0102001,Sistemas,0.00,0.00,0.00,0.00")));

    ASSERT_EQ(EjecutaOtro({QStringLiteral("anegocio")}, {}, l), 0);
    ASSERT_EQ(l.size(), int(CCostosDelModelo()[1].codigos.size()) + 1);
    // Area 0201001 sums 1234.5 and 0.25 to 1234.75, and 10.01 and 0 to 10.01. The -0.5 row has no
    // area, so it is left out.
    EXPECT_TRUE(l.contains(QStringLiteral("0201001,Mercosur,1234.75,10.01,0.00,0.00")));
    EXPECT_TRUE(l.contains(QStringLiteral("0101002,Cordoba y Santa Fe,0.00,0.00,500.00,5.00")));
    EXPECT_TRUE(l.contains(QStringLiteral("0102001,\"Norte, \"\"grande\"\"\",0.00,0.00,0.00,0.00")));
}

TEST_P(ComandoCCostos, Rangos) {
    struct Caso {
        const char* comando;
        QStringList opciones;
        QStringList codigos; // first field of each line after the header
    };
    // A trailing space in a bound is ignored. A partial code such as "0102" still starts the range
    // before 0102001. Both bounds are inclusive. A bound containing quotes is treated as a literal
    // code, and because it sorts after every code, nothing is listed, yet the status is still 0.
    const Caso casos[] = {
        {"ccostos",
         {QStringLiteral("--desde"), QStringLiteral("0301001 ")},
         {QStringLiteral("0301001"), QStringLiteral("0301002")}},
        {"ccostos",
         {QStringLiteral("--desde"), QStringLiteral("0102"), QStringLiteral("--hasta"),
          QStringLiteral("0201001")},
         {QStringLiteral("0102001"), QStringLiteral("0102002"), QStringLiteral("0201001")}},
        {"anegocio",
         {QStringLiteral("--hasta"), QStringLiteral("0101002")},
         {QStringLiteral("0101001"), QStringLiteral("0101002")}},
        {"anegocio", {QStringLiteral("--desde"), QStringLiteral("9' OR '1'='1")}, {}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.comando) + " " + k.opciones.join(u' ').toStdString());
        QStringList l;
        ASSERT_EQ(EjecutaOtro({QLatin1String(k.comando)}, k.opciones, l), 0);
        QStringList codigos;
        // The header is skipped, and only the code in front of the first comma is kept for
        // comparison.
        for (const QString& linea : l.mid(1))
            codigos << linea.section(u',', 0, 0);
        EXPECT_EQ(codigos, k.codigos);
    }
    QStringList l;
    // An extra positional argument, or --presupuesto given to anegocio, is a usage error and
    // returns status 2.
    EXPECT_EQ(EjecutaOtro({QStringLiteral("ccostos")}, {QStringLiteral("sobrante")}, l), 2);
    EXPECT_EQ(EjecutaOtro({QStringLiteral("anegocio")}, {QStringLiteral("--presupuesto")}, l), 2);
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ComandoCCostos);
} // namespace
