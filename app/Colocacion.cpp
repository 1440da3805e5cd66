/*
 * Reads and writes the main window's placement in the "Varios" section of the settings, turning
 * the stored text into optional numbers.
 */
#include "app/Colocacion.h"
#include "data/Registro.h"

namespace {
const QString Varios = QStringLiteral("Varios");

std::optional<int> Numero(const QString& valor, bool soloPositivo) {
    bool ok = false;
    const int n = LeeRegistro(Varios, valor).trimmed().toInt(&ok);
    // Example: a Width of "0" gives nullopt, while a Left of "-5" is kept as -5.
    if (!ok || (soloPositivo && n <= 0)) return std::nullopt;
    return n;
}
} // namespace

Colocacion LeeColocacion() {
    Colocacion c;
    // A missing or empty value also counts as maximized.
    c.maximizado = LeeRegistro(Varios, QStringLiteral("Maximizado")).trimmed() != u"N";
    c.left = Numero(QStringLiteral("Left"), false);
    c.top = Numero(QStringLiteral("Top"), false);
    c.width = Numero(QStringLiteral("Width"), true);
    c.height = Numero(QStringLiteral("Height"), true);
    return c;
}

void GrabaColocacion(int left, int top, int width, int height) {
    GrabaRegistro(Varios, QStringLiteral("Left"), QString::number(left));
    GrabaRegistro(Varios, QStringLiteral("Top"), QString::number(top));
    GrabaRegistro(Varios, QStringLiteral("Height"), QString::number(height));
    GrabaRegistro(Varios, QStringLiteral("Width"), QString::number(width));
}
