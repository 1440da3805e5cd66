/*
 * Keeps the three entry families in a static array built on first use and looks them up by type or
 * by table name. The pointers returned point into that array for the program's life, and null
 * means no match.
 */
#include "entries/FamiliaAsiento.h"
#include <array>

namespace {
// FamiliaLibros relies on "AS" being first. "AT" shares CUENTAS and is not posted (contabiliza
// false).
const std::array<FamiliaAsiento, 3>& Familias() {
    static const std::array<FamiliaAsiento, 3> familias{{
        {QStringLiteral("AS"), QStringLiteral("ASIENTOC"), QStringLiteral("ASIENTOI"),
         QStringLiteral("CUENTAS"), true, true},
        {QStringLiteral("AP"), QStringLiteral("ASIENTPC"), QStringLiteral("ASIENTPI"),
         QStringLiteral("CUENTAP"), false, true},
        {QStringLiteral("AT"), QStringLiteral("ASIENTTC"), QStringLiteral("ASIENTTI"),
         QStringLiteral("CUENTAS"), true, false},
    }};
    return familias;
}
} // namespace

// The type is trimmed and compared case-insensitively, so "as " finds AS.
const FamiliaAsiento* FamiliaDeTipo(const QString& tipo) {
    for (const FamiliaAsiento& f : Familias())
        if (f.tipo.compare(tipo.trimmed(), Qt::CaseInsensitive) == 0) return &f;
    return nullptr;
}

const FamiliaAsiento* FamiliaDeTabla(const QString& tabla) {
    const QString t = tabla.trimmed();
    for (const FamiliaAsiento& f : Familias())
        if (f.cabecera.compare(t, Qt::CaseInsensitive) == 0 ||
            f.renglones.compare(t, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

const FamiliaAsiento& FamiliaLibros() {
    return Familias()[0];
}
