/*
 * Tests the single-instance guard. The first InstanciaUnica with a name owns it; a later one with
 * the same name is told it is not first and, through PideActivar, asks the first over a local
 * socket to come forward, which makes the first emit Activar. Whole program starts are also
 * checked: in this process with ArrancaSistema, and as real processes of the executable sharing a
 * temporary registry on the offscreen platform. There a second copy ends quietly with code 0,
 * unless MultiplesInstancias is "S".
 */
#include "app/forms/InstanciaUnica.h"
#include "app/Arranque.h"
#include "app/ListaEmpresas.h"
#include "app/tests/support/ApoyoVentanas.h"
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

namespace {

class InstanciaUnicaTest : public PruebaVentana {};

TEST_F(InstanciaUnicaTest, LaSegundaPideVerALaPrimera) {
    const QString nombre = NombreInstancia();
    auto primera = std::make_unique<InstanciaUnica>(nombre);
    ASSERT_TRUE(primera->EsPrimera());
    // The spy is attached before the second instance exists, so its request cannot be missed.
    QSignalSpy activar(primera.get(), &InstanciaUnica::Activar);

    InstanciaUnica segunda(nombre);
    EXPECT_FALSE(segunda.EsPrimera());
    EXPECT_TRUE(segunda.PideActivar());
    // The request arrives through the event loop, so the spy waits up to 3 s for it.
    EXPECT_TRUE(activar.wait(3000));
    EXPECT_EQ(activar.count(), 1);

    // The first copy gone, the next one is first again.
    primera.reset();
    InstanciaUnica tercera(nombre);
    EXPECT_TRUE(tercera.EsPrimera());
}

TEST_F(InstanciaUnicaTest, SoloEntiendeSuPedido) {
    InstanciaUnica primera(NombreInstancia());
    QSignalSpy activar(&primera, &InstanciaUnica::Activar);
    InstanciaUnica otra(NombreInstancia());
    ASSERT_TRUE(otra.PideActivar());
    ASSERT_TRUE(activar.wait(3000));

    // A raw connection sends a line that is not the request. Activar must not fire again within
    // 500 ms, so the count stays 1.
    QLocalSocket s;
    s.connectToServer(SocketInstancia(NombreInstancia()));
    ASSERT_TRUE(s.waitForConnected(1000));
    s.write("BORRAR TODO\n");
    s.waitForBytesWritten(1000);
    EXPECT_FALSE(activar.wait(500));
    EXPECT_EQ(activar.count(), 1);
}

TEST_F(InstanciaUnicaTest, SegundaCopiaTraeLaPrimeraMaximizada) {
    // The first window starts unmaximized, so the maximizing caused by the second start can be
    // seen.
    GrabaRegistro("Varios", "Maximizado", "N");
    MDIMenuPrincipal& primera = Arranca();
    ASSERT_FALSE(primera.isMaximized());

    Inicio segunda = ArrancaSistema();
    EXPECT_EQ(segunda.ventana, nullptr);
    // Status 0 with no window and no message: the second start only asks the first to come
    // forward.
    EXPECT_EQ(segunda.estado, 0);
    EXPECT_TRUE(port.registros.empty()); // ends without a message
    QTRY_VERIFY_WITH_TIMEOUT(primera.isMaximized(), 3000);

    // With MultiplesInstancias set to "S", a third start gets a window of its own even though the
    // first is running.
    GrabaRegistro("Varios", "MultiplesInstancias", "S");
    Inicio tercera = ArrancaSistema();
    EXPECT_NE(tercera.ventana, nullptr);
}

// Two starts of the program itself, as a user would make them.
class DosCopiasTest : public ::testing::Test {
protected:
    void SetUp() override {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QMT6_REGISTRO", registro.Archivo());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("LC_ALL", "C.UTF-8"); // the system's own separators, whatever the test machine uses
        // Both processes share the temporary registry file named in QMT6_REGISTRO.
        for (QProcess* p : {&primera, &segunda})
            p->setProcessEnvironment(env);
    }
    void TearDown() override {
        // Any copy still running is killed and given up to 3 s to end, so none outlives the test.
        for (QProcess* p : {&primera, &segunda})
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(3000);
            }
    }
    // The copy got past its checks and shows its window: only then does it make the model company's
    // directory, here in a system directory of its own. It is still running then.
    static bool Arranco(QProcess& p, const QString& sistema) {
        const QString modelo = DirectorioModeloDe(sistema);
        // Checks for the model directory every 50 ms, for up to 30 s. If waitForFinished returns
        // true, the copy has ended, and the answer is false.
        for (QDeadlineTimer plazo(30000); !QFileInfo::exists(modelo);)
            if (plazo.hasExpired() || p.waitForFinished(50)) return false;
        return p.state() == QProcess::Running;
    }
    // The first copy listens: a second one started now finds it, however loaded the machine.
    static bool Escucha() {
        // Up to 100 tries, each of at most 100 ms to connect plus a 100 ms pause, so about 20 s in
        // the worst case.
        for (int i = 0; i < 100; ++i) {
            QLocalSocket s;
            s.connectToServer(SocketInstancia(NombreInstancia()));
            if (s.waitForConnected(100)) return true;
            QThread::msleep(100);
        }
        return false;
    }

    RegistroTemporal registro;
    QProcess primera, segunda;
};

TEST_F(DosCopiasTest, LaSegundaTerminaSinPermiso) {
    primera.start(QMT6_EJECUTABLE, {});
    ASSERT_TRUE(primera.waitForStarted());
    ASSERT_TRUE(Escucha()) << primera.readAllStandardError().toStdString();

    segunda.start(QMT6_EJECUTABLE, {});
    // The second copy must end by itself within 10 s, exit normally with code 0, and leave the
    // first running.
    ASSERT_TRUE(segunda.waitForFinished(10000));
    EXPECT_EQ(segunda.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(segunda.exitCode(), 0);
    EXPECT_EQ(primera.state(), QProcess::Running);
}

TEST_F(DosCopiasTest, ConMultiplesInstanciasCorrenLasDos) {
    GrabaRegistro("Varios", "MultiplesInstancias", "S");
    primera.start(QMT6_EJECUTABLE, {});
    ASSERT_TRUE(primera.waitForStarted());
    ASSERT_TRUE(Escucha()) << primera.readAllStandardError().toStdString();
    // The second copy gets a system directory of its own, so Arranco watches its model directory
    // and not the first copy's.
    QTemporaryDir sistema;
    QProcessEnvironment env = segunda.processEnvironment();
    env.insert("QMT6_SISTEMA", sistema.path() + u'/');
    segunda.setProcessEnvironment(env);
    segunda.start(QMT6_EJECUTABLE, {});
    EXPECT_TRUE(Arranco(segunda, sistema.path() + u'/')) << segunda.readAllStandardError().toStdString();
}

} // namespace
