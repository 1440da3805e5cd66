/*
 * Reads, writes and deletes balance title rows in prefix-keyed tables, with a fixed-position
 * layout chosen for each table.
 */
#include "reports/TitulosBalance.h"
#include "accounts/ListaTabla.h"
#include "data/Parametros.h"

RegistroFijo<TituloBalance> FormatoTitulos(const TablaTitulos& t) {
    // Tables with per-level characters use the four-field layout; text tables use only the name.
    if (t.niveles) return {t.prefijo, kCamposTituloBalance};
    return {t.prefijo, kCamposTextoBalance};
}

std::vector<FilaTitulo> LeeTitulos(const TablaTitulos& t, Conexion& cn) {
    std::vector<FilaTitulo> filas;
    const QString prefijo = QString::fromLatin1(t.prefijo);
    for (const FilaTabla& f : LeeFilasTabla(
             prefijo, [](const FilaTabla&) { return QString(); }, cn))
        filas.push_back({f.clave.sliced(prefijo.size()), LeeRegistro(FormatoTitulos(t), f.funcion)});
    return filas;
}

namespace {
bool CodigoValido(const QString& codigo) {
    const QString c = codigo.trimmed();
    return !c.isEmpty() && c.size() <= 12;
}
} // namespace

bool GrabaTitulo(const TablaTitulos& t, const QString& codigo, const TituloBalance& valores, Conexion& cn) {
    if (!CodigoValido(codigo)) return false;
    const QString clave = QString::fromLatin1(t.prefijo) + codigo.trimmed();
    // The stored record is read first so that positions outside the layout survive the write. The
    // texts are cut to their widths before the fields are written back.
    QString registro = LeeTabla(clave, cn);
    TituloBalance v = valores;
    CortaTextos(FormatoTitulos(t), v);
    return EscribeRegistroFijo(FormatoTitulos(t), v, registro) && GrabaClave(clave, registro, cn);
}

bool EliminaTitulo(const TablaTitulos& t, const QString& codigo, Conexion& cn) {
    if (!CodigoValido(codigo)) return false;
    // Deletion goes through GrabaTabla with action "D" and no record.
    return GrabaTabla(QStringLiteral("D"), QString::fromLatin1(t.prefijo) + codigo.trimmed(), {}, cn);
}
