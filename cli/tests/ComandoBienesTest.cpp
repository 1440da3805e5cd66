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
    ComandoBienes() : PruebaComandoCli({QStringLiteral("bienes")}, 2008) {}
};

TEST_P(ComandoBienes, SinBienesSoloElEncabezado) {
    QStringList l;
    ASSERT_EQ(Ejecuta({}, l), 0);
    EXPECT_EQ(
        l, QStringList{QStringLiteral("NUMERO,DESCRIPCION,FECHAINCORPC,FECHABAJAC,COSTOORIGMLC,VALORACTACTC,"
                                      "AMORTACUMMLC,FECHAINCORPI,FECHABAJAI,COSTOORIGMLI,VALORACTACTI,"
                                      "AMORTACUMMLI")});
}

TEST_P(ComandoBienes, ElRegistroDelModeloEnCsvPorNumero) {
    QStringList l;
    ASSERT_TRUE(GrabaBienesModelo(cn(), 2008));
    ASSERT_TRUE(
        EjecutaSQL(QStringLiteral("INSERT INTO BIENES (NUMERO,DESCRIPCION,COSTOORIGMLC,FECHABAJAI) VALUES "
                                  "('00000000000001','Baja, \"vieja\"',0.5,") +
                       FechaSQL(DateAFecha(QDate(2008, 6, 30)), cn().Config()) + u')',
                   cn()));
    ASSERT_EQ(Ejecuta({}, l), 0);
    ASSERT_EQ(l.size(), int(BienesModelo().size()) + 2);
    // Dates blank when none, amounts at the company's decimals, texts quoted when needed.
    EXPECT_EQ(
        l[1],
        QStringLiteral("00000000000001,\"Baja, \"\"vieja\"\"\",,,0.50,0.00,0.00,,30/06/2008,0.00,0.00,0.00"));
    EXPECT_EQ(l[2], QStringLiteral(
                        "00100100000100,Edificio Casa Central,01/01/2003,,1500000.00,0.00,0.00,01/01/2003,,"
                        "1500000.00,0.00,0.00"));
    EXPECT_TRUE(l.last().startsWith(QStringLiteral("00300100000200,Servidor de Archivos,01/01/2007,")));
    EXPECT_EQ(Ejecuta({QStringLiteral("sobrante")}, l), 2);
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ComandoBienes);
} // namespace
