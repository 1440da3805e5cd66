/*
 * Tests opening a company session through AbreSesion, with VentanaPrueba standing in for the main
 * window and recording each call in order. The session runs EstadoSinEmpresa and has the window
 * choose a company, then shows the company. It asks Login for a user when the users file sets
 * passwords and enters as SUPER when it sets none, then shows the user and enables the menus. The
 * fixture builds the schema and model parameters, clears the session's connections and writes a
 * users file with no passwords. ConUsuarios adds passwords, and Auditoria reads back the AUDITC
 * rows.
 */
#include "app/SesionEmpresa.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/ModeloParametros.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include "security/Claves.h"
#include "security/Permisos.h"
#include "security/Usuarios.h"
#include <QFile>

namespace {
// The main window as the session sees it, recording what it was asked to do.
struct VentanaPrueba : VentanaSesion {
    // EligeEmpresa puts this directory in the session; an empty value acts as a cancelled choice
    // and clears the current company.
    QString directorio;
    // By default the login is refused; tests replace it with one that accepts a user through
    // AceptaUsuario.
    std::function<bool(int)> login = [](int) { return false; };
    // Window calls in the order they were made, compared whole by the tests.
    QStringList pasos;
    EstadoMenus menus;
    std::vector<Complemento> complementos;
    void EstadoSinEmpresa() override { pasos << QStringLiteral("SinEmpresa"); }
    void EligeEmpresa() override {
        Sesion().DirectorioEmpresa = directorio;
        Sesion().EmpresaActual = directorio.isEmpty() ? QString() : QStringLiteral("Prueba");
    }
    void MuestraEmpresa() override { pasos << QStringLiteral("Empresa"); }
    void CargaComplementos(const std::vector<Complemento>& c) override { complementos = c; }
    void FondoPais(bool) override {}
    bool Login(int accion) override { return login(accion); }
    void MuestraUsuario() override { pasos << QStringLiteral("Usuario"); }
    void AplicaColor(const QString&) override {}
    void HabilitaMenus(const EstadoMenus& e) override {
        menus = e;
        pasos << QStringLiteral("Menus");
    }
    OpcionesApertura Apertura() override { return {}; }
};

class SesionEmpresa : public PruebaConBase {
protected:
    VentanaPrueba v;
    void SetUp() override {
        PruebaConBase::SetUp();
        CosteMinimoDeHashEnPruebas(true);
        empresa->EscribeIni();
        ASSERT_TRUE(CreaFaltantes(cn()));
        ASSERT_TRUE(GrabaParametrosModelo(cn(), 2026));
        // Both session connections start empty, so AbreSesion has to open the company itself.
        Sesion().conexion.reset();
        Sesion().conexionGrillas.reset();
        v.directorio = empresa->Directorio();
        // The users file every company gets from the model: no login.
        ASSERT_TRUE(CreaArchivoUsuarios(RutaArchivoUsuarios(empresa->Directorio()), {}));
    }
    // Logins in force: ADMIN's password "1234" and the user ANA ("55").
    void ConUsuarios(bool anaNoPuedeCambiar = false) {
        const QString ruta = RutaArchivoUsuarios(empresa->Directorio());
        // The edit must come back as EstadoArchivo::Correcto; the admin password is stored as the
        // hash of its canonical form, the same way the user's is.
        ASSERT_EQ(ModificaArchivoUsuarios(ruta,
                                          [](ArchivoUsuarios& a) {
                                              a.cabecera.claveAdmin =
                                                  HashClave(*ClaveCanonica(QStringLiteral("1234")));
                                              return true;
                                          }),
                  EstadoArchivo::Correcto);
        RegistroUsuario ana = NuevoRegistroUsuario(QStringLiteral("ANA"), QStringLiteral("5"));
        ana.clave = HashClave(*ClaveCanonica(QStringLiteral("55")));
        // When noPuedeCambiar is true, the change-password menu stays off for this user.
        ana.noPuedeCambiar = anaNoPuedeCambiar;
        ASSERT_TRUE(AgregaUsuario(ruta, ana));
    }
    QStringList Auditoria() {
        QStringList r;
        Recordset rs;
        QString sql = QStringLiteral("SELECT USUARIO, OPERACION, CLAVE FROM AUDITC ORDER BY SECUENCIA");
        // Rows come in SECUENCIA order, and each entry joins user, operation code and description
        // with "/".
        for (AbreRecordset(rs, sql, cn()); !rs.Eof(); rs.Siguiente())
            r << rs.Texto(QStringLiteral("USUARIO")) + u'/' + rs.Texto(QStringLiteral("OPERACION")) + u'/' +
                     rs.Texto(QStringLiteral("CLAVE"));
        return r;
    }
};

// Once passwords exist, a missing users file makes AbreSesion fail before Login is called. No user
// is set, menus are never enabled, and the last message shown is TextoArchivoDaniado().
TEST_P(SesionEmpresa, SinArchivoDeUsuariosNadieIngresa) {
    // Deleting the users file of a protected company must not open it to everyone.
    ConUsuarios();
    ASSERT_TRUE(QFile::remove(RutaArchivoUsuarios(empresa->Directorio())));
    bool preguntado = false;
    v.login = [&](int) { return preguntado = true; };
    EXPECT_FALSE(AbreSesion(v));
    EXPECT_FALSE(preguntado);
    EXPECT_EQ(Sesion().UsuarioActual, QString());
    EXPECT_FALSE(v.pasos.contains(QStringLiteral("Menus")));
    ASSERT_FALSE(port.registros.empty());
    EXPECT_EQ(port.registros.back().texto, TextoArchivoDaniado());
}

// Without an admin password the session enters as SUPER and runs the four window steps in order.
// The users menu is on, new-login and change-password are off, and position 81 is allowed.
TEST_P(SesionEmpresa, SinClaveDeAdminEntraSuper) {
    ASSERT_TRUE(AbreSesion(v));
    EXPECT_EQ(Sesion().UsuarioActual, QStringLiteral("SUPER   900000000"));
    EXPECT_EQ(v.pasos, (QStringList{QStringLiteral("SinEmpresa"), QStringLiteral("Empresa"),
                                    QStringLiteral("Usuario"), QStringLiteral("Menus")}));
    EXPECT_TRUE(v.menus.usuarios);
    EXPECT_FALSE(v.menus.nuevoLogin);
    EXPECT_FALSE(v.menus.cambiarClave);
    EXPECT_TRUE(PosicionPermitida(v.menus.permisos, 81)) << "SUPER is allowed everything";
    EXPECT_TRUE(Sesion().Parametros.GeneraAuditoria);
    // Without logins in force no audit row is written, whatever the company's options say.
    EXPECT_TRUE(Auditoria().isEmpty());
}

// Opening asks Login with action 1. A non-admin user gets new-login and change-password, but no
// users menu and no permission at position 81.
TEST_P(SesionEmpresa, IngresoYEgresoQuedanAuditados) {
    ConUsuarios();
    v.login = [](int accion) {
        EXPECT_EQ(accion, 1);
        AceptaUsuario(QStringLiteral("ANA"), QStringLiteral("5"));
        return true;
    };
    ASSERT_TRUE(AbreSesion(v));
    EXPECT_FALSE(v.menus.usuarios);
    EXPECT_TRUE(v.menus.nuevoLogin);
    EXPECT_TRUE(v.menus.cambiarClave);
    EXPECT_FALSE(PosicionPermitida(v.menus.permisos, 81)) << "a new user is allowed nothing";
    // Choosing a company again ends the first session before the second begins.
    ASSERT_TRUE(AbreSesion(v));
    // Reopening writes an "O" logout row before the new "I" login row.
    EXPECT_EQ(Auditoria(), (QStringList{QStringLiteral("ANA/I/Ingreso al Sistema"),
                                        QStringLiteral("ANA/O/Egreso del Sistema"),
                                        QStringLiteral("ANA/I/Ingreso al Sistema")}));
}

// An admin login turns on the users menu and turns off new-login. CambiaUsuario calls Login with
// action 6, and a switch that succeeds is audited as "Nuevo Loggin" with operation I. A refused
// login on a later AbreSesion leaves no current user and enables no menus.
TEST_P(SesionEmpresa, AdminYLoginRechazado) {
    ConUsuarios(true);
    v.login = [](int) {
        AceptaUsuario(UsuarioAdmin, QStringLiteral("9"));
        return true;
    };
    ASSERT_TRUE(AbreSesion(v));
    EXPECT_TRUE(v.menus.usuarios);
    EXPECT_FALSE(v.menus.nuevoLogin);

    v.login = [](int accion) {
        EXPECT_EQ(accion, 6);
        AceptaUsuario(QStringLiteral("ANA"), QStringLiteral("5"));
        return true;
    };
    ASSERT_TRUE(CambiaUsuario(v));
    EXPECT_FALSE(v.menus.cambiarClave) << "ANA may not change her password";
    EXPECT_EQ(Auditoria().last(), QStringLiteral("ANA/I/Nuevo Loggin"));

    v.pasos.clear();
    v.login = [](int) { return false; };
    EXPECT_FALSE(AbreSesion(v));
    EXPECT_TRUE(Sesion().UsuarioActual.isEmpty());
    EXPECT_FALSE(v.pasos.contains(QStringLiteral("Menus")));
}

// A cancelled choice runs only EstadoSinEmpresa and leaves no open connection.
TEST_P(SesionEmpresa, CancelarLaSeleccionNoAbreNada) {
    v.directorio.clear();
    EXPECT_FALSE(AbreSesion(v));
    EXPECT_EQ(v.pasos, QStringList{QStringLiteral("SinEmpresa")});
    EXPECT_FALSE(Sesion().conexion && Sesion().conexion->Abierta());
}

// Writes 26 TABLASC rows through a separate connection, each with a padded caption followed by a
// command. The window receives 24 entries in key order with the padding trimmed; row 3, which has
// no command, is among those left out.
TEST_P(SesionEmpresa, ComplementosDeLaEmpresa) {
    auto otra = empresa->NuevaConexion(QStringLiteral("Carga"));
    for (int i = 0; i < 26; ++i) {
        // Padding the caption to 30 characters makes the command start at a fixed offset within
        // FUNCION.
        const QString caption = QStringLiteral("Programa %1").arg(i).leftJustified(30);
        const QString comando = i == 3 ? QString() : QStringLiteral("calc %P%x%1.ods").arg(i);
        // The key number is zero-padded to two digits, so i=3 gives CG46103.
        ASSERT_TRUE(EjecutaSQL(QStringLiteral("INSERT INTO TABLASC (CLAVE,FUNCION) VALUES ('CG461%1','%2')")
                                   .arg(i, 2, 10, QChar(u'0'))
                                   .arg(caption + comando),
                               *otra));
    }
    ASSERT_TRUE(AbreSesion(v));
    ASSERT_EQ(v.complementos.size(), 24u);
    EXPECT_EQ(v.complementos[0].caption, QStringLiteral("Programa 0"));
    EXPECT_EQ(v.complementos[0].lineaComando, QStringLiteral("calc %P%x0.ods"));
    EXPECT_EQ(v.complementos[3].caption, QStringLiteral("Programa 4"))
        << "a row without a command is skipped";
}

QMT6_EN_TODOS_LOS_PRODUCTOS(SesionEmpresa);
} // namespace
