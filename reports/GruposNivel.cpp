/*
 * Tracks the open prefix of each level and calls abre and cierra as the prefixes change from code
 * to code.
 */
#include "reports/GruposNivel.h"

// niveles_ is at least 1 even for empty largos, and nivel_ is clamped into 1..niveles_. Each reads
// a member initialised before it, so the declaration order matters.
GruposNivel::GruposNivel(QList<int> largos, int nivel, QHash<QString, QString> titulos)
    : largos_(std::move(largos)), niveles_(qMax(1, static_cast<int>(largos_.size()))),
      nivel_(qBound(1, nivel, niveles_)), titulos_(std::move(titulos)) {}

const QString* GruposNivel::Titulo(const QString& prefijo) const {
    const auto t = titulos_.constFind(prefijo.leftJustified(12, u' ', true));
    return t == titulos_.cend() ? nullptr : &*t;
}

bool GruposNivel::Cambia(const QString& codigo) {
    QStringList nuevos;
    // Only levels 1 to n - 1 are grouped; the last level is the code itself.
    for (int i = 1; i < niveles_; ++i)
        nuevos << codigo.leftJustified(12).left(largos_[i - 1]);
    if (abiertos_.size() == nuevos.size())
        for (int i = niveles_ - 1; i >= 1; --i)
            if (abiertos_[i - 1] != nuevos[i - 1] && !CierraNivel(i)) return false;
    // primero holds when no groups are open, at the start or after Olvida, and then every level
    // opens. abiertos_ is set before any abre, so a stop leaves the new prefixes open.
    const bool primero = abiertos_.size() != nuevos.size();
    const QStringList anteriores = abiertos_;
    abiertos_ = nuevos;
    for (int i = 1; i < niveles_; ++i) {
        if (!primero && anteriores[i - 1] == nuevos[i - 1]) continue;
        const QString* titulo = Titulo(nuevos[i - 1]);
        if (titulo && i <= niveles_ - nivel_ && abre && !abre(i, nuevos[i - 1], *titulo)) return false;
    }
    return true;
}

bool GruposNivel::Cierra(int desdeNivel) {
    if (abiertos_.isEmpty()) return true;
    // abiertos_ is kept, so a later Cambia still compares against the closed prefixes.
    for (int i = niveles_ - 1; i >= desdeNivel; --i)
        if (!CierraNivel(i)) return false;
    return true;
}

bool GruposNivel::CierraNivel(int i) {
    const QString& prefijo = abiertos_[i - 1];
    const QString* titulo = i <= niveles_ - nivel_ + 1 ? Titulo(prefijo) : nullptr;
    return !cierra || cierra(i, prefijo, titulo);
}
