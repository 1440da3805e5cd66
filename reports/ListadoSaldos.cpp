/*
 * Lists the trial balance, inflation adjustment and management kinds from the accounts already
 * gathered in cuentas_. Each account's values come from ValoresCuenta; they print as one line when
 * the chosen level is 1 and are added to every open level group in acumulado_ and to the grand
 * total. Kinds other than the management one first pass each account number to grupos_, so group
 * lines open and close around it.
 */
#include "reports/ListadoMovimientos.h"

// Kinds 4 (trial balance), 5 (inflation adjustment) and 6 (management listing): one line of
// totals per account from the grouped sums, with the level groups of kinds 4 and 5.
bool ListadoMovimientos::Saldos() {
    switch (o_.tipo) {
    case TipoListado::Ajuste:
        columnas_ =
            QStringLiteral("NRO.DE CTA   NOMBRE DE LA CUENTA                    SDO HISTORICO        AJUSTE "
                           "DEBITOS       AJUSTE CREDITOS        SALDO AJUSTADO");
        celdasColumnas_ = {QStringLiteral("NRO.CTA."),        QStringLiteral("NOMBRE"),
                           QStringLiteral("SDO HISTORICO"),   QStringLiteral("AJUSTE DEBITOS"),
                           QStringLiteral("AJUSTE CREDITOS"), QStringLiteral("SALDO AJUSTADO")};
        break;
    case TipoListado::Gestion:
        columnas_ =
            QStringLiteral("NRO DE CTA   NOMBRE DE LA CUENTA                     TOTAL DEBITOS        TOTAL "
                           "CREDITOS             RESULTADO");
        celdasColumnas_ = {QStringLiteral("NRO.CTA."), QStringLiteral("NOMBRE"), QStringLiteral("DEBITOS"),
                           QStringLiteral("CREDITOS"), QStringLiteral("RESULTADO")};
        break;
    default:
        columnas_ =
            QStringLiteral("NRO.DE CTA   NOMBRE DE LA CUENTA                     SDO ANTERIOR         TOTAL "
                           "DEBITOS        TOTAL CREDITOS          SALDO ACTUAL");
        celdasColumnas_ = {QStringLiteral("NRO.CTA."),       QStringLiteral("NOMBRE"),
                           QStringLiteral("SDO ANTERIOR"),   QStringLiteral("TOTAL DEBITOS"),
                           QStringLiteral("TOTAL CREDITOS"), QStringLiteral("SALDO ACTUAL")};
        break;
    }
    const bool conNiveles = o_.tipo != TipoListado::Gestion;
    Valores total;
    for (const CuentaListada& l : cuentas_) {
        // An account missing from the chart prints its number with a notice and adds nothing to
        // any total.
        if (!l.cuenta) {
            Celdas({CeldaTexto(l.numero.left(12)), CeldaTexto(QStringLiteral("CUENTA INEXISTENTE"))});
            if (!Linea(l.numero.left(12) + QStringLiteral("  CUENTA INEXISTENTE"))) return false;
            continue;
        }
        Valores v = ValoresCuenta(*l.cuenta);
        const bool sinMovimiento = v.P.EsCero() && v.D.EsCero() && v.C.EsCero();
        if (o_.tipo == TipoListado::Ajuste) {
            // Historic balance, the adjustment on its side, and the adjusted balance.
            const Importe ajustado = RedondeoDecimales(l.cuenta->salAjusAct, decimales_);
            if (sinMovimiento && ajustado.EsCero()) continue;
            // Example: a historic balance of 1000 and an adjusted one of 1150 give an adjustment
            // of 150 in the debit column and 0 in credits; an adjusted 900 would give 100 in
            // credits.
            const Importe ajuste = RedondeoDecimales(ajustado - v.B, decimales_);
            v = Valores{v.B,
                        ajuste > Importe() ? ajuste : Importe(),
                        ajuste < Importe() ? -ajuste : Importe(),
                        ajustado,
                        {}};
        } else if (sinMovimiento) {
            // The other kinds skip accounts with no previous balance, debits or credits.
            continue;
        }
        if (conNiveles && !grupos_.Cambia(l.numero)) return false;
        if (nivel_ == 1 && !LineaCuenta(l.numero, l.cuenta->nombre, v)) return false;
        for (Valores& a : acumulado_)
            a += v;
        total += v;
    }
    if (conNiveles && !grupos_.Cierra(1)) return false;
    // The totals line is printed only when something reached a page.
    return !t_.HuboHoja || LineaTotales(total);
}
