/*
 * Reads one named member out of a zip archive, for tests that look inside .xlsx files. The whole
 * file is loaded, the end-of-central-directory record is found searching from the end, and the
 * central entries are walked until a name matches. A stored member comes back as it is and any
 * other method is inflated as raw deflate. A missing file, archive or member, or a stream that
 * does not finish, gives an empty array.
 */
#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>
#include <zlib.h>

// One member of a zip file (stored or deflated), read through the central directory; empty
// when it is not there.
inline QByteArray LeeMiembroZip(const QString& archivo, const QString& miembro) {
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray z = f.readAll();
    const qsizetype fin = z.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (fin < 0) return {};
    auto u16 = [&](qsizetype p) { return qFromLittleEndian<quint16>(z.constData() + p); };
    auto u32 = [&](qsizetype p) { return qFromLittleEndian<quint32>(z.constData() + p); };
    qsizetype p = u32(fin + 16);
    for (int n = u16(fin + 10); n > 0; --n) {
        const int metodo = u16(p + 10);
        const quint32 comprimido = u32(p + 20), tamanio = u32(p + 24);
        const int largoNombre = u16(p + 28), extra = u16(p + 30), comentario = u16(p + 32);
        const quint32 local = u32(p + 42);
        const QString nombre = QString::fromUtf8(z.mid(p + 46, largoNombre));
        p += 46 + largoNombre + extra + comentario;
        if (nombre != miembro) continue;
        // The data starts after the local header's 30 fixed bytes plus its own name and extra
        // fields, whose lengths are read from that header rather than from the central entry.
        const qsizetype datos = local + 30 + u16(local + 26) + u16(local + 28);
        const QByteArray crudo = z.mid(datos, comprimido);
        if (metodo == 0) return crudo;
        QByteArray salida(static_cast<qsizetype>(tamanio), '\0');
        z_stream s{};
        inflateInit2(&s, -MAX_WBITS);
        s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(crudo.constData()));
        s.avail_in = static_cast<uInt>(crudo.size());
        s.next_out = reinterpret_cast<Bytef*>(salida.data());
        s.avail_out = tamanio;
        const int r = inflate(&s, Z_FINISH);
        inflateEnd(&s);
        return r == Z_STREAM_END ? salida : QByteArray();
    }
    return {};
}
