/*
 * Builds RegistroSubdiario values: a bare request record holding only an operation and a number,
 * or a full record copied from the recordset's current row, with every text column trimmed and the
 * two dates read as dates.
 */
#include "accounts/RegistroSubdiario.h"
#include "data/Recordset.h"

RegistroSubdiario OperacionSubdiario(const QString& operacion, const QString& numero) {
    RegistroSubdiario r;
    r.Operacion = operacion;
    r.NUMERO = numero;
    return r;
}

RegistroSubdiario SubdiarioDeRecordset(const Recordset& rs) {
    auto t = [&](const char* c) { return rs.Texto(QLatin1String(c)).trimmed(); };
    RegistroSubdiario r;
    r.NUMERO = t("NUMERO");
    r.NOMBRE = t("NOMBRE");
    r.CODIMP = t("CODIMP");
    r.CUIT = t("CUIT");
    r.FECALTA = rs.FechaDe(QStringLiteral("FECALTA"));
    r.USUARIO = t("USUARIO");
    r.FECMODI = rs.FechaDe(QStringLiteral("FECMODI"));
    r.USRMODI = t("USRMODI");
    r.FILLER = t("FILLER");
    return r;
}
