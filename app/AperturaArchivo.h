#pragma once
#include <QString>
#include <QStringList>

// How a file is opened: with the "Editor" program, in the program's own text editor window,
// in the picture window, or by the desktop's default application for its type.
enum class ViaApertura { Editor, EditorPropio, Imagen, Escritorio };

struct Apertura {
    ViaApertura via = ViaApertura::Escritorio;
    QString ruta;
    // For ViaApertura::Editor: the program and its arguments, the file last.
    QString programa;
    QStringList argumentos;
    // Where to go when the editor cannot be started.
    ViaApertura siFalla = ViaApertura::Escritorio;
};

// A file produced by a listing or an export: a name ending in "TXT" (any case) opens with the
// "Editor" setting when there is one, "BMP" and "PNG" pictures in the picture window, anything
// else with the desktop's default. A name without a directory is in `directorioEmpresa`.
Apertura AperturaArchivoProducido(const QString& nombre, const QString& directorioEmpresa,
                                  const QString& editor);
// Notes, messages and the company's INI: the "Editor" setting, else the own editor window.
Apertura AperturaTexto(const QString& ruta, const QString& editor);

// The user's notes ('N', "<user>.NOT") or messages ('M', "<user>.MSG") in the company's
// directory. Empty for a name that could reach outside the directory.
QString ArchivoNotas(const QString& directorioEmpresa, const QString& usuario, QChar modo);
