#include "printing/CodigosControl.h"
#include "data/Texto1252.h"
#include <algorithm>

QByteArray CodigosControl(const QString& digitos) {
    QByteArray bytes;
    const QString d = digitos.trimmed();
    for (qsizetype i = 0; i + 3 <= d.size(); i += 3) {
        bool ok = false;
        const int valor = d.mid(i, 3).toInt(&ok);
        if (ok && valor >= 1 && valor <= 255) bytes.append(static_cast<char>(valor));
    }
    return bytes;
}

QString DigitosControl(const QByteArray& bytes) {
    QString d;
    for (const char c : bytes)
        d += QString::number(static_cast<unsigned char>(c)).rightJustified(3, u'0');
    return d;
}

QByteArray LineaTexto(QStringView linea) {
    QByteArray l;
    // Room for the line end too: a listing may write a million lines.
    l.reserve(linea.size() + 2);
    AgregaLineaTexto(l, linea);
    return l;
}

void AgregaLineaTexto(QByteArray& destino, QStringView linea) {
    const qsizetype desde = destino.size();
    AgregaTexto1252(destino, linea);
    // Looked for first: the search is vectorised, the replacement is a byte loop over every line.
    if (linea.contains(QChar(0))) std::replace(destino.begin() + desde, destino.end(), '\0', ' ');
    destino.append("\r\n", 2);
}
