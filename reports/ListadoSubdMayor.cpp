/*
 * Prints the ledger and the trial balance by code. In the ledger, each code of the master shows
 * its period lines under it. In the trial balance, each code is one line of previous balance,
 * debits, credits and current balance. PorCodigo sets the headings, reads each admitted code's
 * lines through its own cursor into a Saldos value, and opens a section whenever the code's
 * Seccion changes. In the trial balance outside subdiarios, group subtotals come from grupos_
 * calling back LineaGrupoAbre and LineaGrupoCierra, which read and reset acumulado_. Every line
 * goes through Linea, and a false from it ends the run at once.
 */
#include "data/Conexion.h"
#include "data/Dialecto.h"
#include "entries/Saldos.h"
#include "printing/EditaImporte.h"
#include "reports/ListadoSubdiarios.h"

namespace {
// Keeps a ledger line with the amount ImporteRenglon already gave it, so the lines can be printed
// after the code's heading without reading them again.
struct Movimiento {
    RenglonSubdiario r;
    Importe monto;
};
} // namespace

// Returns a zero Saldos for subdiarios or when o_.desde is not positive. Otherwise P is the
// balance up to the day before the period, in the listing's currency, rounded the same way
// ImporteRenglon rounds each line, so it adds cleanly to the period's amounts.
ListadoSubdiarios::Saldos ListadoSubdiarios::SaldoAnterior(const QString& codigo) {
    Saldos v;
    if (d_.Subdiarios() || o_.desde <= 0) return v;
    Importe local, extranjero;
    // The previous balance comes back through the local and extranjero arguments, one per
    // currency.
    SaldoCCosto(cn_, o_.desde - 1, codigo, local, extranjero, d_.renglones, d_.Saldos());
    local = RedondeoImporte(local, p_.FactorDecimales);
    extranjero = RedondeoDecimales(extranjero, 2);
    v.P = o_.extranjera ? extranjero : local;
    // In the foreign currency the local previous balance starts the historical one.
    if (o_.extranjera) v.H = local;
    return v;
}

// Kinds 2 (ledger) and 3 (trial balance): one code of the master at a time, in code order,
// with its lines of the period.
bool ListadoSubdiarios::PorCodigo() {
    const bool subd = d_.Subdiarios();
    const bool mayor = o_.tipo == TipoSubdiario::Mayor;
    // The historical and difference columns exist only in a foreign-currency trial balance of a
    // dimension other than subdiarios.
    const bool diferencia = !subd && !mayor && o_.extranjera;
    const QString cod = d_.encabezadoCodigo;
    if (mayor) {
        // Subdiarios get one blank fewer before N.ASTO, the same as the detail line's separator
        // before the entry number.
        columnas_ = cod +
                    QStringLiteral("    NRO CUENTA   FECHA  TC SUC. N.COMPR.        DEBITOS       CREDITOS") +
                    (subd ? QStringLiteral(" N.ASTO") : QStringLiteral("  N.ASTO")) +
                    QStringLiteral(" RENG CONCEPTO");
        // The second heading line puts the two balance labels over the columns of the code's total
        // line.
        if (!subd)
            columnas2_ = QString(38, u' ') + QStringLiteral("SALDO ANTERIOR") + QString(33, u' ') +
                         QStringLiteral("SALDO ACTUAL");
        celdasColumnas_ = {subd ? QStringLiteral("C.S.") : QStringLiteral("C.C."),
                           QStringLiteral("NRO.CUENTA"),
                           QStringLiteral("FECHA"),
                           QStringLiteral("TC"),
                           QStringLiteral("SUC."),
                           QStringLiteral("N.COMPR."),
                           QStringLiteral("DEBITOS"),
                           QStringLiteral("CREDITOS"),
                           QStringLiteral("N.ASTO"),
                           QStringLiteral("RENG"),
                           QStringLiteral("CONCEPTO")};
    } else if (subd) {
        columnas_ =
            cod + QStringLiteral(" NOMBRE                         TOT.DEBITOS   TOT.CREDITOS       IMP.NETO");
        celdasColumnas_ = {QStringLiteral("C.SUBDIARIO"), QStringLiteral("NOMBRE"),
                           QStringLiteral("TOT.DEBITOS"), QStringLiteral("TOT.CREDITOS"),
                           QStringLiteral("IMP.NETO")};
    } else {
        columnas_ =
            cod + QStringLiteral(" NOMBRE                        SDO ANTERIOR    TOT.DEBITOS   TOT.CREDITOS  "
                                 "   SDO ACTUAL");
        celdasColumnas_ = {cod.trimmed(),
                           QStringLiteral("NOMBRE"),
                           QStringLiteral("SDO ANTERIOR"),
                           QStringLiteral("TOT.DEBITOS"),
                           QStringLiteral("TOT.CREDITOS"),
                           QStringLiteral("SDO ACTUAL")};
        if (diferencia) {
            columnas_ += QStringLiteral("  SDO HISTORICO     DIFERENCIA");
            celdasColumnas_ << QStringLiteral("SDO HISTORICO") << QStringLiteral("DIFERENCIA");
        }
        // An empty codigoDesde passes a blank as the first character to LeeTitulosNivel.
        const QChar primero = o_.codigoDesde.isEmpty() ? QChar(u' ') : o_.codigoDesde[0];
        grupos_ =
            GruposNivel(LargosNivel(d_.Estructura(p_)), 1, LeeTitulosNivel(d_.prefijoTitulos, primero, cn_));
        grupos_.abre = [this](int i, const QString& prefijo, const QString& titulo) {
            return LineaGrupoAbre(i, prefijo, titulo);
        };
        grupos_.cierra = [this](int i, const QString& prefijo, const QString* titulo) {
            return LineaGrupoCierra(i, prefijo, titulo);
        };
        // Holds one Saldos per level plus one, because LineaGrupoCierra indexes it by level
        // number. Each code's Saldos is added to every entry, and closing a group prints and
        // zeroes only its own entry.
        acumulado_.assign(static_cast<std::size_t>(grupos_.Niveles() + 1), Saldos{});
    }
    // A quotation that is zero or negative counts as 1, so Dif then compares B itself with H.
    const double cotizacion = o_.cotizacion > 0 ? o_.cotizacion : 1;
    const QString raya(131, u'-');
    QString seccion;
    bool enSeccion = false;
    Saldos total;
    // Returns true when no section is open. Otherwise it closes the groups down to level 1 (trial
    // balance outside subdiarios only) and forgets the group state, so the next section reopens
    // its titles. It also empties total before printing it, so the next section starts from zero.
    const auto cierraSeccion = [&] {
        if (!enSeccion) return true;
        if (!mayor && !subd && (!grupos_.Cierra(1))) return false;
        grupos_.Olvida();
        const Saldos s = total;
        total = Saldos{};
        return TotalSeccionSaldos(s);
    };
    // The master's list is bounded by the range. Admite can still drop codes inside it, for
    // example those outside a ledger's chosen codes.
    for (const auto& [codigo, fila] : maestro_.Lista(codigos_.desde, codigos_.hasta)) {
        if (!codigos_.Admite(codigo)) continue;
        Saldos v = SaldoAnterior(codigo);
        // B starts from the previous balance and becomes the running current balance. For example
        // P 100.00, then a debit of 25.50 gives 125.50, then a credit of 10.00 gives 115.50.
        v.B = v.P;
        std::vector<Movimiento> movimientos;
        CursorSubdiarios cursor(cn_, d_);
        // Each code opens its own cursor, limited to that code and the period and ordered by date,
        // entry and line.
        cursor.Abre(QStringLiteral(" AND ") + IgualSQL(d_.columna, codigo, cn_.Config()) +
                        CondicionFechasSubd(o_.desde, o_.hasta, cn_),
                    QStringLiteral(" ORDER BY ") + d_.columna + QStringLiteral(", FECHA, ASIENTO, RNG"));
        for (; !cursor.Eof(); cursor.Siguiente()) {
            const RenglonSubdiario& r = cursor.Actual();
            const Importe a = ImporteRenglon(r);
            // Local listings pass over the lines without an amount.
            if (!o_.extranjera && a.EsCero()) continue;
            const bool debe = r.dh == u"D";
            (debe ? v.D : v.C) += a;
            v.B = RedondeoDecimales(debe ? v.B + a : v.B - a, decimales_);
            if (o_.extranjera) {
                const Importe local = RedondeoImporte(r.local, p_.FactorDecimales);
                // H starts at the local previous balance (foreign mode) and adds each line's local
                // amount, signed by debit or credit.
                v.H += debe ? local : -local;
            }
            if (mayor) movimientos.push_back({r, a});
        }
        // The interruption is checked once per code, after its lines are read and before anything
        // of it is printed.
        if (interrumpe && interrumpe()) {
            interrumpido_ = true;
            return false;
        }
        // Example: B 10.00 and quotation 350 give 3500.0000. With H 3400, Dif is 100 rounded to
        // DecimalesImporte.
        if (diferencia) v.Dif = RedondeoDecimales(v.B.Por(cotizacion, 4) - v.H, p_.DecimalesImporte);
        // A code with no balance, no movement and no difference prints nothing and opens no
        // section.
        if (v.EsCero() && v.Dif.EsCero()) continue;
        const QString s = Seccion(codigo);
        // A change of section closes the previous one, with its groups and total, before the new
        // one starts a page and a title.
        if (!enSeccion || s != seccion) {
            if (!cierraSeccion()) return false;
            seccion = s;
            enSeccion = true;
            if (!EmpiezaSeccion(s)) return false;
        }
        total += v;
        const QString nombre = fila.nombre;
        if (!mayor) {
            // Cambia prints the closing and opening group lines before the code's own line when
            // the code leaves or enters a group.
            if (!subd && !grupos_.Cambia(codigo)) return false;
            for (Saldos& a : acumulado_)
                a += v;
            // The name width is 25 for subdiarios and 27 otherwise, so the amounts sit under their
            // headings.
            if (!LineaSaldos(codigo, nombre, v, subd ? 25 : 27)) return false;
            continue;
        }
        // The cells set here go out with the next Linea, the code's heading.
        Celdas({CeldaTexto(codigo), CeldaTexto(nombre.trimmed())});
        if (!Linea(Columna(codigo, 12) + u' ' + (subd ? Columna(nombre, 25) : nombre.trimmed())))
            return false;
        // Each kept line prints its amount in the debit column or the credit column, leaving the
        // other one blank.
        for (const Movimiento& m : movimientos) {
            const RenglonSubdiario& r = m.r;
            const bool debe = r.dh == u"D";
            Celdas({CeldaTexto(codigo), CeldaTexto(r.cuenta.trimmed()), CeldaDia(r.fecha),
                    CeldaTexto(r.codigo.trimmed()), CeldaTexto(r.casa.trimmed()),
                    CeldaTexto(r.numero.trimmed()), debe ? CeldaMonto(m.monto) : CeldaTipada{},
                    debe ? CeldaTipada{} : CeldaMonto(m.monto), CeldaTexto(r.asiento.trimmed()),
                    CeldaTexto(r.rng), CeldaTexto(r.concepto.trimmed())});
            if (!Linea(QString(16, u' ') + Columna(r.cuenta, 12) + u' ' + Dia(r.fecha) + u' ' +
                       Columna(r.codigo, 2) + u' ' + Columna(r.casa, 4) + u' ' + Columna(r.numero, 8) + u' ' +
                       (debe ? Monto(m.monto) : QString(14, u' ')) + u' ' +
                       (debe ? QString(14, u' ') : Monto(m.monto)) +
                       (subd ? QStringLiteral(" ") : QStringLiteral("  ")) + Columna(r.asiento, 6) + u' ' +
                       r.rng.rightJustified(4, u' ', true) + u' ' + Columna(r.concepto, 35)))
                return false;
        }
        if (!Linea({})) return false;
        const QString rotulo = QStringLiteral("TOTAL ") + codigo + u' ' + nombre.trimmed();
        // Subdiarios total the code as debits, credits and net (D−C). Other dimensions show
        // previous balance, debits, credits and current balance.
        if (subd) {
            const Importe neto = RedondeoDecimales(v.D - v.C, decimales_);
            CeldasTotal({CeldaTexto(QStringLiteral("TOTAL")),
                         CeldaTexto(codigo),
                         {},
                         {},
                         {},
                         {},
                         CeldaMonto(v.D),
                         CeldaMonto(v.C),
                         CeldaMonto(neto)});
            if (!Linea(Columna(rotulo, 53) + Monto(v.D) + u' ' + Monto(v.C) + u' ' + Monto(neto)))
                return false;
        } else {
            CeldasTotal({CeldaTexto(QStringLiteral("TOTAL")),
                         CeldaTexto(codigo),
                         {},
                         {},
                         {},
                         CeldaMonto(v.P),
                         CeldaMonto(v.D),
                         CeldaMonto(v.C),
                         CeldaMonto(v.B)});
            if (!Linea(Columna(rotulo, 38) + Monto(v.P) + u' ' + Monto(v.D) + u' ' + Monto(v.C) + u' ' +
                       Monto(v.B)))
                return false;
        }
        if (!Linea(raya)) return false;
    }
    // Closes the last section. When no code was printed, it returns true without printing a total.
    return cierraSeccion();
}

// Pads the code to 12 characters and the name to the width the caller gives, and builds the export
// cells from the trimmed text.
bool ListadoSubdiarios::LineaSaldos(const QString& codigo, const QString& nombre, const Saldos& v,
                                    int anchoNombre) {
    return LineaSaldos(Columna(codigo, 12) + u' ' + Columna(nombre, anchoNombre) + u' ',
                       {CeldaTexto(codigo.trimmed()), CeldaTexto(nombre.trimmed())}, v);
}

// For subdiarios it prints debits, credits and net. Otherwise it prints P, D, C and B, plus H and
// Dif in a foreign trial balance. The total flag sends the cells through CeldasTotal instead of
// Celdas.
bool ListadoSubdiarios::LineaSaldos(QString texto, FilaCeldas celdas, const Saldos& v, bool total) {
    const auto pone = [&] { total ? CeldasTotal(celdas) : Celdas(celdas); };
    if (d_.Subdiarios()) {
        const Importe neto = RedondeoDecimales(v.D - v.C, decimales_);
        celdas << CeldaMonto(v.D) << CeldaMonto(v.C) << CeldaMonto(neto);
        pone();
        return Linea(texto + QStringLiteral("  ") + Monto(v.D) + u' ' + Monto(v.C) + u' ' + Monto(neto));
    }
    celdas << CeldaMonto(v.P) << CeldaMonto(v.D) << CeldaMonto(v.C) << CeldaMonto(v.B);
    texto += Monto(v.P) + u' ' + Monto(v.D) + u' ' + Monto(v.C) + u' ' + Monto(v.B);
    if (o_.extranjera && o_.tipo == TipoSubdiario::SumasSaldos) {
        celdas << CeldaImporte(v.H, p_.DecimalesImporte) << CeldaImporte(v.Dif, p_.DecimalesImporte);
        // H and Dif are in local currency, so they are edited with DecimalesImporte rather than
        // decimales_.
        texto += u' ' + EditaImporte(p_.DecimalesImporte, v.H, 14, 0, true) + u' ' +
                 EditaImporte(p_.DecimalesImporte, v.Dif, 14, 0, true);
    }
    pone();
    return Linea(texto);
}

// Prints a section's total, or nothing when all of its amounts are zero, returning true in that
// case.
bool ListadoSubdiarios::TotalSeccionSaldos(const Saldos& s) {
    const bool subd = d_.Subdiarios();
    if (subd) {
        const Importe neto = RedondeoDecimales(s.D - s.C, decimales_);
        if (s.D.EsCero() && s.C.EsCero() && neto.EsCero()) return true;
        const bool mayor = o_.tipo == TipoSubdiario::Mayor;
        // The ledger's amounts begin at column 54, the trial balance's at 42.
        FilaCeldas celdas{CeldaTexto(QStringLiteral("TOTAL CODIGO:"))};
        // Adds 5 empty cells for the ledger (i from 1 to 5) and 1 for the trial balance, so the
        // amounts fall under the right export columns.
        for (int i = 1; i < (mayor ? 6 : 2); ++i)
            celdas << CeldaTipada{};
        CeldasTotal(celdas << CeldaMonto(s.D) << CeldaMonto(s.C) << CeldaMonto(neto));
        if (!mayor && !Linea({})) return false;
        return Linea(Columna(QStringLiteral("TOTAL CODIGO :"), mayor ? 53 : 41) + Monto(s.D) + u' ' +
                     Monto(s.C) + u' ' + Monto(neto, 14, false));
    }
    if (s.EsCero() && s.Dif.EsCero()) return true;
    // In the trial balance, a blank line separates the section total from the last code.
    if (o_.tipo == TipoSubdiario::SumasSaldos && !Linea({})) return false;
    // The section's balances stand under the codes' own.
    const Saldos& v = s;
    if (o_.tipo == TipoSubdiario::Mayor)
        CeldasTotal({CeldaTexto(QStringLiteral("TOTAL CODIGO:")),
                     {},
                     {},
                     {},
                     {},
                     CeldaMonto(v.P),
                     CeldaMonto(v.D),
                     CeldaMonto(v.C),
                     CeldaMonto(v.B)});
    // The ledger prints its own total line. The trial balance reuses LineaSaldos with total cells,
    // so a foreign listing also gets H and Dif.
    return o_.tipo == TipoSubdiario::Mayor
               ? Linea(Columna(QStringLiteral("TOTAL CODIGO :"), 38) + Monto(v.P) + u' ' + Monto(v.D) + u' ' +
                       Monto(v.C) + u' ' + Monto(v.B))
               : LineaSaldos(Columna(QStringLiteral("TOTAL CODIGO :"), 41),
                             {CeldaTexto(QStringLiteral("TOTAL CODIGO:")), {}}, v, true);
}

bool ListadoSubdiarios::LineaGrupoAbre(int i, const QString& prefijo, const QString& titulo) {
    Celdas({CeldaTexto(prefijo), CeldaTexto(titulo)});
    // Indents by level: the prefix is padded to 13 characters at level 1 and 16 at level 2. The
    // title is cut to 30 characters.
    return Linea(prefijo.leftJustified(3 * i + 10) + titulo.left(30));
}

// The level's accumulated balance is zeroed even when no title comes, so the next group of that
// level starts from zero.
bool ListadoSubdiarios::LineaGrupoCierra(int i, const QString& prefijo, const QString* titulo) {
    const Saldos v = acumulado_[static_cast<std::size_t>(i)];
    acumulado_[static_cast<std::size_t>(i)] = Saldos{};
    if (!titulo) return true;
    return LineaSaldos(Columna(prefijo, 13) + Columna(*titulo, 27) + u' ',
                       {CeldaTexto(prefijo), CeldaTexto(*titulo)}, v) &&
           Linea({});
}
