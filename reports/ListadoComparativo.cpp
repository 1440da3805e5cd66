/*
 * Prints the comparison of books against budget by account, cost centre or business area. Ejecuta
 * runs a fixed order: Prepara sets date bounds, levels and group titles; LeeFilas builds the rows;
 * LeeTramos runs one grouped query for the books and one for the budget, splitting each code's
 * sums into date bands; LeeDetalle optionally sums each code by a second dimension. Only then does
 * the print loop run, with MontosFila taking each row's amounts from those hashes, so no query
 * runs per row. Group closes and the general total come last from the per-level accumulators.
 */
#include "reports/ListadoComparativo.h"
#include "data/Conexion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Recordset.h"
#include "reports/LecturaMovimientos.h"
#include <QDate>

// Adds all five columns; used by the per-level accumulators.
ListadoComparativo::Montos& ListadoComparativo::Montos::operator+=(const Montos& o) {
    PR += o.PR;
    PB += o.PB;
    RB += o.RB;
    BB += o.BB;
    AB += o.AB;
    return *this;
}

ListadoComparativo::ListadoComparativo(const OpcionesComparativo& opciones,
                                       const ParametrosGenerales& parametros, Conexion& cn,
                                       RutinasImpresion& motor, TrabajoImpresion& t)
    : o_(opciones), p_(parametros), cn_(cn), motor_(motor), t_(t),
      pagina_(motor, t, 6, [this] { Encabezado(); }),
      cuentas_(opciones.cuentaDesde, opciones.cuentaHasta, {}, opciones.tipo == TipoComparativo::Cuentas),
      ccostos_(opciones.ccostoDesde, opciones.ccostoHasta, {}, opciones.tipo != TipoComparativo::Cuentas) {
    // The page asks the listing's own interrupt callback, and only when one is set.
    pagina_.interrumpe = [this] { return interrumpe && interrumpe(); };
}

QString ListadoComparativo::ColumnaCodigo() const {
    // Used only for the kinds other than accounts: business areas group by ANEGOC, cost centres by
    // CCOSTO.
    return o_.tipo == TipoComparativo::ANegocios ? QStringLiteral("ANEGOC") : QStringLiteral("CCOSTO");
}

bool ListadoComparativo::Ejecuta() {
    Prepara();
    if (!motor_.AbreListado(t_)) return false;
    bool terminado = true;
    // A structure with no levels prints nothing but still opens and closes the listing.
    if (niveles_ > 0) {
        LeeFilas();
        LeeTramos(false);
        LeeTramos(true);
        if (o_.detalle) LeeDetalle();
        for (const Fila& f : filas_) {
            // Rows not found in the chart print as inexistent and add to no total.
            if (!f.existe) {
                if (!SinControl(f.codigo.leftJustified(12, u' ', true) +
                                QStringLiteral("  CUENTA INEXISTENTE"))) {
                    terminado = false;
                    break;
                }
                continue;
            }
            const Montos m = MontosFila(f);
            // Rows whose five amounts are all zero are skipped.
            if (m.Ceros()) continue;
            if (!Fila1(f, m)) {
                terminado = false;
                break;
            }
        }
        if (terminado) {
            totalesAntesDeFila_ = 0;
            terminado = grupos_.Cierra(1) && SinControl({}) &&
                        LineaMontos({}, QStringLiteral("TOTAL GENERAL"), acumulado_[0], true);
        }
    }
    // An interruption is recorded as a cancellation before closing, so the result is false.
    if (pagina_.Interrumpido()) t_.Cancelado = true;
    motor_.CierraListado(t_);
    return terminado && !pagina_.Interrumpido() && !t_.Cancelado;
}

void ListadoComparativo::Prepara() {
    // Open dates become a fixed early or late day, so the band queries always compare against a
    // real date.
    const Fecha sinFin = DateAFecha(QDate(2099, 12, 31));
    desde_ = o_.desde > 0 ? o_.desde : DateAFecha(QDate(1900, 1, 1));
    hasta_ = o_.hasta > 0 ? o_.hasta : sinFin;
    finEjercicio_ = o_.finEjercicio > 0 ? o_.finEjercicio : sinFin;
    // Decimals come from the options, capped at 4; a negative value means the general parameter.
    decimales_ = o_.decimales >= 0 ? qMin(o_.decimales, 4) : p_.DecimalesImporte;
    // A selection applies only to accounts, and a blank group or "00" means none.
    grupo_ = o_.tipo == TipoComparativo::Cuentas && !o_.grupo.trimmed().isEmpty() && o_.grupo != u"00";
    const QString& estructura = o_.tipo == TipoComparativo::Cuentas   ? p_.EstructuraCuentasP
                                : o_.tipo == TipoComparativo::CCostos ? p_.EstructuraCCostos
                                                                      : p_.EstructuraANegocio;
    const QList<int> largos = LargosNivel(estructura);
    niveles_ = static_cast<int>(largos.size());
    // The level asked is held between 1 and the number of levels (at least 1).
    nivel_ = qBound(1, o_.nivel, qMax(1, niveles_));
    // One accumulator per level plus slot 0, which holds the general total printed at the end.
    acumulado_.assign(static_cast<std::size_t>(niveles_ + 1), Montos{});
    // The account range's first character limits the titles of the chart it lists.
    const QString desdeCuenta = o_.cuentaDesde.trimmed();
    const QChar primero =
        o_.tipo == TipoComparativo::Cuentas && !desdeCuenta.isEmpty() ? desdeCuenta[0] : QChar(u' ');
    const QString prefijo = o_.tipo == TipoComparativo::Cuentas   ? QStringLiteral("CG131")
                            : o_.tipo == TipoComparativo::CCostos ? QStringLiteral("CG151")
                                                                  : QStringLiteral("CG251");
    grupos_ = GruposNivel(largos, nivel_,
                          niveles_ > 0 ? LeeTitulosNivel(prefijo, primero, cn_) : QHash<QString, QString>{});
    grupos_.abre = [this](int i, const QString& p, const QString& titulo) { return GrupoAbre(i, p, titulo); };
    grupos_.cierra = [this](int i, const QString& p, const QString* titulo) {
        return GrupoCierra(i, p, titulo);
    };
}

void ListadoComparativo::LeeFilas() {
    filas_.clear();
    const ConfiguracionBD& c = cn_.Config();
    const RangoCuentas& rango = RangoFilas();
    const bool extranjera = o_.extranjera;
    const auto lee = [&](const QString& sql, const std::function<void(const Recordset&)>& fila) {
        Recordset rs;
        QString texto = sql;
        AbreRecordset(rs, texto, cn_);
        for (; !rs.Eof(); rs.Siguiente())
            fila(rs);
    };
    if (o_.tipo != TipoComparativo::Cuentas) {
        lee(QStringLiteral("SELECT CCOSTO, NOMBRE FROM ") +
                (o_.tipo == TipoComparativo::CCostos ? QStringLiteral("CCOSTOS")
                                                     : QStringLiteral("CCOSTO2")) +
                RangoWhere(QStringLiteral("CCOSTO"), rango.desde, rango.hasta, {}, c) +
                QStringLiteral(" ORDER BY CCOSTO"),
            [&](const Recordset& rs) {
                const QString codigo = rs.Texto(QStringLiteral("CCOSTO")).trimmed();
                // Each trimmed code is also checked with rango.Admite before it becomes a row.
                if (rango.Admite(codigo))
                    filas_.push_back({codigo, rs.Texto(QStringLiteral("NOMBRE")), extranjera, true});
            });
        return;
    }
    const QString tipoCuenta = o_.tipoCuenta.trimmed();
    const auto admite = [&](const Fila& f, const QString& moneda) {
        // The account-type filter compares the first character of CODMONEDA with it; blank admits
        // every account.
        return tipoCuenta.isEmpty() || moneda.left(1) == tipoCuenta;
    };
    const QString columnas = QStringLiteral("SELECT NROCUENTA, NOMCUENTA, CODMONEDA, GENCCOSTO FROM CUENTAP");
    // Without a selection the rows are the chart in number order, each in the listing's currency.
    if (!grupo_) {
        lee(columnas + RangoWhere(QStringLiteral("NROCUENTA"), rango.desde, rango.hasta, {}, c) +
                QStringLiteral(" ORDER BY NROCUENTA"),
            [&](const Recordset& rs) {
                const Fila f{rs.Texto(QStringLiteral("NROCUENTA")).trimmed(),
                             rs.Texto(QStringLiteral("NOMCUENTA")), extranjera,
                             rs.Texto(QStringLiteral("GENCCOSTO")).trimmed() == u"S"};
                if (rango.Admite(f.codigo) && admite(f, rs.Texto(QStringLiteral("CODMONEDA"))))
                    filas_.push_back(f);
            });
        return;
    }
    // A selection lists its accounts in its own order, each in its own currency.
    QHash<QString, std::pair<Fila, QString>> plan;
    // With a selection the whole chart is read into a hash keyed by trimmed number, then the
    // group's entries are walked in their order.
    lee(columnas, [&](const Recordset& rs) {
        const QString codigo = rs.Texto(QStringLiteral("NROCUENTA")).trimmed();
        plan.insert(codigo, {Fila{codigo, rs.Texto(QStringLiteral("NOMCUENTA")), false,
                                  rs.Texto(QStringLiteral("GENCCOSTO")).trimmed() == u"S"},
                             rs.Texto(QStringLiteral("CODMONEDA"))});
    });
    for (const CuentaGrupo& g : LeeGrupoCuentas(o_.grupo, false, cn_)) {
        const QString codigo = g.cuenta.trimmed();
        const auto p = plan.constFind(codigo);
        if (codigo.isEmpty() || p == plan.cend()) {
            // A blank entry or one not in the chart becomes an inexistent row, its text padded or
            // cut to 12.
            filas_.push_back({g.cuenta.leftJustified(12, u' ', true), {}, false, false, false});
            continue;
        }
        Fila f = p->first;
        // The currency comes from the group entry: "L" is local, any other value foreign.
        f.extranjera = g.moneda.trimmed() != u"L";
        // The walk stops at the first entry whose padded number is above the upper bound, so no
        // later entry is listed even if it is lower.
        if (codigo.leftJustified(12) > rango.hasta) break;
        if (rango.Admite(codigo) && admite(f, p->second)) filas_.push_back(f);
    }
}

namespace {
// Lines of the period that count in its columns: voucher code "AP" (and a blank code is no "AP").
QString NoAP(const QString& q) {
    // NULL codes are admitted explicitly because in SQL "CODIGO <> 'AP'" is not true for NULL; q
    // is the table alias with its dot, or empty.
    return QStringLiteral("(") + q + QStringLiteral("CODIGO IS NULL OR ") + q +
           QStringLiteral("CODIGO <> 'AP')");
}
} // namespace

void ListadoComparativo::LeeTramos(bool presupuesto) {
    const ConfiguracionBD& c = cn_.Config();
    const bool cuentas = o_.tipo == TipoComparativo::Cuentas;
    // Books accounts report to their budget account through CTAPRESUP.
    const bool union_ = cuentas && !presupuesto;
    const QString q = union_ ? QStringLiteral("I.") : QString();
    const QString fecha = q + QStringLiteral("FECHA");
    QString tramo = QStringLiteral("CASE ");
    // Bands: 3 only for the budget, after the fiscal year end; 2 after the period; 1 from the
    // period start on and not AP; 0 otherwise, that is before the period or an AP line within it.
    // Budget lines with the year ending in December and a January–June period: August gives 2, the
    // next year 3, an AP line in March 0.
    if (presupuesto)
        tramo += QStringLiteral("WHEN ") + fecha + QStringLiteral(" > ") + FechaSQLDesde(finEjercicio_, c) +
                 QStringLiteral(" THEN 3 ");
    tramo += QStringLiteral("WHEN ") + fecha + QStringLiteral(" > ") + FechaSQLDesde(hasta_, c) +
             QStringLiteral(" THEN 2 WHEN ") + fecha + QStringLiteral(" >= ") + FechaSQLDesde(desde_, c) +
             QStringLiteral(" AND ") + NoAP(q) + QStringLiteral(" THEN 1 ELSE 0 END");
    // Books lines of accounts group by the budget account of their account (CTAPRESUP), budget
    // lines by CUENTA, the other kinds by ColumnaCodigo.
    const QString codigo = union_    ? QStringLiteral("C.CTAPRESUP")
                           : cuentas ? QStringLiteral("CUENTA")
                                     : ColumnaCodigo();
    QString sql = QStringLiteral("SELECT ") + codigo + QStringLiteral(" AS COD, ") + tramo +
                  QStringLiteral(" AS TRAMO, SUM(") + q + QStringLiteral("IMPSLOCAL) AS T1, SUM(") + q +
                  QStringLiteral("IMPSEXTR) AS T2 FROM ");
    sql += union_ ? QStringLiteral("ASIENTOI I INNER JOIN CUENTAS C ON I.CUENTA = C.NROCUENTA")
                  : (presupuesto ? QStringLiteral("ASIENTPI") : QStringLiteral("ASIENTOI"));
    // The band expression is repeated in GROUP BY so each code gets one row per band.
    sql += QStringLiteral(" WHERE ") + codigo + QStringLiteral(" IS NOT NULL GROUP BY ") + codigo +
           QStringLiteral(", ") + tramo;
    QHash<QString, Tramos>& destino = presupuesto ? presupuesto_ : libros_;
    // Cleared first, so calling again replaces the earlier sums.
    destino.clear();
    Recordset rs;
    AbreRecordset(rs, sql, cn_);
    for (; !rs.Eof(); rs.Siguiente()) {
        // Each band adds to the total; bands 1 to 3 also to their own slot, band 0 only to the
        // total.
        Tramos& t = destino[rs.Texto(QStringLiteral("COD")).trimmed()];
        const Importe montos[2] = {rs.ImporteDe(QStringLiteral("T1")), rs.ImporteDe(QStringLiteral("T2"))};
        const qint64 n = rs.Entero(QStringLiteral("TRAMO"));
        for (int m = 0; m < 2; ++m) {
            t.total[m] += montos[m];
            if (n == 1) t.periodo[m] += montos[m];
            if (n == 2) t.posterior[m] += montos[m];
            if (n == 3) t.fueraAnio[m] += montos[m];
        }
    }
}

void ListadoComparativo::LeeDetalle() {
    const ConfiguracionBD& c = cn_.Config();
    const bool cuentas = o_.tipo == TipoComparativo::Cuentas;
    detalle_.clear();
    nombresDetalle_.clear();
    for (const bool presupuesto : {false, true}) {
        const bool union_ = !presupuesto;
        const QString q = union_ ? QStringLiteral("I.") : QString();
        QString codigo, otro;
        if (cuentas) {
            codigo = union_ ? QStringLiteral("C.CTAPRESUP") : QStringLiteral("CUENTA");
            otro = q + QStringLiteral("CCOSTO");
        } else {
            codigo = q + ColumnaCodigo();
            otro = union_ ? QStringLiteral("C.CTAPRESUP") : QStringLiteral("CUENTA");
        }
        // Two passes, books joined to CUENTAS then budget: for accounts the code is the budget
        // account and the detail the cost centre; otherwise the reverse. Only non-AP lines within
        // the period count.
        QString sql = QStringLiteral("SELECT ") + codigo + QStringLiteral(" AS COD, ") + otro +
                      QStringLiteral(" AS DET, SUM(") + q + QStringLiteral("IMPSLOCAL) AS T1, SUM(") + q +
                      QStringLiteral("IMPSEXTR) AS T2 FROM ") +
                      (union_ ? QStringLiteral("ASIENTOI I INNER JOIN CUENTAS C ON I.CUENTA = C.NROCUENTA")
                              : QStringLiteral("ASIENTPI")) +
                      QStringLiteral(" WHERE ") + codigo + QStringLiteral(" IS NOT NULL AND ") + q +
                      QStringLiteral("FECHA BETWEEN ") + FechaSQLDesde(desde_, c) + QStringLiteral(" AND ") +
                      FechaSQLDesde(hasta_, c) + QStringLiteral(" AND ") + NoAP(q) +
                      QStringLiteral(" GROUP BY ") + codigo + QStringLiteral(", ") + otro;
        Recordset rs;
        AbreRecordset(rs, sql, cn_);
        for (; !rs.Eof(); rs.Siguiente()) {
            MontosDetalle& d = detalle_[rs.Texto(QStringLiteral("COD")).trimmed()]
                                       [rs.Texto(QStringLiteral("DET")).trimmed()];
            // Both currencies: a selection's rows choose theirs one by one.
            Importe* destino = presupuesto ? d.presupuesto : d.real;
            // Assigned, not added: GROUP BY gives one row per code and detail in each pass.
            destino[0] = rs.ImporteDe(QStringLiteral("T1"));
            destino[1] = rs.ImporteDe(QStringLiteral("T2"));
        }
    }
    // Names of the detail dimension: cost centres for an account listing, accounts for the other
    // kinds.
    QString sql = cuentas ? QStringLiteral("SELECT CCOSTO AS COD, NOMBRE AS NOMBRE FROM CCOSTOS")
                          : QStringLiteral("SELECT NROCUENTA AS COD, NOMCUENTA AS NOMBRE FROM CUENTAP");
    Recordset rs;
    AbreRecordset(rs, sql, cn_);
    for (; !rs.Eof(); rs.Siguiente())
        nombresDetalle_.insert(rs.Texto(QStringLiteral("COD")).trimmed(), rs.Texto(QStringLiteral("NOMBRE")));
}

ListadoComparativo::Montos ListadoComparativo::MontosFila(const Fila& f) const {
    const int m = f.extranjera ? 1 : 0;
    const int r = f.extranjera ? 2 : p_.DecimalesImporte;
    // value() gives empty bands for a code with no lines, so its amounts come out zero.
    const Tramos l = libros_.value(f.codigo);
    const Tramos b = presupuesto_.value(f.codigo);
    // The books' later band is rounded on its own before the subtraction: 2 decimals in foreign
    // currency, RedondeoImporte with the factor in local.
    const Importe posterior = f.extranjera ? RedondeoDecimales(l.posterior[1], 2)
                                           : RedondeoImporte(l.posterior[0], p_.FactorDecimales);
    Montos x;
    x.PR = RedondeoDecimales(l.periodo[m], r);
    x.RB = RedondeoDecimales(l.total[m] - posterior, r);
    x.PB = RedondeoDecimales(b.periodo[m], r);
    // Budget total 1200 with 300 in the period, 500 later and 100 past the year gives PB 300, BB
    // 1200 − 500 − 100 = 600 and AB 1100.
    x.BB = RedondeoDecimales(b.total[m] - b.posterior[m] - b.fueraAnio[m], r);
    x.AB = RedondeoDecimales(b.total[m] - b.fueraAnio[m], r);
    return x;
}
