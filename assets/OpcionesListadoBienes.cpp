/*
 * Holds the option logic and value rules for the six asset listings. HabilitaListadoAF is the one
 * table of which options a kind takes; OrdenEfectivo, NivelEfectivo and ControlaOpcionesListadoAF
 * all read from it. SentenciaListadoAF picks the rows of BIENES in order. EsMascaraBien,
 * CumpleMascaraBien and IncluyeBajaAF decide which asset rows enter a listing. ValoresBienListado
 * fills the nine printed amounts from the chosen track, rounded through RedondeoListadoAF.
 */
#include "assets/OpcionesListadoBienes.h"
#include "assets/NumeroBien.h"
#include "assets/RegistroBien.h"
#include "data/Dialecto.h"
#include <cmath>

QString CaptionListadoAF(TipoListadoAF tipo) {
    switch (tipo) {
    case TipoListadoAF::Ajustes:
        return QStringLiteral("Listado de Ajustes y Amortizaciones");
    case TipoListadoAF::AnexoII:
        return QStringLiteral("Anexo II");
    case TipoListadoAF::Inventario:
        return QStringLiteral("Listado de Inventario");
    case TipoListadoAF::Indices:
        return QStringLiteral("Listado de Indices");
    case TipoListadoAF::PorCuenta:
        return QStringLiteral("Listado por Cuenta Contable");
    case TipoListadoAF::Bajas:
        break;
    }
    // Bajas falls out of the switch on purpose, so any value outside the enum also gets the
    // disposals caption.
    return QStringLiteral("Listado de Bajas");
}

bool TipoListadoAFDeNumero(int numero, TipoListadoAF& tipo) {
    // The accepted range matches the enum's values, Ajustes = 1 through Bajas = 6. On false,
    // `tipo` is left untouched.
    if (numero < 1 || numero > 6) return false;
    tipo = static_cast<TipoListadoAF>(numero);
    return true;
}

QList<OrdenListadoAF> OrdenesListadoAF() {
    return {{u'N', QStringLiteral("Número")},
            {u'D', QStringLiteral("Descripción")},
            {u'R', QStringLiteral("Responsable")},
            {u'C', QStringLiteral("Centro de Costos")},
            {u'U', QStringLiteral("Ubicación")}};
}

HabilitacionListadoAF HabilitaListadoAF(TipoListadoAF tipo) {
    using T = TipoListadoAF;
    HabilitacionListadoAF h{};
    h.moneda = tipo != T::Indices;
    h.estado = tipo == T::Ajustes;
    h.fechas = tipo == T::Ajustes || tipo == T::AnexoII || tipo == T::PorCuenta || tipo == T::Bajas;
    h.formato = tipo == T::Inventario;
    h.indice = tipo == T::Indices;
    h.nivel = tipo == T::Ajustes || tipo == T::Inventario || tipo == T::PorCuenta || tipo == T::Bajas;
    h.cambioHoja = tipo == T::Ajustes;
    h.todos = tipo == T::Indices;
    h.anterior = tipo == T::Bajas;
    h.orden = tipo == T::Ajustes || tipo == T::Inventario;
    return h;
}

QChar OrdenEfectivo(const OpcionesListadoAF& o) {
    // Kinds whose form disables "Orden" are always sorted by number, whatever the options hold.
    return HabilitaListadoAF(o.tipo).orden ? o.orden : QChar(u'N');
}

int NivelEfectivo(const OpcionesListadoAF& o) {
    // Anexo II does not enable "nivel", yet it always prints at account level.
    if (o.tipo == TipoListadoAF::AnexoII) return 3;
    return HabilitaListadoAF(o.tipo).nivel ? o.nivel : 1;
}

QString ControlaOpcionesListadoAF(const OpcionesListadoAF& o) {
    const HabilitacionListadoAF h = HabilitaListadoAF(o.tipo);
    // A date of 0 means the field was not filled in.
    if (h.fechas && (o.anterior == 0 || o.actual == 0))
        return QStringLiteral("Faltan las fechas del período");
    // Only whole days are compared, so two times on the same day never count as reversed.
    if (h.fechas && std::floor(o.anterior) > std::floor(o.actual))
        return QStringLiteral("La fecha Anterior no puede ser mayor que la Actual");
    // The tax track keeps no foreign-currency amounts: such a listing would show only zeros.
    if (h.moneda && o.extranjera && o.libro == u'I')
        return QStringLiteral("El libro Impositivo no tiene importes en moneda extranjera");
    // Level and index are checked even for kinds that ignore them, so their defaults of 1 must
    // stay in range.
    if (o.nivel < 1 || o.nivel > 3) return QStringLiteral("El nivel va de 1 a 3");
    if (o.indice < 1 || o.indice > 3) return QStringLiteral("El índice va de 1 a 3");
    bool ordenValido = false;
    for (const OrdenListadoAF& x : OrdenesListadoAF())
        ordenValido = ordenValido || x.clave == o.orden;
    if (!ordenValido) return QStringLiteral("Orden desconocido");
    return {};
}

bool EsMascaraBien(const QString& desde) {
    return desde.startsWith(u'/');
}

bool CumpleMascaraBien(const QString& mascara, const QString& numero) {
    // Positions line up with the number, and the leading "/" is itself a wildcard. Mask "/01"
    // against "00100200000304" skips position 0 and then needs '0' and '1' at positions 1 and 2. A
    // number shorter than a checked position fails, and only the first 14 mask characters count.
    for (int i = 0; i < kLargoNumeroBien && i < mascara.size(); ++i) {
        const QChar m = mascara[i];
        if (m == u'/' || m == u' ') continue;
        if (i >= numero.size() || numero[i] != m) return false;
    }
    return true;
}

QString SentenciaListadoAF(const OpcionesListadoAF& o, const ConfiguracionBD& c) {
    QString sql = QStringLiteral("SELECT * FROM BIENES");
    // A mask puts no range in the statement. Every row is read and then filtered row by row with
    // CumpleMascaraBien.
    if (!EsMascaraBien(o.desde)) {
        // A partial upper number is filled with 'z' so every number that starts with it is kept.
        // "001" becomes "001zzzzzzzzzzz", which sorts after "00199999999999" because 'z' sorts
        // after digits. A blank upper number stays blank.
        const QString hasta = o.hasta.trimmed().isEmpty()
                                  ? QString()
                                  : o.hasta.trimmed().leftJustified(kLargoNumeroBien, u'z', true);
        sql += RangoWhere(QStringLiteral("NUMERO"), o.desde, hasta, {}, c);
    }
    // Each order ends with NUMERO, so assets with equal keys come out in number order.
    switch (OrdenEfectivo(o).unicode()) {
    case u'D':
        return sql + QStringLiteral(" ORDER BY DESCRIPCION, NUMERO");
    case u'R':
        return sql + QStringLiteral(" ORDER BY RESPONSABLE, NUMERO");
    case u'C':
        return sql + QStringLiteral(" ORDER BY CENTROCOSTOS, NUMERO");
    case u'U':
        return sql + QStringLiteral(" ORDER BY UBICACION, NUMERO");
    default:
        return sql + QStringLiteral(" ORDER BY NUMERO");
    }
}

Fecha IncorporacionAF(const RegistroBien& b, QChar libro) {
    // Only 'I' selects the tax track; any other letter reads the book track.
    return libro == u'I' ? b.FECHAINCORPI : b.FECHAINCORPC;
}
Fecha RevaluacionAF(const RegistroBien& b, QChar libro) {
    return libro == u'I' ? b.FECHAREVTECI : b.FECHAREVTECC;
}
Fecha BajaAF(const RegistroBien& b, QChar libro) {
    return libro == u'I' ? b.FECHABAJAI : b.FECHABAJAC;
}

bool IncluyeBajaAF(const OpcionesListadoAF& o, Fecha baja) {
    using T = TipoListadoAF;
    const bool dadoDeBaja = baja != 0;
    const bool soloActivos = o.tipo == T::Inventario || (o.tipo == T::Ajustes && o.estado == u'A');
    const bool soloBajas = o.tipo == T::Bajas || (o.tipo == T::Ajustes && o.estado == u'B');
    // An asset that was never disposed of enters every listing except those limited to disposals.
    if (!dadoDeBaja) return !soloBajas;
    // Active-only listings drop a disposed asset whatever its date, before the period is checked.
    if (soloActivos) return false;
    // Whole days, as the dates were compared as YYYYMMDD.
    const double dia = std::floor(baja);
    // The period is half-open. A disposal on the Anterior day is left out, and one on the Actual
    // day is kept.
    return dia > std::floor(o.anterior) && dia <= std::floor(o.actual);
}

Importe RedondeoListadoAF(const OpcionesListadoAF& o, const Importe& x, int factorDecimales) {
    // Foreign amounts keep their cents even in a company without decimals.
    return o.extranjera ? RedondeoDecimales(x, 2) : RedondeoImporte(x, factorDecimales);
}

namespace {
// The amounts of the chosen track, in one place for both tracks.
struct PistaAF {
    Importe costoML, costoME, revML, revME, actAnt, actAct, perML, perME, acumML, acumME;
    Importe acaneaML, acaceaML, amejanML, amacanML, amejanME, amacanME, ajusteAmAc, netoML, netoME;
    Importe cierre, amacCierre;
    QString moneda, monedaRev;
};

// The aggregate initialisers must follow PistaAF's field order. The tax track has no
// foreign-currency fields, so those positions stay zero.
PistaAF Pista(const RegistroBien& b, QChar libro) {
    PistaAF p;
    if (libro == u'I') {
        p = {b.COSTOORIGMLI,
             {},
             b.COSTOREVTECI,
             {},
             b.VALORACTANTI,
             b.VALORACTACTI,
             b.AMORTPERMLI,
             {},
             b.AMORTACUMMLI,
             {},
             b.VALORACANEAI,
             b.VALORACACEAI,
             b.AMEJANMLI,
             b.AMACANMLI,
             {},
             {},
             b.AJUSTEAMACI,
             b.NETORESULMLI,
             {},
             b.VALORCIERREI,
             b.AMACCIERREI,
             b.MONEDAI,
             b.MONEDAREVTECI};
        return p;
    }
    p = {b.COSTOORIGMLC, b.COSTOORIGMEC, b.COSTOREVTECMLC, b.COSTOREVTECMEC, b.VALORACTANTC, b.VALORACTACTC,
         b.AMORTPERMLC,  b.AMORTPERMEC,  b.AMORTACUMMLC,   b.AMORTACUMMEC,   b.VALORACANEAC, b.VALORACACEAC,
         b.AMEJANMLC,    b.AMACANMLC,    b.AMEJANMEC,      b.AMACANMEC,      b.AJUSTEAMACC,  b.NETORESULMLC,
         b.NETORESULMEC, b.VALORCIERREC, b.AMACCIERREC,    b.MONEDAC,        b.MONEDAREVTECC};
    return p;
}
} // namespace

ValoresListadoAF ValoresBienListado(const OpcionesListadoAF& o, const RegistroBien& b, int factorDecimales) {
    using T = TipoListadoAF;
    const auto rnd = [&](const Importe& x) { return RedondeoListadoAF(o, x, factorDecimales); };
    const PistaAF p = Pista(b, o.libro);
    // A nonzero revaluation date switches the cost to the revalued cost and the currency to the
    // revaluation currency.
    const bool revaluado = RevaluacionAF(b, o.libro) != 0;
    const bool me = o.extranjera;
    ValoresListadoAF v;
    auto& a = v.a;
    v.moneda = me ? QStringLiteral("E") : (revaluado ? p.monedaRev : p.moneda).trimmed();
    // Anexo II is a roll-forward. Take an asset incorporated before Anterior, value 1000,
    // accumulated amortization 300, period amortization 100, and disposed of. Then a0=1000,
    // a2=1000, a3=0. Also a4=300, a5=400, a6=100, so a7=300-400+100=0 and a8=0.
    if (o.tipo == T::AnexoII) {
        const Importe valor = me ? p.costoME : p.cierre;
        const Importe amortAcum = me ? p.amacanME : p.amacCierre;
        const Importe periodo = me ? p.perME : p.perML;
        if (std::floor(IncorporacionAF(b, o.libro)) <= std::floor(o.anterior)) {
            a[0] = valor;
            a[4] = amortAcum;
        } else {
            a[1] = valor;
        }
        a[6] = periodo;
        if (BajaAF(b, o.libro) != 0) {
            a[2] = valor;
            a[5] = rnd(amortAcum + periodo);
        }
        a[3] = rnd(a[0] + a[1] - a[2]);
        a[7] = rnd(a[4] - a[5] + a[6]);
        a[8] = rnd(a[3] - a[7]);
        return v;
    }
    a[0] = me ? (revaluado ? p.revME : p.costoME) : (revaluado ? p.revML : p.costoML);
    // Foreign currency has no adjustment columns, so a1, a2 and a6 stay zero and the closing value
    // a3 equals a0.
    if (me) {
        a[3] = a[0];
        a[4] = p.netoME;
        a[5] = p.amacanME;
        a[7] = p.perME;
        a[8] = p.acumME;
    } else {
        a[1] = p.actAnt;
        // The adjustment is the change in the adjusted value over the period: previous value 1000
        // and current value 1200 give 200.
        a[2] = rnd(p.actAct - p.actAnt);
        a[3] = p.actAct;
        a[4] = p.netoML;
        a[5] = p.amacanML;
        a[6] = p.ajusteAmAc;
        a[7] = p.perML;
        a[8] = p.acumML;
    }
    // For last year's disposals, columns 2, 4, 8 and 9 are replaced with the track's other stored
    // values.
    if (o.tipo == T::Bajas && o.anioAnterior) {
        a[1] = me ? Importe() : p.acaneaML;
        a[3] = me ? a[0] : p.acaceaML;
        a[7] = me ? p.amejanME : p.amejanML;
        a[8] = me ? p.amacanME : p.amacanML;
    }
    // A disposed asset keeps its cost in the per-account listing, but its closing value and
    // accumulated amortization print as zero.
    if (o.tipo == T::PorCuenta && BajaAF(b, o.libro) != 0) a[3] = a[8] = Importe();
    // The swap comes after both overrides above, so the a7 just set is what moves into a4. Period
    // amortization then prints in column 5 and the net value in column 8.
    if (o.tipo == T::PorCuenta || o.tipo == T::Bajas) std::swap(a[4], a[7]);
    return v;
}
