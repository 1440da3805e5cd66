/*
 * Checks how menu captions map to 1-based permission positions, how permission bytes enable items,
 * the table of operation groups, and how a user's bytes are read from the users file. Positions
 * start at a per-menu base and advance by 10 for each counted item. Separators take 0, and so do
 * blank captions in Complementos. Lookups trim blanks but keep case. SUPER gets every position
 * from its name alone, even with a changed record or an unreadable file.
 */
#include "security/Permisos.h"
#include "data/tests/support/EntornoPrueba.h"
#include "data/tests/support/Valores.h"
#include "security/GruposOperaciones.h"
#include "security/tests/SoporteUsuarios.h"
#include <QFile>
#include <set>

namespace {

TEST(PosicionesMenu, CuentanLosItemsQueNoSonSeparadores) {
    // In the Cuentas case, &Cuentas is 1, C&entros is 11 and Otro is 21. "-" and "- x" both start
    // with a dash and take 0.
    const struct {
        const char* menu;
        QStringList captions;
        std::vector<int> posiciones;
    } casos[] = {
        {"Cuentas", Captions({"&Cuentas", "-", "C&entros", "- x", "Otro"}), {1, 0, 11, 0, 21}},
        {"Asientos", Captions({"&Asientos", "", " -"}), {251, 261, 271}}, // only a leading "-" separates
        {"Activo Fijo", Captions({"&Bienes", "-", "&Listado"}), {1051, 0, 1061}},
        {"Opciones", Captions({"a", "b"}), {1501, 1511}},
        {"Complementos", Captions({"", "  ", "Calc", " -", "Editor"}), {0, 0, 1251, 0, 1261}},
        {"Archivo", Captions({"&Seleccionar Empresa", "Sa&lir"}), {0, 0}},
        {"Ajte. por Inflación", Captions({"x"}), {0}}, // its title is its only position
    };
    // Asientos gives the empty caption 261 and " -" 271, while Complementos gives both 0. Archivo
    // has no base, so all its items are 0.
    for (const auto& c : casos)
        EXPECT_EQ(PosicionesMenu(QString::fromUtf8(c.menu), c.captions), c.posiciones) << c.menu;

    // Only some titles own a position: Ajte. por Inflación has 1001 and Cuentas none. A menu
    // without a base, such as Ayuda, gives nullopt and option 0.
    EXPECT_EQ(PosicionTitulo(QStringLiteral("Ajte. por Inflación")), 1001);
    EXPECT_EQ(PosicionTitulo(QStringLiteral("Cuentas")), std::nullopt);
    EXPECT_EQ(BasePermisos(QStringLiteral("Cierres")), 751);
    EXPECT_EQ(BasePermisos(QStringLiteral("Ayuda")), std::nullopt);
    // OpcionMenu joins the menu number and a two-digit option: item 7 of Activo Fijo is 907, and
    // item 8 of Listados is 408.
    EXPECT_EQ(OpcionMenu(QStringLiteral("Activo Fijo"), 7), 907);
    EXPECT_EQ(OpcionMenu(QStringLiteral("Listados"), 8), 408);
    EXPECT_EQ(OpcionMenu(QStringLiteral("Ayuda"), 1), 0);
}

TEST(PosicionesMenu, ElByte128PermiteElItem) {
    QByteArray permisos(LargoPermisos, 'A');
    // The byte index is the position minus one.
    permisos[10] = PermitidoPermiso; // position 11
    permisos[LargoPermisos - 1] = PermitidoPermiso;
    EXPECT_TRUE(PosicionPermitida(permisos, 11));
    EXPECT_TRUE(PosicionPermitida(permisos, LargoPermisos));
    // Position 0 and one past LargoPermisos are out of range and read as not allowed.
    for (int p : {0, 1, 10, 12, LargoPermisos + 1})
        EXPECT_FALSE(PosicionPermitida(permisos, p)) << p;
    // a at 1 and c at 21 are forbidden, b at 11 is allowed, and the separator is never allowed.
    // Archivo items have no position and come out enabled with these bytes.
    EXPECT_EQ(ItemsPermitidos(permisos, QStringLiteral("Cuentas"), Captions({"a", "-", "b", "c"})),
              (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(ItemsPermitidos(permisos, QStringLiteral("Archivo"), Captions({"a", "b"})),
              (std::vector<bool>{true, true}));
}

TEST(GruposOperaciones, VeintiunGruposConSusOperaciones) {
    const auto& grupos = GruposOperaciones();
    ASSERT_EQ(grupos.size(), 21u);
    ASSERT_LE(grupos.size(), size_t(MaximoGrupos));
    std::set<QString> codigos;
    for (const GrupoOperaciones& g : grupos) {
        // Codes must be unique, and no group may exceed 100 operations, the range of the two-digit
        // index in node keys such as B203CC01.
        EXPECT_TRUE(codigos.insert(g.codigo).second) << g.codigo.toStdString();
        EXPECT_LE(g.operaciones.size(), 100);
    }
    // "CU" takes 7 places with the fifth empty.
    EXPECT_EQ(BuscaGrupo(QStringLiteral("CU"))->operaciones.size(), 7);
    // An empty caption marks an unused slot, for which the tree builds no node.
    EXPECT_EQ(BuscaGrupo(QStringLiteral("CU"))->operaciones[4], QString());
    // The variants differ from their model in one operation only.
    EXPECT_EQ(BuscaGrupo(QStringLiteral("AT"))->operaciones[12], "Autorizar");
    EXPECT_EQ(BuscaGrupo(QStringLiteral("AS"))->operaciones[12], "Para Uso Futuro");
    EXPECT_EQ(BuscaGrupo(QStringLiteral("AT"))->operaciones[13], "Renumerar Período");
    EXPECT_EQ(BuscaGrupo(QStringLiteral("LB"))->operaciones,
              Captions({"Listado por Fecha", "Mayor de Areas de Negocio", "Balance de Sumas y Saldos",
                        "Resumen por Cód.Comprobante", "Listado por Cuenta"}));
    EXPECT_EQ(BuscaGrupo(QStringLiteral("LD"))->operaciones[1], "Mayor de Centros de Costo");
    EXPECT_EQ(BuscaGrupo(QStringLiteral("XX")), nullptr);
}

// Fixture without a database that prepares a users file path for each test.
class Permisos : public PruebaSinBase {
protected:
    void SetUp() override {
        PruebaSinBase::SetUp();
        a.Prepara();
    }
    ArchivoDePrueba a;
};

TEST_F(Permisos, SeLeenDelRegistroDelUsuario) {
    QByteArray ana(LargoPermisos, 'A');
    ana[0] = PermitidoPermiso;
    ana[80] = PermitidoPermiso;
    a.Crea(QStringLiteral("4711"));
    // ANA gets a byte pattern with two positions allowed and noPuedeCambiar set. Luis keeps bytes
    // that read as all 'A'.
    a.Agrega(QStringLiteral("ANA"), QStringLiteral("1"), QStringLiteral("12"), [&](RegistroUsuario& u) {
        u.permisos = ana;
        u.noPuedeCambiar = true;
    });
    a.Agrega(QStringLiteral("Luis"), QStringLiteral("1"), QStringLiteral("12"));
    // The built-in SUPER's record is changed: its name alone decides.
    ASSERT_EQ(ModificaArchivoUsuarios(a.ruta,
                                      [](ArchivoUsuarios& f) {
                                          f.Busca(UsuarioSuper)->permisos = QByteArray(LargoPermisos, 'A');
                                          return true;
                                      }),
              EstadoArchivo::Correcto);

    // The name is trimmed before lookup, so " ANA " finds ANA.
    const PermisosDeUsuario p = PermisosUsuario(QStringLiteral(" ANA "));
    EXPECT_EQ(p.menu, ana); // byte 128 kept as a byte
    EXPECT_TRUE(p.noPuedeCambiar);
    EXPECT_EQ(PermisosUsuario(QStringLiteral("Luis")).menu, QByteArray(LargoPermisos, 'A'));

    // Lookup is exact and case-sensitive. ana, LUIS, a prefix and the empty name all fall back to
    // every position forbidden and no flags.
    for (const char* nadie : {"ana", "LUIS", "NADIE", "", "SUPE"}) {
        const PermisosDeUsuario n = PermisosUsuario(QString::fromUtf8(nadie));
        EXPECT_EQ(n.menu, QByteArray(LargoPermisos, 'A')) << nadie;
        EXPECT_FALSE(n.noPuedeCambiar) << nadie;
    }
    EXPECT_EQ(PermisosUsuario(QStringLiteral("SUPER")).menu, QByteArray(LargoPermisos, PermitidoPermiso));
    // Only the exact name SUPER gets everything; super is treated as an unknown user.
    EXPECT_EQ(PermisosUsuario(QStringLiteral("super")).menu, QByteArray(LargoPermisos, 'A'));
}

// First with no file written and then with a file of garbage bytes, every user except SUPER gets
// all positions forbidden, and the test port records nothing.
TEST_F(Permisos, SinArchivoLegibleNadaSalvoSuper) {
    EXPECT_EQ(PermisosUsuario(QStringLiteral("ANA")).menu, QByteArray(LargoPermisos, 'A'));
    QFile f(a.ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("basura");
    f.close();
    EXPECT_EQ(PermisosUsuario(QStringLiteral("ANA")).menu, QByteArray(LargoPermisos, 'A'));
    EXPECT_EQ(PermisosUsuario(QStringLiteral("SUPER")).menu, QByteArray(LargoPermisos, PermitidoPermiso));
    EXPECT_TRUE(port.registros.empty());
}

} // namespace
