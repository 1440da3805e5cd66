#pragma once
#include "data/Importe.h"
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

// One line of an asset entry: side "D" or "H", account, cost centre (blank when none).
struct RenglonAF {
    QString dh;
    QString cuenta;
    QString ccosto;
    Importe local;
    Importe extranjero;
};

// The finished entry: its lines in writing order and its totals after the balancing.
struct AsientoCerradoAF {
    std::vector<RenglonAF> renglones;
    Importe debeML, haberML, debeME, haberME;
    bool balancea = false;
    QStringList avisos; // slots split because their two amounts had opposite signs
};

// Adds equal lines up before anything is written. The key is side + account (12) + cost centre,
// compared trimmed.
class AcumuladorAF {
public:
    void Agrega(const QString& dh, const QString& cuenta, const QString& ccosto, Importe local,
                Importe extranjero);
    // Each slot on the side of its amounts' sign (a slot whose local and foreign amounts have
    // opposite signs is split in two and reported), debits before credits by account and cost
    // centre, local amounts rounded to the two decimals of the interchange file when the company
    // keeps more, a difference within the tolerance absorbed by the first credit with a local
    // amount, slots without amounts dropped.
    AsientoCerradoAF Cierra(int decimalesImporte) const;
    bool Vacio() const { return renglones_.empty(); }

private:
    std::vector<RenglonAF> renglones_;
    QHash<QString, size_t> indice_;
};

QString ClaveRenglonAF(const QString& dh, const QString& cuenta, const QString& ccosto);
