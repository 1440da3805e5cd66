/*
 * Prints the general ledger. For each listed account it prints its lines, optional month totals
 * with a running balance, and an account total, then a grand total. Mayor relies on
 * LeeCuentasListadas having opened lineasMayor_, read sumas_ and filled cuentas_. It walks
 * cuentas_ in order and moves the one shared cursor to each account, so the cursor's order by
 * account is what pairs lines with accounts. Each printed line goes through Linea, which takes the
 * cells set just before it by Celdas.
 */
#include "reports/ListadoMovimientos.h"

namespace {
// Gives year times 100 plus month, so every day of month 7 of year 12 yields 1207. Lines compare
// these values to detect a change of month.
int Mes(Fecha f) {
    const QDate d = FechaADate(f);
    return d.year() * 100 + d.month();
}

// Appends `v` cut or padded with blanks to `ancho` characters: a million ledger lines afford no
// intermediate strings.
void Columna(QString& linea, QStringView v, qsizetype ancho) {
    // A value longer than ancho is cut. A shorter one is padded, so "AB" at width 6 gets four
    // blanks, and max keeps the pad at zero when v already fills the width.
    linea.append(v.left(ancho));
    linea.resize(linea.size() + std::max<qsizetype>(ancho - v.size(), 0), u' ');
}
} // namespace

// Kind 2: the general ledger. The previous balances come from a grouped query; the lines, and
// the period's totals added up from them, from one scan ordered by account, with the entry's
// text joined.
bool ListadoMovimientos::Mayor() {
    // The running-balance column replaces the concept only when month totals and balance printing
    // are both asked for.
    const bool conSaldo = o_.totalMes && o_.imprimeSaldo;
    columnas_ =
        QStringLiteral("NRO.DE CTA   NOMBRE              FECHA  N.ASTO TC N.COMPR.               DEBITOS     "
                       "         CREDITOS ") +
        (conSaldo ? QStringLiteral("  SALDO DEL EJERCICIO") : QStringLiteral("CONCEPTO"));
    columnas2_ = QString(44, u' ') + QStringLiteral("SALDO ANTERIOR") + QString(54, u' ') +
                 QStringLiteral("SALDO ACTUAL");
    celdasColumnas_ = {QStringLiteral("FECHA"),
                       QStringLiteral("N.ASTO"),
                       QStringLiteral("TC"),
                       QStringLiteral("N.COMPR."),
                       QStringLiteral("DEBITOS"),
                       QStringLiteral("CREDITOS"),
                       conSaldo ? QStringLiteral("SALDO EJERCICIO") : QStringLiteral("CONCEPTO"),
                       QStringLiteral("TEXTO")};
    const bool enCeldas = motor_.UsaCeldas();
    // Opened in LeeCuentasListadas and ordered by account. Situa places it at the account's first
    // line, and the loop below stops at the first line of another account.
    CursorRenglones& cursor = *lineasMayor_;

    const QString blancos(21, u' ');
    const auto importes = [&](const Importe& a, const Importe& b, const Importe& c, const Importe& d) {
        return Monto(a, 21) + u' ' + Monto(b, 21) + u' ' + Monto(c, 21) + u' ' + Monto(d, 21);
    };
    Valores total;
    bool primera = true;
    std::vector<RenglonMovimiento> renglones; // the account's lines, read before its heading
    for (const CuentaListada& l : cuentas_) {
        // A group may name an account absent from the chart. It prints as nonexistent, with no
        // amounts, and stays out of the totals.
        if (!l.cuenta) {
            Celdas({CeldaTexto(l.numero.left(12)), CeldaTexto(QStringLiteral("CUENTA INEXISTENTE"))});
            if (!Linea(l.numero.left(12) + QStringLiteral("  CUENTA INEXISTENTE"))) return false;
            continue;
        }
        const CuentaPlan& c = *l.cuenta;
        // The copy from sumas_ gets each line's period added below, so ValoresCuenta sees the
        // whole period before anything of the account is printed.
        SumasCuenta sumas = sumas_.value(c.numero);
        renglones.clear();
        for (cursor.Situa(c.numero); !cursor.Eof() && cursor.Actual().cuenta == c.numero;
             cursor.Siguiente()) {
            const RenglonMovimiento& r = cursor.Actual();
            sumas.SumaAlPeriodo(r.dh, r.local, r.extranjero);
            renglones.push_back(r);
        }
        const Valores v = ValoresCuenta(c, sumas);
        // Accounts with no previous balance, debits or credits print nothing, not even a page
        // break.
        if (v.P.EsCero() && v.D.EsCero() && v.C.EsCero()) continue;
        const bool extranjera = Extranjera(&c);
        // With cambioHoja, each printed account after the first starts a new page.
        if (o_.cambioHoja && !primera && !pagina_.NuevaPagina()) return false;
        primera = false;
        // nivel_ is 1 or 2 here. At 2 the account heading and its lines are left out, and only
        // month totals and the account total print.
        if (nivel_ == 1) {
            Celdas({CeldaTexto(c.numero), CeldaTexto(c.nombre.trimmed())});
            if (!Linea(c.numero.leftJustified(12) + u' ' + c.nombre)) return false;
        }
        Importe saldo = v.P, inicioMes = v.P, debeMes, haberMes;
        int mes = 0;
        // Prints the month in mes as month then two-digit year, so mes 201207 gives "0712", with
        // its opening, debits, credits and closing. It then carries the closing into the next
        // month and clears the month's sums.
        const auto totalMes = [&]() -> bool {
            const QString mmaa = QStringLiteral("%1%2")
                                     .arg(mes % 100, 2, 10, QChar(u'0'))
                                     .arg(mes / 100 % 100, 2, 10, QChar(u'0'));
            const Importe fin = inicioMes + debeMes - haberMes;
            Celdas({CeldaTexto(QStringLiteral("TOTAL MES")), CeldaTexto(mmaa), CeldaMonto(inicioMes),
                    CeldaMonto(debeMes), CeldaMonto(haberMes), CeldaMonto(fin)});
            const bool ok = Linea((QStringLiteral("TOTAL MES ") + mmaa).leftJustified(37) +
                                  importes(inicioMes, debeMes, haberMes, fin));
            inicioMes = fin;
            debeMes = haberMes = Importe();
            return ok;
        };
        for (const RenglonMovimiento& r : renglones) {
            if (!UsaRenglon(r, extranjera)) continue;
            // A month total prints before the first line of a new month. mes stays 0 until a line
            // is used, so no total comes before the first line.
            if (o_.totalMes && mes != 0 && Mes(r.fecha) != mes && !totalMes()) return false;
            mes = Mes(r.fecha);
            const Importe monto = ImporteRenglon(r, extranjera);
            const bool debito = r.dh != u"H";
            saldo += monto;
            (debito ? debeMes : haberMes) += debito ? monto : -monto;
            if (nivel_ != 1) continue;
            const QString texto =
                c.genccosto == u"S" ? r.texto.left(18).leftJustified(18) + u' ' + r.ccosto : r.texto.left(30);
            const QDate fecha = FechaADate(r.fecha);
            // Only the form the target takes is built: a million lines edited twice cost seconds.
            if (enCeldas) {
                const CeldaTipada valor = debito ? CeldaMonto(monto) : CeldaMonto(-monto);
                Celdas({CeldaFecha(r.fecha), CeldaTexto(r.asiento), CeldaTexto(r.codigo),
                        CeldaTexto(r.numero), debito ? valor : CeldaTipada{}, debito ? CeldaTipada{} : valor,
                        conSaldo ? CeldaMonto(saldo) : CeldaTexto(r.concepto.left(28)),
                        CeldaTexto(texto.trimmed())});
                if (!Linea({})) return false;
                continue;
            }
            QString linea;
            linea.reserve(170);
            Columna(linea.append(u' '), texto, 32);
            // Writes the date as ddmmyy digit by digit, so day 5 of month 7 of year 2012 gives
            // 050712.
            if (fecha.isValid())
                for (const int v : {fecha.day(), fecha.month(), fecha.year() % 100})
                    linea.append(QChar(u'0' + v / 10)).append(QChar(u'0' + v % 10));
            Columna(linea.append(u' '), r.asiento, 6);
            Columna(linea.append(u' '), r.codigo, 2);
            Columna(linea.append(u' '), r.numero, 8);
            linea.append(u' ')
                .append(debito ? Monto(monto, 21) : blancos)
                .append(u' ')
                .append(debito ? blancos : Monto(-monto, 21))
                .append(u' ')
                .append(conSaldo ? Monto(saldo, 21) : QStringView(r.concepto).left(28));
            if (!Linea(linea)) return false;
        }
        // Closes the account's last month, but only if at least one line was used.
        if (o_.totalMes && mes != 0 && !totalMes()) return false;
        // The double rules go under the debit and credit columns, and only when the account moved
        // in the period.
        if (nivel_ == 1 && !(v.D + v.C).EsCero() &&
            !Linea(QString(59, u' ') + QString(21, u'=') + u' ' + QString(21, u'=')))
            return false;
        Celdas({CeldaTexto(QStringLiteral("TOTAL")), CeldaTexto(c.numero), CeldaTexto(c.nombre.trimmed()),
                CeldaMonto(v.P), CeldaMonto(v.D), CeldaMonto(v.C), CeldaMonto(v.B)});
        if (!Linea((QStringLiteral("TOT.") + c.numero.leftJustified(12) + u' ' + c.nombre.trimmed())
                       .leftJustified(37, u' ', true) +
                   importes(v.P, v.D, v.C, v.B)))
            return false;
        total += v;
    }
    // Without HuboHoja the grand total is skipped, yet the listing still counts as finished.
    if (!t_.HuboHoja) return true;
    // The grand total carries cells only when totals are exported; otherwise its line goes out
    // with none.
    if (t_.ExportarTotales == 1)
        Celdas({CeldaTexto(QStringLiteral("TOTALES")),
                {},
                {},
                CeldaMonto(total.P),
                CeldaMonto(total.D),
                CeldaMonto(total.C),
                CeldaMonto(total.B)});
    return Linea(QStringLiteral("TOTALES").leftJustified(37) + importes(total.P, total.D, total.C, total.B));
}
