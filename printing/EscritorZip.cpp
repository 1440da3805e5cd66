/*
 * Builds a zip package in memory. Agrega appends a member's local header and data to locales_, and
 * a matching central directory entry to central_ that records where the local header starts.
 * Paquete joins the two parts and appends the end record. Paquete changes nothing, so it can be
 * called again, and it includes every member added before the call.
 */
#include "printing/EscritorZip.h"
#include <QtEndian>
#include <zlib.h>

namespace {
// Zip stores every multi-byte field little-endian, whatever the host order.
void Pon16(QByteArray& b, quint16 v) {
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}
void Pon32(QByteArray& b, quint32 v) {
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}

// Raw deflate, as zip members hold it.
QByteArray Comprime(const QByteArray& datos) {
    // Negative window bits give raw deflate with no zlib header. The output is sized with
    // deflateBound, so a single Z_FINISH call finishes the stream.
    z_stream s{};
    deflateInit2(&s, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray salida(static_cast<qsizetype>(deflateBound(&s, static_cast<uLong>(datos.size()))), '\0');
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(datos.constData()));
    s.avail_in = static_cast<uInt>(datos.size());
    s.next_out = reinterpret_cast<Bytef*>(salida.data());
    s.avail_out = static_cast<uInt>(salida.size());
    deflate(&s, Z_FINISH);
    salida.truncate(static_cast<qsizetype>(s.total_out));
    deflateEnd(&s);
    return salida;
}
} // namespace

void EscritorZip::Agrega(const QString& nombre, const QByteArray& datos, bool comprime) {
    const QByteArray n = nombre.toUtf8();
    const QByteArray contenido = comprime ? Comprime(datos) : datos;
    // The CRC is taken over the uncompressed data, as zip requires, even when the stored content
    // is compressed.
    const quint32 crc = static_cast<quint32>(
        crc32(0, reinterpret_cast<const Bytef*>(datos.constData()), static_cast<uInt>(datos.size())));
    const quint16 metodo = comprime ? 8 : 0;
    // The DOS date packs the day in bits 0 to 4, the month in bits 5 to 8, and the year minus 1980
    // above them: (1<<5)|1 gives month 1, day 1, year 0, that is 1980. The time written below is
    // 0.
    const quint16 dia = (1 << 5) | 1; // 1 January 1980
    // The fields from version needed to extra length are identical in the local and central
    // headers, so one lambda writes both.
    const auto cabecera = [&](QByteArray& b) {
        Pon16(b, 20);     // version needed
        Pon16(b, 0x0800); // names in UTF-8
        Pon16(b, metodo);
        Pon16(b, 0);
        Pon16(b, dia);
        Pon32(b, crc);
        Pon32(b, static_cast<quint32>(contenido.size()));
        Pon32(b, static_cast<quint32>(datos.size()));
        Pon16(b, static_cast<quint16>(n.size()));
        Pon16(b, 0);
    };
    Pon32(central_, 0x02014b50);
    Pon16(central_, 20); // made by
    cabecera(central_);
    Pon16(central_, 0); // comment
    Pon16(central_, 0); // disk
    Pon16(central_, 0); // internal attributes
    Pon32(central_, 0); // external attributes
    // This offset is taken before the local header is appended, so it points at this member's own
    // header; moving this after the appends below would break it.
    Pon32(central_, static_cast<quint32>(locales_.size()));
    central_ += n;
    Pon32(locales_, 0x04034b50);
    cabecera(locales_);
    locales_ += n;
    locales_ += contenido;
    ++miembros_;
}

QByteArray EscritorZip::Paquete() const {
    QByteArray b = locales_ + central_;
    Pon32(b, 0x06054b50);
    Pon16(b, 0);
    Pon16(b, 0);
    // Entries on this disk and in total are the same count, written in 16 bits.
    Pon16(b, static_cast<quint16>(miembros_));
    Pon16(b, static_cast<quint16>(miembros_));
    Pon32(b, static_cast<quint32>(central_.size()));
    // The central directory starts right after all local parts, so its offset is the size of
    // locales_.
    Pon32(b, static_cast<quint32>(locales_.size()));
    Pon16(b, 0);
    return b;
}
