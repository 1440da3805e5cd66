/*
 * Reads, writes and deletes a printer's workstation values under two keys: the company key and the
 * general one. Each read tries the company key first and falls back to the general key. Each write
 * and each delete touches both keys alike.
 */
#include "printing/ImpresorasRegistro.h"
#include "data/Registro.h"

namespace {

QString General() {
    return QStringLiteral("Impresoras");
}
QString DeEmpresa(const QString& empresa) {
    return General() + u'\\' + empresa.trimmed();
}

} // namespace

// A blank name reads the enabling mark, which is a value named by the code itself. A value that is
// blank after trimming counts as absent and passes on to the general key.
QString LeeImpresoraRegistro(const QString& empresa, const QString& codigo, const QString& nombre) {
    if (nombre.trimmed().isEmpty()) {
        const QString marca = LeeRegistro(DeEmpresa(empresa), codigo).trimmed();
        return !marca.isEmpty() ? marca : LeeRegistro(General(), codigo).trimmed();
    }
    const QString valor = LeeRegistro(DeEmpresa(empresa) + u'\\' + codigo, nombre).trimmed();
    return !valor.isEmpty() ? valor : LeeRegistro(General() + u'\\' + codigo, nombre).trimmed();
}

void GrabaImpresoraRegistro(const QString& empresa, const QString& codigo, const QString& nombre,
                            const QString& valor) {
    if (!valor.trimmed().isEmpty()) {
        GrabaRegistro(DeEmpresa(empresa) + u'\\' + codigo, nombre, valor.trimmed());
        GrabaRegistro(General() + u'\\' + codigo, nombre, valor.trimmed());
        return;
    }
    GrabaRegistro(DeEmpresa(empresa), codigo, nombre.trimmed());
    GrabaRegistro(General(), codigo, nombre.trimmed());
}

void BorraImpresoraRegistro(const QString& empresa, const QString& codigo) {
    BorraClaveRegistro(DeEmpresa(empresa) + u'\\' + codigo);
    BorraClaveRegistro(General() + u'\\' + codigo);
    BorraValorRegistro(DeEmpresa(empresa), codigo);
    BorraValorRegistro(General(), codigo);
}
