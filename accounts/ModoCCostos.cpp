/*
 * Holds the two fixed descriptions of cost centres and business areas and reads the grouping
 * settings of each. Estructura and Longitud choose the ParametrosGenerales field from menu.
 * LargoAgrupamiento turns the length setting into a number, and FaltaLongitudAgrupamiento words
 * the refusal given when that number is 0.
 */
#include "accounts/ModoCCostos.h"
#include "data/ParametrosGenerales.h"

const QString& ModoCCostos::Estructura(const ParametrosGenerales& p) const {
    // menu is compared untrimmed; it is either "CC" or "AN" in both instances here.
    return menu == u"CC" ? p.EstructuraCCostos : p.EstructuraANegocio;
}

const QString& ModoCCostos::Longitud(const ParametrosGenerales& p) const {
    return menu == u"CC" ? p.LongitudCCosto : p.LongitudANegocio;
}

const ModoCCostos& ModoDeCCostos(const QString& menu) {
    // Values follow the member order of ModoCCostos, so reordering the struct's fields would shift
    // them silently.
    static const ModoCCostos centros{
        QStringLiteral("CC"),      QStringLiteral("CCOSTOS"),         QStringLiteral("Centros de Costo"),
        QStringLiteral("CCostos"), QStringLiteral("CCOSTO"),          QStringLiteral("CG021"),
        QStringLiteral("CG151"),   QStringLiteral("Centro de Costo"), QStringLiteral("LongitudCCosto")};
    static const ModoCCostos areas{
        QStringLiteral("AN"),     QStringLiteral("CCOSTO2"),         QStringLiteral("Areas de Negocio"),
        QStringLiteral("ANegoc"), QStringLiteral("ANEGOC"),          QStringLiteral("CG221"),
        QStringLiteral("CG251"),  QStringLiteral("Area de Negocio"), QStringLiteral("LongitudANegocio")};
    return menu.trimmed() == u"CC" ? centros : areas;
}

int LargoAgrupamiento(const ModoCCostos& modo, const ParametrosGenerales& p) {
    // toInt gives 0 for text that is not a number, and negatives are clamped: " 4 " gives 4, "-2"
    // and "4a" give 0.
    const int n = modo.Longitud(p).trimmed().toInt();
    return n > 0 ? n : 0;
}

QString FaltaLongitudAgrupamiento(const ModoCCostos& modo, const ParametrosGenerales& p) {
    if (LargoAgrupamiento(modo, p) > 0) return {};
    return QStringLiteral("La longitud del Código de Agrupamiento de ") + modo.caption +
           QStringLiteral(" (") + modo.nombreLongitud +
           QStringLiteral(", en Datos Generales) está en blanco o en 0: defínala antes de crear códigos.");
}
