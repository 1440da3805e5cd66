/*
 * Tests of password handling. ClaveCanonica turns typed text into the bare number. HashClave makes
 * salted argon2id hashes that verify any spelling of the same number. The test cost can be
 * switched off. The master password is kept only as a hash in the settings.
 */
#include "security/Claves.h"
#include "data/tests/support/EntornoPrueba.h"
#include "security/tests/SoporteUsuarios.h"
#include <QFile>
#include <optional>

namespace {

class Claves : public PruebaSinBase {
protected:
    void SetUp() override {
        PruebaSinBase::SetUp();
        archivo.Prepara();
    }
    ArchivoDePrueba archivo;
};

TEST_F(Claves, ElTextoTecleadoSeLeeComoNumero) {
    // Surrounding blanks and leading zeros are dropped. Empty text, zero, letters, inner blanks, a
    // sign and non-ASCII digits give no password.
    const std::pair<const char*, std::optional<QByteArray>> casos[] = {
        {"12", "12"},
        {"0012", "12"},
        {" 0012 ", "12"},
        {"00000100", "100"},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"0", std::nullopt},
        {"0000", std::nullopt},
        {"12abc", std::nullopt},
        {"abcd1234", std::nullopt},
        {"1 2", std::nullopt},
        {"-12", std::nullopt},
        {"١٢", std::nullopt},
    };
    for (const auto& [tecleado, esperado] : casos)
        EXPECT_EQ(ClaveCanonica(QString::fromUtf8(tecleado)), esperado) << tecleado;
    // ClaveEnCero is true for empty text and for text that is only zeros and blanks.
    EXPECT_TRUE(ClaveEnCero(""));
    EXPECT_TRUE(ClaveEnCero(" 000 "));
    EXPECT_FALSE(ClaveEnCero("01"));
    EXPECT_FALSE(ClaveEnCero("abc"));
}

TEST_F(Claves, HashSaladoQueSoloVerificaElMismoNumero) {
    const QByteArray h1 = HashClave("12"), h2 = HashClave("12");
    ASSERT_TRUE(h1.startsWith("$argon2id$"));
    // Two hashes of the same number differ, which shows a random salt is used.
    EXPECT_NE(h1, h2);
    for (const char* igual : {"12", "0012", " 12"})
        EXPECT_TRUE(VerificaHash(h1, igual)) << igual;
    for (const char* distinto : {"13", "120", "", "0", "12abc"})
        EXPECT_FALSE(VerificaHash(h1, distinto)) << distinto;
    // An empty or malformed hash never verifies.
    EXPECT_FALSE(VerificaHash({}, "12"));
    EXPECT_FALSE(VerificaHash("basura", "12"));
}

TEST_F(Claves, FueraDeLasPruebasElCostoEsElInteractivo) {
    // The variable that once lowered the cost is only a variable now.
    CosteMinimoDeHashEnPruebas(false);
    qputenv("QMT6_HASH_PRUEBAS", "1");
    const QByteArray h = HashClave("4711");
    qunsetenv("QMT6_HASH_PRUEBAS");
    CosteMinimoDeHashEnPruebas(true);
    EXPECT_TRUE(h.startsWith("$argon2id$v=19$m=65536,t=2,p=1$")) << h.toStdString();
    EXPECT_TRUE(VerificaHash(h, "4711"));
    // With the test cost back on, the parameters differ but the hash still verifies.
    const QByteArray rapido = HashClave("4711");
    EXPECT_FALSE(rapido.startsWith("$argon2id$v=19$m=65536,t=2,p=1$")) << rapido.toStdString();
    EXPECT_TRUE(VerificaHash(rapido, "4711"));
}

TEST_F(Claves, ClaveMaestraGuardadaComoHash) {
    EXPECT_FALSE(EsClaveMaestra("")); // none while the setting is empty
    EXPECT_FALSE(EsClaveMaestra("0"));
    EXPECT_EQ(GrabaClaveMaestra("12ab"), GrabacionClave::Invalida);
    ASSERT_EQ(GrabaClaveMaestra("31415926"), GrabacionClave::Grabada);
    // The leading zero is dropped before comparing, so "031415926" matches.
    EXPECT_TRUE(EsClaveMaestra("031415926"));
    EXPECT_FALSE(EsClaveMaestra("31415927"));
    QFile registro(ArchivoRegistro());
    ASSERT_TRUE(registro.open(QIODevice::ReadOnly));
    const QByteArray contenido = registro.readAll();
    // The setting's name is written, but the number never is.
    EXPECT_TRUE(contenido.contains("ClaveMaestra"));
    EXPECT_FALSE(contenido.contains("31415926"));
    // An empty password deletes the setting, and the old one stops matching.
    ASSERT_EQ(GrabaClaveMaestra(""), GrabacionClave::Eliminada);
    EXPECT_FALSE(EsClaveMaestra("31415926"));
}

} // namespace
