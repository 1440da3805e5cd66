#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Recordset.h"
#include "entries/tests/PruebaAsientos.h"
#include "processes/ImportaAsientos.h"
#include "processes/RegistroIntercambio.h"
#include <QFile>

namespace {

class ImportaRepeticion : public PruebaAsientos {};

// The import's unit is lost to another workstation's lock after it created an account, and runs
// again: the account is created again too (it went with the rollback), so every line lands on an
// account that exists and every balance is posted.
TEST_P(ImportaRepeticion, UnaUnidadRepetidaVuelveACrearLoQueDeshizo) {
    if (GetParam() == u"FIREBIRD")
        GTEST_SKIP() << "Firebird waits on the server: the other workstation cannot commit from this thread";
    CreaCuenta(QStringLiteral("CUENTAS"), QStringLiteral("CAJA"));
    const Fecha f = Dia(2024, 5, 31);
    QByteArray contenido;
    for (const auto& [rng, cuenta, dh] : {std::tuple{"0001", "NEW4", "D"}, std::tuple{"0002", "CAJA", "H"}}) {
        RegistroAsiento r;
        r.FECHA = r.FAJUSTE = f;
        r.ASIENTO = QStringLiteral("000001");
        r.RNG = QString::fromLatin1(rng);
        r.CUENTA = QString::fromLatin1(cuenta);
        r.CCOSTO = *dh == 'D' ? QStringLiteral("NUEVO") : QString();
        r.DH = QString::fromLatin1(dh);
        r.IMPLOCAL = Monto("10.50");
        contenido += *EscribeRegistroIntercambio(r, true, false, nullptr, '5');
    }
    const QString archivo = empresa->Directorio() + QStringLiteral("ASTOS.DAT");
    QFile a(archivo);
    ASSERT_TRUE(a.open(QIODevice::WriteOnly));
    a.write(contenido);
    a.close();

    // Another workstation holds Caja's balance until this one waits for it.
    const auto otra = empresa->NuevaConexion(QStringLiteral("OtraTerminal"));
    ASSERT_TRUE(ManejaTransaccion(*otra, QStringLiteral("B"), true));
    ASSERT_TRUE(EjecutaSQL(
        QStringLiteral("UPDATE CUENTAS SET SALDOLOCAL = SALDOLOCAL WHERE NROCUENTA = 'CAJA'"), *otra));
    port.relojSimulado = true;
    port.alEsperar = [&](int) {
        if (otra->profundidad > 0) ASSERT_TRUE(ManejaTransaccion(*otra, QStringLiteral("C"), true));
    };
    PedidoImportacion p;
    p.archivo = archivo;
    p.formato = '5';
    p.politica.desde = Dia(1900, 1, 1);
    p.politica.hasta = Dia(2099, 12, 31);
    ResultadoImportacion r;
    ASSERT_TRUE(ImportaAsientos(cn(), p, r)) << port.Textos().join(u'\n').toStdString();
    EXPECT_EQ(otra->profundidad, 0);
    EXPECT_EQ(r.agregados, 2);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM CUENTAS WHERE NROCUENTA = 'NEW4'")), 1);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM CCOSTOS WHERE CCOSTO = 'NUEVO'")), 1);
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("NEW4")).first, Monto("10.50"));
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("CAJA")).first, Monto("-10.50"));
    EXPECT_EQ(SaldoCentro(QStringLiteral("NUEVO")).first, Monto("10.50"));
    SinDiferencias();
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ImportaRepeticion);

} // namespace
