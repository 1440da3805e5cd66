/*
 * These tests cover how a grid's layout is turned into named text values and read back from them.
 * A layout holds column order, width, visibility, alignment and style options. The pure helpers
 * come first: the section name and saved message built from a grid name and a user, ValoresLayout,
 * LeeLayout, the header moves that restore a saved column order, and the alignment and colour
 * conversions. The last test writes layouts through GrabaLayoutRegistro and reads them with
 * LeeLayoutRegistro. It checks that only the layout's own section and keys change.
 */
#include "ui/GrillaConfiguracion.h"
#include "data/Registro.h"
#include "data/tests/support/EntornoPrueba.h"
#include <algorithm>
#include <numeric>
#include <random>

namespace {

// SeccionLayout capitalises each word and trims the user's trailing spaces. It joins the two with
// a backslash, so "JUAN    " becomes "Juan", and an empty user leaves the grid name alone.
// MensajeLayoutGuardado upper-cases the grid name and adds the user clause only when a user is
// given.
TEST(SeccionLayout, NombrePropioYUsuario) {
    EXPECT_EQ(SeccionLayout(QStringLiteral("BIENES"), QStringLiteral("OPERADOR 2")),
              QStringLiteral("Bienes\\Operador 2"));
    EXPECT_EQ(SeccionLayout(QStringLiteral("BIENES"), QString()), QStringLiteral("Bienes"));
    EXPECT_EQ(SeccionLayout(QStringLiteral("consulta tablas"), QStringLiteral("JUAN    ")),
              QStringLiteral("Consulta Tablas\\Juan"));
    EXPECT_EQ(
        MensajeLayoutGuardado(QStringLiteral("Bienes"), QStringLiteral("OPERADOR 2")),
        QStringLiteral("La configuración de la grilla BIENES\nha sido guardada para el usuario OPERADOR 2"));
    EXPECT_EQ(MensajeLayoutGuardado(QStringLiteral("Bienes"), QString()),
              QStringLiteral("La configuración de la grilla BIENES\nha sido guardada"));
}

// Each column is {posicion, ancho, alineaTitulo, alineaItem, invisible}, as the strings in the
// next test show; only the third column is hidden.
LayoutGrilla TresColumnas() {
    LayoutGrilla l;
    l.columnas = {{0, 1200.4, 0, 1}, {2, 800.6, 2, 1}, {1, 95, 3, 3, true}};
    return l;
}

TEST(ValoresLayout, OrdenAnchoEInvisiblePorIndiceDeColeccion) {
    const auto v = ValoresLayout(TresColumnas());
    // Each column's position takes three digits in collection order: 0, 2, 1 gives "000" "002"
    // "001". Ancho takes four digits per column, with widths rounded: 1200.4 gives 1200, 800.6
    // gives 0801 and 95 gives 0095. Invisible lists hidden column indexes in three digits, and the
    // two alignments take one digit each.
    EXPECT_EQ(v.at(QStringLiteral("Orden")), QStringLiteral("000002001"));
    EXPECT_EQ(v.at(QStringLiteral("Ancho")), QStringLiteral("120008010095"));
    EXPECT_EQ(v.at(QStringLiteral("Invisible")), QStringLiteral("002"));
    EXPECT_EQ(v.at(QStringLiteral("AlineaTitulo")), QStringLiteral("023"));
    EXPECT_EQ(v.at(QStringLiteral("AlineaItem")), QStringLiteral("113"));

    LayoutGrilla visible = TresColumnas();
    visible.columnas[2].invisible = false;
    // When no column is hidden, the Invisible key is left out of the map instead of being stored
    // empty.
    EXPECT_EQ(ValoresLayout(visible).count(QStringLiteral("Invisible")), 0u);

    LayoutGrilla grande;
    grande.columnas = {{1500, 12000.0, 0, 0}};
    // Values that don't fit are clamped to the largest value of their width: position 1500 becomes
    // "999" and width 12000 becomes "9999".
    EXPECT_EQ(ValoresLayout(grande).at(QStringLiteral("Orden")), QStringLiteral("999"));
    EXPECT_EQ(ValoresLayout(grande).at(QStringLiteral("Ancho")), QStringLiteral("9999"));
}

TEST(LeeLayout, GruposDeMasSeIgnoranYLosQueFaltanQuedanComoEstan) {
    const std::map<QString, QString> v{{QStringLiteral("Orden"), QStringLiteral("001000002")},
                                       {QStringLiteral("Ancho"), QStringLiteral("01000200")},
                                       {QStringLiteral("Invisible"), QStringLiteral("000005")},
                                       {QStringLiteral("DividerStyle"), QStringLiteral("0")},
                                       {QStringLiteral("HeadLines"), QStringLiteral("3")}};
    // With two columns, the groups read are 001, 000 for Orden and 0100, 0200 for Ancho. The extra
    // "002" is ignored, and of "000"/"005" only column 0 exists, so only it is hidden. Missing
    // AlineaTitulo gives -1, DividerStyle "0" is kept, and HeadLines "3" is not accepted.
    const LayoutGrilla l = LeeLayout(v, 2);
    ASSERT_EQ(l.columnas.size(), 2u);
    EXPECT_EQ(l.columnas[0].posicion, 1);
    EXPECT_EQ(l.columnas[1].posicion, 0);
    EXPECT_EQ(l.columnas[1].ancho, 200);
    EXPECT_TRUE(l.columnas[0].invisible);
    EXPECT_FALSE(l.columnas[1].invisible);
    EXPECT_EQ(l.columnas[0].alineaTitulo, -1);
    ASSERT_TRUE(l.dividerStyle);
    EXPECT_EQ(*l.dividerStyle, 0);
    EXPECT_FALSE(l.headLines);

    // Asking for four columns leaves columns without an Orden or Ancho group at -1.
    const LayoutGrilla tres = LeeLayout(v, 4);
    EXPECT_EQ(tres.columnas[3].posicion, -1);
    EXPECT_EQ(tres.columnas[3].ancho, -1);
    // Without an Orden key, no columns are produced, even though Ancho has a group.
    EXPECT_TRUE(LeeLayout({{QStringLiteral("Ancho"), QStringLiteral("0100")}}, 1).columnas.empty());
}

TEST(LeeLayout, TodosLosEstilosDeDivisorDelDialogoVuelven) {
    // Styles 0 to 4 and 6 are read back as stored, while 7 is rejected and leaves dividerStyle
    // unset.
    for (int d : {0, 1, 2, 3, 4, 6}) {
        const auto l = LeeLayout({{QStringLiteral("DividerStyle"), QString::number(d)}}, 0);
        ASSERT_TRUE(l.dividerStyle) << d;
        EXPECT_EQ(*l.dividerStyle, d);
    }
    EXPECT_FALSE(LeeLayout({{QStringLiteral("DividerStyle"), QStringLiteral("7")}}, 0).dividerStyle);
}

// QHeaderView::moveSection semantics: take the section out of its place, put it at the target.
std::vector<int> AplicaMovimientos(int n, const std::vector<std::pair<int, int>>& movimientos) {
    std::vector<int> visual(static_cast<size_t>(n)); // visual position -> column
    std::iota(visual.begin(), visual.end(), 0);
    // Each move removes the column from its visual slot and inserts it at destino, shifting the
    // columns in between. Moves therefore depend on the order they are applied in.
    for (const auto& [columna, destino] : movimientos) {
        const auto it = std::find(visual.begin(), visual.end(), columna);
        visual.erase(it);
        visual.insert(visual.begin() + destino, columna);
    }
    // This inverts the visual list into column to visual position, the same shape MovimientosOrden
    // takes, so the two can be compared directly.
    std::vector<int> posicion(static_cast<size_t>(n));
    for (int v = 0; v < n; ++v)
        posicion[size_t(visual[size_t(v)])] = v;
    return posicion;
}

TEST(MovimientosOrden, LaPermutacionGuardadaVuelveExacta) {
    std::mt19937 azar(7);
    for (int n : {1, 3, 5, 12}) {
        for (int vuelta = 0; vuelta < 20; ++vuelta) {
            std::vector<int> posiciones(static_cast<size_t>(n));
            std::iota(posiciones.begin(), posiciones.end(), 0);
            std::shuffle(posiciones.begin(), posiciones.end(), azar);
            // For random permutations of 1, 3, 5 and 12 columns, replaying the returned moves must
            // rebuild the exact permutation. The seed is fixed so failures repeat.
            EXPECT_EQ(AplicaMovimientos(n, MovimientosOrden(posiciones)), posiciones);
        }
    }
    EXPECT_EQ(MovimientosOrden({0, 7, 1}).size(), 2u);
}

TEST(AlineacionDeDialogo, DerechaYCentroNoSeCruzan) {
    EXPECT_EQ(AlineacionDeDialogo(0), 0);
    // Dialog values 1 and 2 are swapped, while 0 and 3 pass through unchanged.
    EXPECT_EQ(AlineacionDeDialogo(1), 2);
    EXPECT_EQ(AlineacionDeDialogo(2), 1);
    EXPECT_EQ(AlineacionDeDialogo(3), 3);
    int r = 0, g = 0, b = 0;
    ComponentesDeColor(NumeroDeColor(10, 20, 30), r, g, b);
    EXPECT_EQ(std::tuple(r, g, b), std::tuple(10, 20, 30));
    // Red is the low byte of the colour number, so (255, 0, 0) gives 255, and the components
    // survive a round trip.
    EXPECT_EQ(NumeroDeColor(255, 0, 0), 255);
}

class LayoutEnRegistro : public PruebaSinBase {};

TEST_F(LayoutEnRegistro, IdaYVueltaYBorraInvisibleSinTocarLaPosicionNiOtrosUsuarios) {
    const QString seccion = SeccionLayout(QStringLiteral("consulta tablas"), QStringLiteral("OPERADOR"));
    // A stored form position and another user's Orden are set up first so that later checks can
    // show that layout saves leave them alone.
    GrabaPosicion(QStringLiteral("consulta tablas\\"), QStringLiteral("OPERADOR"), {10, 20, -1, -1});
    GrabaRegistro(SeccionLayout(QStringLiteral("consulta tablas"), QStringLiteral("OTRO")),
                  QStringLiteral("Orden"), QStringLiteral("001000"));

    LayoutGrilla l = TresColumnas();
    l.color = NumeroDeColor(1, 2, 3);
    l.headFont = QStringLiteral("DejaVu Sans");
    l.headBold = true;
    l.rowsBold = false;
    l.headLines = 2;
    l.dividerStyle = 6;
    l.alternarEstilos = true;
    // The read-back layout is compared through ValoresLayout, so it covers the same keys that the
    // function writes.
    GrabaLayoutRegistro(seccion, l);
    const LayoutGrilla leido = LeeLayoutRegistro(seccion, 3);
    EXPECT_EQ(ValoresLayout(leido), ValoresLayout(l));
    // The section is read under its capitalised spelling, the form that SeccionLayout produced.
    EXPECT_EQ(LeeRegistro(QStringLiteral("Consulta Tablas\\Operador"), QStringLiteral("Invisible")),
              QStringLiteral("002"));

    // Saving again with every column shown removes "Invisible" and nothing else.
    l.columnas[2].invisible = false;
    GrabaLayoutRegistro(seccion, l);
    // Saving a layout with no hidden column must delete the old Invisible value, which then reads
    // back as an empty string.
    EXPECT_EQ(LeeRegistro(seccion, QStringLiteral("Invisible")), QString());
    const PosicionForm p = LeePosicion(QStringLiteral("consulta tablas\\"), QStringLiteral("OPERADOR"));
    EXPECT_EQ(p.left, 10);
    EXPECT_EQ(p.top, 20);

    // The bare layout of a session without user leaves the users' sections alone.
    GrabaLayoutRegistro(SeccionLayout(QStringLiteral("consulta tablas"), QString()), l);
    // Saving the grid's section without a user keeps this user's Orden and the other user's Orden
    // as they were.
    EXPECT_EQ(LeeRegistro(seccion, QStringLiteral("Orden")), QStringLiteral("000002001"));
    EXPECT_EQ(LeeRegistro(QStringLiteral("Consulta Tablas\\Otro"), QStringLiteral("Orden")),
              QStringLiteral("001000"));
}

} // namespace
