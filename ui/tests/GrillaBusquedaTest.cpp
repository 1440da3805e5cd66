/*
 * Checks the grid's search helpers. These are the criterion built from the typed text, the
 * per-user history of searched texts kept in the registry, and reading an array grid's rows
 * forward or backward from a mark. Criteria are checked through Cumple on single cell values. The
 * history is built with AgregaAlHistorial, then saved and read under the user's section.
 */
#include "ui/GrillaBusqueda.h"
#include "data/Registro.h"
#include "data/tests/support/EntornoPrueba.h"
#include "data/tests/support/Valores.h"
#include "ui/GrillaArreglo.h"
#include <QDate>

namespace {

TEST(CriterioBusqueda, ComparacionesSobreElTextoSinComodines) {
    const struct {
        Comparacion comparacion;
        const char *buscado, *celda;
        bool cumple;
    } casos[] = {
        {Comparacion::PrimerasPosiciones, "AB", "ABC", true},
        {Comparacion::PrimerasPosiciones, "AB", "XAB", false},
        {Comparacion::PrimerasPosiciones, "AB", "ab", false},
        {Comparacion::CualquierParte, "AB", "XABY", true},
        {Comparacion::TodoElCampo, "AB", "AB  ", true},
        {Comparacion::TodoElCampo, "AB", "ABC", false},
        // What the person types is plain text: "%" and "_" match only themselves.
        {Comparacion::PrimerasPosiciones, "A%", "ABC", false},
        {Comparacion::CualquierParte, "100%", "Frenos 100%", true},
        {Comparacion::CualquierParte, "_", "Frenos", false},
        {Comparacion::TodoElCampo, "O'Higgins", "O'Higgins", true},
    };
    for (const auto& c : casos) {
        const auto criterio = ArmaCriterioBusqueda(0, TipoCampo::Texto, c.comparacion,
                                                   QString::fromLatin1(c.buscado), {}, Lector);
        EXPECT_EQ(criterio.Cumple(QString::fromLatin1(c.celda)), c.cumple) << c.buscado << " / " << c.celda;
    }
}

TEST(CriterioBusqueda, FechasYNumerosComparanElCampoEntero) {
    const auto numero = ArmaCriterioBusqueda(0, TipoCampo::Numero, Comparacion::CualquierParte,
                                             QStringLiteral("1.234,5"), {}, Lector);
    EXPECT_EQ(numero.comparacion, Comparacion::TodoElCampo);
    EXPECT_TRUE(numero.Cumple(1234.5));
    EXPECT_FALSE(numero.Cumple(11234.5));
    // An empty number text matches zero.
    EXPECT_TRUE(ArmaCriterioBusqueda(0, TipoCampo::Numero, Comparacion::TodoElCampo, QString(), {}, Lector)
                    .Cumple(qlonglong(0)));
    // A date criterion uses the date argument, not the text. A QDateTime on that day matches too,
    // and an empty QVariant never does.
    const auto fecha = ArmaCriterioBusqueda(0, TipoCampo::Fecha, Comparacion::PrimerasPosiciones, QString(),
                                            QDate(2024, 1, 8), Lector);
    EXPECT_TRUE(fecha.Cumple(QDate(2024, 1, 8)));
    EXPECT_TRUE(fecha.Cumple(QDateTime(QDate(2024, 1, 8), QTime(10, 0))));
    EXPECT_FALSE(fecha.Cumple(QDate(2024, 1, 9)));
    EXPECT_FALSE(fecha.Cumple(QVariant()));
}

class HistorialBusqueda : public PruebaSinBase {};

TEST_F(HistorialBusqueda, VeintiunTextosPorUsuario) {
    // The section keeps the user name's first letter upper case and lowers the rest.
    EXPECT_EQ(SeccionBusqueda(QStringLiteral("OPERADOR 2")), QStringLiteral("Busqueda\\Operador 2"));
    QStringList historial;
    for (int i = 0; i < 25; ++i)
        historial = AgregaAlHistorial(historial, QStringLiteral("texto %1").arg(i));
    // A text already present adds no entry and a blank text is ignored, so 25 distinct texts
    // remain with the latest first.
    historial = AgregaAlHistorial(historial, QStringLiteral("texto 24"));
    historial = AgregaAlHistorial(historial, QStringLiteral("  "));
    ASSERT_EQ(historial.size(), 25);
    EXPECT_EQ(historial.first(), QStringLiteral("texto 24"));
    // The empty entry inserted at 3 is skipped when saving and takes no slot. The ones read back
    // run from texto 24 down to texto 4, under keys 0 to 20.
    historial.insert(3, QString());
    GrabaHistorialBusqueda(QStringLiteral("OPERADOR 2"), historial, 2);
    const QStringList leido = LeeHistorialBusqueda(QStringLiteral("OPERADOR 2"));
    ASSERT_EQ(leido.size(), kHistorialBusqueda);
    EXPECT_EQ(leido.first(), QStringLiteral("texto 24"));
    EXPECT_EQ(leido.last(), QStringLiteral("texto 4"));
    // Read with a lower-case section name, the entry is still found.
    EXPECT_EQ(LeeRegistro(QStringLiteral("busqueda\\operador 2"), QStringLiteral("20")),
              QStringLiteral("texto 4"));
    EXPECT_EQ(LeeComparacionBusqueda(QStringLiteral("OPERADOR 2")), 2);
    EXPECT_TRUE(LeeHistorialBusqueda(QStringLiteral("OTRO")).isEmpty());
    EXPECT_EQ(LeeComparacionBusqueda(QStringLiteral("OTRO")), 0);

    // Saving a shorter list leaves only it; no earlier entry is read back.
    GrabaHistorialBusqueda(QStringLiteral("OPERADOR 2"), {QStringLiteral("uno")}, 1);
    EXPECT_EQ(LeeHistorialBusqueda(QStringLiteral("OPERADOR 2")), QStringList{QStringLiteral("uno")});
}

TEST(LeeFilasArreglo, HaciaAdelanteYHaciaAtrasDesdeUnaMarca) {
    const std::vector<QStringList> arreglo{
        {QStringLiteral("a0"), QStringLiteral("a1"), QStringLiteral("a2")},
        {QStringLiteral("b0"), QStringLiteral("b1"), QStringLiteral("b2")}};
    // Each inner QStringList is one column, so row i gathers element i of each column, marked i.
    const auto marcas = [](const std::vector<FilaArreglo>& filas) {
        QStringList r;
        for (const FilaArreglo& f : filas)
            r << f.marca + u':' + f.valores.join(u',');
        return r.join(u' ');
    };
    EXPECT_EQ(marcas(LeeFilasArreglo(arreglo, {}, false, 10)), QStringLiteral("0:a0,b0 1:a1,b1 2:a2,b2"));
    EXPECT_EQ(marcas(LeeFilasArreglo(arreglo, {}, false, 2)), QStringLiteral("0:a0,b0 1:a1,b1"));
    // A mark excludes its own row: reading forward starts after it, reading backward before it,
    // and the last argument caps the count.
    EXPECT_EQ(marcas(LeeFilasArreglo(arreglo, QStringLiteral("0"), false, 10)),
              QStringLiteral("1:a1,b1 2:a2,b2"));
    EXPECT_EQ(marcas(LeeFilasArreglo(arreglo, {}, true, 10)), QStringLiteral("2:a2,b2 1:a1,b1 0:a0,b0"));
    EXPECT_EQ(marcas(LeeFilasArreglo(arreglo, QStringLiteral("2"), true, 1)), QStringLiteral("1:a1,b1"));
    // Past either end, or on an empty array, nothing comes back.
    EXPECT_TRUE(LeeFilasArreglo(arreglo, QStringLiteral("2"), false, 10).empty());
    EXPECT_TRUE(LeeFilasArreglo(arreglo, QStringLiteral("0"), true, 10).empty());
    EXPECT_TRUE(LeeFilasArreglo({}, {}, false, 10).empty());
}

} // namespace
