/*
 * Collects the lines of an asset entry and closes them into a balanced entry. Agrega appends slots
 * to a vector and indexes them by their trimmed key, so a repeated side, account and cost centre
 * adds into the first slot. Cierra then puts each slot on the side given by its signs and sorts by
 * key through a map. It rounds the local amounts to two decimals when the company keeps more,
 * absorbs a small difference into the first credit, drops lines that are zero, and totals the
 * result. Cierra is const, so it can be called again on the same slots.
 */
#include "assets/AcumuladorAF.h"
#include <algorithm>
#include <map>

namespace {

// Any value other than "D" gives "D", so only "D" turns into "H".
QString Contrario(const QString& dh) {
    return dh == u"D" ? QStringLiteral("H") : QStringLiteral("D");
}

Importe Absoluto(Importe x) {
    return x < Importe() ? -x : x;
}

Importe R2(Importe x) {
    return RedondeoDecimales(x, 2);
}

struct Totales {
    Importe debeML, haberML, debeME, haberME;
};

// Lines whose side is not "D" count as credits. Local totals use the company's rounding, and
// foreign totals are rounded to two decimals.
Totales Suma(const std::vector<RenglonAF>& renglones) {
    Totales t;
    for (const RenglonAF& r : renglones) {
        (r.dh == u"D" ? t.debeML : t.haberML) += r.local;
        (r.dh == u"D" ? t.debeME : t.haberME) += r.extranjero;
    }
    t.debeML = RedondeoImporte(t.debeML);
    t.haberML = RedondeoImporte(t.haberML);
    t.debeME = R2(t.debeME);
    t.haberME = R2(t.haberME);
    return t;
}

} // namespace

// Worked: ("D", "1101", "") becomes "D1101" plus 8 spaces, and trimming leaves "D1101". With cost
// centre "05" the key is "D1101        05". Accounts longer than 12 characters are cut to 12.
QString ClaveRenglonAF(const QString& dh, const QString& cuenta, const QString& ccosto) {
    return (dh + cuenta.leftJustified(12, u' ', true) + ccosto).trimmed();
}

void AcumuladorAF::Agrega(const QString& dh, const QString& cuenta, const QString& ccosto, Importe local,
                          Importe extranjero) {
    const QString clave = ClaveRenglonAF(dh, cuenta, ccosto);
    // Only the amounts add up; the side and the names stay those of the first slot with that key.
    const auto it = indice_.constFind(clave);
    if (it != indice_.cend()) {
        renglones_[*it].local += local;
        renglones_[*it].extranjero += extranjero;
        return;
    }
    // The index is taken before push_back, so it is the position of the new slot.
    indice_.insert(clave, renglones_.size());
    renglones_.push_back({dh, cuenta.trimmed(), ccosto.trimmed(), local, extranjero});
}

AsientoCerradoAF AcumuladorAF::Cierra(int decimalesImporte) const {
    AsientoCerradoAF a;
    // Sorted by trimmed key; slots that land on the same key after the side change add up.
    std::map<QString, RenglonAF> ordenados;
    const auto pon = [&](const QString& dh, const RenglonAF& r, Importe local, Importe extranjero) {
        // operator[] creates a zeroed slot for a new key, so a second placement on the same key
        // adds to the first.
        RenglonAF& s = ordenados[ClaveRenglonAF(dh, r.cuenta, r.ccosto)];
        s.dh = dh;
        s.cuenta = r.cuenta;
        s.ccosto = r.ccosto;
        s.local += local;
        s.extranjero += extranjero;
    };
    for (const RenglonAF& r : renglones_) {
        const Importe cero;
        // Each amount's side by its own sign; the local amount decides when both are set.
        const QString ladoML = r.local < cero ? Contrario(r.dh) : r.dh;
        const QString ladoME = r.extranjero < cero ? Contrario(r.dh) : r.dh;
        // Worked: D with local -100 and foreign -50 moves both amounts to H, giving one line of
        // 100/50. D with local 100 and foreign -50 gives different sides, so the slot is split
        // into D 100 and H 50, and a warning is added.
        if (r.local.EsCero() || r.extranjero.EsCero() || ladoML == ladoME) {
            pon(r.local.EsCero() ? ladoME : ladoML, r, Absoluto(r.local), Absoluto(r.extranjero));
            continue;
        }
        a.avisos << QStringLiteral("Cuenta %1 %2: importe local %3 y extranjero %4 de signo opuesto, "
                                   "se asientan en renglones separados.")
                        .arg(r.cuenta, r.ccosto, r.local.Texto(2), r.extranjero.Texto(2));
        pon(ladoML, r, Absoluto(r.local), {});
        pon(ladoME, r, {}, Absoluto(r.extranjero));
    }
    // The interchange file carries two decimals: what is balanced and checked below is what the
    // books will receive, so a company with more decimals still imports a balanced entry.
    for (auto& [clave, r] : ordenados) {
        // "D" keys sort before "H" keys, so debits come first in the written entry.
        if (decimalesImporte > 2) r.local = R2(r.local);
        a.renglones.push_back(r);
    }

    const Totales t = Suma(a.renglones);
    const Importe dML = RedondeoImporte(t.debeML - t.haberML);
    const Importe dME = R2(t.debeME - t.haberME);
    // Tolerance is one whole unit when the company has decimals, and ten when it has none.
    const Importe tolerancia = Importe::DeEntero(decimalesImporte != 0 ? 1 : 10);
    if (Absoluto(dML) <= tolerancia) {
        // Adding dML to a credit closes the gap. Worked: debits 100.00 and credits 99.99 give dML
        // 0.01, and the first credit grows by 0.01.
        const auto primero = std::find_if(a.renglones.begin(), a.renglones.end(), [](const RenglonAF& r) {
            return r.dh == u"H" && !r.local.EsCero();
        });
        if (primero != a.renglones.end()) {
            primero->local = RedondeoImporte(primero->local + dML);
            if (Absoluto(dME) <= Importe::DeEntero(1)) primero->extranjero = R2(primero->extranjero + dME);
        }
    }
    // Also drops lines that the absorption brought to zero.
    std::erase_if(a.renglones, [](const RenglonAF& r) { return r.local.EsCero() && r.extranjero.EsCero(); });
    const Totales f = Suma(a.renglones);
    a.debeML = f.debeML;
    a.haberML = f.haberML;
    a.debeME = f.debeME;
    a.haberME = f.haberME;
    // True only when both the local and the foreign differences round to zero.
    a.balancea = RedondeoImporte(f.debeML - f.haberML).EsCero() && R2(f.debeME - f.haberME).EsCero();
    return a;
}
