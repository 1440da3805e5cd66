/*
 * Prints the balance-sheet listing for ListadoMovimientos. For each listed account it derives the
 * figures A, B and P under the chosen valuation, skips accounts whose figures are all zero, moves
 * the level groups, adds to every accumulator and prints a detail line only at level 1. At the
 * first account not below the result account the balance part's groups are closed and the income
 * statement starts once, on a new page if a sheet was already printed. Every printing step returns
 * false to stop, and the method returns false at once.
 */
#include "accounts/Cotizaciones.h"
#include "data/Fecha.h"
#include "reports/ListadoMovimientos.h"

namespace {
// Six characters, year then month, the key LeeIndice receives for a period.
QString Periodo(const QDate& d) {
    return d.toString(QStringLiteral("yyyyMM"));
}
} // namespace

// Kind 3: the balance sheet and, from the first result account on, the income statement, in
// one of five valuations.
bool ListadoMovimientos::Balance() {
    const int v = o_.valuacion;
    const QString tituloA =
        v == 3 ? QStringLiteral("SALDO EJ.ANT.AJUST.") : QStringLiteral("  ACUMULADO PERIODO");
    const QDate cierre = FechaADate(p_.AjusteHasta);
    // Plain layout: every column named on one line; presentation layout with valuation 3: the two
    // closing dates a year apart on a second line; other presentation layouts: period and balance.
    if (!o_.formatoPresentacion) {
        columnas_ = QStringLiteral("NRO.DE CTA NOMBRE DE LA CUENTA              ") + tituloA +
                    QStringLiteral("          SALDO DEUDOR   SALDO ACREEDOR        T  O  T  A  L  E  S");
    } else if (v == 3) {
        columnas_ = QString(44, u' ') + QStringLiteral("Ejercicio finalizado el");
        columnas2_ = FechaDiaMesAnio(cierre.addYears(-1)).rightJustified(56) +
                     FechaDiaMesAnio(cierre).rightJustified(22);
    } else {
        columnas_ = QString(39, u' ') + QStringLiteral("ACUMULADO PERIODO          SALDO CUENTA");
    }
    celdasColumnas_ = {
        QStringLiteral("NRO.CTA."),     QStringLiteral("NOMBRE"),         tituloA.trimmed(),
        QStringLiteral("SALDO DEUDOR"), QStringLiteral("SALDO ACREEDOR"), QStringLiteral("TOTALES")};
    // A rate of 0 is taken as 1.
    const long double cotizacion = o_.cotizacion == 0 ? 1.0L : static_cast<long double>(o_.cotizacion);
    // Valuation 3 carries last year's closing balance forward by the index ratio of a year.
    long double razon = 1;
    // Example: index 150 at closing and 120 a year before give razon 1.25, so a previous balance
    // of 1000 becomes A = 1250; a missing, zero or falling index leaves razon at 1.
    if (v == 3) {
        const double actual = LeeIndice(Periodo(cierre), 1, cn_);
        const double anterior = LeeIndice(Periodo(cierre.addYears(-1)), 1, cn_);
        if (actual != 0 && anterior != 0 && actual > anterior)
            razon = static_cast<long double>(actual) / static_cast<long double>(anterior);
    }
    const QString resultado = lado_.CtaResultado(p_).trimmed();
    // Two blanks of indent per level below the first, at most 4: one level gives 0, two give 2,
    // three or more give 4.
    const int sangria = qMin(2 * (niveles_ - 1), 4);
    for (const CuentaListada& l : cuentas_) {
        // An entry with no chart row is printed as inexistent and adds to no accumulator.
        if (!l.cuenta) {
            Celdas({CeldaTexto(l.numero.left(12)), CeldaTexto(QStringLiteral("CUENTA INEXISTENTE"))});
            if (!Linea(l.numero.left(12) + QStringLiteral("  CUENTA INEXISTENTE"))) return false;
            continue;
        }
        const CuentaPlan& c = *l.cuenta;
        // Only foreign-currency accounts in valuations 1 and 3 convert; they take the valuation-1
        // figures times the rate, so under valuation 3 their A is B − P and not the indexed
        // previous balance.
        const bool convierte = o_.convierte && c.moneda == u"E" && (v == 1 || v == 3);
        Valores x;
        if (v == 1 || v == 4 || convierte) {
            x = ValoresCuenta(c);
            if (convierte) {
                x.B = x.B.Por(cotizacion, decimales_);
                x.P = x.P.Por(cotizacion, decimales_);
            } else if (v == 4 && o_.convierte && c.moneda != u"E") {
                // Valuation 4 converting a local account: B and P both become the adjusted balance
                // over the rate, so A is 0; 1000 at rate 4 gives 250.
                x.B = x.P = Importe::DeDouble(c.salAjusAct.ADouble() / cotizacion, 2);
            }
            // For valuation 1, 4 or a converted account, A is B minus P.
            x.A = x.B - x.P;
        } else if (v == 2) {
            x.B = RedondeoDecimales(c.salAjusAnt, decimales_);
        } else if (v == 3) {
            x.B = RedondeoDecimales(c.salAjusAct, decimales_);
            x.A = c.salEjerAnt.Por(razon, decimales_);
        } else {
            // The remaining valuations: adjusted current balance divided by the rate, rounded to 2
            // decimals, with A and P left at zero.
            x.B = Importe::DeDouble(c.salAjusAct.ADouble() / cotizacion, 2);
        }
        // An account with all three figures zero is neither printed nor accumulated.
        if (x.B.EsCero() && x.P.EsCero() && x.A.EsCero()) continue;
        // Both numbers are padded to 12 before comparing, so the test is by text position;
        // resultados_ makes it fire for one account only.
        if (!resultados_ && !resultado.isEmpty() &&
            c.numero.leftJustified(12) >= resultado.leftJustified(12)) {
            // The income statement begins on a page of its own, once.
            resultados_ = true;
            // The balance part's groups close and print their totals before Olvida clears them, so
            // the income statement's groups start empty.
            if (!grupos_.Cierra(1)) return false;
            grupos_.Olvida();
            titulo_ =
                QStringLiteral(" Estado de Resultados ") + NombreValuacion(v, p_.MonedaExtranjera) + u' ';
            if (t_.HuboHoja && !pagina_.NuevaPagina()) return false;
        }
        if (!grupos_.Cambia(c.numero)) return false;
        for (Valores& a : acumulado_)
            a += x;
        if (nivel_ != 1) continue;
        // B decides the column: zero or above is debit, below zero is printed negated as credit.
        const bool deudor = x.B >= Importe();
        Celdas({CeldaTexto(c.numero), CeldaTexto(c.nombre.trimmed()), CeldaMonto(x.A),
                deudor ? CeldaMonto(x.B) : CeldaTipada{}, deudor ? CeldaTipada{} : CeldaMonto(-x.B)});
        if (o_.formatoPresentacion) {
            if (!Linea((QString(sangria, u' ') + c.nombre.trimmed()).leftJustified(36, u' ', true) +
                       Monto(x.A, 20) + u' ' + Monto(x.B, 21)))
                return false;
        } else if (!Linea((c.numero + u' ' + c.nombre).leftJustified(42, u' ', true) + Monto(x.A, 21) + u' ' +
                          (deudor ? Monto(x.B, 21) : QString(17, u' ') + Monto(-x.B, 21)))) {
            return false;
        }
    }
    // Closes the groups still open after the last account.
    return grupos_.Cierra(1);
}
