/*
 * Tests the fixed menu tree: the ten main menus and their order, the item count of each menu and
 * where its separators sit, and the counted positions that permissions rely on. It also checks the
 * form, mode and modal flag each item opens, the captions and shortcuts, and the letter command of
 * each pop-up item. Indexes in the tables are 1-based and count separators, except where Ordinal
 * is used, which skips them.
 */
#include "app/ArbolMenu.h"
#include <QStringList>
#include <gtest/gtest.h>
#include <tuple>

namespace {

QString SinAcceso(QString s) {
    // Removing the & accelerator markers lets a caption be compared with the menu's plain name.
    return s.remove(u'&');
}

// The k-th counted item of a menu (separators are not counted), from 1; 0 when missing.
int Ordinal(const QString& menu, const QString& caption) {
    int k = 0;
    for (const ItemMenu& i : BuscaMenu(menu)->items) {
        if (i.EsSeparador()) continue;
        ++k;
        // The first match wins, so a caption repeated in a menu always gives its first position.
        if (i.caption == caption) return k;
    }
    return 0;
}

TEST(ArbolMenu, DiezMenusEnOrden) {
    QStringList nombres, captions;
    for (const MenuPrincipal& m : ArbolMenu()) {
        nombres << m.nombre;
        captions << SinAcceso(m.caption);
    }
    const QStringList esperado{
        "Archivo",     "Cuentas",      "Asientos", "Listados", "Cierres", "Ajte. por Inflación",
        "Activo Fijo", "Complementos", "Opciones", "Ayuda"};
    // Once the & marks are removed, every caption equals its menu name; the inflation menu puts
    // its & before the I.
    EXPECT_EQ(nombres, esperado);
    EXPECT_EQ(captions, esperado);
    EXPECT_EQ(BuscaMenu("Ajte. por Inflación")->caption, "Ajte. por &Inflación");
    EXPECT_EQ(BuscaMenu("Ninguno"), nullptr);
}

TEST(ArbolMenu, SeparadoresEnSusLugares) {
    // Positions are 1-based over all items, separators included. Archivo has 10 items with
    // separators at 4 and 9, which leaves 8 that can be chosen.
    const std::pair<const char*, std::vector<int>> casos[] = {{"Archivo", {4, 9}},
                                                              {"Cuentas", {3, 6, 9, 12}},
                                                              {"Asientos", {}},
                                                              {"Listados", {5, 9}},
                                                              {"Cierres", {}},
                                                              {"Activo Fijo", {4, 8, 12, 15}},
                                                              {"Opciones", {3, 6, 12, 16, 18}}};
    const std::pair<const char*, size_t> largos[] = {{"Archivo", 10},  {"Cuentas", 14}, {"Asientos", 3},
                                                     {"Listados", 10}, {"Cierres", 2},  {"Activo Fijo", 18},
                                                     {"Opciones", 23}, {"Ayuda", 5}};
    // The inflation menu is not in the table because its title is itself the item and it has no
    // items.
    for (const auto& [menu, largo] : largos)
        EXPECT_EQ(BuscaMenu(menu)->items.size(), largo) << menu;
    for (const auto& [menu, separadores] : casos) {
        std::vector<int> hallados;
        const auto& items = BuscaMenu(menu)->items;
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].EsSeparador()) {
                // Stored 1-based so the found positions compare directly with the table.
                hallados.push_back(int(i + 1));
                EXPECT_EQ(items[i].caption, "-");
            }
        EXPECT_EQ(hallados, separadores) << menu;
    }
}

// The permission positions of the security part are counted over these items.
TEST(ArbolMenu, OrdinalesDeLosPermisos) {
    EXPECT_EQ(Ordinal("Cuentas", "Cuentas de &Presupuesto"), 9);       // position 81
    EXPECT_EQ(Ordinal("Asientos", "A&sientos Pendientes "), 3);        // position 271
    EXPECT_EQ(Ordinal("Activo Fijo", "&Seguros"), 7);                  // position 1111
    EXPECT_EQ(Ordinal("Activo Fijo", "&Reparaciones"), 4);             // option 904
    EXPECT_EQ(Ordinal("Opciones", "&General"), 10);                    // position 1591
    EXPECT_EQ(Ordinal("Listados", "C&omparativos de Presupuesto"), 8); // option 408
    // The inflation menu opens FRMAjuste from its title, shows the hourglass, and has no items.
    const MenuPrincipal* ajuste = BuscaMenu("Ajte. por Inflación");
    EXPECT_TRUE(ajuste->tituloEsItem);
    EXPECT_TRUE(ajuste->items.empty());
    EXPECT_EQ(ajuste->titulo.destino, "FRMAjuste");
    EXPECT_TRUE(ajuste->titulo.relojArena);
}

TEST(ArbolMenu, FormulariosYModos) {
    // menu, item, destination, mode, modal
    const std::tuple<const char*, int, const char*, const char*, bool> casos[] = {
        {"Archivo", 2, "FRMAgregarEmpresa", "", true},
        {"Archivo", 8, "FRMConfigurarBaseIni", "", true},
        {"Cuentas", 1, "FRMCuentas", "CU", false},
        {"Cuentas", 2, "FRMListadoCuentas", "CU", true},
        {"Cuentas", 4, "FRMCCostos", "CC", false},
        {"Cuentas", 5, "FRMListadoCCostos", "CC", true},
        {"Cuentas", 7, "FRMCCostos", "AN", false},
        {"Cuentas", 8, "FRMListadoCCostos", "AN", true},
        {"Cuentas", 10, "FRMSubdiarios", "", false},
        {"Cuentas", 11, "FRMListadoCCostos", "SU", true},
        {"Cuentas", 13, "FRMCuentas", "CP", false},
        {"Cuentas", 14, "FRMListadoCuentas", "CP", true},
        {"Asientos", 1, "FRMAsientos", "AS", false},
        {"Asientos", 2, "FRMAsientos", "AP", false},
        {"Asientos", 3, "FRMAsientos", "AT", false},
        {"Listados", 1, "FRMListMov", "CU", true},
        {"Listados", 2, "FRMListCostos", "CC", true},
        {"Listados", 3, "FRMListCostos", "AN", true},
        {"Listados", 4, "FRMListSubd", "", true},
        {"Listados", 6, "FRMListMov", "CP", true},
        {"Listados", 7, "FRMListCostos", "CR", true},
        {"Listados", 8, "FRMListCostos", "AP", true},
        {"Listados", 10, "FRMListComp", "", true},
        {"Cierres", 1, "FRMCierres", "CI", false},
        {"Cierres", 2, "FRMCierres", "CJ", false},
        {"Activo Fijo", 1, "FRMBienes", "", false},
        {"Activo Fijo", 7, "FRMDepuracionReparaciones", "", true},
        {"Activo Fijo", 18, "FRMBajaBienes", "", true},
        {"Opciones", 13, "FRMTablasGeneral", "", false},
        {"Opciones", 14, "FRMConsultaSQL", "", false},
        {"Opciones", 15, "EditarBaseIni", "", false},
        {"Opciones", 17, "FRMMailMain", "", true},
        {"Opciones", 23, "FRMCotizacionAF", "", true},
        {"Ayuda", 4, "FRMNotas", "N", true},
        {"Ayuda", 5, "FRMNotas", "M", true},
    };
    // The index counts separators, unlike Ordinal. Cuentas item 13 (FRMCuentas, CP) is the 9th
    // counted item, because the separators sit at 3, 6, 9 and 12. at() throws on an index past the
    // end, so a bad table row fails the test.
    for (const auto& [menu, indice, destino, modo, modal] : casos) {
        const ItemMenu& i = BuscaMenu(menu)->items.at(size_t(indice - 1));
        EXPECT_EQ(i.destino, destino) << menu << " " << indice;
        EXPECT_EQ(i.modo, modo) << menu << " " << indice;
        EXPECT_EQ(i.modal, modal) << menu << " " << indice;
    }
    // Only these Activo Fijo items are checked for the hourglass; the others are not asserted.
    for (int bien : {1, 5, 9})
        EXPECT_TRUE(BuscaMenu("Activo Fijo")->items[size_t(bien - 1)].relojArena) << bien;
}

TEST(ArbolMenu, ArchivoAtajosYCaptionsDelIni) {
    const auto& archivo = BuscaMenu("Archivo")->items;
    const std::tuple<int, const char*, const char*> casos[] = {
        {1, "&Seleccionar Empresa", ""},     {5, "&Usuarios y Contraseñas", "Ctrl+P"},
        {6, "&Nuevo Login", "Ctrl+N"},       {7, "&Cambiar Contraseña", "Ctrl+W"},
        {8, "Configurar &Qmt6Base.ini", ""}, {10, "Sa&lir", "Ctrl+X"}};
    // A shortcut is kept as key-sequence text, and an item with no shortcut has an empty one.
    for (const auto& [indice, caption, atajo] : casos) {
        EXPECT_EQ(archivo[size_t(indice - 1)].caption, caption);
        EXPECT_EQ(archivo[size_t(indice - 1)].atajo, atajo);
    }
    // This index is 0-based, so it is the 15th item, the same item the form table lists as
    // Opciones 15.
    EXPECT_EQ(BuscaMenu("Opciones")->items[14].caption, "&Editar Qmt6Base.ini");
    // Captions with their trailing blank, as other parts look them up.
    EXPECT_EQ(BuscaMenu("Opciones")->items[4].caption, "&Títulos de Balance ");
    // Complementos holds one placeholder item with an empty caption.
    EXPECT_EQ(BuscaMenu("Complementos")->items.size(), 1u);
    EXPECT_EQ(BuscaMenu("Complementos")->items[0].caption, "");
}

TEST(PopUps, LetrasYNumerosFueraDeLaLista) {
    // An item with a letter gives that letter. An index that names no lettered item, such as 6 in
    // the grid menu or 14 and 15 past its lettered items, comes back as its own number written as
    // text.
    const std::tuple<const char*, int, const char*> casos[] = {
        {"PopUpABM", 1, "N"},      {"PopUpABM", 2, "E"},     {"PopUpABM", 3, "M"},
        {"PopUpABM", 4, "4"},      {"PopUpABM", 5, "5"},     {"PopUpGrilla", 1, "O"},
        {"PopUpGrilla", 5, "R"},   {"PopUpGrilla", 6, "6"},  {"PopUpGrilla", 7, "I"},
        {"PopUpGrilla", 10, "G"},  {"PopUpGrilla", 12, "E"}, {"PopUpGrilla", 13, "T"},
        {"PopUpGrilla", 14, "14"}, {"PopUpGrilla", 15, "15"}};
    for (const auto& [popup, indice, comando] : casos)
        EXPECT_EQ(ComandoPopUp(popup, indice), comando) << popup << indice;

    QStringList grilla;
    for (const ItemPopUp& i : ItemsPopUp("PopUpGrilla"))
        if (i.caption != u"-") grilla << i.caption + u':' + i.comando;
    EXPECT_EQ(grilla, (QStringList{"Ordenar:O", "Buscar:B", "Filtrar:F", "Eliminar Filtros:L", "Refrescar:R",
                                   "Ocultar Columna:I", "Restablecer Columnas:V", "Configurar Grilla:C",
                                   "Guardar Configuración:G", "Exportar a Excel:E", "Exportar a Archivo:T"}));
}

} // namespace
