#include "data/tests/support/EntornoPrueba.h"
#include "security/ReglasLogin.h"
#include "security/tests/SoporteUsuarios.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

namespace {

// Runs two child copies of this test program, each changing one user's password kCambios times
// through ReglasLogin. Meanwhile the parent keeps reading the file and requires it always to be
// valid. At the end each user's password and history must reflect only that user's own changes,
// and the other records must be unchanged.
constexpr int kCambios = 25;

// The other workstation: the test program started again by the test below, with the user
// whose password it changes in the environment.
TEST(ConcurrenciaHijo, CambiaSuContraseniaRepetidamente) {
    // Without the path variable the test was not started as a child, so it is skipped.
    const QString ruta = qEnvironmentVariable("QMT6_HIJO_ARCHIVO");
    if (ruta.isEmpty()) GTEST_SKIP() << "solo como proceso de CambiosSimultaneos";
    const QString usuario = qEnvironmentVariable("QMT6_HIJO_USUARIO");
    const int inicial = qEnvironmentVariableIntValue("QMT6_HIJO_CLAVE");
    // The session user decides whose password the login changes.
    Sesion().UsuarioActual = ArmaUsuarioActual(usuario, QStringLiteral("5"));
    QElapsedTimer espera;
    espera.start();
    // Polls for the signal file so that both children start changing together. It gives up after
    // 30 s.
    while (!QFile::exists(qEnvironmentVariable("QMT6_HIJO_SENAL"))) {
        ASSERT_LT(espera.elapsed(), 30000);
        QThread::usleep(200);
    }
    // Step i changes inicial + i − 1 to inicial + i: ANA goes 1000 → 1001 first and 1024 → 1025
    // last.
    for (int i = 1; i <= kCambios; ++i) {
        // A new ReglasLogin on each step reloads the file, including what the other child wrote.
        ReglasLogin login(ruta, LoginCambioClave);
        RespuestaLogin r;
        ASSERT_TRUE(login.Carga(r));
        const QString nueva = QString::number(inicial + i), anterior = QString::number(inicial + i - 1);
        r = login.Acepta(nueva, nueva, anterior);
        ASSERT_TRUE(r.cierra) << r.mensaje.toStdString();
        ASSERT_TRUE(Sesion().Aceptado);
    }
}

class Concurrencia : public PruebaSinBase {
protected:
    void SetUp() override {
        PruebaSinBase::SetUp();
        a.Prepara();
    }
    ArchivoDePrueba a;
};

TEST_F(Concurrencia, DosTerminalesCambianContraseniasALaVez) {
    a.Crea(QStringLiteral("4711"));
    a.Agrega(QStringLiteral("ANA"), QStringLiteral("5"), QStringLiteral("1000"));
    a.Agrega(QStringLiteral("LUIS"), QStringLiteral("5"), QStringLiteral("2000"));
    // OTRO is never touched: its password and permission 250 must survive every rewrite.
    a.Agrega(QStringLiteral("OTRO"), QStringLiteral("1"), QStringLiteral("3000"),
             [](RegistroUsuario& u) { u.permisos[250] = PermitidoPermiso; });
    const QString senal = a.dir.filePath(QStringLiteral("adelante"));

    std::vector<std::unique_ptr<QProcess>> hijos;
    for (const auto& [usuario, clave] : {std::pair{"ANA", "1000"}, {"LUIS", "2000"}}) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QMT6_HIJO_ARCHIVO"), a.ruta);
        env.insert(QStringLiteral("QMT6_HIJO_USUARIO"), QString::fromLatin1(usuario));
        env.insert(QStringLiteral("QMT6_HIJO_CLAVE"), QString::fromLatin1(clave));
        env.insert(QStringLiteral("QMT6_HIJO_SENAL"), senal);
        p->setProcessEnvironment(env);
        // Output is merged so that readAll below shows the child's failures.
        p->setProcessChannelMode(QProcess::MergedChannels);
        // Starts this same executable filtered to the child test.
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=ConcurrenciaHijo.*"), QStringLiteral("--gtest_brief=1")});
        ASSERT_TRUE(p->waitForStarted());
        hijos.push_back(std::move(p));
    }
    // The signal file is created only after both children have started.
    QFile(senal).open(QIODevice::WriteOnly);

    // Meanwhile a third workstation keeps reading: it never finds a half-written file.
    int lecturas = 0;
    QElapsedTimer tiempo;
    tiempo.start();
    // Every pass must find a valid file. waitForFinished(1) lets the process states update between
    // reads, and the whole loop is capped at 120 s.
    while (
        std::any_of(hijos.begin(), hijos.end(), [](auto& p) { return p->state() != QProcess::NotRunning; })) {
        ASSERT_LT(tiempo.elapsed(), 120000);
        ArchivoUsuarios leido;
        ASSERT_EQ(LeeArchivoUsuarios(a.ruta, leido), EstadoArchivo::Correcto) << "lectura " << lecturas;
        ++lecturas;
        for (auto& p : hijos)
            p->waitForFinished(1);
    }
    for (auto& p : hijos) {
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    }

    const ArchivoUsuarios f = a.Archivo();
    // No record may be lost or added.
    ASSERT_EQ(f.registros.size(), 4u);
    for (const auto& [usuario, inicial] : {std::pair{"ANA", 1000}, {"LUIS", 2000}}) {
        SCOPED_TRACE(usuario);
        const RegistroUsuario u = a.Usuario(QString::fromLatin1(usuario));
        EXPECT_TRUE(VerificaHash(u.clave, QString::number(inicial + kCambios)));
        // History slot i holds inicial + kCambios − 1 − i: for ANA, slot 0 is 1024 and slot 1 is
        // 1023.
        for (int i = 0; i < CantidadHistoria; ++i)
            EXPECT_TRUE(VerificaHash(u.historia[i], QString::number(inicial + kCambios - 1 - i))) << i;
    }
    const RegistroUsuario otro = a.Usuario(QStringLiteral("OTRO"));
    EXPECT_TRUE(VerificaHash(otro.clave, "3000"));
    EXPECT_EQ(otro.permisos[250], PermitidoPermiso);
    EXPECT_TRUE(VerificaHash(f.cabecera.claveAdmin, "4711"));
    // At least one read must have overlapped the children's writing.
    EXPECT_GT(lecturas, 0);
}

} // namespace
