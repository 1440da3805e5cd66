/*
 * Splits an account or cost-centre code into the prefixes of its upper levels, as given by a
 * structure string, and looks up which of those prefixes has no title row. The error text for a
 * missing level is built here so that every form shows the same wording.
 */
#include "accounts/NivelesCuenta.h"
#include "data/Parametros.h"

QStringList PrefijosNivel(const QString& codigo, const QString& estructura) {
    const int niveles = estructura.isEmpty() ? 0 : estructura[0].digitValue();
    QStringList prefijos;
    if (niveles <= 0) return prefijos;
    const QString c = codigo.trimmed();
    int largo = 0;
    // The loop runs k from 1 to n-1, so the last level's digits are never read. For example, with
    // structure "3224" and code "1122333", it gives "11" and then "1122". A digit count that is
    // not a positive digit stops the loop, and so does a code shorter than the running length.
    for (int k = 1; k < niveles && k < estructura.size(); ++k) {
        const int digitos = estructura[k].digitValue();
        if (digitos <= 0) break;
        largo += digitos;
        if (largo > c.size()) break;
        prefijos << c.left(largo);
    }
    return prefijos;
}

QStringList NivelesInexistentes(const QString& codigo, const QString& estructura, const QString& claveTitulo,
                                Conexion& cn) {
    QStringList faltan;
    for (const QString& prefijo : PrefijosNivel(codigo, estructura))
        if (LeeTabla(claveTitulo + prefijo, cn).isEmpty()) faltan << prefijo;
    return faltan;
}

QString MensajeNivelInexistente(const QString& prefijo) {
    return QStringLiteral("Nivel ") + prefijo + QStringLiteral(" Inexistente.");
}
