/*
 * Serializes the users file as fixed records of kLargoRegistro bytes. Record 1 is the header,
 * padded to full length, and each user takes one record after it. Escritor writes fields and
 * Lector reads them at byte offsets within one record, so the offset constants define the layout.
 * Lee loads and decodes a whole file into an EstadoArchivo. ModificaArchivoUsuarios wraps that in
 * a lock, a reread, the caller's change and a whole-file replacement.
 */
#include "security/ArchivoUsuarios.h"
#include "data/ArchivoCompleto.h"
#include "data/ContextoSesion.h"
#include "data/Texto1252.h"
#include "security/NombreCifrado.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// 16 blank-padded bytes; together with the version and record length that follow, this is the
// first thing DecodificaUsuarios checks.
const QByteArray kFormato = QByteArrayLiteral("QMT6-USUARIOS").leftJustified(16, ' ');
constexpr qint16 kVersion = 1;
constexpr int kLargoHash = 128; // crypto_pwhash_STRBYTES, the terminating NUL included

// Header.
constexpr int kCabVersion = 16;
// The record length is stored so that a file with another layout is refused instead of misread.
constexpr int kCabLargo = 18;
constexpr int kCabClave = 20;
constexpr int kCabFecha = kCabClave + kLargoHash;
constexpr int kCabMinimo = kCabFecha + 8;
constexpr int kCabExpiracion = kCabMinimo + 2;
constexpr int kCabHistoria = kCabExpiracion + 2;
constexpr int kCabIntentos = kCabHistoria + 2;
constexpr int kCabInhabilitado = kCabIntentos + 2;
// The header fields end at byte 166 (20 + 128 + 8 + 5 × 2); the static_assert below keeps them
// inside one record.
constexpr int kCabFin = kCabInhabilitado + 2;

// User record.
constexpr int kNombre = 0;
constexpr int kAlta = 8;
constexpr int kNivel = 16;
constexpr int kClave = 17;
// After 8 name bytes, an 8-byte date and one level byte, the hash starts at 17; the fields end at
// 1523, so a record with its 1750 permission bytes is 3273 bytes.
constexpr int kFechaClave = kClave + kLargoHash;
constexpr int kHistoria = kFechaClave + 8;
constexpr int kFechasHistoria = kHistoria + CantidadHistoria * kLargoHash;
constexpr int kDebeCambiar = kFechasHistoria + CantidadHistoria * 8;
constexpr int kNoPuedeCambiar = kDebeCambiar + 2;
constexpr int kNuncaExpira = kNoPuedeCambiar + 2;
constexpr int kInhabilitado = kNuncaExpira + 2;
constexpr int kIntentosFallidos = kInhabilitado + 2;
constexpr int kPermisos = kIntentosFallidos + 2;
constexpr int kLargoRegistro = kPermisos + LargoPermisos;
static_assert(kCabFin <= kLargoRegistro);

class Escritor {
public:
    explicit Escritor(QByteArray& r) : r_(r) {}
    void Bytes(int pos, const QByteArray& b, int ancho, char relleno) {
        // Cut to ancho and padded with relleno, so exactly ancho bytes are written: "AB" at width
        // 4 with blanks is "AB  ".
        const QByteArray v = b.left(ancho).leftJustified(ancho, relleno);
        std::memcpy(r_.data() + pos, v.constData(), ancho);
    }
    void Entero(int pos, int v) {
        // Two bytes; values outside the qint16 range are clamped, so 40000 is stored as 32767.
        qToLittleEndian<qint16>(static_cast<qint16>(std::clamp(v, -32768, 32767)), r_.data() + pos);
    }
    // True is stored as -1; Lector::Marca reads any nonzero value as true.
    void Marca(int pos, bool v) { Entero(pos, v ? -1 : 0); }
    void Fecha8(int pos, Fecha f) {
        quint64 bits;
        std::memcpy(&bits, &f, 8);
        qToLittleEndian<quint64>(bits, r_.data() + pos);
    }
    // At most 127 hash bytes followed by NUL padding, so a stored hash always has its terminator
    // within its 128 bytes.
    void Hash(int pos, const QByteArray& h) { Bytes(pos, h.left(kLargoHash - 1), kLargoHash, '\0'); }

private:
    QByteArray& r_;
};

class Lector {
public:
    explicit Lector(const char* r) : r_(r) {}
    QByteArray Bytes(int pos, int ancho) const { return QByteArray(r_ + pos, ancho); }
    int Entero(int pos) const { return qFromLittleEndian<qint16>(r_ + pos); }
    bool Marca(int pos) const { return Entero(pos) != 0; }
    Fecha Fecha8(int pos) const {
        const quint64 bits = qFromLittleEndian<quint64>(r_ + pos);
        Fecha f;
        std::memcpy(&f, &bits, 8);
        // A non-finite value (NaN or infinity) reads as date 0.
        return std::isfinite(f) ? f : 0;
    }
    QByteArray Hash(int pos) const {
        const QByteArray b = Bytes(pos, kLargoHash);
        const qsizetype fin = b.indexOf('\0');
        return fin < 0 ? QByteArray() : b.left(fin); // no terminator: not a hash of ours
    }

private:
    const char* r_;
};

QByteArray CodificaCabecera(const CabeceraUsuarios& c) {
    // The record starts as all blanks, so its tail after the header fields stays blank.
    QByteArray r(kLargoRegistro, ' ');
    Escritor e(r);
    e.Bytes(0, kFormato, kFormato.size(), ' ');
    e.Entero(kCabVersion, kVersion);
    e.Entero(kCabLargo, kLargoRegistro);
    e.Hash(kCabClave, c.claveAdmin);
    e.Fecha8(kCabFecha, c.fechaClaveAdmin);
    e.Entero(kCabMinimo, c.minimoDigitos);
    e.Entero(kCabExpiracion, c.diasExpiracion);
    e.Entero(kCabHistoria, c.historia);
    e.Entero(kCabIntentos, c.intentos);
    e.Marca(kCabInhabilitado, c.ingresoInhabilitado);
    return r;
}

QByteArray CodificaRegistro(const RegistroUsuario& u) {
    QByteArray r(kLargoRegistro, ' ');
    Escritor e(r);
    // The trimmed name is enciphered first, and the result is cut or padded to 8 bytes.
    e.Bytes(kNombre, CifraNombreUsuario(u.nombre.trimmed()), LargoNombreUsuario, ' ');
    e.Fecha8(kAlta, u.fechaAlta);
    // Only the first Windows-1252 byte of the level is kept; an empty level is stored as a blank.
    e.Bytes(kNivel, ATexto1252(u.nivel), 1, ' ');
    e.Hash(kClave, u.clave);
    e.Fecha8(kFechaClave, u.fechaClave);
    for (int i = 0; i < CantidadHistoria; ++i) {
        e.Hash(kHistoria + i * kLargoHash, u.historia[i]);
        e.Fecha8(kFechasHistoria + i * 8, u.fechasHistoria[i]);
    }
    e.Marca(kDebeCambiar, u.debeCambiar);
    e.Marca(kNoPuedeCambiar, u.noPuedeCambiar);
    e.Marca(kNuncaExpira, u.nuncaExpira);
    e.Marca(kInhabilitado, u.inhabilitado);
    e.Entero(kIntentosFallidos, u.intentosFallidos);
    e.Bytes(kPermisos, u.permisos, LargoPermisos, ' ');
    return r;
}

RegistroUsuario DecodificaRegistro(const char* datos) {
    const Lector l(datos);
    RegistroUsuario u;
    u.nombre = DescifraNombreUsuario(l.Bytes(kNombre, LargoNombreUsuario)).trimmed();
    u.fechaAlta = l.Fecha8(kAlta);
    u.nivel = DeTexto1252(l.Bytes(kNivel, 1));
    u.clave = l.Hash(kClave);
    u.fechaClave = l.Fecha8(kFechaClave);
    for (int i = 0; i < CantidadHistoria; ++i) {
        u.historia[i] = l.Hash(kHistoria + i * kLargoHash);
        u.fechasHistoria[i] = l.Fecha8(kFechasHistoria + i * 8);
    }
    u.debeCambiar = l.Marca(kDebeCambiar);
    u.noPuedeCambiar = l.Marca(kNoPuedeCambiar);
    u.nuncaExpira = l.Marca(kNuncaExpira);
    u.inhabilitado = l.Marca(kInhabilitado);
    u.intentosFallidos = l.Entero(kIntentosFallidos);
    u.permisos = l.Bytes(kPermisos, LargoPermisos);
    return u;
}

EstadoArchivo Lee(const QString& ruta, ArchivoUsuarios& a) {
    // Opened before asking whether it exists: while another workstation replaces the file, Qt
    // may see the replaced copy's unlinked inode and call the file missing, which would mean
    // "no login required".
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return QFileInfo::exists(ruta) ? EstadoArchivo::SinAcceso : EstadoArchivo::NoExiste;
    const QByteArray datos = f.readAll();
    // A read error after a successful open is also SinAcceso, never a damaged file.
    if (f.error() != QFileDevice::NoError) return EstadoArchivo::SinAcceso;
    return DecodificaUsuarios(datos, a) ? EstadoArchivo::Correcto : EstadoArchivo::Daniado;
}

} // namespace

RegistroUsuario* ArchivoUsuarios::Busca(const QString& nombre, Qt::CaseSensitivity mayusculas) {
    const QString buscado = nombre.trimmed();
    // A blank name never matches, so free slots are never returned. Otherwise the first match in
    // file order wins, and the pointer becomes invalid if registros reallocates.
    if (buscado.isEmpty()) return nullptr;
    for (RegistroUsuario& u : registros)
        if (u.nombre.compare(buscado, mayusculas) == 0) return &u;
    return nullptr;
}

QString RutaArchivoUsuarios(const QString& directorio) {
    const QString nombre = Sesion().ArchivoContrasenias;
    const QDir dir(directorio);
    // When the exact name is absent, the first file (hidden ones included) whose name matches
    // ignoring case is used; if none matches, the configured name is returned.
    if (!dir.exists(nombre)) {
        for (const QString& e : dir.entryList(QDir::Files | QDir::Hidden))
            if (e.compare(nombre, Qt::CaseInsensitive) == 0) return dir.filePath(e);
    }
    return dir.filePath(nombre);
}

QByteArray CodificaUsuarios(const ArchivoUsuarios& a) {
    QByteArray r = CodificaCabecera(a.cabecera);
    for (const RegistroUsuario& u : a.registros)
        r += CodificaRegistro(u);
    // A file of the header alone reads as damaged: keep at least one (free) record.
    if (a.registros.empty()) r += CodificaRegistro(RegistroUsuario{});
    return r;
}

bool DecodificaUsuarios(const QByteArray& datos, ArchivoUsuarios& a) {
    // The header plus at least one record, in whole records only: 6546 bytes pass, while 3273 or
    // 6547 do not.
    if (datos.size() < 2 * kLargoRegistro || datos.size() % kLargoRegistro != 0) return false;
    const Lector l(datos.constData());
    if (l.Bytes(0, kFormato.size()) != kFormato || l.Entero(kCabVersion) != kVersion ||
        l.Entero(kCabLargo) != kLargoRegistro)
        return false;
    ArchivoUsuarios r;
    CabeceraUsuarios& c = r.cabecera;
    c.claveAdmin = l.Hash(kCabClave);
    c.fechaClaveAdmin = l.Fecha8(kCabFecha);
    c.minimoDigitos = l.Entero(kCabMinimo);
    c.diasExpiracion = l.Entero(kCabExpiracion);
    c.historia = l.Entero(kCabHistoria);
    c.intentos = l.Entero(kCabIntentos);
    c.ingresoInhabilitado = l.Marca(kCabInhabilitado);
    for (qsizetype pos = kLargoRegistro; pos < datos.size(); pos += kLargoRegistro)
        r.registros.push_back(DecodificaRegistro(datos.constData() + pos));
    // Decoding goes into a local copy that is moved in only on success, so `a` is untouched when
    // the data is refused.
    a = std::move(r);
    return true;
}

EstadoArchivo LeeArchivoUsuarios(const QString& ruta, ArchivoUsuarios& a) {
    return Lee(ruta, a);
}

EstadoArchivo ModificaArchivoUsuarios(const QString& ruta,
                                      const std::function<bool(ArchivoUsuarios&)>& cambio, bool crea) {
    QLockFile bloqueo(ruta + QStringLiteral(".lck"));
    // Waits up to 15 seconds for the lock file, which is released when `bloqueo` goes out of scope
    // on every return.
    if (!bloqueo.tryLock(15000)) return EstadoArchivo::SinAcceso;
    ArchivoUsuarios a;
    const EstadoArchivo estado = Lee(ruta, a);
    // With `crea`, a missing file continues from an empty ArchivoUsuarios, which is then written
    // with one free record.
    if (estado != EstadoArchivo::Correcto && !(crea && estado == EstadoArchivo::NoExiste)) return estado;
    // Declining the change still counts as success, and the file stays as it was.
    if (!cambio(a)) return EstadoArchivo::Correcto;
    QSaveFile f(ruta);
    // QSaveFile writes to a temporary file and replaces `ruta` only on a successful commit, which
    // is left to ConfirmaArchivo.
    if (!f.open(QIODevice::WriteOnly)) return EstadoArchivo::SinAcceso;
    f.write(CodificaUsuarios(a));
    return ConfirmaArchivo(f) ? EstadoArchivo::Correcto : EstadoArchivo::SinAcceso;
}
