/*
 * Computes the values the asset form proposes while a new asset is entered, and decodes its field
 * locks; each function stands alone and keeps no state. The foreign-currency cost comes from the
 * exchange rate of the date, and the updated value from the currency's divisor. The depreciation
 * start is derived from the incorporation date, and the method list and field lengths from the
 * life type. Only the first two read the database.
 */
#include "assets/SugerenciasBien.h"
#include "accounts/Cotizaciones.h"
#include "assets/TablasAF.h"
#include "data/ContextoSesion.h"
#include "data/ParametrosGenerales.h"
#include <QStringList>

std::optional<Importe> CostoMESugerido(const Importe& costoML, Fecha fecha, Conexion& cn) {
    if (fecha == 0) return std::nullopt;
    // The rate is looked up by the date written as "yyyyMMdd".
    const Cotizacion c = LeeCotizacion(FechaADate(fecha).toString(QStringLiteral("yyyyMMdd")), cn);
    // A missing rate or a stored 0 gives no proposal instead of a division by zero; with a rate of
    // 4, a cost of 1000 gives 250.00.
    if (c.tasa1 == 0) return std::nullopt;
    return Importe::DeDouble(costoML.ADouble() / c.tasa1, 2);
}

std::optional<Importe> ValorActualizadoSugerido(const Importe& costoML, const QString& moneda, Conexion& cn,
                                                QString* error) {
    const std::optional<MonedaAF> m = LeeMonedaAF(moneda, cn);
    // A blank or unknown currency gives no proposal and leaves `error` untouched; only a zero
    // divisor fills it.
    if (!m) return std::nullopt;
    if (m->divisor == 0) {
        if (error) *error = ErrorDivisorMonedaAF(moneda, {});
        return std::nullopt;
    }
    // Rounded once, to the company's decimals.
    return Importe::DeDouble(costoML.ADouble() / m->divisor, Sesion().Parametros.DecimalesImporte);
}

Fecha ComienzoAmortizacionSugerido(Fecha incorporacion, const QString& pais, const QString& criterio) {
    if (incorporacion == 0 || pais.trimmed() != u"P") return 0;
    const QDate d = FechaADate(incorporacion);
    if (criterio.trimmed() == u"M")
        return d.day() == 1 ? incorporacion : DateAFecha(QDate(d.year(), d.month(), 1).addMonths(1));
    if (criterio.trimmed() == u"A")
        return d.day() == 1 && d.month() == 1 ? incorporacion : DateAFecha(QDate(d.year() + 1, 1, 1));
    return 0;
}

// COSTOREVTECI takes COSTOREVTECMLC, whose name differs from the pattern of the other pairs.
void CopiaContableAImpositivo(RegistroBien& r) {
    r.AMORTACUMMLI = r.AMORTACUMMLC;
    r.AJUSTEAMACI = r.AJUSTEAMACC;
    r.UNIDVIDAUTILI = r.UNIDVIDAUTILC;
    r.UNIDTRANSCI = r.UNIDTRANSCC;
    r.FECHAINCORPI = r.FECHAINCORPC;
    r.FECHAREVTECI = r.FECHAREVTECC;
    r.FECHABAJAI = r.FECHABAJAC;
    r.FECHAAMORTI = r.FECHAAMORTC;
    r.FECHACOMAMI = r.FECHACOMAMC;
    r.COSTOREVTECI = r.COSTOREVTECMLC;
    r.VALORACTANTI = r.VALORACTANTC;
    r.VALORACTACTI = r.VALORACTACTC;
    r.COSTOORIGMLI = r.COSTOORIGMLC;
    r.AMORTPERMLI = r.AMORTPERMLC;
    r.MONEDAI = r.MONEDAC;
    r.MONEDAREVTECI = r.MONEDAREVTECC;
    r.METODOAMI = r.METODOAMC;
    r.TIPOVIDAUTILI = r.TIPOVIDAUTILC;
}

std::array<bool, kGruposBien> GruposBloqueados(const QString& bloqueos) {
    std::array<bool, kGruposBien> g{};
    for (int i = 0; i < kGruposBien; ++i)
        g[i] = bloqueos.mid(5 + i, 1) == u"S";
    return g;
}

QStringList MetodosParaVida(const QString& tipoVida) {
    if (tipoVida.trimmed() == u"U") return {QStringLiteral("U;Unidades"), QStringLiteral("N;No Amortiza")};
    return {QStringLiteral("L;Lineal"), QStringLiteral("C;Creciente"), QStringLiteral("D;Decreciente"),
            QStringLiteral("N;No Amortiza")};
}

int LargoVidaUtil(const QString& tipoVida) {
    return tipoVida.trimmed() == u"U" ? 15 : 3;
}
