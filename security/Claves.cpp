/*
 * Turns typed passwords into their canonical digits, hashes and verifies them as libsodium
 * password-hash strings, and keeps the master password hashed in a workstation setting. libsodium
 * is initialized on first use; if that fails, every hash comes back empty and every verification
 * fails.
 */
#include "security/Claves.h"
#include "data/Registro.h"
#include <QRegularExpression>
#include <sodium.h>

namespace {
const QString kVarios = QStringLiteral("Varios");
const QString kClaveMaestra = QStringLiteral("ClaveMaestra");

bool Sodio() {
    // Function-local static: sodium_init runs once per process and its result is cached.
    static const bool listo = sodium_init() >= 0;
    return listo;
}

bool& CosteMinimo() {
    // Process-wide; set only through CosteMinimoDeHashEnPruebas.
    static bool minimo = false;
    return minimo;
}
} // namespace

std::optional<QByteArray> ClaveCanonica(const QString& tecleado) {
    const QString t = tecleado.trimmed();
    // ClaveDeDigitos passes a blank text, so emptiness is checked separately.
    if (t.isEmpty() || !ClaveDeDigitos(t)) return std::nullopt;
    const qsizetype primero = t.indexOf(QRegularExpression(QStringLiteral("[1-9]")));
    // A text of only zeros is no password; otherwise the leading zeros are dropped, so "0012"
    // gives "12".
    if (primero < 0) return std::nullopt;
    return t.mid(primero).toLatin1();
}

bool ClaveEnCero(const QString& tecleado) {
    for (const QChar c : tecleado.trimmed())
        if (c != u'0') return false;
    return true;
}

bool ClaveDeDigitos(const QString& tecleado) {
    for (const QChar c : tecleado.trimmed())
        if (c < u'0' || c > u'9') return false;
    return true;
}

int DigitosClave(const QString& tecleado) {
    const auto canonica = ClaveCanonica(tecleado);
    return canonica ? int(canonica->size()) : 0;
}

QByteArray HashClave(const QByteArray& canonica) {
    if (!Sodio()) return {};
    const bool rapido = CosteMinimo();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, canonica.constData(), static_cast<unsigned long long>(canonica.size()),
                          rapido ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          rapido ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    // Copies up to the terminating NUL that crypto_pwhash_str writes, then wipes the buffer.
    const QByteArray r(hash);
    sodium_memzero(hash, sizeof hash);
    return r;
}

void CosteMinimoDeHashEnPruebas(bool minimo) {
    CosteMinimo() = minimo;
}

bool VerificaHash(const QByteArray& hash, const QString& tecleado) {
    const auto canonica = ClaveCanonica(tecleado);
    // A hash of crypto_pwhash_STRBYTES bytes or more cannot have come from HashClave, so it is
    // refused before libsodium reads it.
    if (!canonica || hash.isEmpty() || hash.size() >= crypto_pwhash_STRBYTES || !Sodio()) return false;
    return crypto_pwhash_str_verify(hash.constData(), canonica->constData(),
                                    static_cast<unsigned long long>(canonica->size())) == 0;
}

bool EsClaveMaestra(const QString& tecleado) {
    const QString guardada = LeeRegistro(kVarios, kClaveMaestra).trimmed();
    // The stored text is trimmed; an empty setting matches nothing.
    return !guardada.isEmpty() && VerificaHash(guardada.toLatin1(), tecleado);
}

GrabacionClave GrabaClaveMaestra(const QString& tecleado) {
    if (tecleado.trimmed().isEmpty())
        return BorraValorRegistro(kVarios, kClaveMaestra) ? GrabacionClave::Eliminada
                                                          : GrabacionClave::NoGrabada;
    const auto canonica = ClaveCanonica(tecleado);
    // A text of zeros or with a non-digit is Invalida and changes nothing.
    if (!canonica) return GrabacionClave::Invalida;
    const QByteArray hash = HashClave(*canonica);
    if (hash.isEmpty()) return GrabacionClave::NoGrabada;
    return GrabaRegistro(kVarios, kClaveMaestra, QString::fromLatin1(hash)) ? GrabacionClave::Grabada
                                                                            : GrabacionClave::NoGrabada;
}
