/*
 * Checks the eight-byte name cipher and the Windows-1252 conversion beneath it. Every byte
 * round-trips at every position, distinct names get distinct stored forms, and blanks stay blank.
 * Each bit keeps its place inside a byte while moving to another byte. User names are cut to eight
 * characters or padded with blanks.
 */
#include "security/NombreCifrado.h"
#include "data/Texto1252.h"
#include <gtest/gtest.h>
#include <set>

namespace {

// Eight blanks with one byte replaced, so each pass varies a single position.
QByteArray ConByte(int posicion, int valor) {
    QByteArray b(8, ' ');
    b[posicion] = static_cast<char>(valor);
    return b;
}

TEST(NombreCifrado, IdaYVueltaDeCadaByteEnCadaPosicion) {
    std::set<QByteArray> cifrados;
    for (int posicion = 0; posicion < 8; ++posicion) {
        for (int valor = 0; valor < 256; ++valor) {
            const QByteArray plano = ConByte(posicion, valor);
            const QByteArray cifrado = CifraNombre(plano);
            ASSERT_EQ(cifrado.size(), 8);
            ASSERT_EQ(DescifraNombre(cifrado), plano) << posicion << " " << valor;
            cifrados.insert(cifrado);
        }
        // Eight equal bytes, one value per position pass, must round-trip as well.
        const QByteArray todos(8, static_cast<char>(posicion * 37));
        EXPECT_EQ(DescifraNombre(CifraNombre(todos)), todos);
    }
    // Distinct names never share a stored form (a blank name appears once per position).
    EXPECT_EQ(cifrados.size(), 8u * 255u + 1u);
    EXPECT_EQ(CifraNombre("        "), QByteArray("        ")); // a free slot stays blank
}

TEST(NombreCifrado, CadaBitConservaSuLugarYCadaByteMezclaOchoLetras) {
    const QByteArray base = "JUAN    ";
    const QByteArray cifradoBase = CifraNombre(base);
    for (int bit = 0; bit < 8; ++bit) {
        std::set<int> destinos;
        for (int letra = 0; letra < 8; ++letra) {
            QByteArray otro = base;
            otro[letra] = static_cast<char>(otro[letra] ^ (1 << bit));
            const QByteArray c = CifraNombre(otro);
            int cambios = 0;
            for (int i = 0; i < 8; ++i) {
                // Flipping one input bit must change exactly one stored byte, and by that same
                // bit.
                const int x = static_cast<unsigned char>(c[i] ^ cifradoBase[i]);
                if (x == 0) continue;
                ++cambios;
                EXPECT_EQ(x, 1 << bit) << "el bit cambia de lugar dentro del byte";
                destinos.insert(i);
            }
            EXPECT_EQ(cambios, 1);
        }
        // Bit `bit` of the eight stored bytes comes from eight different letters.
        EXPECT_EQ(destinos.size(), 8u);
    }
    EXPECT_NE(cifradoBase, base);
}

TEST(NombreCifrado, NombresEnWindows1252RellenadosAOcho) {
    // Ñ is stored as the single byte 0xD1, and CONTADOR1 loses its ninth letter.
    EXPECT_EQ(DescifraNombreUsuario(CifraNombreUsuario("ANA")), "ANA     ");
    EXPECT_EQ(DescifraNombreUsuario(CifraNombreUsuario("MUÑOZ")), "MUÑOZ   ");
    EXPECT_EQ(DescifraNombre(CifraNombreUsuario("MUÑOZ")), QByteArray("MU\xD1OZ   "));
    EXPECT_EQ(DescifraNombreUsuario(CifraNombreUsuario("CONTADOR1")), "CONTADOR");
}

TEST(Texto1252, CadaByteVuelveIgual) {
    QByteArray todos;
    for (int i = 0; i < 256; ++i)
        todos += static_cast<char>(i);
    EXPECT_EQ(ATexto1252(DeTexto1252(todos)), todos);
    EXPECT_EQ(DeTexto1252("\x80\xD1\x9C"), QString::fromUtf8("€Ñœ"));
    EXPECT_EQ(ATexto1252(QString::fromUtf8("€Ñœ")), QByteArray("\x80\xD1\x9C"));
    // Characters outside Windows-1252 become ?, one for one.
    EXPECT_EQ(ATexto1252(QString::fromUtf8("ĀЖ")), "??");
}

} // namespace
