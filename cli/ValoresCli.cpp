/*
 * Turns command-line text into values. LeeFechaCli reads a DD/MM/AAAA date through LeeFechaDMA,
 * and TipoSalidaDeArchivo maps a file suffix to an output letter.
 */
#include "cli/ValoresCli.h"
#include <QFileInfo>

bool LeeFechaCli(const QString& texto, Fecha& fecha, Fecha vacia) {
    const std::optional<Fecha> leida = LeeFechaDMA(texto);
    if (!leida) return false;
    // A reading of 0 is replaced by vacia. When parsing fails, fecha is left untouched.
    fecha = *leida == 0 ? vacia : *leida;
    return true;
}

QString TipoSalidaDeArchivo(const QString& archivo) {
    // The suffix is lower-cased, so "A.PDF" gives "F".
    const QString sufijo = QFileInfo(archivo).suffix().toLower();
    if (sufijo == u"txt") return QStringLiteral("A");
    if (sufijo == u"csv") return QStringLiteral("C");
    if (sufijo == u"xlsx") return QStringLiteral("E");
    if (sufijo == u"odt") return QStringLiteral("W");
    if (sufijo == u"pdf") return QStringLiteral("F");
    return {};
}
