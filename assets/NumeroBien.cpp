/*
 * Turns typed asset and policy numbers into their stored fixed-width forms, and tells whether a
 * stored asset number is complete.
 */
#include "assets/NumeroBien.h"
#include <QStringList>

QString FormateaNumeroBien(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return texto;
    const QString estructura = QLatin1String(kEstructuraBien);
    // The first digit of the structure is the number of levels, and each later digit is one
    // level's width.
    const int niveles = estructura.left(1).toInt();
    QStringList partes = t.split(u'.');
    // More dots than levels: the rest stays with the last level.
    while (partes.size() > niveles) {
        const QString ultima = partes.takeLast();
        partes.last() += u'.' + ultima;
    }
    QString numero;
    for (int i = 0; i < partes.size(); ++i)
        numero += partes[i].rightJustified(estructura.mid(i + 1, 1).toInt(), u'0');
    return numero.leftJustified(kLargoNumeroBien, u' ', true);
}

bool NumeroBienCompleto(const QString& numero) {
    return numero.trimmed().size() == kLargoNumeroBien;
}

QString PolizaConCeros(const QString& poliza) {
    const QString p = poliza.trimmed();
    if (p.isEmpty()) return {};
    return (QStringLiteral("00000000") + p).right(8);
}
