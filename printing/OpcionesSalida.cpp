/*
 * Builds the output dialog's choices from a string of target letters, and answers per target kind
 * which controls apply and what file the output takes. OpcionesDeSalida expands each letter into
 * fixed entries whose value is the kind letter doubled, or splices in the printer entries for "I".
 * The predicates, ExtensionSalida and NombreArchivoSalida then work on the kind chosen.
 */
#include "printing/OpcionesSalida.h"

std::vector<OpcionSalida> OpcionesDeSalida(const QString& modo, const std::vector<OpcionSalida>& impresoras) {
    // Letters are taken in the order given, and unknown letters add nothing. A repeated letter
    // adds its entries again: "PP" lists Pantalla twice.
    const QString letras = modo.trimmed().isEmpty() ? QStringLiteral("PEAWI")
                           : modo.trimmed() == u"X" ? QStringLiteral("I")
                                                    : modo.trimmed();
    std::vector<OpcionSalida> o;
    for (const QChar l : letras) {
        if (l == u'A') {
            o.push_back({QStringLiteral("Archivo txt para Bloc de Notas"), QStringLiteral("AA")});
            o.push_back({QStringLiteral("Archivo PDF"), QStringLiteral("FF")});
        } else if (l == u'P') {
            o.push_back({QStringLiteral("Pantalla"), QStringLiteral("PP")});
        } else if (l == u'E') {
            o.push_back({QStringLiteral("Excel"), QStringLiteral("EE")});
            o.push_back({QStringLiteral("Archivo csv para Excel"), QStringLiteral("CC")});
            o.push_back({QStringLiteral("Archivo prn para Excel"), QStringLiteral("RR")});
            o.push_back({QStringLiteral("Archivo txt para Excel"), QStringLiteral("TT")});
        } else if (l == u'W') {
            o.push_back({QStringLiteral("Word"), QStringLiteral("WW")});
        } else if (l == u'I') {
            o.insert(o.end(), impresoras.begin(), impresoras.end());
        }
    }
    return o;
}

bool ParaPorHoja(QChar tipo) {
    return tipo == u'P';
}
bool ConFechaHoraUsuario(QChar tipo) {
    return QStringLiteral("IAWF").contains(tipo);
}
bool ConTotales(QChar tipo) {
    return QStringLiteral("ECRT").contains(tipo);
}
bool ConMargen(QChar tipo) {
    return tipo == u'I' || tipo == u'F';
}
bool ConArchivo(QChar tipo) {
    return QStringLiteral("ACRTF").contains(tipo);
}

QString ExtensionSalida(QChar tipo) {
    if (tipo == u'C') return QStringLiteral("csv");
    if (tipo == u'R') return QStringLiteral("prn");
    if (tipo == u'F') return QStringLiteral("pdf");
    return QStringLiteral("txt");
}

// With no slash, lastIndexOf gives -1, so the directory is empty and the whole name is the last
// component. The first dot cuts the name: "x.tar.gz" with "csv" gives "x.csv", and "dir/" gives an
// empty result.
QString NombreArchivoSalida(const QString& nombre, const QString& extension) {
    const QString n = nombre.trimmed();
    const qsizetype barra = n.lastIndexOf(u'/');
    const QString directorio = n.left(barra + 1);
    QString ultimo = n.mid(barra + 1);
    const qsizetype punto = ultimo.indexOf(u'.');
    if (punto >= 0) ultimo.truncate(punto);
    if (ultimo.isEmpty()) return {};
    return directorio + ultimo + u'.' + extension;
}
