/*
 * These tests check the grid's context menu: the fixed list of items and which commands an
 * EstadoGrilla enables. Habilitados turns a state into the space-separated list of enabled
 * commands, and each case turns off one condition of a fully enabled state.
 */
#include "ui/GrillaMenu.h"
#include "data/tests/support/EntornoPrueba.h"

namespace {

// Items with an empty command are separators and are skipped.
QString Habilitados(const EstadoGrilla& e) {
    QString r;
    for (const ItemMenuGrilla& i : ItemsMenuGrilla())
        if (!i.comando.isEmpty() && ComandoHabilitado(e, i.comando)) r += i.comando + u' ';
    return r.trimmed();
}

EstadoGrilla Completo() {
    EstadoGrilla e;
    // enlazada, barraFiltro and vistaGrupos are left at their defaults, which must enable the
    // menu, since the cases below turn them off.
    e.hayFilas = e.filasSeleccionadas = e.rangoColumnas = e.conLayout = e.filaActual = e.legible = true;
    return e;
}

TEST(MenuGrilla, ItemsYComandos) {
    QStringList comandos;
    for (const ItemMenuGrilla& i : ItemsMenuGrilla())
        comandos << i.comando;
    // Separator items appear as empty entries, so items 13 and 14 are the last two commands.
    EXPECT_EQ(comandos.join(u','), QStringLiteral("O,B,F,L,R,,I,V,C,G,,E,T,14,15"));
    EXPECT_EQ(ItemsMenuGrilla()[13].titulo, QStringLiteral("Exportar al Clipboard"));
    EXPECT_EQ(ItemsMenuGrilla()[14].titulo, QStringLiteral("Exportar a la Impresora"));
}

TEST(MenuGrilla, ReglasEnOrden) {
    const struct {
        const char* caso;
        void (*cambia)(EstadoGrilla&);
        const char* habilitados;
    } casos[] = {
        {"todo", [](EstadoGrilla&) {}, "O B F L R I V C G E T 14 15"},
        {"sin filas aproximadas", [](EstadoGrilla& e) { e.hayFilas = false; }, "O B F L R I V C G E 14"},
        {"sin filas seleccionadas", [](EstadoGrilla& e) { e.filasSeleccionadas = false; },
         "O B F L R I V C G E T 15"},
        {"sin enlazar", [](EstadoGrilla& e) { e.enlazada = false; }, "C G T 14 15"},
        {"sin rango de columnas", [](EstadoGrilla& e) { e.rangoColumnas = false; },
         "O B F L R V C G E T 14 15"},
        {"sin barra de filtros", [](EstadoGrilla& e) { e.barraFiltro = false; }, "O B R I V C G E T 14 15"},
        {"sin vista de grupos", [](EstadoGrilla& e) { e.vistaGrupos = false; }, "B F L R I V C G E T 14 15"},
        {"dos divisiones", [](EstadoGrilla& e) { e.divisiones = 2; }, "O B F L R E T 14 15"},
        {"sin layout", [](EstadoGrilla& e) { e.conLayout = false; }, "O B F L R E T 14 15"},
        // An empty filtered result can still be unfiltered.
        {"al final", [](EstadoGrilla& e) { e.filaActual = false; }, "L I V C G T 14 15"},
        {"ilegible", [](EstadoGrilla& e) { e.legible = false; }, "I V C G T 14 15"},
    };
    // Each case starts from the full state and changes one field. For example, with no current
    // row, O, B, F, R and E go away but L remains, and two divisions drop I, V, C and G.
    for (const auto& c : casos) {
        EstadoGrilla e = Completo();
        c.cambia(e);
        EXPECT_EQ(Habilitados(e), QString::fromLatin1(c.habilitados)) << c.caso;
    }
}

} // namespace
