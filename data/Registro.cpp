/*
 * Stores registry-style values, with backslash section paths and named values, in one INI file.
 * Its path comes from QMT6_REGISTRO or the user's configuration directory. Seccion normalises each
 * section path before access, and an empty result makes reads return nothing and writes or
 * deletions fail. Values an INI line cannot hold are percent-encoded behind the %% mark when
 * written and decoded when read. Form positions live under a section built from the form key and
 * the user's name in proper case.
 */
#include "data/Registro.h"
#include "data/Ini.h"
#include <QStandardPaths>
#include <QUrl>
#include <array>

namespace {

// Registry key paths: "\" between levels, none at either end ("Varios\" is "Varios").
QString Seccion(const QString& seccion) {
    // Doubled and end separators collapse, so "\A\\B\" becomes "A\B". A path of only backslashes
    // becomes empty.
    return seccion.split(u'\\', Qt::SkipEmptyParts).join(u'\\');
}

// An INI line keeps neither line breaks, nor blanks at its ends, nor a pair of enclosing
// quotes: such values, and any that starts with the mark, are stored percent-encoded after it.
const QString Marca = QStringLiteral("%%");

// A value with a leading blank, such as " x", is stored as %% followed by %20x. A value containing
// % anywhere but at the start is stored unchanged, and reading leaves it unchanged too.
QString DatoParaArchivo(const QString& dato) {
    const bool entreComillas = dato.size() >= 2 && dato.startsWith(u'"') && dato.endsWith(u'"');
    if (dato == dato.trimmed() && !entreComillas && !dato.contains(u'\n') && !dato.contains(u'\r') &&
        !dato.startsWith(Marca))
        return dato;
    return Marca + QString::fromLatin1(QUrl::toPercentEncoding(dato));
}

// Only texts beginning with the mark are decoded; every other text comes back exactly as stored.
QString DatoDeArchivo(const QString& texto) {
    return texto.startsWith(Marca) ? QUrl::fromPercentEncoding(texto.mid(Marca.size()).toLatin1()) : texto;
}

const std::array<QString, 4> NombresPosicion = {QStringLiteral("Left"), QStringLiteral("Top"),
                                                QStringLiteral("Width"), QStringLiteral("Height")};

} // namespace

QString ArchivoRegistro() {
    // An empty QMT6_REGISTRO counts as unset.
    const QString variable = qEnvironmentVariable("QMT6_REGISTRO");
    if (!variable.isEmpty()) return variable;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/qmt6/registro.ini");
}

QString LeeRegistro(const QString& seccion, const QString& valor) {
    const QString s = Seccion(seccion);
    return s.isEmpty() ? QString() : DatoDeArchivo(LeeIniCompleto(s, valor, ArchivoRegistro()));
}

bool GrabaRegistro(const QString& seccion, const QString& valor, const QString& dato) {
    const QString s = Seccion(seccion);
    return !s.isEmpty() && GrabaIni(s, valor, DatoParaArchivo(dato), ArchivoRegistro());
}

bool BorraValorRegistro(const QString& seccion, const QString& valor) {
    const QString s = Seccion(seccion);
    return !s.isEmpty() && BorraClaveIni(s, valor, ArchivoRegistro());
}

// Deletes the section and every subsection under it, comparing normalised names
// case-insensitively. The prefix includes the trailing backslash, so "Varios" does not also remove
// "VariosX". Every match is attempted even after a failure, because the call comes before "&& ok".
// The result is false if any deletion failed.
bool BorraClaveRegistro(const QString& seccion) {
    const QString s = Seccion(seccion);
    if (s.isEmpty()) return false;
    const QString archivo = ArchivoRegistro();
    bool ok = true;
    for (const QString& nombre : SeccionesIni(archivo)) {
        const QString n = Seccion(nombre);
        if (n.compare(s, Qt::CaseInsensitive) == 0 || n.startsWith(s + u'\\', Qt::CaseInsensitive))
            ok = BorraSeccionIni(nombre, archivo) && ok;
    }
    return ok;
}

// Trims and lower-cases the text, then upper-cases each character at the start or after a blank.
// For example, "  sala  dos " becomes "Sala  Dos", with inner blanks kept.
QString ProperName(const QString& texto) {
    QString nombre = texto.trimmed().toLower();
    bool inicioPalabra = true;
    for (QChar& c : nombre) {
        if (inicioPalabra) c = c.toUpper();
        inicioPalabra = c.isSpace();
    }
    return nombre;
}

// The user name is appended with no separator, so key "FrmX" and user "caja uno" give the section
// "FrmXCaja Uno".
QString SeccionPosicion(const QString& claveFormulario, const QString& usuario) {
    return claveFormulario + ProperName(usuario);
}

// Each coordinate keeps PosicionForm's default unless its stored text is an integer above 0. A
// zero left or top is therefore never restored, and a blank form key returns the defaults
// untouched.
PosicionForm LeePosicion(const QString& claveFormulario, const QString& usuario) {
    PosicionForm p;
    if (claveFormulario.trimmed().isEmpty()) return p;
    const QString seccion = SeccionPosicion(claveFormulario, usuario);
    const std::array<int*, 4> miembros = {&p.left, &p.top, &p.width, &p.height};
    for (size_t i = 0; i < miembros.size(); ++i) {
        bool ok = false;
        const int v = LeeRegistro(seccion, NombresPosicion[i]).trimmed().toInt(&ok);
        if (ok && v > 0) *miembros[i] = v;
    }
    return p;
}

// All four values are written as decimal text and each GrabaRegistro result is ignored. A blank
// form key writes nothing.
void GrabaPosicion(const QString& claveFormulario, const QString& usuario, const PosicionForm& posicion) {
    if (claveFormulario.trimmed().isEmpty()) return;
    const QString seccion = SeccionPosicion(claveFormulario, usuario);
    const std::array<int, 4> valores = {posicion.left, posicion.top, posicion.width, posicion.height};
    for (size_t i = 0; i < valores.size(); ++i)
        GrabaRegistro(seccion, NombresPosicion[i], QString::number(valores[i]));
}
