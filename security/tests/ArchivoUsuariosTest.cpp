/*
 * Tests of the users file. They check that encoding and decoding bring back every field, and that
 * anything not in this format is reported as damaged and left byte for byte untouched by every
 * writer. They also check that no password is left readable in the file or the settings, that
 * writing one user keeps what another process changed, that the file name is found whatever its
 * case, and that a new file starts with SUPER. Each test works on the path `a.ruta` of an
 * ArchivoDePrueba prepared in SetUp, and the helpers read and overwrite that file directly.
 */
#include "security/ArchivoUsuarios.h"
#include "data/tests/support/EntornoPrueba.h"
#include "security/ReglasLogin.h"
#include "security/tests/SoporteUsuarios.h"
#include <QFile>
#include <QtEndian>
#include <cstring>

namespace {

class ArchivoUsuariosTest : public PruebaSinBase {
protected:
    // The base fixture is set up first, then the test file is prepared on top of it.
    void SetUp() override {
        PruebaSinBase::SetUp();
        a.Prepara();
    }
    // An unreadable or missing file gives an empty array, so it compares equal to the empty case
    // written by Escribe.
    QByteArray Bytes() const {
        QFile f(a.ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Truncate makes shorter contents replace the old bytes instead of overlaying them. A failed
    // ASSERT here returns only from this helper, not from the test.
    void Escribe(const QByteArray& datos) const {
        QFile f(a.ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(datos);
    }
    ArchivoDePrueba a;
};

TEST_F(ArchivoUsuariosTest, CadaCampoVuelveIgual) {
    ArchivoUsuarios original;
    // The values come back in the same order in the tuple check below: minimum digits 4, expiry
    // days 30, history 3, attempts 2 and the disabled flag true.
    original.cabecera = {ArchivoDePrueba::Hash("4711"), 45000.25, 4, 30, 3, 2, true};
    RegistroUsuario u;
    u.nombre = QStringLiteral("MUÑOZ");
    u.fechaAlta = 45001.5;
    u.nivel = QStringLiteral("5");
    u.clave = ArchivoDePrueba::Hash("12");
    u.fechaClave = 45002.125;
    for (int i = 0; i < CantidadHistoria; ++i) {
        // Slots 0, 3, 6… stay empty (i % 3 == 0), so empty and filled history hashes are
        // round-tripped side by side.
        u.historia[i] = i % 3 ? ArchivoDePrueba::Hash(QString::number(100 + i)) : QByteArray();
        u.fechasHistoria[i] = 44000 + i;
    }
    u.debeCambiar = true;
    u.nuncaExpira = true;
    u.intentosFallidos = 2;
    for (int i = 0; i < LargoPermisos; ++i)
        u.permisos += static_cast<char>(i % 256); // 0x80 and NUL included
    // There are three records: the fully filled one, a free slot, and one from
    // NuevoRegistroUsuario, whose permissions come back as all 'A'.
    original.registros = {u, RegistroUsuario{},
                          NuevoRegistroUsuario(QStringLiteral("LUIS"), QStringLiteral("1"))};
    original.registros[2].noPuedeCambiar = original.registros[2].inhabilitado = true;

    const QByteArray datos = CodificaUsuarios(original);
    // The header and each record take the same length, so header plus three records divide by 4
    // and `largo` is one block. Record n then starts at n * largo.
    ASSERT_EQ(datos.size() % 4, 0);
    const qsizetype largo = datos.size() / 4;
    EXPECT_TRUE(datos.startsWith("QMT6-USUARIOS"));
    ArchivoUsuarios leido;
    ASSERT_TRUE(DecodificaUsuarios(datos, leido));
    const CabeceraUsuarios& c = leido.cabecera;
    EXPECT_EQ(c.claveAdmin, original.cabecera.claveAdmin);
    EXPECT_EQ(c.fechaClaveAdmin, 45000.25);
    EXPECT_EQ(std::tie(c.minimoDigitos, c.diasExpiracion, c.historia, c.intentos, c.ingresoInhabilitado),
              std::make_tuple(4, 30, 3, 2, true));
    ASSERT_EQ(leido.registros.size(), 3u);
    const RegistroUsuario& r = leido.registros[0];
    EXPECT_EQ(r.nombre, "MUÑOZ");
    EXPECT_EQ(std::tie(r.fechaAlta, r.nivel, r.clave, r.fechaClave),
              std::tie(u.fechaAlta, u.nivel, u.clave, u.fechaClave));
    EXPECT_EQ(r.historia, u.historia);
    EXPECT_EQ(r.fechasHistoria, u.fechasHistoria);
    EXPECT_EQ(
        std::make_tuple(r.debeCambiar, r.noPuedeCambiar, r.nuncaExpira, r.inhabilitado, r.intentosFallidos),
        std::make_tuple(true, false, true, false, 2));
    EXPECT_EQ(r.permisos, u.permisos);
    EXPECT_TRUE(leido.registros[1].Libre());
    EXPECT_EQ(leido.registros[2].permisos, QByteArray(LargoPermisos, 'A'));
    EXPECT_TRUE(leido.registros[2].noPuedeCambiar && leido.registros[2].inhabilitado);
    // Flags are stored as -1, integers little-endian, the name scrambled in Windows-1252.
    const QByteArray registro3 = datos.mid(3 * largo, largo);
    // The block at 3 * largo is LUIS's record, and his name must not appear there in plain text.
    EXPECT_FALSE(registro3.contains("LUIS"));
    EXPECT_FALSE(datos.contains("MU\xD1OZ"));
    // This reads the 16-bit field just before the permission block of the first record (offset
    // largo), which holds intentosFallidos = 2.
    EXPECT_EQ(qFromLittleEndian<qint16>(datos.constData() + 1 * largo + largo - LargoPermisos - 2), 2);
}

TEST_F(ArchivoUsuariosTest, LoQueNoEsDeEsteFormatoEsDaniadoYNoSeSobrescribe) {
    a.Crea(QStringLiteral("4711"));
    a.Agrega(QStringLiteral("ANA"), QStringLiteral("5"), QStringLiteral("12"));
    const QByteArray bueno = Bytes();
    // Crea writes SUPER and Agrega adds ANA, so the file is a header plus two records and `largo`
    // is one block.
    const qsizetype largo = bueno.size() / 3;
    // Overwrites one 16-bit little-endian integer at a byte offset of an otherwise good file.
    // Offsets 16 and 18 are the fields the case labels name.
    auto conEntero = [&](int posicion, qint16 valor) {
        QByteArray b = bueno;
        qToLittleEndian<qint16>(valor, b.data() + posicion);
        return b;
    };
    const std::pair<const char*, QByteArray> casos[] = {
        {"vacío", {}},
        {"un registro del formato anterior", QByteArray(1951, ' ')},
        {"dos registros del formato anterior", QByteArray(2 * 1951, '\0')},
        {"solo la cabecera", bueno.left(largo)},
        {"registro incompleto", bueno.left(bueno.size() - 1)},
        {"otro formato", QByteArray("OTRO").leftJustified(bueno.size(), ' ')},
        {"otra versión", conEntero(16, 2)},
        {"otro largo de registro", conEntero(18, 1951)},
    };
    // For every case the reader must answer Daniado, every writer must refuse, and the bytes on
    // disk must stay exactly as written.
    for (const auto& [caso, datos] : casos) {
        SCOPED_TRACE(caso);
        Escribe(datos);
        ArchivoUsuarios leido;
        EXPECT_EQ(LeeArchivoUsuarios(a.ruta, leido), EstadoArchivo::Daniado);
        EXPECT_FALSE(
            GraboUsuario(a.ruta, QStringLiteral("ANA"), [](RegistroUsuario& u) { u.inhabilitado = true; }));
        EXPECT_FALSE(
            GraboUsuario(a.ruta, QStringLiteral("ADMIN"), [](RegistroUsuario& u) { u.clave.clear(); }));
        EXPECT_FALSE(
            AgregaUsuario(a.ruta, NuevoRegistroUsuario(QStringLiteral("LUIS"), QStringLiteral("1"))));
        // Creating fails as well, because a file already exists at the path, even when it is
        // empty.
        EXPECT_FALSE(CreaArchivoUsuarios(a.ruta, {}));
        EXPECT_EQ(Bytes(), datos);
    }
}

// The four passwords are the administrator's, ANA's old one, ANA's new one and the master
// password. None may appear in Latin-1, UTF-16 or as an 8-byte little-endian double.
TEST_F(ArchivoUsuariosTest, NingunaClaveQuedaLegibleEnElArchivo) {
    const QStringList claves{QStringLiteral("73195082"), QStringLiteral("58213476"),
                             QStringLiteral("91827364"), QStringLiteral("46372819")};
    CabeceraUsuarios politica;
    politica.historia = 3;
    a.Crea(claves[0], politica);
    a.Agrega(QStringLiteral("ANA"), QStringLiteral("5"), claves[1],
             [](RegistroUsuario& u) { u.debeCambiar = true; });
    // The master password goes to the settings file, which is searched below next to the users
    // file.
    GrabaClaveMaestra(claves[3]);
    // A change through the login puts the old password in the history.
    Sesion().UsuarioActual = ArmaUsuarioActual(QStringLiteral("ANA"), QStringLiteral("5"));
    ReglasLogin login(a.ruta, LoginCambioClave);
    RespuestaLogin r;
    ASSERT_TRUE(login.Carga(r));
    // The new password is passed twice and then the current one. After the change, history slot 0
    // must verify the old password.
    ASSERT_TRUE(login.Acepta(claves[2], claves[2], claves[1]).cierra);
    EXPECT_TRUE(VerificaHash(a.Usuario("ANA").historia[0], claves[1]));

    QFile registro(ArchivoRegistro());
    ASSERT_TRUE(registro.open(QIODevice::ReadOnly));
    // Both the users file and the settings file are scanned for every form of every password.
    for (const QByteArray& contenido : {Bytes(), registro.readAll()}) {
        for (const QString& clave : claves) {
            const double numero = clave.toDouble();
            QByteArray doble(8, '\0');
            quint64 bits;
            std::memcpy(&bits, &numero, 8);
            qToLittleEndian<quint64>(bits, doble.data());
            const QByteArray utf16(reinterpret_cast<const char*>(clave.utf16()), clave.size() * 2);
            for (const QByteArray& forma : {clave.toLatin1(), utf16, doble})
                EXPECT_FALSE(contenido.contains(forma)) << clave.toStdString();
        }
    }
    // The session user keeps the value built above: the name padded to 8 columns, then "5" and
    // zeros.
    EXPECT_EQ(Sesion().UsuarioActual, "ANA     500000000");
}

TEST_F(ArchivoUsuariosTest, GrabarUnUsuarioConservaLoQueOtraTerminalEscribio) {
    a.Crea(QStringLiteral("4711"));
    a.Agrega(QStringLiteral("ANA"), QStringLiteral("5"), QStringLiteral("12"));
    a.Agrega(QStringLiteral("LUIS"), QStringLiteral("3"), QStringLiteral("34"));
    // Every workstation's user must still be able to write the replaced file.
    const auto permisos = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup;
    ASSERT_TRUE(QFile::setPermissions(a.ruta, permisos));
    // Meanwhile the user maintenance rewrote the file in another order and changed LUIS.
    ASSERT_EQ(ModificaArchivoUsuarios(a.ruta,
                                      [](ArchivoUsuarios& f) {
                                          // The records are reversed to LUIS, ANA, SUPER, LUIS
                                          // gets one permission changed, and a free slot is
                                          // appended. The expected order below checks against
                                          // this.
                                          std::reverse(f.registros.begin(), f.registros.end());
                                          f.Busca(QStringLiteral("LUIS"))->permisos[0] = PermitidoPermiso;
                                          f.registros.push_back(RegistroUsuario{});
                                          return true;
                                      }),
              EstadoArchivo::Correcto);
    // GraboUsuario rereads the file and changes only the record found by name, so the other
    // process's order and LUIS's change survive.
    ASSERT_TRUE(
        GraboUsuario(a.ruta, QStringLiteral("ANA"), [](RegistroUsuario& u) { u.intentosFallidos = 1; }));
    // "ADMIN" addresses the header: the password set here is checked as cabecera.claveAdmin.
    ASSERT_TRUE(GraboUsuario(a.ruta, QStringLiteral("ADMIN"), [](RegistroUsuario& u) {
        u.clave = ArchivoDePrueba::Hash("999");
        u.nivel = QStringLiteral("1"); // not a field of the header: ignored
    }));
    // Replacing the file must keep the permission bits set above.
    EXPECT_EQ(QFile::permissions(a.ruta) & 0xF0FF, permisos); // owner, group, others
    const ArchivoUsuarios f = a.Archivo();
    ASSERT_EQ(f.registros.size(), 4u);
    QStringList orden;
    for (const RegistroUsuario& u : f.registros)
        orden << u.nombre;
    EXPECT_EQ(orden, (QStringList{"LUIS", "ANA", "SUPER", ""}));
    EXPECT_EQ(f.registros[0].permisos[0], PermitidoPermiso);
    EXPECT_EQ(f.registros[1].intentosFallidos, 1);
    // ANA's password is untouched even though her record was rewritten.
    EXPECT_TRUE(VerificaHash(f.registros[1].clave, "12"));
    EXPECT_TRUE(VerificaHash(f.cabecera.claveAdmin, "999"));
    // A user removed meanwhile is not written back into someone else's record.
    EXPECT_FALSE(
        GraboUsuario(a.ruta, QStringLiteral("PEDRO"), [](RegistroUsuario& u) { u.inhabilitado = true; }));
    // Names are compared without regard to case, so "ana" and "Admin" are both refused as
    // duplicates.
    EXPECT_FALSE(AgregaUsuario(a.ruta, NuevoRegistroUsuario(QStringLiteral("ana"), QStringLiteral("1"))));
    EXPECT_FALSE(AgregaUsuario(a.ruta, NuevoRegistroUsuario(QStringLiteral("Admin"), QStringLiteral("1"))));
    ASSERT_TRUE(AgregaUsuario(a.ruta, NuevoRegistroUsuario(QStringLiteral("PEDRO"), QStringLiteral("1"))));
    // The new user reuses the free slot at index 3 instead of being appended.
    EXPECT_EQ(a.Archivo().registros[3].nombre, "PEDRO"); // into the free slot
}

TEST_F(ArchivoUsuariosTest, ElNombreDelArchivoSeBuscaSinDistinguirMayusculas) {
    const QString dir = Sesion().DirectorioEmpresa;
    // With no file present the default spelling is returned.
    EXPECT_EQ(RutaArchivoUsuarios(dir), dir + "Qmt6Pas.dat");
    QFile(dir + "QMT6PAS.DAT").open(QIODevice::WriteOnly);
    // Once an upper-case file exists, its spelling is returned instead.
    EXPECT_EQ(RutaArchivoUsuarios(dir), dir + "QMT6PAS.DAT");
}

TEST_F(ArchivoUsuariosTest, ArchivoNuevoConSuperYSinClave) {
    CabeceraUsuarios politica;
    politica.minimoDigitos = 4;
    a.Crea(QStringLiteral("4711"), politica);
    // Creating again fails because the file from Crea is already there.
    EXPECT_FALSE(CreaArchivoUsuarios(a.ruta, {})); // never over an existing file
    const ArchivoUsuarios f = a.Archivo();
    EXPECT_EQ(f.cabecera.minimoDigitos, 4);
    EXPECT_TRUE(VerificaHash(f.cabecera.claveAdmin, "4711"));
    ASSERT_EQ(f.registros.size(), 1u);
    const RegistroUsuario& super = f.registros[0];
    EXPECT_EQ(super.nombre, "SUPER");
    EXPECT_EQ(super.nivel, "9");
    // SUPER starts at level 9 with no password and every permission allowed.
    EXPECT_TRUE(super.clave.isEmpty());
    EXPECT_EQ(super.permisos, QByteArray(LargoPermisos, PermitidoPermiso));
}

} // namespace
