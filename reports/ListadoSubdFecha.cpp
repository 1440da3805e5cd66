/*
 * Lists the subsidiary lines read through CursorSubdiarios in section, date, code, entry and line
 * order, breaking first on the section and then on the date. The sums captured by the lambdas are
 * printed and reset at each break. A date total prints at every date change and before each
 * section total, and a section total prints at every section change and at the end. When
 * d_.Subdiarios() is false, the headings and cells take an extra line-number column.
 */
#include "reports/ListadoSubdiarios.h"

// Kind 1: the lines by section and date, with date and section totals.
bool ListadoSubdiarios::PorFecha() {
    const bool subd = d_.Subdiarios();
    const QString codigo = d_.encabezadoCodigo;
    if (subd) {
        columnas_ =
            QStringLiteral("  TC SUC. N.COMPR. C.SUBDIARIO  NOMBRE                       DEBITOS       "
                           "CREDITOS NUMRO.DE CTA N.ASTO CONCEPTO                 ");
        celdasColumnas_ = {
            QStringLiteral("FECHA"),    QStringLiteral("TC"),          QStringLiteral("SUC."),
            QStringLiteral("N.COMPR."), QStringLiteral("C.SUBDIARIO"), QStringLiteral("NOMBRE"),
            QStringLiteral("DEBITOS"),  QStringLiteral("CREDITOS"),    QStringLiteral("NUMRO.DE CTA"),
            QStringLiteral("N.COM.R."), QStringLiteral("CONCEPTO")};
    } else {
        columnas_ =
            QStringLiteral("  TC SUC. N.COMPR. ") + codigo + QStringLiteral(" NOMBRE ") +
            d_.encabezadoNombre +
            QStringLiteral("       DEBITOS       CREDITOS NUMRO.DE CTA N.ASTO RENG CONCEPTO                ");
        celdasColumnas_ = {QStringLiteral("FECHA"),
                           QStringLiteral("TC"),
                           QStringLiteral("SUC."),
                           QStringLiteral("N.COMPR."),
                           codigo.trimmed(),
                           d_.encabezadoNombre + QStringLiteral("NOMBRE "),
                           QStringLiteral("DEBITOS"),
                           QStringLiteral("CREDITOS"),
                           QStringLiteral("NUMRO.DE CTA"),
                           QStringLiteral("N.ASTO."),
                           QStringLiteral("RENG."),
                           QStringLiteral("CONCEPTO")};
    }
    const QString raya(131, u'-');
    CursorSubdiarios cursor(cn_, d_);
    const QString c = d_.columna;
    // Only rows in the date and code ranges whose code is above '!' and not null are read. The
    // order begins with the first largoSeccion_ characters of the code, so each section comes
    // together.
    cursor.Abre(CondicionFechasSubd(o_.desde, o_.hasta, cn_) +
                    CondicionRangoSubd(c, codigos_.desde, codigos_.hasta, cn_) + QStringLiteral(" AND ") + c +
                    QStringLiteral(" > '!' AND ") + c + QStringLiteral(" IS NOT NULL"),
                QStringLiteral(" ORDER BY LEFT$(") + c + QStringLiteral(" , ") +
                    QString::number(largoSeccion_) + QStringLiteral(") , FECHA , ") + c +
                    QStringLiteral(" , ASIENTO , RNG "));
    QString seccion;
    bool enSeccion = false;
    Fecha fecha = 0;
    Importe debeFecha, haberFecha, debeSeccion, haberSeccion;
    const auto cierraFecha = [&] {
        CeldasTotal({CeldaTexto(QStringLiteral("TOTAL FECHA:")),
                     {},
                     {},
                     {},
                     {},
                     {},
                     CeldaMonto(debeFecha),
                     CeldaMonto(haberFecha)});
        // The label is padded to 54, the width of the columns before DEBITOS on a line, so the
        // totals fall under the debit and credit amounts; the cells likewise put them seventh and
        // eighth.
        const bool ok = Linea(raya) &&
                        Linea(Columna(QStringLiteral("TOTAL FECHA :"), 54) + Monto(debeFecha) + u' ' +
                              Monto(haberFecha)) &&
                        Linea(raya);
        debeFecha = haberFecha = Importe();
        return ok;
    };
    const auto cierraSeccion = [&] {
        if (!cierraFecha()) return false;
        // A section whose debits and credits both add to zero gets its date total but no section
        // total.
        if (debeSeccion.EsCero() && haberSeccion.EsCero()) return true;
        CeldasTotal({CeldaTexto(QStringLiteral("TOTAL CODIGO:")),
                     {},
                     {},
                     {},
                     {},
                     {},
                     CeldaMonto(debeSeccion),
                     CeldaMonto(haberSeccion)});
        const bool ok = Linea(Columna(QStringLiteral("TOTAL CODIGO :"), 54) + Monto(debeSeccion) + u' ' +
                              Monto(haberSeccion) + u' ' + QString(14, u' '));
        debeSeccion = haberSeccion = Importe();
        return ok;
    };
    // lineaFecha keeps the current date that later rows are compared to.
    const auto lineaFecha = [&](Fecha f) {
        fecha = f;
        return Linea(QStringLiteral("FECHA: ") + Dia(f));
    };
    // A row rejected by Admite neither prints nor breaks a section or a date.
    for (; !cursor.Eof(); cursor.Siguiente()) {
        const RenglonSubdiario& r = cursor.Actual();
        if (!Admite(r)) continue;
        const QString s = Seccion(r.clave);
        // A new section closes the previous one, if any, then opens with its first date line;
        // within a section a date change closes the date and prints the new one.
        if (!enSeccion || s != seccion) {
            if (enSeccion && !cierraSeccion()) return false;
            seccion = s;
            enSeccion = true;
            if (!EmpiezaSeccion(s) || !lineaFecha(r.fecha)) return false;
        } else if (r.fecha != fecha && (!cierraFecha() || !lineaFecha(r.fecha))) {
            return false;
        }
        const Importe v = ImporteRenglon(r);
        // Any dh other than "D" counts as a credit.
        const bool debe = r.dh == u"D";
        (debe ? debeFecha : haberFecha) += v;
        (debe ? debeSeccion : haberSeccion) += v;
        const FilaMaestro& m = maestro_.Busca(r.clave);
        const QString nombre = m.existe ? m.nombre : QStringLiteral("CUENTA INEXISTENTE");
        const QString montoDebe = debe ? Monto(v) : QString(14, u' ');
        const QString montoHaber = debe ? QString(14, u' ') : Monto(v);
        FilaCeldas celdas{CeldaDia(r.fecha),
                          CeldaTexto(r.codigo.trimmed()),
                          CeldaTexto(r.casa.trimmed()),
                          CeldaTexto(r.numero.trimmed()),
                          CeldaTexto(r.clave),
                          CeldaTexto(nombre.trimmed()),
                          debe ? CeldaMonto(v) : CeldaTipada{},
                          debe ? CeldaTipada{} : CeldaMonto(v),
                          CeldaTexto(r.cuenta.trimmed()),
                          CeldaTexto(r.asiento.trimmed())};
        QString texto = QStringLiteral("  ") + Columna(r.codigo, 2) + u' ' + Columna(r.casa, 4) + u' ' +
                        Columna(r.numero, 8) + u' ' + Columna(r.clave, 12) + u' ' + Columna(nombre, 21) +
                        u' ' + montoDebe + u' ' + montoHaber + u' ' + Columna(r.cuenta, 12) + u' ' +
                        Columna(r.asiento, 6) + u' ';
        // Subsidiary books end with a 25-wide concept; the others add the line number,
        // right-aligned in 4, and a 26-wide concept, matching the extra RENG. heading.
        if (subd) {
            texto += Columna(r.concepto, 25);
        } else {
            celdas << CeldaTexto(r.rng);
            texto += r.rng.rightJustified(4, u' ', true) + u' ' + Columna(r.concepto, 26);
        }
        celdas << CeldaTexto(r.concepto.trimmed());
        Celdas(celdas);
        if (!Linea(texto)) return false;
    }
    // With no admitted row nothing is printed and the listing counts as ended.
    return !enSeccion || cierraSeccion();
}
