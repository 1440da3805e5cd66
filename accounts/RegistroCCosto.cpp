/*
 * Builds cost-centre records in two ways: a bare request holding only an operation and a code, for
 * the record routine, or a full record copied from the current row of a recordset.
 */
#include "accounts/RegistroCCosto.h"
#include "data/Recordset.h"

// Every field other than the operation and the code keeps its default value.
RegistroCCosto OperacionCCosto(const QString& operacion, const QString& codigo) {
    RegistroCCosto r;
    r.Operacion = operacion;
    r.CCOSTO = codigo;
    return r;
}

RegistroCCosto CCostoDeRecordset(const Recordset& rs) {
    // Text columns are trimmed. Amounts and dates are read through the recordset's typed
    // accessors, each by its column name.
    auto t = [&](const char* c) { return rs.Texto(QLatin1String(c)).trimmed(); };
    auto i = [&](const char* c) { return rs.ImporteDe(QLatin1String(c)); };
    auto f = [&](const char* c) { return rs.FechaDe(QLatin1String(c)); };
    RegistroCCosto r;
    r.CCOSTO = t("CCOSTO");
    r.NOMBRE = t("NOMBRE");
    r.CTACONT = t("CTACONT");
    r.CTAPRES = t("CTAPRES");
    r.SALDOML = i("SALDOML");
    r.SALDOME = i("SALDOME");
    r.SALDOMLP = i("SALDOMLP");
    r.SALDOMEP = i("SALDOMEP");
    r.IMPUTABLE = t("IMPUTABLE");
    r.IMPUTABLEO = t("IMPUTABLEO");
    r.CONTCTA = t("CONTCTA");
    r.CONTCTP = t("CONTCTP");
    r.FECALTA = f("FECALTA");
    r.USUARIO = t("USUARIO");
    r.FECMODI = f("FECMODI");
    r.USRMODI = t("USRMODI");
    r.FILLER = t("FILLER");
    return r;
}
