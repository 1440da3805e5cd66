/*
 * Calculates one asset's values for one track and builds the UPDATE that stores them. DelLibro
 * gathers the book or tax fields under short symbols. CalculaBien sorts the asset into omitted,
 * exhausted, reversed or normal, re-expresses its base value by the ratio of closing to base
 * index, and spreads the consumed life with FraccionesVida. TablasCalculo must be filled by Carga
 * or Agrega before CalculaBien reads currency divisors and index rows from it.
 */
#include "assets/CalculoBien.h"
#include "accounts/Cotizaciones.h"
#include "assets/TablasAF.h"
#include "data/Conexion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include <cmath>

namespace {
// The system's rounding to whole units, for life units and counts.
double R0(double x) {
    return RedondeoDecimales(x, 0);
}
long double R0(long double x) {
    // Rounds halves up with a small margin: 2.4999999 gives floor(3.0) = 3, and -2.5 gives
    // floor(-1.9999999) = -2.
    return std::floor(x + 0.5000001L);
}

int MesAbsoluto(Fecha f) {
    const QDate d = FechaADate(f);
    return d.year() * 12 + d.month();
}

QString AnioMes(Fecha f) {
    return FechaADate(f).toString(QStringLiteral("yyyyMM"));
}

// Sum of `cantidad` consecutive whole numbers starting at `primero`; an empty run gives 0.
long double SumaSerie(long double primero, long double cantidad) {
    if (cantidad <= 0) return 0;
    // For primero 1 and cantidad 4: 4 * (2 + 3) / 2 = 10, which is 1 + 2 + 3 + 4.
    return R0(cantidad * (2 * primero + cantidad - 1) / 2);
}

struct Fracciones {
    // q0 is the share of life consumed before the period, q1 the share consumed by its end, and t
    // the share consumed within it, each as a fraction of the whole life.
    long double q0 = 0, q1 = 0, t = 0;
};

Fracciones FraccionesVida(const QString& metodo, double vida, double trans, double n) {
    // Linear: vida 10, trans 4 and n 2 give 0.4, 0.6 and 0.2. Any method other than L, U, D or C
    // gives zeros, so nothing is depreciated.
    if (metodo == u"L" || metodo == u"U") return {trans / vida, (trans + n) / vida, n / vida};
    if (metodo != u"D" && metodo != u"C") return {};
    const long double v = R0(static_cast<long double>(vida)), tr = R0(static_cast<long double>(trans)),
                      u = R0(static_cast<long double>(n)), hasta = R0(static_cast<long double>(trans + n));
    // With v 10 the series is 55. D weighs early units most, so trans 4 and n 2 give q0 = 34/55
    // (10+9+8+7), q1 = 45/55 and t = 11/55 (6+5); C weighs them rising, giving 10/55, 21/55 and
    // 11/55.
    const long double s = SumaSerie(1, v);
    // A life that rounds to 0 gives an empty series; returning zeros avoids dividing by it.
    if (s == 0) return {};
    if (metodo == u"D") // the j-th unit weighs vida - j + 1
        return {SumaSerie(v - tr + 1, tr) / s, SumaSerie(v - hasta + 1, hasta) / s,
                SumaSerie(v - tr - u + 1, u) / s};
    return {SumaSerie(1, tr) / s, SumaSerie(1, hasta) / s, SumaSerie(tr + 1, hasta - tr) / s};
}

// The chosen column of an index row that exists and is not 0.
std::optional<double> IndiceValido(const TablasCalculo& t, const QString& periodo, int columna,
                                   bool conAnio) {
    const std::optional<double> i = t.Indice(periodo, columna, conAnio);
    // As a base index a 0 would be a divisor, and as a closing index it would make every value 0,
    // so it counts as missing.
    if (!i || *i == 0) return std::nullopt;
    return i;
}

QString ErrorIndice(const QString& periodo, const QString& numero) {
    return QStringLiteral("El Indice de la fecha ") + periodo + QStringLiteral(" del bien \n") +
           numero.trimmed() + QStringLiteral(" no existe o es erróneo.");
}

// The values of one track under the symbols the calculation uses.
struct Libro {
    Fecha FInc, FRev, FBaja, FCom, FAm;
    QString MonO, MonR, TipoV, Met;
    Importe CostML, CostME, RevML, RevME, VEA, AEA_ML, AEA_ME, AcML, AcME, NetML, NetME;
    double Vida, Trans, Nin, k;
};

Libro DelLibro(const RegistroBien& b, const QString& libro) {
    if (libro == u"I") // the tax track has no foreign-currency values
        return {.FInc = b.FECHAINCORPI,
                .FRev = b.FECHAREVTECI,
                .FBaja = b.FECHABAJAI,
                .FCom = b.FECHACOMAMI,
                .FAm = b.FECHAAMORTI,
                .MonO = b.MONEDAI,
                .MonR = b.MONEDAREVTECI,
                .TipoV = b.TIPOVIDAUTILI.trimmed(),
                .Met = b.METODOAMI.trimmed(),
                .CostML = b.COSTOORIGMLI,
                .CostME = {},
                .RevML = b.COSTOREVTECI,
                .RevME = {},
                .VEA = b.VALORACACEAI,
                .AEA_ML = b.AMACANMLI,
                .AEA_ME = {},
                .AcML = b.AMORTACUMMLI,
                .AcME = {},
                .NetML = b.NETORESULMLI,
                .NetME = {},
                .Vida = b.UNIDVIDAUTILI,
                .Trans = b.UNIDTRANSCI,
                .Nin = b.UNIDAMORTI,
                .k = b.INDICEAJUSTEI};
    return {.FInc = b.FECHAINCORPC,
            .FRev = b.FECHAREVTECC,
            .FBaja = b.FECHABAJAC,
            .FCom = b.FECHACOMAMC,
            .FAm = b.FECHAAMORTC,
            .MonO = b.MONEDAC,
            .MonR = b.MONEDAREVTECC,
            .TipoV = b.TIPOVIDAUTILC.trimmed(),
            .Met = b.METODOAMC.trimmed(),
            .CostML = b.COSTOORIGMLC,
            .CostME = b.COSTOORIGMEC,
            .RevML = b.COSTOREVTECMLC,
            .RevME = b.COSTOREVTECMEC,
            .VEA = b.VALORACACEAC,
            .AEA_ML = b.AMACANMLC,
            .AEA_ME = b.AMACANMEC,
            .AcML = b.AMORTACUMMLC,
            .AcME = b.AMORTACUMMEC,
            .NetML = b.NETORESULMLC,
            .NetME = b.NETORESULMEC,
            .Vida = b.UNIDVIDAUTILC,
            .Trans = b.UNIDTRANSCC,
            .Nin = b.UNIDAMORTC,
            .k = b.INDICEAJUSTEC};
}
} // namespace

QString NuevaFecha(const QString& fecha, const QString& indicador) {
    // A string that is not a valid yyyyMMdd date, or an indicator other than M or D, comes back
    // unchanged; Qt clamps the day when moving a month back.
    const QDate d = QDate::fromString(fecha, QStringLiteral("yyyyMMdd"));
    if (!d.isValid()) return fecha;
    if (indicador == u"M") return d.addMonths(-1).toString(QStringLiteral("yyyyMMdd"));
    if (indicador == u"D") return d.addDays(-1).toString(QStringLiteral("yyyyMMdd"));
    return fecha;
}

void TablasCalculo::Carga(Conexion& cn) {
    filas_.clear();
    const ConfiguracionBD& c = cn.Config();
    for (const QString& prefijo : {QStringLiteral("AF061"), kPrefijoIndiceAF}) {
        QString sql =
            QStringLiteral("SELECT CLAVE, FUNCION FROM TABLASC WHERE CLAVE") + PrefijoLikeSQL(prefijo, c);
        Recordset rs;
        for (AbreRecordset(rs, sql, cn); !rs.Eof(); rs.Siguiente())
            Agrega(rs.Texto(QStringLiteral("CLAVE")), rs.Texto(QStringLiteral("FUNCION")));
    }
}

void TablasCalculo::Agrega(const QString& clave, const QString& funcion) {
    QString f = funcion;
    // Only trailing spaces are cut from the function, so the fixed positions read later stay in
    // place; the key is trimmed on both sides, as FLeoTabla trims the key it looks up.
    while (f.endsWith(u' '))
        f.chop(1);
    filas_.insert(clave.trimmed(), f);
}

std::optional<QString> TablasCalculo::FLeoTabla(const QString& clave) const {
    const auto i = filas_.constFind(clave.trimmed());
    if (i == filas_.constEnd()) return std::nullopt;
    return *i;
}

double TablasCalculo::Divisor(const QString& moneda) const {
    const std::optional<QString> f = FLeoTabla(QStringLiteral("AF061") + moneda.trimmed());
    // A currency without a row divides by 1; a row may still yield 0, which CalculaBien rejects.
    return f ? DivisorMonedaAF(*f) : 1;
}

std::optional<double> TablasCalculo::Indice(const QString& periodo, int columna, bool conAnio) const {
    const QString anio = periodo.left(4);
    // Keys are tried as month, quarter, then year "00" when conAnio is set, and the first row
    // found wins even if its column is 0. A period ending in 11 gives quarter (11 - 1) / 3 + 1 =
    // 4.
    QStringList claves = {periodo, anio + u'T' + QString::number((periodo.mid(4, 2).toInt() - 1) / 3 + 1)};
    if (conAnio) claves << anio + QStringLiteral("00");
    for (const QString& k : claves)
        if (const std::optional<QString> f = FLeoTabla(kPrefijoIndiceAF + k))
            return LeeRegistro(kFormatoIndiceAF, f->leftJustified(kLargoFuncion)).Valor(columna);
    return std::nullopt;
}

ResultadoBien CalculaBien(const RegistroBien& b, const ReglasCalculo& r, const TablasCalculo& t) {
    const Libro l = DelLibro(b, r.libro);
    CalculoBien c;
    // Disposed of on or before the previous period end: no values and no UPDATE.
    if (l.FBaja != 0 && l.FBaja <= r.anterior) {
        c.estado = EstadoBien::Omitido;
        return {c, {}};
    }
    int decimales = 0;
    // decimales counts the tens in factorDecimales: 100 gives 2, and anything under 10 gives 0.
    for (int f = r.factorDecimales; f >= 10; f /= 10)
        ++decimales;
    const auto Rnd = [&](long double x) { return Importe::DeDouble(x, decimales); };
    const auto R2 = [](long double x) { return Importe::DeDouble(x, 2); };
    // The tolerance is 10^(4 - decimalesImporte) ten-thousandths: 2 decimals give 100, that is
    // 0.01; 4 or more give 1.
    const Importe epsilon = Importe::DeDiezmilesimos(
        static_cast<std::int64_t>(std::pow(10, std::max(0, 4 - r.decimalesImporte))));
    const auto SinResto = [&](Importe& aj) {
        if (aj <= epsilon && -aj <= epsilon) aj = Importe();
    };

    const double rem = R0(l.Vida - l.Trans);
    double ic = r.indiceCierre;
    const bool comenzado = l.FCom <= r.actual;
    const bool paraguaySinComenzar = r.pais == u"P" && l.FCom > r.actual;
    c.n = l.Nin;
    // Life already consumed, or a FAm date, marks the asset exhausted, and the units then stay as
    // stored.
    if (l.Vida <= l.Trans || l.FAm != 0) {
        c.estado = EstadoBien::Agotado;
    } else {
        if (l.TipoV == u"A" && comenzado) c.n = R0(r.unidades);
        // Under criterion M, an asset starting inside the period counts months from its start to
        // the current end, both included: start month 3 and end month 8 give 6.
        if (l.FCom > r.anterior && comenzado && r.criterio == u"M" && l.TipoV == u"A")
            c.n = std::max(0.0, R0(MesAbsoluto(r.actual) - MesAbsoluto(l.FCom) + 1.0));
        if (l.FBaja != 0 && l.FBaja <= r.actual) {
            // Criterion A reverts a disposed asset to its stored values; any other criterion
            // depreciates it up to the month before disposal, using that month's index.
            if (r.criterio == u"A") {
                c.estado = EstadoBien::Revertido;
                if (l.TipoV == u"A") c.n = 0;
            } else {
                if (l.TipoV == u"A" && comenzado)
                    c.n = std::max(0.0, R0(MesAbsoluto(l.FBaja) - MesAbsoluto(r.anterior) - 1.0));
                const QString mes =
                    NuevaFecha(FechaADate(l.FBaja).toString(QStringLiteral("yyyyMMdd")), QStringLiteral("M"))
                        .left(6);
                const std::optional<double> i = IndiceValido(t, mes, r.columna, true);
                // A missing index stops the whole run, since CalculaRango shows this error and
                // rolls back.
                if (!i) return {std::nullopt, ErrorIndice(mes, b.NUMERO)};
                ic = *i;
            }
        }
    }

    // The base of the re-expression.
    const bool revaluado = l.FRev != 0;
    const Importe bml = revaluado ? l.RevML : l.CostML;
    const Importe bme = revaluado ? l.RevME : l.CostME;
    const QString moneda = revaluado ? l.MonR : l.MonO;
    Fecha base = revaluado ? l.FRev : l.FInc;
    // For country P, an unrevalued asset with a start date takes as base one less than FCom.
    if (!revaluado && r.pais == u"P" && l.FCom != 0) base = l.FCom - 1;
    const double div = t.Divisor(moneda);
    if (div == 0) return {std::nullopt, ErrorDivisorMonedaAF(moneda, b.NUMERO)};
    // Exhausted by a FAm date under noAjustaAmortizados: no base index is read, and the ratio is
    // 1.
    const bool sinIndice = c.estado == EstadoBien::Agotado && l.FAm != 0 && r.noAjustaAmortizados;
    double ib = 1;
    if (!sinIndice) {
        const std::optional<double> i = IndiceValido(t, AnioMes(base), r.columna, true);
        if (!i) return {std::nullopt, ErrorIndice(AnioMes(base), b.NUMERO)};
        ib = *i;
    }
    const long double bmlD = bml.ADouble();
    // The closing value uses the closing index even where ic moved to the disposal month: cost
    // 1000 with indices 150 and 120 gives 1.25, so 1250 with divisor 1.
    const Importe vCierre = Rnd(bmlD * RedondeoDecimales(r.indiceCierre / ib, r.decimalesIndice) / div);

    if (c.estado == EstadoBien::Agotado) {
        if (sinIndice) {
            c.k = 1;
            c.VAct = c.VCie = Rnd(bmlD / div);
        } else {
            c.k = RedondeoDecimales(ic / ib, r.decimalesIndice);
            c.VAct = Rnd(bmlD * c.k / div);
            c.VCie = vCierre;
        }
        c.NetML = l.NetML;
        c.NetME = l.NetME;
        // Method N keeps no depreciation: the net is the whole value, and the accumulated amounts
        // stay 0.
        if (l.Met == u"N") {
            c.NetML = Rnd(c.VAct.ADouble());
            return {c, {}};
        }
        // An exhausted asset is wholly depreciated: accumulated equals the re-expressed value, and
        // the adjustment is what this adds to the previous accumulated amount.
        c.AcML = c.VAct;
        c.AcME = l.CostME;
        c.Aj = Rnd((c.AcML - l.AEA_ML).ADouble());
        SinResto(c.Aj);
        c.ACie = c.VCie;
        if (r.variante) {
            c.AcML = c.AcML - Importe::DeEntero(1);
            if (c.Aj >= Importe()) c.Aj = c.Aj - Importe::DeEntero(1);
            if (c.NetML.EsCero()) c.NetML = Importe::DeEntero(1);
        }
        return {c, {}};
    }

    c.k = paraguaySinComenzar ? 1 : RedondeoDecimales(ic / ib, r.decimalesIndice);
    if (c.estado == EstadoBien::Revertido) {
        c.k = l.k;
        c.VAct = l.VEA;
        c.AcML = l.AEA_ML;
        c.AcME = l.AEA_ME;
    } else {
        c.VAct = Rnd(bmlD * c.k / div);
        // Units are capped at the rest of the life: vida 10, trans 8 and n 4 give 12 > 10, so n
        // becomes 2.
        if (l.Vida < R0(l.Trans + c.n)) c.n = rem;
    }
    const Fracciones q = FraccionesVida(l.Met, l.Vida, l.Trans, c.n);
    c.VCie = paraguaySinComenzar ? Rnd(bmlD / div) : vCierre;
    c.ACie = l.Met == u"N" ? Importe() : Rnd(c.VCie.ADouble() * q.q0);
    if (c.estado == EstadoBien::Normal) {
        if (!comenzado) {
            c.AcML = l.AcML;
            c.AcME = l.AcME;
        } else if (l.Met == u"N") {
            c.ACie = Importe();
        } else {
            c.AcML = Rnd(c.VAct.ADouble() * q.q1);
            c.AcME = R2(l.CostME.ADouble() * q.q1);
            c.PerML = Rnd(c.VAct.ADouble() * q.t);
            c.PerME = R2((c.AcME - l.AEA_ME).ADouble());
            // The adjustment is the rise in accumulated depreciation that the period's own
            // depreciation does not explain.
            c.Aj = Rnd((c.AcML - c.PerML - l.AEA_ML).ADouble());
            c.PerSA = Rnd(bmlD * q.t / div); // in the current currency, as every other value
        }
    }
    c.NetML = Rnd((c.VAct - c.AcML).ADouble());
    c.NetME = R2((bme - c.AcME).ADouble());
    SinResto(c.Aj);
    // When the net comes to 0, the variant moves 1 unit from accumulated and period depreciation
    // back into the net.
    if (r.variante && c.NetML.EsCero()) {
        c.AcML = c.AcML - Importe::DeEntero(1);
        c.PerML = c.PerML - Importe::DeEntero(1);
        if (c.Aj >= Importe()) c.Aj = c.Aj - Importe::DeEntero(1);
        c.NetML = Importe::DeEntero(1);
    }
    return {c, {}};
}

QString SentenciaCalculo(const QString& numero, const CalculoBien& c, const QString& libro, bool conAjuste,
                         Conexion& cn) {
    const bool contable = libro != u"I";
    const QString s = contable ? QStringLiteral("C") : QStringLiteral("I");
    QString sql = QStringLiteral(" UPDATE BIENES SET VALORACTACT") + s + u'=' + ImporteSQL(c.VAct) +
                  QStringLiteral(",AMORTPERML") + s + u'=' + ImporteSQL(c.PerML);
    if (contable) sql += QStringLiteral(",AMORTPERMEC=") + ImporteSQL(c.PerME);
    sql += QStringLiteral(",AMORTACUMML") + s + u'=' + ImporteSQL(c.AcML);
    if (contable) sql += QStringLiteral(",AMORTACUMMEC=") + ImporteSQL(c.AcME);
    sql += QStringLiteral(",INDICEAJUSTE") + s + u'=' + NumeroSQL(c.k) + QStringLiteral(",UNIDAMORT") + s +
           u'=' + NumeroSQL(c.n) + QStringLiteral(",AJUSTEAMAC") + s + u'=' + ImporteSQL(c.Aj) +
           QStringLiteral(",NETORESULML") + s + u'=' + ImporteSQL(c.NetML);
    if (contable) sql += QStringLiteral(",NETORESULMEC=") + ImporteSQL(c.NetME);
    sql += QStringLiteral(",VALORCIERRE") + s + u'=' + ImporteSQL(c.VCie) + QStringLiteral(",AMACCIERRE") +
           s + u'=' + ImporteSQL(c.ACie);
    if (conAjuste) sql += QStringLiteral(",AMORPERSAML") + s + u'=' + ImporteSQL(c.PerSA);
    return sql + QStringLiteral(" WHERE ") + IgualSQL(QStringLiteral("NUMERO"), numero, cn.Config());
}
