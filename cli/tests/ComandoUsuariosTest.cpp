/*
 * Tests of the usuarios and usuario commands against a company's users file. The admin password is
 * passed in QMT6_CLAVE and a user's new password in QMT6_CLAVE_USUARIO. SetUp writes a users file
 * with admin password 2468 and a minimum of 4 digits, adds a disabled ANA at level 3, and writes
 * lock rows for ANA and ANABEL. Ejecuta runs each command the way a separate process would, after
 * dropping the session's connections. The tests read the results back through the users file and
 * through their own connection, otra.
 */
#include "cli/ComandosCli.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Esquema.h"
#include "data/Parametros.h"
#include "data/tests/support/EntornoPrueba.h"
#include "security/Bloqueos.h"
#include "security/Claves.h"
#include "security/Usuarios.h"

namespace {

class ComandoUsuarios : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        CosteMinimoDeHashEnPruebas(true);
        ASSERT_TRUE(CreaFaltantes(cn()));
        empresa->EscribeIni();
        ruta = RutaArchivoUsuarios(empresa->Directorio());
        CabeceraUsuarios c;
        c.claveAdmin = HashClave("2468");
        c.minimoDigitos = 4;
        ASSERT_TRUE(CreaArchivoUsuarios(ruta, c));
        RegistroUsuario ana = NuevoRegistroUsuario(QStringLiteral("ANA"), QStringLiteral("3"));
        ana.clave = HashClave("5555");
        ana.inhabilitado = true;
        // One permission is set by hand; a later check confirms it survives the clave and habilita
        // commands.
        ana.permisos[20] = PermitidoPermiso;
        ASSERT_TRUE(AgregaUsuario(ruta, ana));
        // Lock rows for ANA and for ANABEL, a name that starts with ANA, so a test can check that
        // removing ANA clears only its own row.
        ASSERT_TRUE(GrabaTabla(QStringLiteral("I"),
                               ClaveBloqueos(QStringLiteral("ANA"), QStringLiteral("CC")),
                               QStringLiteral("NS"), cn()));
        ASSERT_TRUE(GrabaTabla(QStringLiteral("I"),
                               ClaveBloqueos(QStringLiteral("ANABEL"), QStringLiteral("CC")),
                               QStringLiteral("SS"), cn()));
        // The test keeps its own connection, because the commands reset the session's connections.
        otra = empresa->NuevaConexion(QStringLiteral("otra"));
        ASSERT_TRUE(otra);
    }
    void TearDown() override {
        // Both passwords travel through the environment, so they are unset here to keep one test's
        // values out of the next test.
        qunsetenv("QMT6_CLAVE");
        qunsetenv("QMT6_CLAVE_USUARIO");
        PruebaConBase::TearDown();
    }
    // Runs the command as qmt6-cli would, on a company that is not open in this process.
    int Ejecuta(QStringList argumentos, const char* claveAdmin, QString* texto = nullptr) {
        qputenv("QMT6_CLAVE", claveAdmin);
        argumentos << QStringLiteral("--directorio") << empresa->Directorio();
        // With the session's connections dropped, the command opens the company from the
        // directory, as a new process would.
        Sesion().conexion.reset();
        Sesion().conexionGrillas.reset();
        QString t;
        QTextStream salida(&t);
        const int estado = EjecutaComandoCli(argumentos, salida);
        if (texto) *texto = t;
        Sesion().DirectorioEmpresa = empresa->Directorio();
        return estado;
    }
    RegistroUsuario Usuario(const QString& nombre) {
        ArchivoUsuarios a;
        EXPECT_EQ(LeeArchivoUsuarios(ruta, a), EstadoArchivo::Correcto);
        const RegistroUsuario* u = a.Busca(nombre);
        // A name that is not in the file gives a default record, which the tests check with
        // Libre().
        return u ? *u : RegistroUsuario{};
    }
    QString ruta;
    std::unique_ptr<Conexion> otra; // the commands close the session's own
};

TEST_P(ComandoUsuarios, ListaSinContraseniasYSoloConLaDeAdmin) {
    QString texto;
    // A wrong admin password is refused with 1, and nothing is printed.
    EXPECT_EQ(Ejecuta({QStringLiteral("usuarios")}, "1111", &texto), 1);
    EXPECT_TRUE(texto.isEmpty());
    ASSERT_EQ(Ejecuta({QStringLiteral("usuarios")}, "2468", &texto), 0);
    // Lines end in CRLF, and empty pieces are skipped so the final line end adds no empty entry.
    const QStringList lineas = texto.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lineas.size(), 3);
    EXPECT_EQ(lineas[0], QStringLiteral("Usuario,Nivel,DebeCambiar,NoPuedeCambiar,NuncaExpira,Inhabilitado,"
                                        "FechaAlta,FechaContrasenia"));
    // SUPER is listed at level 9 even though SetUp never added it.
    EXPECT_TRUE(lineas[1].startsWith(QStringLiteral("SUPER,9,N,N,N,N,"))) << lineas[1].toStdString();
    EXPECT_TRUE(lineas[2].startsWith(QStringLiteral("ANA,3,N,N,N,S,"))) << lineas[2].toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("argon"))) << "nunca una contraseña";
    // usuarios has no --usuario option, so this is a usage error.
    EXPECT_EQ(
        Ejecuta({QStringLiteral("usuarios"), QStringLiteral("--usuario"), QStringLiteral("ANA")}, "2468"), 2);
}

TEST_P(ComandoUsuarios, AltaClaveHabilitaYBaja) {
    qputenv("QMT6_CLAVE_USUARIO", "123");
    // 123 has three digits, below the minimum of 4, so the alta is refused and BETO is not
    // written.
    EXPECT_EQ(Ejecuta({QStringLiteral("usuario"), QStringLiteral("alta"), QStringLiteral("beto")}, "2468"),
              1);
    EXPECT_TRUE(Usuario(QStringLiteral("BETO")).Libre()) << "menos de 4 dígitos";
    qputenv("QMT6_CLAVE_USUARIO", "98765");
    // Reserved names are refused, and so is a name already in use; the match ignores case, so Ana
    // finds ANA.
    for (const char* reservado : {"admin", "SUPER", "Ana"})
        EXPECT_EQ(Ejecuta({QStringLiteral("usuario"), QStringLiteral("alta"), QString::fromUtf8(reservado)},
                          "2468"),
                  1)
            << reservado;
    // A wrong admin password refuses the alta as well.
    EXPECT_EQ(Ejecuta({QStringLiteral("usuario"), QStringLiteral("alta"), QStringLiteral("beto")}, "1111"),
              1);
    ASSERT_EQ(Ejecuta({QStringLiteral("usuario"), QStringLiteral("alta"), QStringLiteral("beto"),
                       QStringLiteral("--nivel"), QStringLiteral("4")},
                      "2468"),
              0);
    // The name is stored in upper case. A new user must change the password, and every permission
    // starts as 'A'.
    const RegistroUsuario beto = Usuario(QStringLiteral("BETO"));
    EXPECT_EQ(beto.nivel, QStringLiteral("4"));
    EXPECT_TRUE(beto.debeCambiar);
    EXPECT_TRUE(VerificaHash(beto.clave, QStringLiteral("98765")));
    EXPECT_EQ(beto.permisos, QByteArray(LargoPermisos, 'A'));

    qputenv("QMT6_CLAVE_USUARIO", "44444");
    // clave and habilita change the password and clear the disabled flag, and the previous hash
    // moves to historia[0].
    ASSERT_EQ(Ejecuta({QStringLiteral("usuario"), QStringLiteral("clave"), QStringLiteral("ANA")}, "2468"),
              0);
    ASSERT_EQ(Ejecuta({QStringLiteral("usuario"), QStringLiteral("habilita"), QStringLiteral("ANA")}, "2468"),
              0);
    const RegistroUsuario ana = Usuario(QStringLiteral("ANA"));
    EXPECT_TRUE(VerificaHash(ana.clave, QStringLiteral("44444")));
    EXPECT_TRUE(VerificaHash(ana.historia[0], QStringLiteral("5555")));
    EXPECT_FALSE(ana.inhabilitado);
    EXPECT_EQ(ana.permisos[20], PermitidoPermiso) << "la línea de comandos no toca los permisos";
    // ANA's lock row is left as it was: "NS" reads back with N in the third place.
    EXPECT_EQ(LeeBloqueos(QStringLiteral("ANA"), QStringLiteral("CC"), *otra).left(3), QStringLiteral("NSN"));

    // SUPER cannot be removed.
    EXPECT_EQ(Ejecuta({QStringLiteral("usuario"), QStringLiteral("baja"), QStringLiteral("SUPER")}, "2468"),
              1);
    // The name matches regardless of case. Removing the user frees its record and clears ANA's
    // locks to NNN, while ANABEL's locks stay SSN.
    ASSERT_EQ(Ejecuta({QStringLiteral("usuario"), QStringLiteral("baja"), QStringLiteral("ana")}, "2468"), 0);
    EXPECT_TRUE(Usuario(QStringLiteral("ANA")).Libre());
    EXPECT_EQ(LeeBloqueos(QStringLiteral("ANA"), QStringLiteral("CC"), *otra).left(3), QStringLiteral("NNN"));
    EXPECT_EQ(LeeBloqueos(QStringLiteral("ANABEL"), QStringLiteral("CC"), *otra).left(3),
              QStringLiteral("SSN"));
    // borra is not an action of usuario, so this is a usage error.
    EXPECT_EQ(Ejecuta({QStringLiteral("usuario"), QStringLiteral("borra"), QStringLiteral("BETO")}, "2468"),
              2);
}

TEST_P(ComandoUsuarios, RechazaClavesQueNoSonNumerosYNombresQueElArchivoNoGuarda) {
    // Saved so the test can check that the refused clave leaves ANA's password unchanged.
    const QByteArray anaAntes = Usuario(QStringLiteral("ANA")).clave;
    const struct {
        const char* accion;
        const char* nombre;
        const char* clave;   // nullptr: no QMT6_CLAVE_USUARIO
        const char* mensaje; // for the reader: the logic's tests check the texts
    } casos[] = {
        {"clave", "ANA", "abcd", "La contraseña sólo puede contener dígitos."},
        {"alta", "CARLOS", "12x45", "La contraseña sólo puede contener dígitos."},
        {"alta", "CARLOS", nullptr, "Falta ingresar la contraseña del usuario."},
        {"alta", "CARLOS", "00000", "Falta ingresar la contraseña del usuario."},
        {"alta", "CARLOS", "0001", "La contraseña no puede tener menos de4 Dígitos."},
        {"alta", "ABCDEFGHIJ", "12345", "El nombre del usuario no puede tener más de 8 caracteres."},
        {"baja", "ABCDEFGHIJ", nullptr, "El nombre del usuario no puede tener más de 8 caracteres."},
        {"alta", "ЖЖ", "12345", "El nombre del usuario tiene caracteres que no se pueden grabar."},
    };
    // Each case sets or unsets the new password and expects a refusal with 1; mensaje only labels
    // a failure in the test output.
    for (const auto& k : casos) {
        if (k.clave)
            qputenv("QMT6_CLAVE_USUARIO", k.clave);
        else
            qunsetenv("QMT6_CLAVE_USUARIO");
        EXPECT_EQ(
            Ejecuta({QStringLiteral("usuario"), QString::fromUtf8(k.accion), QString::fromUtf8(k.nombre)},
                    "2468"),
            1)
            << k.mensaje;
    }
    EXPECT_EQ(Usuario(QStringLiteral("ANA")).clave, anaAntes);
    // No refused name was written in any form: not whole, not cut to eight characters as ABCDEFGH,
    // and not as the question marks a lossy conversion of the Cyrillic name would give.
    for (const char* n : {"CARLOS", "ABCDEFGH", "??"})
        EXPECT_TRUE(Usuario(QString::fromUtf8(n)).Libre()) << n;
    qputenv("QMT6_CLAVE_USUARIO", "12345");
    // A valid name with a five-digit password still goes through, which shows the refusals above
    // came from the inputs alone.
    EXPECT_EQ(Ejecuta({QStringLiteral("usuario"), QStringLiteral("alta"), QStringLiteral("CARLOS")}, "2468"),
              0);
    EXPECT_TRUE(VerificaHash(Usuario(QStringLiteral("CARLOS")).clave, QStringLiteral("12345")));
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ComandoUsuarios);

} // namespace
