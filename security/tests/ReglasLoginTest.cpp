/*
 * Tests the login rules of ReglasLogin and the free functions around the users file, with no
 * window involved. Each test builds a company directory through ArchivoDePrueba and opens a
 * ReglasLogin in one mode: LoginIngreso, LoginNuevo or LoginCambioClave. Carga loads it, Elige
 * picks a user and Acepta answers with a RespuestaLogin carrying the message, icon, focus, fields
 * to clear and whether the dialog closes. Outcomes are also checked in the shared Sesion(), in the
 * users file re-read through ArchivoDePrueba, and in the messages recorded by `port`. The
 * LoginIntentos suite also needs a database, because disabling a user writes an audit row there.
 */
#include "security/ReglasLogin.h"
#include "data/Conexion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include "data/tests/support/SinEscritura.h"
#include "security/tests/SoporteUsuarios.h"
#include <QFile>
#include <optional>

namespace {

// The expiry warning SaleDeLista returns for a user whose password is past the policy's days.
const QString kExpiro = QStringLiteral("La Contraseña expiró, debe ingresar una nueva Contraseña.");

// SetUp calls a.Prepara, which points the session at a fresh temporary directory and forgets any
// remembered user and master password, so each test starts with no users file at all.
class Login : public PruebaSinBase {
protected:
    void SetUp() override {
        PruebaSinBase::SetUp();
        a.Prepara();
    }
    // A dialog of the mode, loaded, with `usuario` chosen.
    ReglasLogin Abre(int accion, const QString& usuario = {}) {
        ReglasLogin l(a.ruta, accion);
        RespuestaLogin error;
        // Carga must succeed before Elige or Acepta are used; a failure here is reported but the
        // dialog object is still returned.
        EXPECT_TRUE(l.Carga(error));
        // With no name given the selection stays where Carga put it: the remembered user, or entry
        // 0.
        if (!usuario.isEmpty()) l.Elige(l.Nombres().indexOf(usuario));
        return l;
    }
    ArchivoDePrueba a;
};

TEST_F(Login, LeeUsuariosDecideSiHayLogin) {
    // Without an ADMIN password, LeeUsuarios lets SUPER in with no dialog and leaves passwords
    // inactive.
    a.Crea(QString()); // a file without an ADMIN password
    EXPECT_EQ(LeeUsuarios(Sesion().DirectorioEmpresa), Ingreso::SinLogin);
    EXPECT_EQ(Sesion().UsuarioActual, "SUPER   900000000");
    EXPECT_TRUE(Sesion().Aceptado);
    EXPECT_FALSE(Sesion().ContraseniasActivas);

    // Once ADMIN has a password the same file requires a login: no current user, nothing accepted,
    // passwords active, and still no message shown.
    ASSERT_TRUE(GraboUsuario(a.ruta, UsuarioAdmin,
                             [](RegistroUsuario& u) { u.clave = ArchivoDePrueba::Hash("4711"); }));
    EXPECT_EQ(LeeUsuarios(Sesion().DirectorioEmpresa), Ingreso::ConLogin);
    EXPECT_EQ(Sesion().UsuarioActual, "");
    EXPECT_FALSE(Sesion().Aceptado);
    EXPECT_TRUE(Sesion().ContraseniasActivas);
    EXPECT_TRUE(port.registros.empty());
}

// A file that does not parse is reported once, with an error icon and the system title. Carga then
// fails with that same text and asks the dialog to close, so no login can start.
TEST_F(Login, ArchivoDeUnRegistroEsDaniado) {
    QFile f(a.ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(1951, '\0'));
    f.close();
    EXPECT_EQ(LeeUsuarios(Sesion().DirectorioEmpresa), Ingreso::ArchivoDaniado);
    EXPECT_EQ(Sesion().UsuarioActual, "");
    EXPECT_FALSE(Sesion().Aceptado);
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto,
              "!!! Archivo de CONTRASEÑAS Dañado !!!\r\rConsulte con el administrador");
    EXPECT_EQ(port.registros[0].icono, Icono::Error);
    EXPECT_EQ(port.registros[0].titulo, "Sistema de Contabilidad");
    ReglasLogin l(a.ruta, LoginNuevo);
    RespuestaLogin r;
    EXPECT_FALSE(l.Carga(r));
    EXPECT_EQ(r.mensaje, port.registros[0].texto);
    EXPECT_TRUE(r.cierra);
}

TEST_F(Login, SinUnArchivoSanoNadieIngresa) {
    // The file of a protected company, deleted, emptied or overwritten, never opens it to SUPER.
    struct Caso {
        const char* nombre;
        std::optional<QByteArray> contenido; // nothing: the file is deleted
        bool eliminaSinClave;                // removing the list line asks nothing only when there is no file
    };
    const Caso casos[] = {
        {"borrado", std::nullopt, true},
        {"vacio", QByteArray(), false},
        {"basura", QByteArray(2 * 1951, 'x'), false},
    };
    for (const Caso& c : casos) {
        // Each case starts from a real protected file with ADMIN password 4711 and deletes it, so
        // what remains is only what the case writes.
        QFile::remove(a.ruta);
        a.Crea(QStringLiteral("4711"));
        ASSERT_TRUE(QFile::remove(a.ruta));
        if (c.contenido) {
            QFile f(a.ruta);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(*c.contenido);
        }
        port.registros.clear();
        // Every case counts as damaged, and ContraseniasActivas stays false as well.
        EXPECT_EQ(LeeUsuarios(Sesion().DirectorioEmpresa), Ingreso::ArchivoDaniado) << c.nombre;
        EXPECT_EQ(Sesion().UsuarioActual, "") << c.nombre;
        EXPECT_FALSE(Sesion().Aceptado) << c.nombre;
        EXPECT_FALSE(Sesion().ContraseniasActivas) << c.nombre;
        ASSERT_EQ(port.registros.size(), 1u) << c.nombre;
        EXPECT_EQ(port.registros[0].texto, TextoArchivoDaniado()) << c.nombre;
        // Neither a blank entry nor the password the file held verifies once the file is gone.
        EXPECT_FALSE(VerificaClave("ADMIN", "")) << c.nombre;
        EXPECT_FALSE(VerificaClave("ADMIN", "4711")) << c.nombre;
        // Typing 0 to delete the company passes only in the deleted case, where there is no file
        // to protect.
        EXPECT_EQ(ClaveEliminacionValida(Sesion().DirectorioEmpresa, "0"), c.eliminaSinClave) << c.nombre;
    }
}

TEST_F(Login, EliminarUnaEmpresaPideLaClaveSiTieneArchivoEnCualquierLetra) {
    // With no users file ClaveEliminacionValida asks nothing, so even a blank entry passes.
    EXPECT_TRUE(ClaveEliminacionValida(Sesion().DirectorioEmpresa, "")) << "no users file: nothing asked";
    a.Crea(QStringLiteral("4711"));
    // A users file copied from another system keeps its own letter case.
    const QString mayusculas = Sesion().DirectorioEmpresa + "QMT6PAS.DAT";
    // The file is found under its upper-case name; there only the ADMIN password 4711 is accepted,
    // while blank, 0 and 4712 are not.
    ASSERT_TRUE(QFile::rename(a.ruta, mayusculas));
    for (const auto& [tecleado, valida] :
         {std::pair{"", false}, {"0", false}, {"4712", false}, {"4711", true}})
        EXPECT_EQ(ClaveEliminacionValida(Sesion().DirectorioEmpresa, tecleado), valida) << tecleado;
}

// With intentos set, each attempt must be counted in the file before its password is looked at;
// when that write fails Acepta closes with an error and accepts nobody, right password or wrong.
TEST_F(Login, UnIntentoQueNoSePuedeRegistrarNoIngresa) {
    CabeceraUsuarios politica;
    politica.intentos = 2;
    a.Crea(QStringLiteral("4711"), politica);
    a.Agrega("ANA", "5", "12");
    a.Agrega("LUIS", "5", "34", [](RegistroUsuario& u) { u.debeCambiar = true; });
    struct Caso {
        const char* usuario;
        const char* clave;
        const char* anterior;
    };
    // Right and wrong passwords alike: an attempt the file cannot count is never checked.
    const Caso casos[] = {{"ANA", "12", ""}, {"ANA", "13", ""}, {"LUIS", "35", "34"}, {"LUIS", "35", "99"}};
    for (const Caso& c : casos) {
        ReglasLogin l = Abre(LoginIngreso, c.usuario);
        RespuestaLogin r;
        {
            // SinEscritura lives only in this block, so the checks below read the file with
            // writing restored.
            SinEscritura lleno;
            // The three arguments are password, confirmation and previous password; LUIS must
            // change his, so his cases go through the change path and use the third.
            r = l.Acepta(c.clave, c.clave, c.anterior);
        }
        EXPECT_TRUE(r.cierra) << c.usuario << c.clave;
        EXPECT_FALSE(Sesion().Aceptado) << c.usuario << c.clave;
        EXPECT_EQ(Sesion().UsuarioActual, "") << c.usuario << c.clave;
        EXPECT_EQ(r.icono, Icono::Error);
        EXPECT_TRUE(r.mensaje.startsWith("No se pudo registrar el intento")) << r.mensaje.toStdString();
        // The failed write leaves the counter at zero, so an unrecorded attempt never adds up
        // toward disabling.
        EXPECT_EQ(a.Usuario(c.usuario).intentosFallidos, 0);
    }
    // With the file writable again the same password opens.
    EXPECT_TRUE(Abre(LoginIngreso, "ANA").Acepta("12", {}, {}).cierra);
    EXPECT_TRUE(Sesion().Aceptado);
}

TEST_F(Login, ListaConAdminPrimeroYElUltimoUsuarioElegido) {
    a.Crea(QStringLiteral("4711"));
    a.Agrega(QStringLiteral("ANA"), QStringLiteral("5"), QStringLiteral("12"));
    a.Agrega(QStringLiteral("LUIS"), QStringLiteral("3"), QStringLiteral("34"));
    ReglasLogin l = Abre(LoginIngreso);
    // ADMIN and SUPER always head the list, followed by the file's users in the order they were
    // added.
    EXPECT_EQ(l.Nombres(), (QStringList{"ADMIN", "SUPER", "ANA", "LUIS"}));
    EXPECT_EQ(l.Seleccion(), 0);
    EXPECT_EQ(l.Titulo(), "Login");
    EXPECT_EQ(ReglasLogin(a.ruta, LoginNuevo).Titulo(), "Nuevo Login");
    // The registry value Varios/Usuario holds the last user; LUIS is entry 3 of the list, so Carga
    // selects it.
    GrabaRegistro("Varios", "Usuario", "LUIS");
    EXPECT_EQ(Abre(LoginNuevo).Seleccion(), 3);
    GrabaRegistro("Varios", "Usuario", "PEDRO"); // gone: the first entry
    EXPECT_EQ(Abre(LoginIngreso).Seleccion(), 0);
    // Only LoginCambioClave locks the list; a fresh login dialog leaves it free.
    EXPECT_FALSE(l.ListaBloqueada());
}

// Typed passwords are read as numbers: leading zeros drop, so 004711 matches 4711 and 0012 matches
// 12. Blank or spaces give the blank message, trailing letters fail, and a stored 0 cannot be
// entered by typing 0.
TEST_F(Login, ClaveTecleadaComoNumero) {
    a.Crea(QStringLiteral("4711"));
    a.Agrega(QStringLiteral("ANA"), QStringLiteral("5"), QStringLiteral("12"));
    a.Agrega(QStringLiteral("CERO"), QStringLiteral("1"), QString()); // stored 0: no password
    struct Caso {
        const char* usuario;
        const char* tecleado;
        const char* mensaje; // nullptr: accepted
    };
    const Caso casos[] = {
        {"ANA", "", "La Contraseña no puede estar en blanco."},
        {"ANA", "   ", "La Contraseña no puede estar en blanco."},
        {"ANA", "12abc", "Contraseña incorrecta"},
        {"ANA", "13", "Contraseña incorrecta"},
        {"CERO", "0", "Contraseña incorrecta"},
        {"CERO", "abc", "Contraseña incorrecta"},
        {"SUPER", "0", "Contraseña incorrecta"},
        {"ADMIN", "4712", "Contraseña incorrecta"},
        {"ADMIN", "004711", nullptr},
        {"ANA", "0012", nullptr},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.usuario) + " '" + k.tecleado + "'");
        // Cleared so a refused case shows it leaves UsuarioActual empty, not holding an earlier
        // success.
        Sesion().UsuarioActual.clear();
        ReglasLogin l = Abre(LoginIngreso, k.usuario);
        const RespuestaLogin r = l.Acepta(k.tecleado, {}, {});
        EXPECT_EQ(r.mensaje, k.mensaje ? QString::fromUtf8(k.mensaje) : QString());
        EXPECT_EQ(r.cierra, !k.mensaje);
        EXPECT_EQ(Sesion().Aceptado, !k.mensaje);
        if (k.mensaje) {
            EXPECT_EQ(r.icono, Icono::Informacion);
            EXPECT_EQ(r.titulo, "Login");
            // Every refusal sends focus back to the password field.
            EXPECT_EQ(r.foco, CampoLogin::Contrasenia);
            EXPECT_EQ(Sesion().UsuarioActual, "");
        }
    }
    // The last accepted case is ANA with 0012; her current-user string pads the name and carries
    // the level 5 given to Agrega, and the success is remembered in the registry.
    EXPECT_EQ(Sesion().UsuarioActual, "ANA     500000000");
    EXPECT_EQ(LeeRegistro("Varios", "Usuario"), "ANA");
}

// LUIS is disabled and the header blocks everyone, yet his message is about himself, so the user
// check runs before the general one. ANA meets the general block with focus on Cancelar, and ADMIN
// still enters.
TEST_F(Login, UsuarioInhabilitadoYBloqueoGeneral) {
    CabeceraUsuarios politica;
    politica.ingresoInhabilitado = true;
    a.Crea(QStringLiteral("4711"), politica);
    a.Agrega(QStringLiteral("ANA"), QStringLiteral("5"), QStringLiteral("12"));
    a.Agrega(QStringLiteral("LUIS"), QStringLiteral("3"), QStringLiteral("34"),
             [](RegistroUsuario& u) { u.inhabilitado = true; });
    RespuestaLogin r = Abre(LoginIngreso, "LUIS").Acepta("34", {}, {});
    EXPECT_EQ(r.mensaje, "El Usuario LUIS está Inhabilitado, consulte con el administrador de contraseñas.");
    EXPECT_EQ(r.foco, CampoLogin::Usuarios);
    r = Abre(LoginIngreso, "ANA").Acepta("12", {}, {});
    EXPECT_EQ(r.mensaje,
              "El ingreso al sistema está momentaneamente inhabilitado, consulte con el administrador "
              "de contraseñas.");
    EXPECT_EQ(r.foco, CampoLogin::Cancelar);
    EXPECT_FALSE(Sesion().Aceptado);
    EXPECT_TRUE(Abre(LoginIngreso, "ADMIN").Acepta("4711", {}, {}).cierra);
    EXPECT_EQ(Sesion().UsuarioActual, "ADMIN   900000000");
    // Another workstation disables ANA while her dialog is open.
    ASSERT_EQ(ModificaArchivoUsuarios(a.ruta,
                                      [](ArchivoUsuarios& f) {
                                          // The general block is lifted first so that only ANA's
                                          // own flag decides the next steps.
                                          f.cabecera.ingresoInhabilitado = false;
                                          return true;
                                      }),
              EstadoArchivo::Correcto);
    // Loaded while ANA is still enabled; the Acepta below sees the flag written afterwards, so the
    // file as it stands when Acepta runs decides.
    ReglasLogin abierto = Abre(LoginIngreso, "ANA");
    ASSERT_TRUE(GraboUsuario(a.ruta, "ANA", [](RegistroUsuario& u) { u.inhabilitado = true; }));
    EXPECT_EQ(abierto.Acepta("12", {}, {}).foco, CampoLogin::Usuarios);
    // A blank password is refused with its own message before anything else about the user is
    // judged.
    EXPECT_TRUE(Abre(LoginIngreso).Acepta({}, {}, {}).mensaje.startsWith("La Contraseña no puede"));
    // Without Carga no user is chosen, and Acepta points focus at the list.
    ReglasLogin sinUsuario(a.ruta, LoginIngreso);
    EXPECT_EQ(sinUsuario.Acepta("12", {}, {}).foco, CampoLogin::Usuarios); // nobody chosen
}

// Expiry is 30 days. A password 31 days old has expired, one exactly 30 days old has not,
// nuncaExpira overrides any age, and debeCambiar opens the change without the expiry warning.
TEST_F(Login, ExpiracionHabilitaElCambio) {
    CabeceraUsuarios politica;
    politica.diasExpiracion = 30;
    a.Crea(QStringLiteral("4711"), politica);
    // Half a day past the start of today, so the subtractions below land mid-day and fall clearly
    // on one side of the 30-day limit.
    const Fecha hoy = Hoy() + 0.5;
    a.Agrega("VIEJA", "1", "12", [&](RegistroUsuario& u) { u.fechaClave = hoy - 31; });
    a.Agrega("JUSTA", "1", "12", [&](RegistroUsuario& u) { u.fechaClave = hoy - 30; });
    a.Agrega("ETERNA", "1", "12", [&](RegistroUsuario& u) {
        u.fechaClave = hoy - 400;
        u.nuncaExpira = true;
    });
    a.Agrega("DEBE", "1", "12", [&](RegistroUsuario& u) {
        u.fechaClave = hoy - 400;
        u.debeCambiar = true;
    });
    ReglasLogin l = Abre(LoginIngreso);
    // Each tuple is the name, whether the change fields open, and whether leaving the list warns.
    const std::tuple<const char*, bool, bool> casos[] = {{"VIEJA", true, true},
                                                         {"JUSTA", false, false},
                                                         {"ETERNA", false, false},
                                                         {"DEBE", true, false},
                                                         {"ADMIN", false, false}};
    for (const auto& [nombre, cambio, aviso] : casos) {
        SCOPED_TRACE(nombre);
        l.Elige(l.Nombres().indexOf(nombre));
        EXPECT_EQ(l.CambioHabilitado(), cambio);
        EXPECT_EQ(l.EtiquetaContrasenia(), cambio ? "&Contraseña Nueva" : "&Contraseña");
        // SaleDeLista gives the warning with focus on the previous-password field, or an empty
        // answer with focus Ninguno.
        const RespuestaLogin r = l.SaleDeLista();
        EXPECT_EQ(r.mensaje, aviso ? kExpiro : QString());
        EXPECT_EQ(r.foco, aviso ? CampoLogin::Anterior : CampoLogin::Ninguno);
    }
    // With expiry 0 nothing expires.
    ASSERT_EQ(ModificaArchivoUsuarios(a.ruta,
                                      [](ArchivoUsuarios& f) {
                                          // Expiry days set to 0 turn expiry off, so VIEJA at 31
                                          // days no longer has to change.
                                          f.cabecera.diasExpiracion = 0;
                                          return true;
                                      }),
              EstadoArchivo::Correcto);
    EXPECT_FALSE(Abre(LoginIngreso, "VIEJA").CambioHabilitado());
}

// Checks on a change run in a fixed order: previous password, numeric and non-zero, minimum
// digits, matching confirmation, then the kept history. Each case fails one step with the earlier
// ones passing, and only a wrong previous password clears that field alone.
TEST_F(Login, CambioDeContraseniaEnSuOrden) {
    CabeceraUsuarios politica;
    politica.minimoDigitos = 4;
    politica.historia = 2;
    a.Crea(QStringLiteral("4711"), politica);
    a.Agrega("ANA", "5", "1111", [](RegistroUsuario& u) {
        u.debeCambiar = true;
        u.historia[0] = ArchivoDePrueba::Hash("2222");
        u.historia[1] = ArchivoDePrueba::Hash("3333");
        u.historia[2] = ArchivoDePrueba::Hash("4444");
        // A distinct date in slot 0 so the shift into slot 1 after the change can be traced.
        u.fechasHistoria[0] = 45000;
    });
    const RegistroUsuario antes = a.Usuario("ANA");
    struct Caso {
        const char *nueva, *confirmacion, *anterior, *mensaje;
        CampoLogin foco;
        bool limpiaNuevas, limpiaAnterior;
    };
    const Caso casos[] = {
        {"5555", "5555", "1112", "Contraseña anterior incorrecta", CampoLogin::Anterior, false, true},
        {"5555", "5555", "", "Contraseña anterior incorrecta", CampoLogin::Anterior, false, true},
        {"55a5", "55a5", "1111", "La Contraseña debe ser un número distinto de cero.",
         CampoLogin::Contrasenia, true, false},
        {"0000", "0000", "1111", "La Contraseña debe ser un número distinto de cero.",
         CampoLogin::Contrasenia, true, false},
        {"0555", "0555", "1111", "La Contraseña no puede tener menos de 4 Dígitos.", CampoLogin::Contrasenia,
         false, false},
        {"5555", "5556", "1111", "La Contraseña y su Confirmación no coinciden, por favor reingrese ambas.",
         CampoLogin::Contrasenia, true, false},
        {"3333", "3333", "1111",
         "La Contraseña coincide entre las ultimas 2\rcontraseñas ingresadas anteriormente,\rpor favor "
         "reingrese ambas.",
         CampoLogin::Contrasenia, true, false},
    };
    ReglasLogin l = Abre(LoginIngreso, "ANA");
    ASSERT_TRUE(l.CambioHabilitado());
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.mensaje);
        const RespuestaLogin r = l.Acepta(k.nueva, k.confirmacion, k.anterior);
        EXPECT_EQ(r.mensaje, k.mensaje);
        EXPECT_EQ(r.foco, k.foco);
        EXPECT_EQ(r.limpiaContrasenia, k.limpiaNuevas);
        EXPECT_EQ(r.limpiaConfirmacion, k.limpiaNuevas);
        EXPECT_EQ(r.limpiaAnterior, k.limpiaAnterior);
        EXPECT_FALSE(r.cierra);
    }
    // No refused case touched the stored password.
    EXPECT_EQ(a.Usuario("ANA").clave, antes.clave);

    // "4444" is the third previous password: beyond the two the policy keeps from reuse.
    const Fecha momento = Ahora();
    // " 4444" and "04444" both reduce to 4444, so password and confirmation match.
    const RespuestaLogin r = l.Acepta(" 4444", "04444", "1111");
    EXPECT_EQ(r.mensaje, "");
    ASSERT_TRUE(r.cierra);
    EXPECT_TRUE(Sesion().Aceptado);
    EXPECT_EQ(Sesion().UsuarioActual, "ANA     500000000");
    const RegistroUsuario u = a.Usuario("ANA");
    EXPECT_FALSE(u.debeCambiar);
    EXPECT_TRUE(VerificaHash(u.clave, "4444"));
    // The new password's date is the moment of the change, allowing one second (1/86400 of a day)
    // of clock rounding.
    EXPECT_GE(u.fechaClave, momento - 1.0 / 86400);
    // The old password and its date enter slot 0 and every older entry moves down one slot.
    EXPECT_EQ(u.historia[0], antes.clave);
    EXPECT_EQ(u.fechasHistoria[0], antes.fechaClave);
    for (int i = 1; i < CantidadHistoria; ++i) {
        EXPECT_EQ(u.historia[i], antes.historia[i - 1]);
        EXPECT_EQ(u.fechasHistoria[i], antes.fechasHistoria[i - 1]);
    }
    // The old password stops working and the new one opens a fresh dialog.
    EXPECT_EQ(Abre(LoginIngreso, "ANA").Acepta("1111", {}, {}).mensaje, "Contraseña incorrecta");
    EXPECT_TRUE(Abre(LoginIngreso, "ANA").Acepta("4444", {}, {}).cierra);
}

// With a history of 3, slots 0 to 2 are checked: "2" sits in slot 1 and is refused, while "4" sits
// in slot 3 and is allowed.
TEST_F(Login, HistoriaDeTresRechazaLaSegundaYAceptaLaCuarta) {
    CabeceraUsuarios politica;
    politica.historia = 3;
    a.Crea(QStringLiteral("4711"), politica);
    a.Agrega("ANA", "5", "10", [](RegistroUsuario& u) {
        u.debeCambiar = true;
        for (int i = 0; i < 4; ++i)
            u.historia[i] = ArchivoDePrueba::Hash(QString::number(i + 1)); // h1..h4
    });
    ReglasLogin l = Abre(LoginIngreso, "ANA");
    EXPECT_EQ(l.Acepta("2", "2", "10").mensaje,
              "La Contraseña coincide entre las ultimas 3\rcontraseñas ingresadas "
              "anteriormente,\rpor favor reingrese ambas.");
    ASSERT_TRUE(l.Acepta("4", "4", "10").cierra);
    const RegistroUsuario u = a.Usuario("ANA");
    EXPECT_TRUE(VerificaHash(u.clave, "4"));
    // After the change slot 0 holds the old password 10, and h4 has moved from slot 3 to slot 4.
    EXPECT_TRUE(VerificaHash(u.historia[0], "10"));
    EXPECT_TRUE(VerificaHash(u.historia[4], "4"));
}

// A history of 25 is treated as 10: "10" in slot 9 is refused with the message naming 10, while
// "11" passes.
TEST_F(Login, HistoriaMayorQueDiezSeLimitaADiez) {
    CabeceraUsuarios politica;
    politica.historia = 25;
    a.Crea(QStringLiteral("4711"), politica);
    a.Agrega("ANA", "5", "99", [](RegistroUsuario& u) {
        u.debeCambiar = true;
        for (int i = 0; i < CantidadHistoria; ++i)
            u.historia[i] = ArchivoDePrueba::Hash(QString::number(i + 1));
    });
    EXPECT_EQ(Abre(LoginIngreso, "ANA").Acepta("10", "10", "99").mensaje,
              "La Contraseña coincide entre las ultimas 10\rcontraseñas ingresadas anteriormente,\rpor favor "
              "reingrese ambas.");
    EXPECT_TRUE(Abre(LoginIngreso, "ANA").Acepta("11", "11", "99").cierra);
}

TEST_F(Login, CambioDeContraseniaDelMenu) {
    a.Crea(QStringLiteral("4711"));
    a.Agrega("ANA", "5", "12");
    a.Agrega("LUIS", "3", "34");
    // LoginCambioClave takes its user from UsuarioActual rather than from the registry.
    Sesion().UsuarioActual = ArmaUsuarioActual("LUIS", "3");
    ReglasLogin l = Abre(LoginCambioClave);
    EXPECT_EQ(l.Titulo(), "Cambiar Contraseña");
    EXPECT_EQ(l.Nombres().at(l.Seleccion()), "LUIS");
    EXPECT_TRUE(l.ListaBloqueada());
    EXPECT_TRUE(l.CambioHabilitado());
    EXPECT_EQ(l.EtiquetaContrasenia(), "&Contraseña Nueva");
    // A change from the menu never warns about expiry on leaving the list.
    EXPECT_EQ(l.SaleDeLista().mensaje, "");
    ASSERT_TRUE(l.Acepta("56", "56", "34").cierra);
    EXPECT_TRUE(VerificaHash(a.Usuario("LUIS").clave, "56"));
    // ADMIN changes the header's password.
    Sesion().UsuarioActual = ArmaUsuarioActual("ADMIN", "9");
    // For ADMIN the new password goes to the header's claveAdmin, and VerificaClave then finds it
    // by name in any letter case.
    ReglasLogin admin = Abre(LoginCambioClave);
    EXPECT_EQ(admin.Nombres().at(admin.Seleccion()), "ADMIN");
    ASSERT_TRUE(admin.Acepta("8080", "8080", "4711").cierra);
    EXPECT_TRUE(VerificaHash(a.Archivo().cabecera.claveAdmin, "8080"));
    EXPECT_TRUE(VerificaClave("admin", "8080"));
}

// A saved master password opens ADMIN and SUPER, and SUPER gets the SUPER session string, but it
// does not open ordinary users such as ANA.
TEST_F(Login, ClaveMaestraSoloParaAdminYSuper) {
    a.Crea(QStringLiteral("4711"));
    a.Agrega("ANA", "5", "12");
    ASSERT_EQ(GrabaClaveMaestra("31415926"), GrabacionClave::Grabada);
    EXPECT_TRUE(Abre(LoginIngreso, "ADMIN").Acepta("31415926", {}, {}).cierra);
    EXPECT_TRUE(Abre(LoginIngreso, "SUPER").Acepta("31415926", {}, {}).cierra);
    EXPECT_EQ(Sesion().UsuarioActual, "SUPER   900000000");
    EXPECT_FALSE(Abre(LoginIngreso, "ANA").Acepta("31415926", {}, {}).cierra);
    // Also as the previous password of a change.
    Sesion().UsuarioActual = ArmaUsuarioActual("SUPER", "9");
    // Accepted as SUPER's previous password, it lets SUPER store a password of his own in the
    // file.
    EXPECT_TRUE(Abre(LoginCambioClave).Acepta("77", "77", "31415926").cierra);
    EXPECT_TRUE(VerificaHash(a.Usuario("SUPER").clave, "77"));
}

TEST_F(Login, VerificaClaveDeUnUsuario) {
    // With no users file both a blank and a numeric password fail, since no master password has
    // been saved yet.
    EXPECT_FALSE(VerificaClave("ADMIN", "")); // no users file: nothing but the master password
    EXPECT_FALSE(VerificaClave("ADMIN", "1"));
    a.Crea(QString());
    // A file whose ADMIN has no password accepts ADMIN with 0 but not with letters.
    EXPECT_TRUE(VerificaClave("ADMIN", "0"));
    EXPECT_FALSE(VerificaClave("ADMIN", "abc"));
    ASSERT_TRUE(GraboUsuario(a.ruta, UsuarioAdmin,
                             [](RegistroUsuario& u) { u.clave = ArchivoDePrueba::Hash("4711"); }));
    a.Agrega("ANA", "5", "12");
    a.Agrega("CERO", "5", "");
    // Names match in any case and leading zeros drop, while blank, 0 for a user without password,
    // an unknown user, SUPER and another user's password all fail.
    const std::tuple<const char*, const char*, bool> casos[] = {
        {"ADMIN", "4711", true}, {"admin", "04711", true}, {"ADMIN", "", false}, {"ADMIN", "0", false},
        {"ana", "12", true},     {"ANA", "13", false},     {"CERO", "0", false}, {"NADIE", "0", false},
        {"SUPER", "0", false},   {"ANA", "4711", false},
    };
    for (const auto& [usuario, clave, esperado] : casos)
        EXPECT_EQ(VerificaClave(usuario, clave), esperado) << usuario << " " << clave;
    // Another company's file, by directory.
    ArchivoDePrueba otra;
    otra.Prepara();
    otra.Crea("999");
    // The third argument names another company's directory; the session stays pointed at `a`.
    Sesion().DirectorioEmpresa = a.dir.path() + u'/';
    EXPECT_TRUE(VerificaClave("ADMIN", "999", otra.dir.path() + u'/'));
    EXPECT_FALSE(VerificaClave("ADMIN", "4711", otra.dir.path() + u'/'));
    // A damaged file accepts only the master password.
    QFile f(a.ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(1951, ' '));
    f.close();
    // Blanks of that length make the file unreadable, leaving only the master password, for ADMIN
    // and SUPER only.
    EXPECT_FALSE(VerificaClave("ADMIN", "4711"));
    EXPECT_FALSE(VerificaClave("ADMIN", ""));
    ASSERT_EQ(GrabaClaveMaestra("31415926"), GrabacionClave::Grabada);
    EXPECT_TRUE(VerificaClave("ADMIN", "31415926"));
    EXPECT_TRUE(VerificaClave("super", "31415926"));
    EXPECT_FALSE(VerificaClave("ANA", "31415926"));
}

TEST_F(Login, ConfirmaContraseniaDeUnUsuario) {
    a.Crea(QStringLiteral("4711"));
    a.Agrega("ANA", "5", "12");
    // ConfirmaContrasenia takes the user's name in any case and uses its third argument as the
    // title of every response.
    RespuestaLogin r = ConfirmaContrasenia("ADMIN", " ", "Contraseña");
    EXPECT_EQ(r.mensaje, "La Contraseña no puede estar en blanco.");
    EXPECT_EQ(r.titulo, "Contraseña");
    r = ConfirmaContrasenia("Ana", "13", "Contraseña");
    EXPECT_EQ(r.mensaje, "Contraseña incorrecta");
    // A wrong password clears the field and leaves Aceptado false; 012 matches 12 and accepts.
    EXPECT_TRUE(r.limpiaContrasenia);
    EXPECT_FALSE(Sesion().Aceptado);
    r = ConfirmaContrasenia("Ana", "012", "Contraseña");
    EXPECT_TRUE(r.cierra);
    EXPECT_EQ(r.mensaje, "");
    EXPECT_TRUE(Sesion().Aceptado);
}

// Disabling writes its audit row: on every database product.
class LoginIntentos : public PruebaConBase {
protected:
    // The database preparation must succeed before AUDITC can be read. Auditing and active
    // passwords are switched on, and the policy allows two failures: the third disables. ANA must
    // change her password, LUIS need not.
    void SetUp() override {
        PruebaConBase::SetUp();
        a.Prepara();
        ASSERT_TRUE(CreaFaltantes(cn()));
        Sesion().Parametros.GeneraAuditoria = true;
        Sesion().ContraseniasActivas = true;
        CabeceraUsuarios politica;
        politica.intentos = 2;
        a.Crea(QStringLiteral("4711"), politica);
        a.Agrega("ANA", "5", "12", [](RegistroUsuario& u) { u.debeCambiar = true; });
        a.Agrega("LUIS", "3", "34");
    }
    // Always a LoginIngreso dialog with `usuario` chosen, so each call starts a fresh dialog over
    // the same file.
    ReglasLogin Abre(const QString& usuario) {
        ReglasLogin l(a.ruta, LoginIngreso);
        RespuestaLogin error;
        EXPECT_TRUE(l.Carga(error));
        l.Elige(l.Nombres().indexOf(usuario));
        return l;
    }
    // Each audit row joined as USUARIO|MENU|OPERACION|CLAVE, in SECUENCIA order.
    QStringList Auditoria() {
        QStringList filas;
        Recordset rs;
        QString sql = QStringLiteral("SELECT USUARIO,MENU,OPERACION,CLAVE FROM AUDITC ORDER BY SECUENCIA");
        for (AbreRecordset(rs, sql, cn()); !rs.Eof(); rs.Siguiente())
            filas << QStringList{rs.Texto("USUARIO"), rs.Texto("MENU"), rs.Texto("OPERACION"),
                                 rs.Texto("CLAVE")}
                         .join(u'|');
        return filas;
    }
    ArchivoDePrueba a;
};

// A wrong previous password in ANA's forced change counts as a failure, and the count lives in the
// file, so new dialogs continue it.
TEST_P(LoginIntentos, ElTercerFalloInhabilitaYQuedaAuditado) {
    // A wrong previous password counts too, and reopening the dialog does not start again.
    ReglasLogin l = Abre("ANA");
    RespuestaLogin r = l.Acepta("55", "55", "11");
    EXPECT_EQ(r.mensaje, "Contraseña anterior incorrecta");
    // After a counted failure the list is locked, so the same dialog cannot switch to another
    // user.
    EXPECT_TRUE(l.ListaBloqueada());
    EXPECT_EQ(a.Usuario("ANA").intentosFallidos, 1);
    r = Abre("ANA").Acepta("55", "55", "13");
    EXPECT_EQ(r.mensaje, "Contraseña anterior incorrecta");
    EXPECT_FALSE(r.cierra);
    // Failures below the limit write no audit row.
    EXPECT_TRUE(Auditoria().isEmpty());
    r = Abre("ANA").Acepta("55", "55", "14");
    EXPECT_EQ(r.mensaje,
              "El Usuario ANA ha superado la cantidad de intentos fallidos y será Inhabilitado, consulte "
              "con el administrador de contraseñas.");
    // The third failure closes without accepting; ANA is disabled, her pending change is dropped,
    // and exactly one audit row records it.
    EXPECT_TRUE(r.cierra);
    EXPECT_FALSE(Sesion().Aceptado);
    const RegistroUsuario u = a.Usuario("ANA");
    EXPECT_TRUE(u.inhabilitado);
    EXPECT_FALSE(u.debeCambiar);
    EXPECT_EQ(Auditoria(), QStringList{"ANA|LG|I|Inhabilitacion de Usuario"});
    EXPECT_EQ(Abre("ANA").Acepta("12", {}, {}).foco, CampoLogin::Usuarios); // now disabled
    EXPECT_EQ(Sesion().UsuarioActual, "");
    EXPECT_EQ(a.Usuario("LUIS").intentosFallidos, 0);
    // The disabling message travels in RespuestaLogin only; `port` records nothing.
    EXPECT_TRUE(port.registros.empty());
}

// A correct login sets LUIS's count back to zero, so a later failure starts a new count. ADMIN is
// never counted: five failures neither disable nor lock the list, and no audit row appears.
TEST_P(LoginIntentos, UnIngresoCorrectoVuelveACeroYAdminNuncaSeInhabilita) {
    EXPECT_EQ(Abre("LUIS").Acepta("30", {}, {}).mensaje, "Contraseña incorrecta");
    EXPECT_EQ(Abre("LUIS").Acepta("31", {}, {}).mensaje, "Contraseña incorrecta");
    EXPECT_TRUE(Abre("LUIS").Acepta("34", {}, {}).cierra);
    EXPECT_EQ(a.Usuario("LUIS").intentosFallidos, 0);
    EXPECT_EQ(Abre("LUIS").Acepta("32", {}, {}).mensaje, "Contraseña incorrecta");
    EXPECT_FALSE(a.Usuario("LUIS").inhabilitado);

    ReglasLogin admin = Abre("ADMIN");
    for (int i = 0; i < 5; ++i) {
        const RespuestaLogin r = admin.Acepta("1", {}, {});
        EXPECT_EQ(r.mensaje, "Contraseña incorrecta");
        EXPECT_TRUE(r.limpiaContrasenia);
    }
    EXPECT_FALSE(admin.ListaBloqueada());
    EXPECT_TRUE(admin.Acepta("4711", {}, {}).cierra);
    EXPECT_TRUE(Auditoria().isEmpty());
}

// Runs the LoginIntentos suite once on each database product.
QMT6_EN_TODOS_LOS_PRODUCTOS(LoginIntentos);

} // namespace
