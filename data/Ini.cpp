/*
 * Reads, edits and writes INI files by keeping the whole file as a list of lines. Each line holds
 * its raw bytes, its own line ending and, once parsed by Analiza, whether it is a section header,
 * a key or anything else. Each public function builds a fresh ArchivoIni from disk, looks up
 * sections and keys case-insensitively through Seccion, FinSeccion and Clave, and edits the list.
 * Writing functions then call Guarda, which rewrites every line, edited or not, with its original
 * bytes and ending through QSaveFile. No state outlives a call.
 */
#include "data/Ini.h"
#include "data/ArchivoCompleto.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <vector>

namespace {

constexpr int LargoMaximoValor = 254;

struct Linea {
    enum Tipo { Otra, Seccion, Clave };
    QByteArray bruta; // as in the file, without its line ending
    QByteArray fin;   // "\r\n", "\n", or "" on a last line without one
    Tipo tipo = Otra;
    QString nombre; // section or key name as written
    QString valor;  // as read: trimmed, one pair of enclosing quotes dropped
};

// The first ']' closes the section name, and the first '=' splits a key, so a value may itself
// hold '='. e.g. `Ruta = "C:\a b"` gives name Ruta and value C:\a b. A line starting with ';' is
// never a key.
Linea Analiza(const QByteArray& bruta, const QByteArray& fin) {
    Linea l;
    l.bruta = bruta;
    l.fin = fin;
    const QString t = QString::fromUtf8(bruta).trimmed();
    if (t.startsWith(u'[') && t.contains(u']')) {
        l.tipo = Linea::Seccion;
        l.nombre = t.mid(1, t.indexOf(u']') - 1).trimmed();
    } else if (!t.startsWith(u';') && t.contains(u'=')) {
        const qsizetype igual = t.indexOf(u'=');
        l.tipo = Linea::Clave;
        l.nombre = t.left(igual).trimmed();
        l.valor = t.mid(igual + 1).trimmed();
        if (l.valor.size() >= 2 && l.valor.startsWith(u'"') && l.valor.endsWith(u'"'))
            l.valor = l.valor.mid(1, l.valor.size() - 2);
    }
    return l;
}

// The whole file in memory; untouched lines are written back byte for byte.
struct ArchivoIni {
    QString ruta;
    bool existe = false;
    // Guarda returns false when this is set, so a file that could not be read is never replaced by
    // an empty one.
    bool ilegible = false; // there but unreadable: never overwritten
    QByteArray bom;
    QByteArray eol = "\n";
    std::vector<Linea> lineas;

    explicit ArchivoIni(const QString& archivo) : ruta(archivo) {
        QFile f(ruta);
        existe = f.exists();
        if (!existe) return;
        if (!f.open(QIODevice::ReadOnly)) {
            ilegible = true;
            return;
        }
        QByteArray datos = f.readAll();
        // The byte-order mark is kept aside and written back first, so it never becomes part of
        // the first line's text.
        if (datos.startsWith("\xEF\xBB\xBF")) {
            bom = datos.left(3);
            datos.remove(0, 3);
        }
        qsizetype desde = 0;
        while (desde < datos.size()) {
            const qsizetype nl = datos.indexOf('\n', desde);
            // mid with -1 takes the rest of the data for a last line without '\n'.
            QByteArray bruta = datos.mid(desde, nl < 0 ? -1 : nl - desde);
            QByteArray fin;
            if (nl >= 0) {
                fin = bruta.endsWith('\r') ? QByteArray("\r\n") : QByteArray("\n");
                // The '\n' lies outside bruta already; chopping fin.size() - 1 removes only the
                // '\r' of a "\r\n" ending.
                bruta.chop(fin.size() - 1);
            }
            // New lines take the first line's ending; a file whose first line has none keeps "\n".
            if (lineas.empty() && !fin.isEmpty()) eol = fin;
            lineas.push_back(Analiza(bruta, fin));
            desde = nl < 0 ? datos.size() : nl + 1;
        }
    }

    // Only the first of several sections with the same name counts.
    int Seccion(const QString& nombre) const {
        for (size_t i = 0; i < lineas.size(); ++i)
            if (lineas[i].tipo == Linea::Seccion &&
                lineas[i].nombre.compare(nombre, Qt::CaseInsensitive) == 0)
                return int(i);
        return -1;
    }
    // Gives the index of the next section header, or lineas.size() for the last section, so
    // [seccion + 1, result) are its lines.
    int FinSeccion(int seccion) const {
        size_t i = size_t(seccion) + 1;
        while (i < lineas.size() && lineas[i].tipo != Linea::Seccion)
            ++i;
        return int(i);
    }
    int Clave(int seccion, const QString& clave) const {
        for (int i = seccion + 1; i < FinSeccion(seccion); ++i)
            if (lineas[i].tipo == Linea::Clave && lineas[i].nombre.compare(clave, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
    void Inserta(int posicion, const QString& texto) {
        // A last line without an ending gets one first, or the new line would be joined onto it.
        if (posicion > 0 && lineas[posicion - 1].fin.isEmpty()) lineas[posicion - 1].fin = eol;
        lineas.insert(lineas.begin() + posicion, Analiza(texto.toUtf8(), eol));
    }

    bool TieneClave(const QString& clave) const {
        return std::any_of(lineas.begin(), lineas.end(), [&](const Linea& l) {
            return l.tipo == Linea::Clave && l.nombre.compare(clave, Qt::CaseInsensitive) == 0;
        });
    }

    // Atomic: a temporary file in the same directory takes the file's place. A new file, and
    // every file that holds a database password, is for its owner only; any other keeps its
    // permissions.
    bool Guarda() const {
        // mkpath creates any missing parent directories before writing.
        if (ilegible || !QDir().mkpath(QFileInfo(ruta).absolutePath())) return false;
        QSaveFile f(ruta);
        if (!f.open(QIODevice::WriteOnly)) return false;
        // The PWD key is looked for in every section, not one.
        if ((!existe || TieneClave(QStringLiteral("PWD"))) &&
            !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return false;
        f.write(bom);
        for (const Linea& l : lineas)
            f.write(l.bruta + l.fin);
        return ConfirmaArchivo(f);
    }
};

bool UnaLinea(const QString& texto) {
    return !texto.contains(u'\n') && !texto.contains(u'\r');
}

} // namespace

QString LeeIniCompleto(const QString& seccion, const QString& clave, const QString& archivo) {
    const ArchivoIni ini(archivo);
    const int s = ini.Seccion(seccion.trimmed());
    // A missing file has no lines, so it reads like a missing key: an empty string, the same as an
    // empty value.
    const int c = s < 0 ? -1 : ini.Clave(s, clave.trimmed());
    return c < 0 ? QString() : ini.lineas[c].valor;
}

QString LeeIni(const QString& seccion, const QString& clave, const QString& archivo) {
    QString valor = LeeIniCompleto(seccion, clave, archivo).left(LargoMaximoValor);
    // Cutting at 254 UTF-16 units can leave half of a surrogate pair; it is dropped, leaving 253.
    if (!valor.isEmpty() && valor.back().isHighSurrogate()) valor.chop(1);
    return valor;
}

bool GrabaIni(const QString& seccion, const QString& clave, const QString& valor, const QString& archivo) {
    const QString s = seccion.trimmed(), c = clave.trimmed();
    // Anything that would read back as another line, section or key is refused.
    if (s.isEmpty() || c.isEmpty() || s.contains(u']') || c.contains(u'=') || c.startsWith(u'[') ||
        c.startsWith(u';') || !UnaLinea(s) || !UnaLinea(c) || !UnaLinea(valor))
        return false;
    // An unreadable file still loads as empty here, but Guarda then refuses it, so the write
    // returns false.
    ArchivoIni ini(archivo);
    int sec = ini.Seccion(s);
    if (sec < 0) {
        // A blank line is added before the new header unless the file is empty or already ends
        // blank.
        if (!ini.lineas.empty() && !ini.lineas.back().bruta.trimmed().isEmpty())
            ini.Inserta(int(ini.lineas.size()), QString());
        ini.Inserta(int(ini.lineas.size()), u'[' + s + u']');
        sec = int(ini.lineas.size()) - 1;
    }
    const int linea = ini.Clave(sec, c);
    if (linea >= 0) {
        Linea& l = ini.lineas[linea];
        // The name is kept as it was written, along with the line's own ending; only the value
        // changes.
        l = Analiza((l.nombre + u'=' + valor).toUtf8(), l.fin);
    } else {
        int despues = sec;
        // The new key goes after the last key of the section, so comments or blank lines trailing
        // the section stay after it; with no keys it goes right under the header.
        for (int i = sec + 1; i < ini.FinSeccion(sec); ++i)
            if (ini.lineas[i].tipo == Linea::Clave) despues = i;
        ini.Inserta(despues + 1, c + u'=' + valor);
    }
    return ini.Guarda();
}

bool BorraClaveIni(const QString& seccion, const QString& clave, const QString& archivo) {
    ArchivoIni ini(archivo);
    if (ini.ilegible) return false;
    const int s = ini.Seccion(seccion.trimmed());
    // A missing section means nothing to delete, so the file is left alone and the call succeeds.
    if (s < 0) return true;
    // Every copy goes, so that no later duplicate shows through once the first is gone.
    bool cambio = false;
    for (int c = ini.Clave(s, clave.trimmed()); c >= 0; c = ini.Clave(s, clave.trimmed())) {
        ini.lineas.erase(ini.lineas.begin() + c);
        cambio = true;
    }
    // The file is written only when a line was removed.
    return !cambio || ini.Guarda();
}

bool BorraSeccionIni(const QString& seccion, const QString& archivo) {
    ArchivoIni ini(archivo);
    if (ini.ilegible) return false;
    bool cambio = false;
    for (int s = ini.Seccion(seccion.trimmed()); s >= 0; s = ini.Seccion(seccion.trimmed())) {
        // The range runs from the header up to the next header, so the section's keys, comments
        // and blank lines all go; repeating catches later sections of the same name.
        ini.lineas.erase(ini.lineas.begin() + s, ini.lineas.begin() + ini.FinSeccion(s));
        cambio = true;
    }
    return !cambio || ini.Guarda();
}

bool CopiaIniSin(const QString& origen, const QString& clave, const QString& destino) {
    ArchivoIni ini(origen);
    // An existing destination is refused rather than overwritten.
    if (!ini.existe || ini.ilegible || QFileInfo::exists(destino)) return false;
    std::erase_if(ini.lineas, [&](const Linea& l) {
        return l.tipo == Linea::Clave && l.nombre.compare(clave.trimmed(), Qt::CaseInsensitive) == 0;
    });
    ini.ruta = destino;
    // Marking the copy as new makes Guarda save it for its owner only; BOM and line endings come
    // from the source.
    ini.existe = false;
    return ini.Guarda();
}

QStringList SeccionesIni(const QString& archivo) {
    const ArchivoIni ini(archivo);
    QStringList nombres;
    for (const Linea& l : ini.lineas)
        if (l.tipo == Linea::Seccion && !nombres.contains(l.nombre, Qt::CaseInsensitive)) nombres << l.nombre;
    return nombres;
}

QStringList ClavesIni(const QString& seccion, const QString& archivo) {
    const ArchivoIni ini(archivo);
    QStringList nombres;
    const int s = ini.Seccion(seccion.trimmed());
    // Only the first section with that name is listed, matching what Clave finds.
    if (s < 0) return nombres;
    for (int i = s + 1; i < ini.FinSeccion(s); ++i)
        if (ini.lineas[i].tipo == Linea::Clave &&
            !nombres.contains(ini.lineas[i].nombre, Qt::CaseInsensitive))
            nombres << ini.lineas[i].nombre;
    return nombres;
}
