/*
 * Scrambles user names reversibly by moving bits between the bytes of an eight-byte block, and
 * restores them. The user-name forms convert through code page 1252, and every input is cut or
 * space-padded to eight bytes.
 */
#include "security/NombreCifrado.h"
#include "data/Texto1252.h"

namespace {
constexpr int kLargo = 8;

QByteArray Ocho(const QByteArray& b) {
    return b.left(kLargo).leftJustified(kLargo, ' ');
}

// sentido +1 scrambles, -1 restores.
QByteArray Transpone(const QByteArray& entrada, int sentido) {
    const QByteArray e = Ocho(entrada);
    QByteArray s(kLargo, '\0');
    for (int i = 0; i < kLargo; ++i) {
        unsigned char byte = 0;
        for (int bit = 0; bit < 8; ++bit) {
            // Output byte i takes bit b from input byte i + sentido·b modulo 8; with +1, bit 3 of
            // byte 0 comes from byte 3, and -1 undoes it. The outer modulo turns 0 - 1 into 7.
            const int origen = ((i + sentido * bit) % kLargo + kLargo) % kLargo;
            byte |= static_cast<unsigned char>(e[origen]) & (1u << bit);
        }
        s[i] = static_cast<char>(byte);
    }
    return s;
}
} // namespace

QByteArray CifraNombre(const QByteArray& plano) {
    return Transpone(plano, +1);
}
QByteArray DescifraNombre(const QByteArray& cifrado) {
    return Transpone(cifrado, -1);
}

QByteArray CifraNombreUsuario(const QString& nombre) {
    return CifraNombre(ATexto1252(nombre.left(kLargo)));
}

QString DescifraNombreUsuario(const QByteArray& cifrado) {
    return DeTexto1252(DescifraNombre(cifrado));
}
