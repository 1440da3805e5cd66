/*
 * Tests of operation locks. LeeBloqueos reads, per user and group, a row of table "I" and widens
 * it to 100 S/N flags. VerificaBloqueo refuses only a position marked S and then shows one
 * message. The reading test runs once per database product.
 */
#include "security/Bloqueos.h"
#include "data/ContextoSesion.h"
#include "data/Esquema.h"
#include "data/Parametros.h"
#include "data/tests/support/EntornoPrueba.h"

namespace {

class Bloqueos : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        // Creates any missing tables so table "I" exists before rows are written.
        ASSERT_TRUE(CreaFaltantes(cn()));
    }
    void Graba(const QString& usuario, const QString& grupo, const QString& funcion) {
        // Writes one lock text under the key built from user and group.
        ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), ClaveBloqueos(usuario, grupo), funcion, cn()));
    }
    // Builds a run of n 'N' characters, used to pad the expected strings to 100.
    static QString N(int n) { return QString(n, u'N'); }
};

TEST_P(Bloqueos, LeeElTextoDeBloqueosDeCadaUsuario) {
    Graba(QStringLiteral("ANA"), QStringLiteral("CU"), QStringLiteral("S"));
    Graba(QStringLiteral("ANA"), QStringLiteral("AS"), QStringLiteral("NNS   "));
    Graba(QStringLiteral("O'HARA"), QStringLiteral("CU"), QStringLiteral("NS"));
    Graba(QStringLiteral("ANABELLA"), QStringLiteral("CU"), QStringLiteral("SS"));
    Graba(QStringLiteral("SUPER"), QStringLiteral("CU"), QStringLiteral("SSSS"));
    // ANA is the session user, so the blank-name cases must read ANA's rows.
    Sesion().UsuarioActual = QStringLiteral("ANA     100000000");

    const struct {
        const char* usuario;
        const char* grupo;
        QString bloqueos;
    } casos[] = {
        {"ANA", "CU", u'S' + N(99)},
        {"ANA", "AS", QStringLiteral("NNS") + N(97)}, // trailing blanks become "N"
        {"ANA", "CC", N(100)},                        // no row, no lock
        {"", "CU", u'S' + N(99)},                     // the session user
        {"  ", "AS", QStringLiteral("NNS") + N(97)},
        {"O'HARA", "CU", QStringLiteral("NS") + N(98)},
        {"ANABELLA1", "CU", QStringLiteral("SS") + N(98)}, // cut to 8
        {"SUPER", "CU", N(100)},                           // never locked, rows or not
        {"AN", "CU", N(100)},                              // a prefix is another user
    };
    for (const auto& c : casos)
        EXPECT_EQ(LeeBloqueos(QString::fromUtf8(c.usuario), QString::fromUtf8(c.grupo), cn()), c.bloqueos)
            << c.usuario << '/' << c.grupo;
    // Reading locks never shows a message.
    EXPECT_TRUE(port.registros.empty());
}

INSTANTIATE_TEST_SUITE_P(Productos, Bloqueos, ::testing::ValuesIn(ProductosDePrueba()), NombreProducto);

class Verifica : public PruebaSinBase {};

TEST_F(Verifica, RechazaSoloLaOperacionBloqueada) {
    const QString bloqueos = QStringLiteral("NNS") + QString(97, u'N');
    // Positions count from 1: position 3 is the third character, the only 'S'. Positions 0 and 101
    // fall outside the 100 flags and are not locked.
    for (int p = 0; p <= 101; ++p) {
        if (p == 3) continue;
        EXPECT_FALSE(VerificaBloqueo(p, bloqueos)) << p;
    }
    EXPECT_TRUE(port.registros.empty());

    EXPECT_TRUE(VerificaBloqueo(3, bloqueos));
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto,
              "Ud. no está habilitado para efectuar esta operación\r\nConsulte con el ADMINISTRADOR.");
    EXPECT_EQ(port.registros[0].titulo, "Inhabilitación del usuario");
    EXPECT_EQ(port.registros[0].icono, Icono::Informacion);
}

} // namespace
