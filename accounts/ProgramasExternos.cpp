/*
 * Builds the pieces of the Complementos setup: the table key for a typed sequence, and the command
 * line for a program picked in a file dialog. That line is quoted when it needs to be, and it is
 * refused when the file is not an executable regular file or when the quoted path would not fit
 * the command-line field.
 */
#include "accounts/ProgramasExternos.h"
#include <QFileInfo>
#include <algorithm>

QString ClaveComplemento(const QString& secuencia) {
    const QString s = secuencia.trimmed();
    if (s.isEmpty()) return {};
    // Only the first two characters of the trimmed sequence are used, right-aligned in width 2.
    // For example, "5" gives the key prefix followed by " 5".
    return QString::fromLatin1(kRegistroComplemento.clave) + s.left(2).rightJustified(2);
}

QString ArgumentoEnLinea(const QString& argumento) {
    const bool simple = !argumento.isEmpty() && !argumento.contains(u'"') &&
                        std::none_of(argumento.begin(), argumento.end(), [](QChar c) { return c.isSpace(); });
    // An argument with no blank and no quote is used as it is. An empty argument falls through and
    // becomes a pair of quotes.
    if (simple) return argumento;
    QString a = argumento;
    a.replace(u'"', QStringLiteral("\"\"\""));
    return u'"' + a + u'"';
}

ProgramaElegido LineaDeProgramaElegido(const QString& archivo) {
    const QFileInfo info(archivo);
    // QFileInfo must report a regular file that is executable for the current user. Directories
    // and missing paths are refused with the same text.
    if (!info.isFile() || !info.isExecutable())
        return {{},
                QStringLiteral("El archivo ") + archivo + QStringLiteral(" no es un programa ejecutable.")};
    const QString linea = ArgumentoEnLinea(info.absoluteFilePath());
    const int largo = kCamposComplemento[1].largo;
    // The limit is measured after quoting, so the two added quotes and any tripled quotes count
    // toward the command-line field's length.
    if (linea.size() > largo)
        return {{},
                QStringLiteral("La ruta del programa tiene más de ") + QString::number(largo) +
                    QStringLiteral(" caracteres: no cabe en la línea de comando.")};
    return {linea, {}};
}
