/*
 * Keeps the company list as a text file in the system directory and maps each row's directory to a
 * usable path. LeeListaEmpresas first writes the model company into a missing or empty file, then
 * reads the file. AgregaALista reads through it to skip duplicates before it appends, and
 * GrabaListaEmpresas replaces the whole file through QSaveFile. Lines are written as UTF-8, and
 * reading falls back to Latin-1 when the bytes are not valid UTF-8.
 */
#include "app/ListaEmpresas.h"
#include "data/ArchivoCompleto.h"
#include "data/ContextoSesion.h"
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <algorithm>

namespace {
QString Archivo(const QString& directorioSistema) {
    return directorioSistema + Sesion().ArchivoEmpresas;
}

QString ErrorArchivo(const QFileDevice& f, const QString& archivo) {
    return QStringLiteral("Error Nº: ") + QString::number(static_cast<int>(f.error())) + u'\n' +
           f.errorString() + QStringLiteral("\n\nArchivo: ") + archivo;
}

QString Linea(const FilaEmpresa& f) {
    return f.nombre.trimmed() + u',' + f.directorio.trimmed() + u'\n';
}

// Lists written on the old desktop are single-byte; ours are UTF-8.
QString Decodifica(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texto = utf8.decode(bytes);
    // One invalid UTF-8 sequence makes the whole file decode as Latin-1. ASCII-only files give the
    // same text either way.
    return utf8.hasError() ? QString::fromLatin1(bytes) : texto;
}
} // namespace

QString DirectorioModeloDe(const QString& directorioSistema) {
    return directorioSistema + QStringLiteral("MODELO/");
}

QString DirectorioDeFila(const QString& directorio, const QString& directorioSistema) {
    QString d = directorio.trimmed();
    d.replace(u'\\', u'/');
    // A blank directory returns "" rather than "/". Example: " modelo\" becomes "modelo/", matches
    // "MODELO/" ignoring case, and returns DirectorioSistema + "MODELO/".
    if (d.isEmpty()) return d;
    if (!d.endsWith(u'/')) d += u'/';
    if (d.compare(QLatin1String("MODELO/"), Qt::CaseInsensitive) == 0)
        return DirectorioModeloDe(directorioSistema);
    if (d.compare(DirectorioModeloDe(directorioSistema), Qt::CaseInsensitive) == 0)
        return DirectorioModeloDe(directorioSistema);
    return d;
}

bool EsDirectorioModelo(const QString& directorio, const QString& directorioSistema) {
    return DirectorioDeFila(directorio, directorioSistema)
        .startsWith(DirectorioModeloDe(directorioSistema), Qt::CaseInsensitive);
}

ListaEmpresas LeeListaEmpresas(const QString& directorioSistema, const QString& ultimaEmpresa) {
    ListaEmpresas r;
    const QString archivo = Archivo(directorioSistema);
    QDir().mkpath(directorioSistema);
    {
        QFile f(archivo);
        // Append mode creates a missing file without truncating an existing one, so the size then
        // tells whether the model line is needed.
        if (!f.open(QIODevice::Append)) {
            r.error = ErrorArchivo(f, archivo);
            return r;
        }
        if (f.size() == 0)
            f.write(
                Linea({QStringLiteral("Empresa Modelo"), DirectorioModeloDe(directorioSistema)}).toUtf8());
    }
    // The append handle closes at the end of the block above, so the model line is flushed before
    // this second handle reads.
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly)) {
        r.error = ErrorArchivo(f, archivo);
        return r;
    }
    for (const QString& linea : Decodifica(f.readAll()).split(u'\n')) {
        const qsizetype coma = linea.indexOf(u',');
        if (coma < 0) continue;
        // Only the first comma splits the line, so a directory may contain commas but a name may
        // not.
        r.filas.push_back({linea.left(coma).trimmed(), linea.mid(coma + 1).trimmed()});
    }
    const QString ultima = ultimaEmpresa.trimmed();
    // The loop starts at 1 because a match already in first place needs no swap. Only the first
    // match moves, and the old first row takes its place.
    for (std::size_t i = 1; i < r.filas.size() && !ultima.isEmpty(); ++i)
        if (r.filas[i].nombre == ultima) {
            std::swap(r.filas[0], r.filas[i]);
            break;
        }
    return r;
}

bool GrabaListaEmpresas(const QString& directorioSistema, const std::vector<FilaEmpresa>& filas) {
    QSaveFile f(Archivo(directorioSistema));
    if (!f.open(QIODevice::WriteOnly)) return false;
    for (const FilaEmpresa& fila : filas)
        if (!fila.nombre.trimmed().isEmpty() && !fila.directorio.trimmed().isEmpty())
            f.write(Linea(fila).toUtf8());
    return ConfirmaArchivo(f);
}

bool AgregaALista(const QString& directorioSistema, const FilaEmpresa& fila) {
    const ListaEmpresas lista = LeeListaEmpresas(directorioSistema, {});
    if (!lista.error.isEmpty()) return false;
    for (const FilaEmpresa& f : lista.filas)
        if (f.nombre == fila.nombre.trimmed() && f.directorio == fila.directorio.trimmed()) return true;
    QFile f(Archivo(directorioSistema));
    if (!f.open(QIODevice::ReadWrite | QIODevice::Append)) return false;
    // A last line written by hand may lack its line end.
    QByteArray linea = Linea(fila).toUtf8();
    // ReadWrite allows the peek: seeking to the last byte and peeking at it tells whether the file
    // already ends in a newline.
    if (f.size() > 0 && f.seek(f.size() - 1) && f.peek(1) != "\n") linea.prepend('\n');
    return f.write(linea) == linea.size();
}

void OrdenaEmpresas(std::vector<FilaEmpresa>& filas, int columna, bool ascendente) {
    auto clave = [columna](const FilaEmpresa& f) { return columna == 0 ? f.nombre : f.directorio; };
    std::stable_sort(filas.begin(), filas.end(), [&](const FilaEmpresa& a, const FilaEmpresa& b) {
        const int c = clave(a).compare(clave(b), Qt::CaseInsensitive);
        return ascendente ? c < 0 : c > 0;
    });
}
