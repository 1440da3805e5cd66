/*
 * Decides how a produced or text file is to be opened and returns that as an Apertura, starting
 * nothing itself. ConEditor turns the "Editor" setting into a program and its arguments, with the
 * file last.
 */
#include "app/AperturaArchivo.h"
#include <QDir>
#include <QProcess>

namespace {
// The configured editor may carry its own options ("gedit --new-window"); the file is one more
// argument, so its name cannot add options or commands.
Apertura ConEditor(const QString& ruta, const QString& editor, ViaApertura sinEditor) {
    Apertura a;
    a.ruta = ruta;
    a.siFalla = sinEditor;
    // splitCommand honours quotes; a blank setting leaves the fallback way.
    QStringList partes = QProcess::splitCommand(editor.trimmed());
    if (partes.isEmpty()) {
        a.via = sinEditor;
        return a;
    }
    a.via = ViaApertura::Editor;
    a.programa = partes.takeFirst();
    a.argumentos = partes << ruta;
    return a;
}
} // namespace

Apertura AperturaArchivoProducido(const QString& nombre, const QString& directorioEmpresa,
                                  const QString& editor) {
    // A relative name is joined to directorioEmpresa with no separator added.
    const QString ruta = QDir::isAbsolutePath(nombre) ? nombre : directorioEmpresa + nombre;
    if (nombre.endsWith(QStringLiteral("TXT"), Qt::CaseInsensitive))
        return ConEditor(ruta, editor, ViaApertura::Escritorio);
    Apertura a;
    a.ruta = ruta;
    if (nombre.endsWith(QStringLiteral("BMP"), Qt::CaseInsensitive) ||
        nombre.endsWith(QStringLiteral("PNG"), Qt::CaseInsensitive))
        a.via = ViaApertura::Imagen;
    return a;
}

Apertura AperturaTexto(const QString& ruta, const QString& editor) {
    return ConEditor(ruta, editor, ViaApertura::EditorPropio);
}

QString ArchivoNotas(const QString& directorioEmpresa, const QString& usuario, QChar modo) {
    const QString nombre = usuario.trimmed();
    // A blank name, one holding a slash or backslash, or one starting with a dot gives an empty
    // path.
    if (nombre.isEmpty() || nombre.contains(u'/') || nombre.contains(u'\\') || nombre.startsWith(u'.'))
        return {};
    return directorioEmpresa + nombre + (modo == u'M' ? QStringLiteral(".MSG") : QStringLiteral(".NOT"));
}
