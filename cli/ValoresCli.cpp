#include "cli/ValoresCli.h"
#include <QDate>
#include <QFileInfo>

bool LeeFechaCli(const QString& texto, Fecha& fecha, Fecha vacia) {
    fecha = vacia;
    if (texto.trimmed().isEmpty()) return true;
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) return false;
    fecha = DateAFecha(d);
    return true;
}

QString TipoSalidaDeArchivo(const QString& archivo) {
    const QString sufijo = QFileInfo(archivo).suffix().toLower();
    if (sufijo == u"txt") return QStringLiteral("A");
    if (sufijo == u"csv") return QStringLiteral("C");
    if (sufijo == u"xlsx") return QStringLiteral("E");
    if (sufijo == u"odt") return QStringLiteral("W");
    if (sufijo == u"pdf") return QStringLiteral("F");
    return {};
}
