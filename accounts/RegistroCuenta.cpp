/*
 * Builds RegistroCuenta values in three ways. CuentaDeRecordset copies each column of the
 * recordset's current row into a record, trimming the texts and reading amounts and dates through
 * the recordset's typed readers. OperacionCuenta makes the bare request record that the record
 * routines take. AjusteDe lets callers walk kColumnasAjuste by column name instead of by field.
 */
#include "accounts/RegistroCuenta.h"
#include "data/Recordset.h"

RegistroCuenta CuentaDeRecordset(const Recordset& rs) {
    // Trimming happens only in this text reader, which is what keeps the record's texts trimmed;
    // amounts and dates are taken as the recordset types them.
    auto t = [&](const char* c) { return rs.Texto(QLatin1String(c)).trimmed(); };
    auto i = [&](const char* c) { return rs.ImporteDe(QLatin1String(c)); };
    auto f = [&](const char* c) { return rs.FechaDe(QLatin1String(c)); };
    RegistroCuenta r;
    r.NROCUENTA = t("NROCUENTA");
    r.NOMCUENTA = t("NOMCUENTA");
    r.EQUIVALEN = t("EQUIVALEN");
    r.CODAJUSTE = t("CODAJUSTE");
    r.SALDOLOCAL = i("SALDOLOCAL");
    r.SALDOEXTR = i("SALDOEXTR");
    r.SALAJUSANT = i("SALAJUSANT");
    r.SALAJUSACT = i("SALAJUSACT");
    r.SALEJERANT = i("SALEJERANT");
    r.NROCTAREI = t("NROCTAREI");
    r.IMPUTABLE = t("IMPUTABLE");
    r.GENCCOSTO = t("GENCCOSTO");
    r.CCOSTO = t("CCOSTO");
    r.GENANEGOC = t("GENANEGOC");
    r.ANEGOC = t("ANEGOC");
    r.CODMONEDA = t("CODMONEDA");
    r.NROCTATRAS = t("NROCTATRAS");
    r.COTIZTRAS = t("COTIZTRAS");
    r.CTAPRESUP = t("CTAPRESUP");
    r.SUBDIARIO = t("SUBDIARIO");
    r.IMPUTABLEO = t("IMPUTABLEO");
    r.CTAAJUSTE = t("CTAAJUSTE");
    r.FECALTA = f("FECALTA");
    r.USUARIO = t("USUARIO");
    r.FECMODI = f("FECMODI");
    r.USRMODI = t("USRMODI");
    r.FILLER = t("FILLER");
    return r;
}

Importe AjusteDe(const RegistroCuenta& r, const QString& columna) {
    if (columna == u"SALAJUSANT") return r.SALAJUSANT;
    if (columna == u"SALAJUSACT") return r.SALAJUSACT;
    // Every name other than the first two yields SALEJERANT, not only "SALEJERANT" itself; callers
    // pass names taken from kColumnasAjuste.
    return r.SALEJERANT;
}

RegistroCuenta OperacionCuenta(const QString& operacion, const QString& numero) {
    RegistroCuenta r;
    r.Operacion = operacion;
    r.NROCUENTA = numero;
    return r;
}
