#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The level groups of the listings by code: a code's level i covers its first L(i) characters.
// Before each code the groups whose prefix changes are closed (deepest first) and the new ones
// opened; the listing prints and zeroes its own accumulators in the callbacks. With the chosen
// level v (1 = most detailed) of n levels, headers are printed for levels up to n - v and
// totals up to n - v + 1, and only for groups with a title.
class GruposNivel {
public:
    // `largos` L(1)..L(n); `titulos`: code padded to 12 -> title.
    GruposNivel(QList<int> largos, int nivel, QHash<QString, QString> titulos);
    int Niveles() const { return niveles_; }
    // A header to print: level, prefix and title.
    std::function<bool(int, const QString&, const QString&)> abre;
    // A group closes: level, prefix and its title, null when no line is due. Called for every
    // group, so that its accumulator can be zeroed.
    std::function<bool(int, const QString&, const QString*)> cierra;
    // Before the code `codigo`; false when a callback stopped the listing.
    bool Cambia(const QString& codigo);
    // Closes the groups of levels `desdeNivel` to n - 1 (nothing when none was opened).
    bool Cierra(int desdeNivel);
    // Forgets the open groups without closing them: the next code opens all its groups.
    void Olvida() { abiertos_.clear(); }

private:
    const QString* Titulo(const QString& prefijo) const;
    bool CierraNivel(int i);
    QList<int> largos_;
    int niveles_ = 1;
    int nivel_ = 1;
    QHash<QString, QString> titulos_;
    QStringList abiertos_;
};
