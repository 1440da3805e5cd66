#include "data/CodificaClave.h"
#include <utility>
#include <vector>

namespace {

// With codes up to 255 and positions up to 63 every group stays within 1271..9175.
constexpr int Desplazamiento = 1234;
constexpr int PorPosicion = 37;
constexpr int Factor1 = 7;  // code of the next character
constexpr int Factor2 = 13; // code of the one after it

int Grupo(int i, int c, int c1, int c2) {
    return Desplazamiento + PorPosicion * i + c + Factor1 * c1 + Factor2 * c2;
}

// Each even position pairs with an odd one, so the exchange undoes itself.
void Intercambia(QString& digitos) {
    const qsizetype largo = digitos.size();
    for (qsizetype i = 2; i <= largo; i += 2)
        std::swap(digitos[i - 1], digitos[largo - i]);
}

QString Codifica(const QString& clave) {
    if (clave.size() > LargoMaximoClave) return {};
    std::vector<int> c(size_t(clave.size()) + 3, ' '); // 1-based, two blanks after the end
    for (qsizetype i = 0; i < clave.size(); ++i) {
        if (clave[i].unicode() > 255) return {};
        c[size_t(i) + 1] = clave[i].unicode();
    }
    QString digitos;
    for (int i = 1; i <= int(clave.size()); ++i)
        digitos += QStringLiteral("%1").arg(Grupo(i, c[i], c[i + 1], c[i + 2]), 4, 10, QChar(u'0'));
    Intercambia(digitos);
    return digitos;
}

QString Decodifica(const QString& guardada) {
    if (guardada.size() % 4 != 0) return {};
    for (QChar d : guardada)
        if (d < u'0' || d > u'9') return {};
    QString digitos = guardada;
    Intercambia(digitos);
    const int n = int(digitos.size() / 4);
    std::vector<int> c(size_t(n) + 3, ' ');
    for (int i = n; i >= 1; --i) {
        const int codigo = digitos.mid((i - 1) * 4, 4).toInt() - Grupo(i, 0, c[i + 1], c[i + 2]);
        if (codigo < 0 || codigo > 255) return {};
        c[i] = codigo;
    }
    QString clave;
    for (int i = 1; i <= n; ++i)
        clave += QChar(char16_t(c[i]));
    // Only blanks are trimmed: any other code round-trips at either end.
    qsizetype desde = 0, hasta = clave.size();
    while (desde < hasta && clave[desde] == u' ')
        ++desde;
    while (hasta > desde && clave[hasta - 1] == u' ')
        --hasta;
    return clave.mid(desde, hasta - desde);
}

} // namespace

QString CodificaClave(const QString& texto, bool codifica) {
    return codifica ? Codifica(texto) : Decodifica(texto);
}
