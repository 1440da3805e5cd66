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

class ComandoProcesos : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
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
        // 000001 of March marked for reversal, 000002 of June for three repetitions.
        Asiento(QDate(2024, 3, 1), "000001", "S", "");
        Asiento(QDate(2024, 6, 1), "000002", "R", "03");
    }
    void Asiento(const QDate& fecha, const char* numero, const char* reversion, const char* repeticion) {
        RegistroAsiento r;
        r.FECHA = DateAFecha(fecha);
        r.ASIENTO = QString::fromLatin1(numero);
        r.REVERSION = QString::fromLatin1(reversion);
        r.REPETICION = QString::fromLatin1(repeticion);
        Recordset rs;
        ASSERT_TRUE(ABMCabeceraAsiento(cn(), rs, QStringLiteral("I"), r, QStringLiteral("ASIENTOC")));
        const std::pair<const char*, const char*> renglones[] = {{"0001", "D"}, {"0002", "H"}};
        for (const auto& [rng, dh] : renglones) {
            r.RNG = QString::fromLatin1(rng);
            r.CUENTA = QString::fromLatin1(*dh == 'D' ? "110101001" : "410101001");
            r.DH = QString::fromLatin1(dh);
            r.IMPLOCAL = Importe::DeEntero(1500);
            ASSERT_TRUE(GrabaRenglonAsiento(cn(), r, QStringLiteral("AS"), false));
        }
    }
    int Ejecuta(const QStringList& argumentos) {
        Sesion().conexion.reset();
        Sesion().conexionGrillas.reset();
        QString texto;
        QTextStream salida(&texto);
        const int estado = EjecutaComandoCli(
            QStringList{argumentos.value(0), QStringLiteral("--directorio"), empresa->Directorio()} +
                argumentos.mid(1),
            salida);
        Sesion().conexion = empresa->NuevaConexion(QStringLiteral("Conexion"));
        return estado;
    }
    int Cuenta(const QString& sql) {
        Recordset rs;
        QString s = QStringLiteral("SELECT COUNT(*) AS N FROM ") + sql;
        AbreRecordset(rs, s, cn());
        return static_cast<int>(rs.Entero(QStringLiteral("N")));
    }
    QString Cabecera(const char* condicion, const char* campo) {
        Recordset rs;
        QString s = QStringLiteral("SELECT * FROM ASIENTOC WHERE ") + QString::fromLatin1(condicion);
        AbreRecordset(rs, s, cn());
        return rs.Eof() ? QStringLiteral("<ninguna>") : rs.Texto(QString::fromLatin1(campo)).trimmed();
    }
};

// Usage errors, refusals and runs: without --si nothing changes; the checks of the form refuse a
// generation date not after Hasta or a taken first number; accepted, each process does its work.
TEST_P(ComandoProcesos, DepuraRevierteRepite) {
    const QString si = QStringLiteral("--si");
    EXPECT_EQ(Ejecuta({QStringLiteral("depura"), QStringLiteral("--hasta"), QStringLiteral("31/02/2024")}),
              2);
    EXPECT_EQ(Ejecuta({QStringLiteral("depura"), QStringLiteral("--fecha"), QStringLiteral("01/01/2025")}),
              2);
    EXPECT_EQ(
        Ejecuta({QStringLiteral("revierte"), QStringLiteral("--fecha"), QStringLiteral("01/01/2025"), si}),
        1);
    EXPECT_EQ(Ejecuta({QStringLiteral("revierte"), QStringLiteral("--hasta"), QStringLiteral("31/12/2024"),
                       QStringLiteral("--fecha"), QStringLiteral("31/12/2024"), si}),
              1);
    EXPECT_EQ(Ejecuta({QStringLiteral("revierte"), QStringLiteral("--hasta"), QStringLiteral("31/12/2024"),
                       QStringLiteral("--fecha"), QStringLiteral("01/03/2025"), QStringLiteral("--asiento"),
                       QStringLiteral("1")}),
              1);
    EXPECT_EQ(Cuenta(QStringLiteral("ASIENTOC")), 2);

    EXPECT_EQ(Ejecuta({QStringLiteral("revierte"), QStringLiteral("--hasta"), QStringLiteral("31/12/2024"),
                       QStringLiteral("--fecha"), QStringLiteral("01/03/2025"), QStringLiteral("--asiento"),
                       QStringLiteral("7"), si}),
              0);
    EXPECT_EQ(Cabecera("ASIENTO = '000007'", "REVERSION"), QStringLiteral("N"));
    EXPECT_EQ(Cabecera("ASIENTO = '000001'", "REVERSION"), QStringLiteral("N"));
    EXPECT_EQ(
        Cuenta(QStringLiteral("ASIENTOI WHERE ASIENTO = '000007' AND DH = 'H' AND CUENTA = '110101001'")), 1);
    // The generated number is taken now: a second run is refused before anything.
    EXPECT_EQ(Ejecuta({QStringLiteral("repite"), QStringLiteral("--hasta"), QStringLiteral("31/12/2024"),
                       QStringLiteral("--fecha"), QStringLiteral("01/03/2025"), QStringLiteral("--asiento"),
                       QStringLiteral("000007"), si}),
              1);
    EXPECT_EQ(Ejecuta({QStringLiteral("repite"), QStringLiteral("--hasta"), QStringLiteral("31/12/2024"),
                       QStringLiteral("--fecha"), QStringLiteral("02/03/2025"), si}),
              0);
    EXPECT_EQ(Cabecera("REVERSION = 'R'", "REPETICION"), QStringLiteral("2"));

    EXPECT_EQ(Ejecuta({QStringLiteral("depura"), QStringLiteral("--hasta"), QStringLiteral("31/12/2024")}),
              1);
    EXPECT_EQ(Cuenta(QStringLiteral("ASIENTOC")), 4);
    EXPECT_EQ(
        Ejecuta({QStringLiteral("depura"), QStringLiteral("--hasta"), QStringLiteral("31/12/2024"), si}), 0);
    EXPECT_EQ(Cuenta(QStringLiteral("ASIENTOC")), 2);
    EXPECT_EQ(Cuenta(QStringLiteral("ASIENTOI WHERE FECHA < '2025-01-01'")), 0);
    // Total purge: the model company does not allow it.
    EXPECT_EQ(Ejecuta({QStringLiteral("depura"), si}), 1);
    EXPECT_EQ(Cuenta(QStringLiteral("ASIENTOC")), 2);
}

// cierre: the form's checks and the process's refusals exit 1 and leave nothing; a run closes
// the year's results into the unassigned-results account and opens the next year.
TEST_P(ComandoProcesos, Cierre) {
    const QStringList base{QStringLiteral("cierre"),     QStringLiteral("--hasta"),
                           QStringLiteral("31/12/2024"), QStringLiteral("--asiento"),
                           QStringLiteral("7"),          QStringLiteral("--comprobante-cierre"),
                           QStringLiteral("01"),         QStringLiteral("--comprobante-apertura"),
                           QStringLiteral("02")};
    const QStringList apertura{QStringLiteral("--apertura"), QStringLiteral("01/01/2025")};
    const QString si = QStringLiteral("--si");
    EXPECT_EQ(Ejecuta(base + QStringList{si}), 1); // no opening date: "Datos Incompletos"
    EXPECT_EQ(Ejecuta(base + apertura + QStringList{QStringLiteral("--modo"), QStringLiteral("X"), si}), 2);
    EXPECT_EQ(
        Ejecuta(base + apertura + QStringList{QStringLiteral("--apertura"), QStringLiteral("1/13/2025")}), 2);
    EXPECT_EQ(Ejecuta(base + apertura + QStringList{si}), 1); // the unassigned-results account is missing
    ASSERT_TRUE(EjecutaSQL(
        QStringLiteral("INSERT INTO CUENTAS (NROCUENTA, SALDOLOCAL, SALDOEXTR) VALUES ('320101001', 0, 0)"),
        cn()));
    EXPECT_EQ(Ejecuta(base + apertura), 1); // not confirmed
    EXPECT_EQ(Cuenta(QStringLiteral("ASIENTOC")), 2);

    EXPECT_EQ(Ejecuta(base + apertura + QStringList{si}), 0);
    EXPECT_EQ(Cabecera("ASIENTO = '000007'", "TEXTO"), QStringLiteral("REFUNDICION DE RESULTADOS"));
    EXPECT_EQ(Cabecera("ASIENTO = '000008'", "TEXTO"), QStringLiteral("ASIENTO DE CIERRE"));
    EXPECT_EQ(Cabecera("ASIENTO = '000001' AND CODIGO = '02'", "TEXTO"),
              QStringLiteral("ASIENTO DE APERTURA"));
    EXPECT_EQ(
        Cuenta(QStringLiteral("ASIENTOI WHERE ASIENTO = '000007' AND CUENTA = '410101001' AND DH = 'D' AND "
                              "IMPLOCAL = 3000")),
        1);
    EXPECT_EQ(Cuenta(QStringLiteral("ASIENTOI WHERE ASIENTO = '000001' AND CODIGO = '02' AND CUENTA = "
                                    "'320101001' AND DH = 'H' AND IMPLOCAL = 3000")),
              1);
    // The same closing again: its numbers are taken.
    EXPECT_EQ(Ejecuta(base + apertura + QStringList{si}), 1);
    EXPECT_EQ(Cuenta(QStringLiteral("ASIENTOC")), 5);
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ComandoProcesos);

} // namespace
