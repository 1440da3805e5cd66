/*
 * Converts between Qt text and single-byte Windows-1252. Code points below 0x80 and from 0xA0 to
 * 0xFF are their own byte. Bytes 0x80 to 0x9F go through the kAltos table in both directions.
 */
#include "data/Texto1252.h"
#include <array>

namespace {
// 0x80 to 0x9F; the five codes the code page leaves undefined keep their C1 value, so that
// any byte survives a round trip.
constexpr std::array<char16_t, 32> kAltos = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                             0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                             0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                             0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
} // namespace

QByteArray ATexto1252(QStringView texto) {
    QByteArray r;
    AgregaTexto1252(r, texto);
    return r;
}

void AgregaTexto1252(QByteArray& bytes, QStringView texto) {
    const qsizetype desde = bytes.size();
    // Reserves one byte per UTF-16 unit, so a surrogate pair writes two "?" bytes.
    bytes.resize(desde + texto.size());
    char* destino = bytes.data() + desde;
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        char byte = '?';
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            byte = static_cast<char>(u);
        } else {
            // A linear search of the 32 entries; a character not found keeps '?'.
            for (size_t i = 0; i < kAltos.size(); ++i)
                if (kAltos[i] == u) byte = static_cast<char>(0x80 + i);
        }
        *destino++ = byte;
    }
}

QString DeTexto1252(const QByteArray& bytes) {
    QString r;
    r.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        // Every byte maps to exactly one character, so decoding never fails.
        r += (u >= 0x80 && u < 0xA0) ? QChar(kAltos[u - 0x80]) : QChar(u);
    }
    return r;
}
