/*
 * Checks how the main window's menu items map to positions in the permission string and to
 * operation option numbers. Captions lists a menu's captions in order. LugarDe uses the same index
 * into the vectors returned by PosicionesMenu and OrdinalesMenu, so all three stay aligned item by
 * item. The tests pin known positions, including the title-as-item menu and the Complementos
 * programs loaded at run time. They also require nonzero positions to be unique and in range, each
 * operation group to fall on its own caption, and an all-'A' permission string to allow only items
 * at position 0.
 */
#include "app/ArbolMenu.h"
#include "app/Complementos.h"
#include "security/ArchivoUsuarios.h"
#include "security/GruposOperaciones.h"
#include "security/Permisos.h"
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// Index i here is the same i used into the PosicionesMenu and OrdinalesMenu results.
QStringList Captions(const MenuPrincipal& m) {
    QStringList c;
    for (const ItemMenu& i : m.items)
        c << i.caption;
    return c;
}

// The position and the option number of a menu item of the main window, found by caption.
struct Lugar {
    int posicion = 0;
    int opcion = 0;
};
// An unknown menu or caption yields {0, 0}, so a lookup miss fails as a wrong position rather than
// a crash.
Lugar LugarDe(const char* menu, const char* caption) {
    const MenuPrincipal* m = BuscaMenu(QString::fromUtf8(menu));
    if (!m) return {};
    const QStringList captions = Captions(*m);
    // The match is exact, ampersand and trailing blanks included, as in "A&sientos Pendientes ".
    const qsizetype i = captions.indexOf(QString::fromUtf8(caption));
    if (i < 0) return {};
    return {PosicionesMenu(m->nombre, captions)[size_t(i)],
            OpcionMenu(m->nombre, OrdinalesMenu(m->nombre, captions)[size_t(i)])};
}

TEST(PosicionesPermisos, LasDelMenuPrincipal) {
    const struct {
        const char* menu;
        const char* caption;
        int posicion;
    } casos[] = {
        {"Cuentas", "Cuentas de &Presupuesto", 81}, {"Asientos", "A&sientos Pendientes ", 271},
        {"Activo Fijo", "&Seguros", 1111},          {"Opciones", "&General", 1591},
        {"Cuentas", "C&entros de Costo", 21},       {"Cuentas", "&Cuentas", 1},
    };
    for (const auto& c : casos)
        EXPECT_EQ(LugarDe(c.menu, c.caption).posicion, c.posicion) << c.caption;

    // This menu's title is itself the item, so its position comes from PosicionTitulo, not from
    // PosicionesMenu.
    const MenuPrincipal* ajuste = BuscaMenu(QStringLiteral("Ajte. por Inflación"));
    ASSERT_NE(ajuste, nullptr);
    EXPECT_TRUE(ajuste->tituloEsItem);
    EXPECT_EQ(PosicionTitulo(ajuste->nombre), 1001);

    // Complementos: the item waits without a caption until the company's programs are loaded.
    const MenuPrincipal* complementos = BuscaMenu(QStringLiteral("Complementos"));
    ASSERT_NE(complementos, nullptr);
    QStringList captions = Captions(*complementos);
    // Before any program is loaded, the single placeholder has position 0, which never needs a
    // permission.
    EXPECT_EQ(PosicionesMenu(complementos->nombre, captions), std::vector<int>{0});
    // Each string pads the caption before the command; each program becomes one caption and gets
    // its own position, here 1251 and 1261.
    const std::vector<Complemento> programas =
        ComplementosDeFunciones({QStringLiteral("Calculadora                   galculator"),
                                 QStringLiteral("Planilla                      localc")});
    captions = {};
    for (const Complemento& p : programas)
        captions << p.caption;
    EXPECT_EQ(PosicionesMenu(complementos->nombre, captions), (std::vector<int>{1251, 1261}));
}

TEST(PosicionesPermisos, CadaItemTieneSuLugarPropio) {
    std::set<int> usadas;
    for (const MenuPrincipal& m : ArbolMenu()) {
        // Archivo and Ayuda are the only menus expected to have no permission base.
        const std::optional<int> base = BasePermisos(m.nombre);
        EXPECT_EQ(base.has_value(), m.nombre != u"Archivo" && m.nombre != u"Ayuda") << m.nombre.toStdString();
        for (int p : PosicionesMenu(m.nombre, Captions(m))) {
            // Position 0 means no permission and may repeat, so only nonzero positions must be
            // unique.
            if (p == 0) continue;
            EXPECT_TRUE(usadas.insert(p).second) << p;
            EXPECT_TRUE(p >= *base && p <= LargoPermisos) << p;
        }
    }
}

TEST(PosicionesPermisos, CadaGrupoEnSuItem) {
    const std::map<QString, const char*> items = {
        {"CU", "&Cuentas"},
        {"CC", "C&entros de Costo"},
        {"AN", "&Areas de Negocios"},
        {"SU", "Su&bdiarios"},
        {"CP", "Cuentas de &Presupuesto"},
        {"AS", "&Asientos"},
        {"AP", "Asientos &Presupuesto"},
        {"AT", "A&sientos Pendientes "},
        {"LM", "&Listados de Movimientos"},
        {"LC", "Listados de &Centros de Costo"},
        {"LA", "Listados de &Areas de Negocio"},
        {"LS", "Listados de &Subdiarios"},
        {"LP", "Listados de Movimientos de &Presupuesto"},
        {"LD", "Listados de C.Costo de P&resupuesto"},
        {"LB", "Listados de A.&Negocio Presupuesto"},
        {"LX", "C&omparativos de Presupuesto"},
        {"CI", "&Cierres"},
        {"CJ", "Cierres &Presupuesto"},
        {"BI", "&Bienes"},
        {"RE", "&Reparaciones"},
        {"SE", "&Seguros"},
    };
    // Equal sizes plus the presence check below make the map and the groups correspond one to one.
    ASSERT_EQ(GruposOperaciones().size(), items.size());
    for (const GrupoOperaciones& g : GruposOperaciones()) {
        // The item of the option number: menu digit and counted ordinal.
        QString caption;
        for (const MenuPrincipal& m : ArbolMenu()) {
            const QStringList captions = Captions(m);
            const std::vector<int> ordinales = OrdinalesMenu(m.nombre, captions);
            // Ordinal 0 is skipped; the loop does not stop, so the last item in tree order with
            // the group's option wins.
            for (size_t i = 0; i < ordinales.size(); ++i)
                if (ordinales[i] > 0 && OpcionMenu(m.nombre, ordinales[i]) == g.opcion)
                    caption = captions[qsizetype(i)];
        }
        ASSERT_TRUE(items.count(g.codigo)) << g.codigo.toStdString();
        EXPECT_EQ(caption, QString::fromUtf8(items.at(g.codigo))) << g.codigo.toStdString();
    }
}

TEST(PosicionesPermisos, SinRegistroNingunItemConPermisos) {
    // Both strings are LargoPermisos long: one holds no grant, the other grants every position.
    const QByteArray nadie(LargoPermisos, 'A'), super(LargoPermisos, PermitidoPermiso);
    for (const MenuPrincipal& m : ArbolMenu()) {
        const QStringList captions = Captions(m);
        const std::vector<int> posiciones = PosicionesMenu(m.nombre, captions);
        const std::vector<bool> ninguno = ItemsPermitidos(nadie, m.nombre, captions);
        const std::vector<bool> todos = ItemsPermitidos(super, m.nombre, captions);
        for (size_t i = 0; i < posiciones.size(); ++i) {
            // With no grant, an item is allowed exactly when its position is 0.
            EXPECT_EQ(ninguno[i], posiciones[i] == 0) << m.nombre.toStdString() << ' ' << i;
            EXPECT_TRUE(todos[i]);
        }
    }
    // The title position is not among the items, so it is checked on its own.
    EXPECT_FALSE(PosicionPermitida(nadie, *PosicionTitulo(QStringLiteral("Ajte. por Inflación"))));
}

} // namespace
