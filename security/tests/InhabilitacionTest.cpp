#include "security/Inhabilitacion.h"
#include "data/tests/support/EntornoPrueba.h"
#include "security/tests/SoporteUsuarios.h"
#include <QFile>

namespace {

// Tests of ControlInhabilitacion, called once per opened form. While the users header has
// ingresoInhabilitado set, it shows two numbered warnings, then the last warning, then the final
// one. From then on it asks the callback for ADMIN's password until it is accepted. The count
// lives in AdvertenciasInhabilitacion and goes back to 0 when the flag is clear or the file is
// missing or damaged.
const QString kTitulo = QStringLiteral("Sistema Inhabilitado Momentáneamente");
const QString kAviso =
    QStringLiteral("El Sistema ha sido inhabilitado momentáneamente por el Administrador. Salga "
                   "del sistema lo antes posible, si no lo hace a la tercera advertencia el "
                   "sistema se bloqueará automáticamente.\r\n");
const QString kUltima =
    QStringLiteral("                   !!! ULTIMA ADVERTENCIA !!!\r\n\r\nEl Sistema ha sido "
                   "inhabilitado momentáneamente por el Administrador. Salga del sistema ya "
                   "mismo, si no lo hace en el próximo mensaje de advertencia el sistema se "
                   "bloqueará automáticamente.\r\n");
const QString kFinal =
    QStringLiteral("                   !!! ADVERTENCIA FINAL !!!\r\n\r\nEl Sistema ha sido "
                   "inhabilitado momentáneamente por el Administrador y será Bloqueado. Para "
                   "desbloquearlo se deberá ingresar la Contraseña del Administrador.\r\n");

// A numbered warning heading followed by the common notice.
QString Advertencia(int n) {
    return QStringLiteral("                   !!! ADVERTENCIA Nº %1 !!!\r\n\r\n").arg(n) + kAviso;
}

class Inhabilitacion : public PruebaSinBase {
protected:
    void SetUp() override {
        PruebaSinBase::SetUp();
        a.Prepara();
        a.Crea(QStringLiteral("4711"));
        Sesion().ContraseniasActivas = true;
        Sesion().UsuarioActual = QStringLiteral("ANA     100000000");
        // The count persists between calls, so each test starts it from zero.
        AdvertenciasInhabilitacion() = 0;
    }
    // Rewrites only the header flag of the users file.
    void Flag(bool activo) {
        ASSERT_EQ(ModificaArchivoUsuarios(a.ruta,
                                          [&](ArchivoUsuarios& f) {
                                              f.cabecera.ingresoInhabilitado = activo;
                                              return true;
                                          }),
                  EstadoArchivo::Correcto);
    }
    // Opens one form: the password dialog refuses `rechazos` times, then accepts.
    void AbreFormulario(int rechazos = 0) {
        // Records the name asked for and refuses while `rechazos` lasts. With 2 it answers false,
        // false, true.
        ControlInhabilitacion([&](const QString& usuario) {
            pedidos << usuario;
            return rechazos-- <= 0;
        });
    }
    QStringList Textos() {
        QStringList t = port.Textos();
        port.registros.clear();
        return t;
    }
    ArchivoDePrueba a;
    QStringList pedidos;
};

TEST_F(Inhabilitacion, TresAdvertenciasYLuegoLaContraseniaDelAdministrador) {
    Flag(true);
    AbreFormulario();
    AbreFormulario();
    AbreFormulario();
    // The first three forms show information messages and never ask for a password.
    ASSERT_EQ(port.registros.size(), 3u);
    for (const auto& r : port.registros) {
        EXPECT_EQ(r.titulo, kTitulo);
        EXPECT_EQ(r.icono, Icono::Informacion);
    }
    EXPECT_EQ(Textos(), QStringList({Advertencia(1), Advertencia(2), kUltima}));
    EXPECT_TRUE(pedidos.isEmpty());

    // The fourth form shows the final warning with an error icon and asks for ADMIN three times.
    AbreFormulario(2); // two wrong passwords, then the right one
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].icono, Icono::Error);
    EXPECT_EQ(Textos(), QStringList({kFinal}));
    EXPECT_EQ(pedidos, QStringList({"ADMIN", "ADMIN", "ADMIN"}));

    // Still set: every further form blocks again.
    AbreFormulario();
    EXPECT_EQ(Textos(), QStringList({kFinal}));
    EXPECT_EQ(pedidos.size(), 4);
}

TEST_F(Inhabilitacion, ConElFlagLimpioSeReiniciaLaCuenta) {
    Flag(true);
    AbreFormulario();
    AbreFormulario();
    // With the flag clear, no message is shown and the count restarts, so the next warning is
    // number 1 again.
    Flag(false);
    AbreFormulario();
    EXPECT_EQ(Textos(), QStringList({Advertencia(1), Advertencia(2)}));
    Flag(true);
    AbreFormulario();
    EXPECT_EQ(Textos(), QStringList({Advertencia(1)}));
}

TEST_F(Inhabilitacion, QuienesNoSonAdvertidos) {
    Flag(true);
    const struct {
        bool contrasenias;
        const char* usuario;
    } casos[] = {
        {true, "ADMIN    900000000"}, {true, "admin   900000000"}, {true, "        100000000"}, {true, ""},
        {false, "ANA     100000000"},
    };
    // None of these sessions is warned or asked for a password, and the count never moves.
    for (const auto& c : casos) {
        Sesion().ContraseniasActivas = c.contrasenias;
        Sesion().UsuarioActual = QString::fromUtf8(c.usuario);
        for (int i = 0; i < 4; ++i)
            AbreFormulario();
    }
    EXPECT_TRUE(port.registros.empty());
    EXPECT_TRUE(pedidos.isEmpty());
    EXPECT_EQ(AdvertenciasInhabilitacion(), 0);
}

TEST_F(Inhabilitacion, ArchivoFaltanteODaniadoEsFlagLimpio) {
    Flag(true);
    AbreFormulario();
    ASSERT_TRUE(QFile::remove(a.ruta));
    // After the first warning, a missing file and then a damaged one both count as a clear flag.
    AbreFormulario();
    QFile f(a.ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(10, '\xff'));
    f.close();
    AbreFormulario();
    EXPECT_EQ(Textos(), QStringList({Advertencia(1)}));
    EXPECT_EQ(AdvertenciasInhabilitacion(), 0);
}

TEST_F(Inhabilitacion, SinDialogoDeContraseniaTerminaElPrograma) {
    Flag(true);
    AdvertenciasInhabilitacion() = 3;
    // At the final stage with no password dialog, the final warning is shown and ProgramaTerminado
    // is thrown.
    EXPECT_THROW(ControlInhabilitacion({}), ProgramaTerminado);
    EXPECT_EQ(Textos(), QStringList({kFinal}));
}

} // namespace
