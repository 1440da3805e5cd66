#include "cli/ComandosCli.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/ModeloParametros.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include "entries/ABMAsiento.h"
#include "entries/OperacionesAsiento.h"
#include "security/Usuarios.h"
#include <QDate>

namespace {

class ComandoVerifica : public PruebaConBase {
protected:
    int Ejecuta(const QStringList& opciones, QStringList& lineas) {
        Sesion().conexion.reset();
        Sesion().conexionGrillas.reset();
        QString texto;
        QTextStream salida(&texto);
        const int estado = EjecutaComandoCli(
            QStringList{QStringLiteral("verifica"), QStringLiteral("--directorio"), empresa->Directorio()} +
                opciones,
            salida);
        lineas = texto.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        Sesion().conexion = empresa->NuevaConexion(QStringLiteral("Conexion"));
        return estado;
    }
};

// A consistent company passes; a balance altered behind the program's back is reported with its
// account and the exit status says so; --repara rebuilds it from the lines.
TEST_P(ComandoVerifica, InformaYReparaDiferencias) {
    ASSERT_TRUE(CreaFaltantes(cn()));
    ASSERT_TRUE(GrabaParametrosModelo(cn(), 2024));
    empresa->EscribeIni();
    ASSERT_TRUE(CreaArchivoUsuarios(RutaArchivoUsuarios(empresa->Directorio()), {}));
    Sesion().Parametros.FactorDecimales = 100;
    for (const char* c : {"110101001", "410101001"})
        ASSERT_TRUE(EjecutaSQL(
            QStringLiteral("INSERT INTO CUENTAS (NROCUENTA, SALDOLOCAL, SALDOEXTR) VALUES ('%1', 0, 0)")
                .arg(QString::fromLatin1(c)),
            cn()));
    ASSERT_TRUE(
        EjecutaSQL(QStringLiteral("INSERT INTO CCOSTOS (CCOSTO, SALDOML, SALDOME, SALDOMLP, SALDOMEP) "
                                  "VALUES ('01.01.001', 0, 0, 0, 0)"),
                   cn()));
    const Fecha f = DateAFecha(QDate(2024, 3, 1));
    RegistroAsiento r;
    r.FECHA = f;
    r.ASIENTO = QStringLiteral("000001");
    Recordset rs;
    ASSERT_TRUE(ABMCabeceraAsiento(cn(), rs, QStringLiteral("I"), r, QStringLiteral("ASIENTOC")));
    const std::tuple<const char*, const char*, const char*> renglones[] = {{"0001", "110101001", "D"},
                                                                           {"0002", "410101001", "H"}};
    for (const auto& [rng, cuenta, dh] : renglones) {
        r.RNG = QString::fromLatin1(rng);
        r.CUENTA = QString::fromLatin1(cuenta);
        r.CCOSTO = QStringLiteral("01.01.001");
        r.DH = QString::fromLatin1(dh);
        r.IMPLOCAL = Importe::DeEntero(1500);
        ASSERT_TRUE(GrabaRenglonAsiento(cn(), r, QStringLiteral("AS"), false));
    }

    QStringList lineas;
    EXPECT_EQ(Ejecuta({}, lineas), 0);
    EXPECT_EQ(lineas.size(), 1);

    ASSERT_TRUE(EjecutaSQL(
        QStringLiteral("UPDATE CUENTAS SET SALDOLOCAL = 1499.99 WHERE NROCUENTA = '110101001'"), cn()));
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("UPDATE CCOSTOS SET SALDOMEP = 7"), cn()));
    EXPECT_EQ(Ejecuta({}, lineas), 1);
    EXPECT_EQ(lineas.mid(1),
              (QStringList{QStringLiteral("CUENTAS,AS,110101001,1499.9900,0.0000,1500.0000,0.0000,S"),
                           QStringLiteral("CCOSTOS,AP,01.01.001,0.0000,7.0000,0.0000,0.0000,S")}));

    EXPECT_EQ(Ejecuta({QStringLiteral("--repara")}, lineas), 0);
    EXPECT_EQ(lineas.size(), 3);
    EXPECT_EQ(Ejecuta({}, lineas), 0);
    EXPECT_EQ(lineas.size(), 1);
    Recordset saldo;
    QString sql = QStringLiteral("SELECT SALDOLOCAL FROM CUENTAS WHERE NROCUENTA = '410101001'");
    AbreRecordset(saldo, sql, cn());
    EXPECT_EQ(saldo.ImporteDe(QStringLiteral("SALDOLOCAL")), Importe::DeEntero(-1500));

    // Lines of an account the chart lacks cannot be repaired: reported, and the status says so.
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("DELETE FROM CUENTAS WHERE NROCUENTA = '410101001'"), cn()));
    EXPECT_EQ(Ejecuta({QStringLiteral("--repara")}, lineas), 1);
    EXPECT_TRUE(lineas.contains(QStringLiteral("CUENTAS,AS,410101001,0.0000,0.0000,-1500.0000,0.0000,N")));
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ComandoVerifica);

} // namespace
