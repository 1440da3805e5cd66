/*
 * Builds the journal: it sets the column heading by country, scans the period's lines in entry
 * order and collects consecutive lines that share a date and entry number. Each collected entry
 * goes to emite, which prints a rule line with the date and number, then either one totals line or
 * each line with a closing rule, and adds the entry to the grand totals. The grand total line
 * closes the listing only when some sheet was printed.
 */
#include "reports/ListadoMovimientos.h"

// Kind 1: the journal, one ordered scan of the period's lines, buffered per entry because the
// unbalanced-only choice and level 2 need the entry's totals before anything is printed.
bool ListadoMovimientos::Diario() {
    // The country code "Z" switches the heading and labels to Portuguese.
    const bool brasil = p_.Pais == u"Z";
    columnas_ =
        brasil ? QStringLiteral("TC N.COMPR. CONTA        NOME DA CONTA                                   "
                                "DEBITOS              CREDITOS CONCEITO")
               : QStringLiteral("TC N.COMPR. NRO DE CTA   NOMBRE DE LA CUENTA                             "
                                "DEBITOS              CREDITOS CONCEPTO");
    celdasColumnas_ = {QStringLiteral("FECHA"),    QStringLiteral("ASIENTO"),  QStringLiteral("TC"),
                       QStringLiteral("N.COMPR."), QStringLiteral("N.CTA."),   QStringLiteral("NOMBRE"),
                       QStringLiteral("DEBITOS"),  QStringLiteral("CREDITOS"), QStringLiteral("CONCEPTO")};
    FiltroRenglones f;
    // The account range spans from 12 blanks to 12 'z', so only the dates and the entry range
    // limit the scan.
    f.desde = QString(12, u' ');
    f.hasta = QString(12, u'z');
    f.fechaDesde = o_.desde;
    f.fechaHasta = o_.hasta;
    CursorRenglones cursor(cn_, lado_, f, false);
    cursor.RangoAsientos(o_.asientoDesde, o_.asientoHasta);
    cursor.Abre();

    // A single totals line per entry is printed at level 2, and also when only unbalanced entries
    // are asked for.
    const bool soloTotales = nivel_ == 2 || o_.sinBalanceo;
    const QString blancos(21, u' ');
    // The new numbering grows only for entries that get printed, since skipped balanced entries
    // return before it.
    int renumerado = o_.asientoInicial;
    Importe totalDebe, totalHaber;
    std::vector<RenglonMovimiento> renglones;
    const auto emite = [&]() -> bool {
        if (renglones.empty()) return true;
        Importe debe, haber;
        for (const RenglonMovimiento& r : renglones)
            (r.dh == u"H" ? haber : debe) += RedondeoDecimales(ImporteRenglon(r, o_.extranjera), decimales_);
        haber = -haber;
        // A balanced entry is left out altogether: it prints nothing and does not count in the
        // grand totals.
        if (o_.sinBalanceo && debe == haber) return true;
        const RenglonMovimiento& primero = renglones.front();
        const QString numero =
            o_.renumera ? QStringLiteral("%1").arg(renumerado++, 6, 10, QChar(u'0')) : primero.asiento;
        const QString fecha = FechaADate(primero.fecha).toString(QStringLiteral("ddMMyy"));
        const QString raya(50, u'-');
        if (!Linea(raya + (brasil ? QStringLiteral("DATA: ") : QStringLiteral("FECHA: ")) + fecha +
                   (brasil ? QStringLiteral(" LANÇAMENTO: ") : QStringLiteral("   ASIENTO: ")) + numero +
                   raya))
            return false;
        if (soloTotales) {
            Celdas({CeldaTexto(primero.texto), {}, {}, {}, {}, {}, CeldaMonto(debe), CeldaMonto(haber)});
            if (!Linea(primero.texto.leftJustified(59, u' ', true) + Monto(debe, 21) + u' ' +
                       Monto(haber, 21)))
                return false;
        } else {
            for (const RenglonMovimiento& r : renglones) {
                const CuentaPlan* c = plan_.Busca(r.cuenta);
                // An account missing from the chart prints as "CUENTA INEXISTENTE".
                const QString nombre =
                    (c ? c->nombre : QStringLiteral("CUENTA INEXISTENTE")).leftJustified(30, u' ', true);
                // Any side other than "H" counts as a debit.
                const bool debito = r.dh != u"H";
                const Importe monto =
                    debito ? ImporteRenglon(r, o_.extranjera) : -ImporteRenglon(r, o_.extranjera);
                const QString concepto =
                    (r.ccosto.isEmpty() ? r.concepto : r.ccosto + u' ' + r.concepto).left(30).left(28);
                Celdas({CeldaFecha(r.fecha), CeldaTexto(numero), CeldaTexto(r.codigo), CeldaTexto(r.numero),
                        CeldaTexto(r.cuenta), CeldaTexto(nombre.trimmed()),
                        debito ? CeldaMonto(monto) : CeldaTipada{},
                        debito ? CeldaTipada{} : CeldaMonto(monto), CeldaTexto(concepto)});
                if (!Linea(r.codigo.leftJustified(2, u' ', true) + u' ' +
                           r.numero.leftJustified(8, u' ', true) + u' ' +
                           r.cuenta.leftJustified(12, u' ', true) + u' ' +
                           (debito ? nombre + QStringLiteral("   ") : QStringLiteral("   ") + nombre) + u' ' +
                           (debito ? Monto(monto, 21) : blancos) + u' ' +
                           (debito ? blancos : Monto(monto, 21)) + u' ' + concepto))
                    return false;
            }
            if (!Linea(QString(59, u' ') + QString(21, u'=') + u' ' + QString(21, u'='))) return false;
        }
        totalDebe += debe;
        totalHaber += haber;
        return true;
    };

    for (; !cursor.Eof(); cursor.Siguiente()) {
        const RenglonMovimiento& r = cursor.Actual();
        // A change of date or entry number against the collected entry's first line closes that
        // entry before the new line is taken.
        if (!renglones.empty() &&
            (r.fecha != renglones.front().fecha || r.asiento != renglones.front().asiento)) {
            if (!emite()) return false;
            renglones.clear();
        }
        // Lines that UsaRenglon rejects are dropped, and an entry left with no lines prints
        // nothing.
        if (UsaRenglon(r, o_.extranjera)) renglones.push_back(r);
    }
    // The last collected entry has no following line to close it, so it is sent here.
    if (!emite()) return false;
    if (!t_.HuboHoja) return true;
    if (t_.ExportarTotales == 1)
        Celdas({CeldaTexto(QStringLiteral("TOTAL")),
                {},
                {},
                {},
                {},
                {},
                CeldaMonto(totalDebe),
                CeldaMonto(totalHaber)});
    return Linea(
        (brasil ? QStringLiteral("TOTAL DEBITOS E CREDITOS:") : QStringLiteral("TOTAL DEBITOS Y CREDITOS:"))
            .leftJustified(59) +
        Monto(totalDebe, 21) + u' ' + Monto(totalHaber, 21));
}
