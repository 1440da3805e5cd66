/*
 * Turns a grid's layout into named registry values and back, under a section named from the layout
 * and the user. Per-column settings are packed into fixed-width digit strings with one group per
 * column in column order: three digits of position, four of width, and one each of title and item
 * alignment. Hidden columns are stored as a list of three-digit indices. GrabaLayoutRegistro
 * clears every known value before writing. LeeLayoutRegistro reads them all and parses them
 * through LeeLayout, which drops values it cannot use.
 */
#include "ui/GrillaConfiguracion.h"
#include "data/Registro.h"
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {
const QString kOrden = QStringLiteral("Orden");
const QString kAncho = QStringLiteral("Ancho");
const QString kAlineaTitulo = QStringLiteral("AlineaTitulo");
const QString kAlineaItem = QStringLiteral("AlineaItem");
const QString kColor = QStringLiteral("Color");
const QString kHeadFont = QStringLiteral("HeadFont");
const QString kHeadBold = QStringLiteral("HeadBold");
const QString kRowsFont = QStringLiteral("RowsFont");
const QString kRowsBold = QStringLiteral("RowsBold");
const QString kHeadLines = QStringLiteral("HeadLines");
const QString kDividerStyle = QStringLiteral("DividerStyle");
const QString kSelectedBackColor = QStringLiteral("SelectedBackColor");
const QString kInvisible = QStringLiteral("Invisible");
const QString kAlternarEstilos = QStringLiteral("AlternarEstilos");

// Reading and clearing walk this list, so a new layout value must be added here too.
const QStringList kNombres = {kOrden,     kAncho,          kAlineaTitulo, kAlineaItem,
                              kColor,     kHeadFont,       kHeadBold,     kRowsFont,
                              kRowsBold,  kHeadLines,      kDividerStyle, kSelectedBackColor,
                              kInvisible, kAlternarEstilos};

QString Digitos(int valor, int ancho) {
    // The value is clamped to what fits in `ancho` digits and zero-padded. Position 7 in 3 digits
    // gives "007", a width of 12000 in 4 digits becomes "9999", and a negative becomes all zeros.
    const int maximo = static_cast<int>(std::pow(10, ancho)) - 1;
    return QString::number(std::clamp(valor, 0, maximo)).rightJustified(ancho, u'0');
}

QString Bandera(bool b) {
    // -1 for true and 0 for false; reading treats any non-zero number as true.
    return b ? QStringLiteral("-1") : QStringLiteral("0");
}

// The i-th group of `ancho` digits; nullopt when the text does not reach it.
std::optional<int> Grupo(const QString& texto, int i, int ancho) {
    // Groups are fixed-width, so group 2 of width 3 is characters 6 to 8 and needs at least 9
    // characters.
    if ((i + 1) * ancho > texto.size()) return std::nullopt;
    bool ok = false;
    const int v = texto.mid(i * ancho, ancho).toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

std::optional<int> Numero(const std::map<QString, QString>& valores, const QString& nombre) {
    const auto it = valores.find(nombre);
    if (it == valores.end() || it->second.trimmed().isEmpty()) return std::nullopt;
    bool ok = false;
    const int v = it->second.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

std::optional<bool> BanderaDe(const std::map<QString, QString>& valores, const QString& nombre) {
    const auto n = Numero(valores, nombre);
    return n ? std::optional<bool>(*n != 0) : std::nullopt;
}

QString Texto(const std::map<QString, QString>& valores, const QString& nombre) {
    const auto it = valores.find(nombre);
    return it == valores.end() ? QString() : it->second.trimmed();
}
} // namespace

QString SeccionLayout(const QString& layout, const QString& usuario) {
    const QString u = ProperName(usuario);
    const QString l = ProperName(layout);
    // With no user the section is the layout alone; otherwise the user's section sits under it,
    // after a backslash.
    return u.isEmpty() ? l : l + u'\\' + u;
}

std::map<QString, QString> ValoresLayout(const LayoutGrilla& l) {
    std::map<QString, QString> v;
    QString orden, ancho, titulo, item, invisible;
    for (size_t i = 0; i < l.columnas.size(); ++i) {
        const ColumnaLayout& c = l.columnas[i];
        orden += Digitos(c.posicion, 3);
        ancho += Digitos(static_cast<int>(std::lround(c.ancho)), 4);
        titulo += Digitos(c.alineaTitulo, 1);
        item += Digitos(c.alineaItem, 1);
        // Hidden columns are listed by their index in the layout, not by their display position.
        if (c.invisible) invisible += Digitos(static_cast<int>(i), 3);
    }
    v[kOrden] = orden;
    v[kAncho] = ancho;
    v[kAlineaTitulo] = titulo;
    v[kAlineaItem] = item;
    // Optional settings are written only when set, so reading them back yields nullopt; the two
    // fonts are always written, empty or not.
    if (!invisible.isEmpty()) v[kInvisible] = invisible;
    if (l.color) v[kColor] = QString::number(*l.color);
    v[kHeadFont] = l.headFont;
    if (l.headBold) v[kHeadBold] = Bandera(*l.headBold);
    v[kRowsFont] = l.rowsFont;
    if (l.rowsBold) v[kRowsBold] = Bandera(*l.rowsBold);
    if (l.headLines) v[kHeadLines] = QString::number(*l.headLines);
    if (l.dividerStyle) v[kDividerStyle] = QString::number(*l.dividerStyle);
    if (l.selectedBackColor) v[kSelectedBackColor] = QString::number(*l.selectedBackColor);
    if (l.alternarEstilos) v[kAlternarEstilos] = Bandera(*l.alternarEstilos);
    return v;
}

LayoutGrilla LeeLayout(const std::map<QString, QString>& valores, int columnas) {
    LayoutGrilla l;
    const QString orden = Texto(valores, kOrden);
    // Without an order string no column settings are read at all, even when widths or hidden
    // columns are stored.
    if (!orden.isEmpty()) {
        const QString ancho = Texto(valores, kAncho);
        const QString titulo = Texto(valores, kAlineaTitulo);
        const QString item = Texto(valores, kAlineaItem);
        for (int i = 0; i < columnas; ++i) {
            ColumnaLayout c;
            // A column without a group keeps what the form designed.
            c.posicion = Grupo(orden, i, 3).value_or(-1);
            c.ancho = Grupo(ancho, i, 4).value_or(-1);
            c.alineaTitulo = Grupo(titulo, i, 1).value_or(-1);
            c.alineaItem = Grupo(item, i, 1).value_or(-1);
            l.columnas.push_back(c);
        }
        const QString invisible = Texto(valores, kInvisible);
        // Reads three-digit indices until the text runs out or a group is not a number; an index
        // at or beyond the grid's column count is skipped.
        for (int g = 0; const auto i = Grupo(invisible, g, 3); ++g)
            if (*i < columnas) l.columnas[size_t(*i)].invisible = true;
    }
    l.color = Numero(valores, kColor);
    l.headFont = Texto(valores, kHeadFont);
    l.headBold = BanderaDe(valores, kHeadBold);
    l.rowsFont = Texto(valores, kRowsFont);
    l.rowsBold = BanderaDe(valores, kRowsBold);
    // Header lines outside 1 to 2 and an invalid divider style are ignored and leave the setting
    // unset.
    if (const auto h = Numero(valores, kHeadLines); h && *h > 0 && *h < 3) l.headLines = h;
    if (const auto d = Numero(valores, kDividerStyle); d && EstiloDivisorValido(*d)) l.dividerStyle = d;
    l.selectedBackColor = Numero(valores, kSelectedBackColor);
    l.alternarEstilos = BanderaDe(valores, kAlternarEstilos);
    return l;
}

LayoutGrilla LeeLayoutRegistro(const QString& seccion, int columnas) {
    std::map<QString, QString> valores;
    for (const QString& n : kNombres)
        valores[n] = LeeRegistro(seccion, n);
    return LeeLayout(valores, columnas);
}

void GrabaLayoutRegistro(const QString& seccion, const LayoutGrilla& l) {
    // Every known value is deleted first, so settings that are now unset (no hidden columns, no
    // colour) do not survive from an earlier save.
    for (const QString& n : kNombres)
        BorraValorRegistro(seccion, n);
    for (const auto& [nombre, dato] : ValoresLayout(l))
        GrabaRegistro(seccion, nombre, dato);
}

QString MensajeLayoutGuardado(const QString& layout, const QString& usuario) {
    QString m = QStringLiteral("La configuración de la grilla ") + layout.toUpper() + u'\n' +
                QStringLiteral("ha sido guardada");
    const QString u = usuario.trimmed();
    if (!u.isEmpty()) m += QStringLiteral(" para el usuario ") + u.toUpper();
    return m;
}

// Pairs each column index with its target position and drops targets outside 0..n-1 (unset ones
// are -1). The pairs are then sorted by target; the stable sort keeps column order among equal
// targets. Positions {2, 0, -1} give (1,0), (0,2).
std::vector<std::pair<int, int>> MovimientosOrden(const std::vector<int>& posiciones) {
    std::vector<std::pair<int, int>> movimientos;
    const int n = static_cast<int>(posiciones.size());
    for (int i = 0; i < n; ++i)
        if (posiciones[size_t(i)] >= 0 && posiciones[size_t(i)] < n)
            movimientos.emplace_back(i, posiciones[size_t(i)]);
    std::stable_sort(movimientos.begin(), movimientos.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    return movimientos;
}

// Dialog item 1 (centre) becomes 2 and item 2 (right) becomes 1; any other value is returned
// unchanged.
int AlineacionDeDialogo(int itemDialogo) {
    switch (itemDialogo) {
    case 1:
        return 2; // centre
    case 2:
        return 1; // right
    default:
        return itemDialogo;
    }
}

bool EstiloDivisorValido(int estilo) {
    return estilo >= 0 && estilo <= 6;
}

int NumeroDeColor(int rojo, int verde, int azul) {
    // Red sits in the low byte, then green, then blue: 255, 128, 0 gives 255 + 32768 = 33023.
    return rojo + verde * 256 + azul * 65536;
}

void ComponentesDeColor(int numero, int& rojo, int& verde, int& azul) {
    // Only the low three bytes are read; anything higher is ignored.
    rojo = numero & 0xFF;
    verde = (numero >> 8) & 0xFF;
    azul = (numero >> 16) & 0xFF;
}
