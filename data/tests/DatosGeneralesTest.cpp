/*
 * Tests the general-data rules and their storage. Pure rules come first: the country letter cycle,
 * and the account structure encoded as a ten-character text, its validation errors and their
 * messages. The fixture creates the missing tables on each product. The stored tests check that
 * loading and saving the general data rewrites only the positions it owns, inserts a missing row
 * blank and writes nothing when a value does not fit.
 */
#include "data/DatosGenerales.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Esquema.h"
#include "data/ModeloParametros.h"
#include "data/Parametros.h"
#include "data/tests/support/EntornoPrueba.h"
#include <QDate>

namespace {

// Marks each given 1-based level end; Fines({1, 3, 6, 12}) sets indices 0, 2, 5 and 11, and p{}
// leaves every other position false.
PanelesEstructura Fines(std::initializer_list<int> fines) {
    PanelesEstructura p{};
    for (int f : fines)
        p[size_t(f - 1)] = true;
    return p;
}

TEST(ReglasDatosGenerales, CicloDePaises) {
    // Blank goes to P, then R, B, Z and back to blank; an empty text is treated like a blank.
    const char* ciclo[][2] = {{" ", "P"}, {"P", "R"}, {"R", "B"}, {"B", "Z"}, {"Z", " "}, {"", "P"}};
    for (const auto& c : ciclo)
        EXPECT_EQ(SiguientePais(c[0]), c[1]) << c[0];
}

TEST(ReglasDatosGenerales, EstructurasEnSuLugarYVerificadas) {
    const struct {
        PanelesEstructura paneles;
        const char* texto;
        ErrorEstructura error;
    } casos[] = {
        {Fines({1, 3, 6, 12}), "41236     ", ErrorEstructura::Ninguno},
        {Fines({1, 2, 4, 6, 9}), "511223    ", ErrorEstructura::Ninguno},
        {Fines({9}), "19        ", ErrorEstructura::Ninguno},
        {Fines({1, 2, 3, 4, 5, 6, 7, 8, 9}), "9111111111", ErrorEstructura::Ninguno},
        {Fines({}), "          ", ErrorEstructura::Niveles},
        {Fines({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), nullptr, ErrorEstructura::Niveles},
        // A level of 10 to 12 positions has no one-digit slot, in any structure.
        {Fines({2, 12}), nullptr, ErrorEstructura::Digitos},
        {Fines({12}), nullptr, ErrorEstructura::Digitos},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(VerificaEstructura(c.paneles), c.error) << (c.texto ? c.texto : "");
        // Cases without a text only check the error; a round trip from the text back to the panels
        // is checked only for valid structures.
        if (!c.texto) continue;
        EXPECT_EQ(EstructuraDePaneles(c.paneles), c.texto);
        if (c.error == ErrorEstructura::Ninguno)
            EXPECT_EQ(PanelesDeEstructura(c.texto), c.paneles) << c.texto;
    }
    EXPECT_EQ(MensajeEstructura(ErrorEstructura::Niveles), "La Cantidad de Niveles debe estar entre 1 y 9.");
    EXPECT_EQ(TituloEstructura(ErrorEstructura::Digitos), "Error en la Cantidad de Dígitos por Nivel");
}

class DatosGenerales : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
    }
    // Every general data row, as stored.
    std::map<QString, QString> Filas() {
        std::map<QString, QString> r;
        for (const char* k :
             {"CG00100", "CG00101", "CG00103", "CG00107", "CG00108", "CG00109", "CG00121", "CG00122"})
            r[k] = LeeTabla(k, cn());
        return r;
    }
};

TEST_P(DatosGenerales, LaEmpresaModeloVuelveIgualYLoAjenoSobrevive) {
    ASSERT_TRUE(GrabaParametrosModelo(cn(), QDate::currentDate().year()));
    // The adjustment period and an unowned position of CG00101 belong to others.
    QString f107 = LeeTabla("CG00107", cn());
    f107.replace(30, 18, "20240101  20241231");
    ASSERT_TRUE(GrabaTabla("U", "CG00107", f107, cn()));
    QString f101 = LeeTabla("CG00101", cn());
    f101[49] = u'X';
    ASSERT_TRUE(GrabaTabla("U", "CG00101", f101, cn()));
    // Deleting CG00103 checks that saving recreates the row.
    ASSERT_TRUE(GrabaTabla("D", "CG00103", {}, cn()));

    const std::map<QString, QString> antes = Filas();
    ParametrosGenerales p = CargaDatosGenerales(cn());
    ASSERT_TRUE(GrabaDatosGenerales(p, cn()));
    std::map<QString, QString> despues = Filas();
    // The missing structures' row is inserted, blank.
    EXPECT_EQ(despues["CG00103"].trimmed(), "");
    EXPECT_FALSE(despues["CG00103"].isEmpty());
    despues.erase("CG00103");
    std::map<QString, QString> esperadas = antes;
    esperadas.erase("CG00103");
    EXPECT_EQ(despues, esperadas);

    // Changes land on their positions only; fewer levels leave no stale digits.
    p.EstructuraCuentas = EstructuraDePaneles(Fines({1, 3, 6, 12}));
    // Fewer levels must clear the digits of the old ones: Fines({2}) gives "12" followed by eight
    // blanks, and IngresoDesde 0 is stored as eight blanks.
    p.IngresoDesde = 0;
    p.Pais = "R";
    ASSERT_TRUE(GrabaDatosGenerales(p, cn()));
    EXPECT_EQ(LeeTabla("CG00103", cn()).left(10), "41236     ");
    p.EstructuraCuentas = EstructuraDePaneles(Fines({2}));
    ASSERT_TRUE(GrabaDatosGenerales(p, cn()));
    EXPECT_EQ(LeeTabla("CG00103", cn()).left(10), "12        ");
    const QString g107 = LeeTabla("CG00107", cn());
    EXPECT_EQ(g107.left(8), "        ");
    EXPECT_EQ(g107.mid(30, 18), "20240101  20241231");
    EXPECT_EQ(LeeTabla("CG00101", cn()).mid(49, 1), "X");
    EXPECT_EQ(LeeTabla("CG00100", cn()).mid(69, 1), "R");
}

TEST_P(DatosGenerales, UnValorQueNoCabeNoDejaNada) {
    ASSERT_TRUE(GrabaParametrosModelo(cn(), QDate::currentDate().year()));
    const std::map<QString, QString> antes = Filas();
    ParametrosGenerales p = CargaDatosGenerales(cn());
    p.NombreEmpresa = "Otra";
    // Twelve needs two characters, so the whole save fails, and even the new company name, which
    // fits, is not written.
    p.DecimalesImporte = 12; // one position
    EXPECT_FALSE(GrabaDatosGenerales(p, cn()));
    EXPECT_EQ(Filas(), antes);
}

QMT6_EN_TODOS_LOS_PRODUCTOS(DatosGenerales);

} // namespace
