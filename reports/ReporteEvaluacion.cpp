/*
 * Turns a stored report definition into per-row values. Evalua resets the state and the result,
 * then EvaluaReporte walks the rows and hands each sequence to Secuencia. A sequence sums rows of
 * the same result, copies a row of another report that is evaluated once into referencias_, or
 * goes through Codigos. Codigos lists matching accounts or cost centres, reads their entries in
 * MontosCodigo and has AplicaFormula spread the amounts over the columns. Every addition goes
 * through Suma, and the interrupt callback is polled between rows and codes.
 */
#include "reports/ReporteEvaluacion.h"
#include "accounts/ListaTabla.h"
#include "data/Conexion.h"
#include "data/Interaccion.h"
#include "data/ParametrosGenerales.h"
#include "data/Recordset.h"
#include "data/SentenciaSQL.h"
#include <QDate>

namespace {
const QString kColumnas = QStringLiteral("1234567890ABCDEFGHIJ");
const QString kTitulo = QStringLiteral("Reportes");

// The columns a formula character names (0 to 19), -1 for any other character.
int ColumnaDe(QChar c) {
    // Position in kColumnas: '1' gives 0, '0' gives 9, 'A' gives 10 and 'J' gives 19.
    return static_cast<int>(kColumnas.indexOf(c));
}
} // namespace

// Positions past the mask's end are not checked, so a longer code can still match: mask "11? "
// matches "1105" and "11XYZ", while "12" fails at its second character and "1" fails because the
// mask's second '1' has no character to compare with.
bool CoincideMascara(const QString& mascara, const QString& codigo) {
    for (int i = 0; i < mascara.size(); ++i) {
        const QChar m = mascara[i];
        if (m == u'?' || m == u' ') continue;
        if (i >= codigo.size() || codigo[i] != m) return false;
    }
    return true;
}

// A non-positive Desde or Hasta is replaced by 1 Jan 1900 or 31 Dec 2099; Codigos compares desde_
// with the same 1900 date to tell whether a Desde was given.
EvaluadorReporte::EvaluadorReporte(const ParametrosGenerales& p, Conexion& cn, Interaccion& port, Fecha desde,
                                   Fecha hasta, int decimales)
    : p_(p), cn_(cn), port_(port), desde_(desde > 0 ? desde : DateAFecha(QDate(1900, 1, 1))),
      hasta_(hasta > 0 ? hasta : DateAFecha(QDate(2099, 12, 31))), decimales_(decimales) {}

void EvaluadorReporte::Suma(Importe& destino, const Importe& valor) const {
    // The running total is rounded after each addition rather than once at the end, so rounding
    // differences can build up over many small amounts.
    destino = RedondeoDecimales(destino + valor, decimales_);
}

bool EvaluadorReporte::Evalua(const QString& codigo, ResultadoReporte& r) {
    // principal_ and the reference cache are reset here, so a later Evalua neither refuses
    // references by the wrong report nor reuses results cached by an earlier call.
    principal_ = codigo;
    referencias_.clear();
    r = ResultadoReporte{};
    if (!EvaluaReporte(codigo, true, r)) return false;
    // Total rows get 100 in every column only after all rows are done, because a later sum whose
    // range covers a total row would otherwise overwrite its percentages.
    for (const int t : std::as_const(r.totales))
        r.porcentajes[t].fill(Importe::DeEntero(100));
    return true;
}

bool EvaluadorReporte::EvaluaReporte(const QString& codigo, bool principal, ResultadoReporte& r) {
    // The first pass only finds the highest valid row number, so that avance can report progress
    // against the end before any row is evaluated; rows outside 1..kRenglonesReporte are skipped
    // in both passes.
    const std::vector<FilaReporte> filas = LeeFilasReporte(codigo, cn_);
    for (const FilaReporte& f : filas)
        if (f.renglon >= 1 && f.renglon <= kRenglonesReporte) r.ultimo = qMax(r.ultimo, f.renglon);
    for (const FilaReporte& f : filas) {
        if (f.renglon < 1 || f.renglon > kRenglonesReporte) continue;
        // Checked before each row's work; returning false leaves r partly filled.
        if (interrumpe && interrumpe()) return false;
        if (principal && avance) avance(f.renglon, r.ultimo);
        // Sequence 0 holds the row's own text: the description followed by the month list that
        // Codigos later reads back from characters 31 to 70.
        if (f.secuencia == 0) {
            const RenglonReporte renglon = LeeRegistro(kRenglonReporte, f.funcion);
            r.textos[f.renglon] = renglon.descripcion + renglon.meses;
            continue;
        }
        // A false from any sequence, either a refused reference or an interruption, stops the
        // whole report.
        if (!Secuencia(codigo, f.renglon, LeeRegistro(kSecuenciaReporte, f.funcion), principal, r))
            return false;
    }
    return true;
}

bool EvaluadorReporte::Secuencia(const QString& codigo, int renglon, const SecuenciaReporte& s,
                                 bool principal, ResultadoReporte& r) {
    // Every sequence of a row adds into this same array, so a row's value is the sum of all its
    // sequences.
    ValoresColumnas& fila = r.valores[renglon];
    // Padding the signs with blanks lets every column index be read; a blank or any character
    // other than '+' or '-' leaves that column untouched. Example: signs "+ -" add into column 0,
    // skip column 1 and subtract into column 2.
    const QString signos = s.signos.leftJustified(kColumnasReporte);
    switch (ClaseDeSecuencia(s.codigo)) {
    case ClaseSecuencia::SumaRenglones: {
        int desde = 0, hasta = 0;
        // A range that cannot be parsed is skipped without failing the report.
        if (!RangoSuma(s.codigo, desde, hasta)) return true;
        // The rows are read as they stand when this sequence runs; a row not evaluated yet still
        // holds zero.
        for (int x = desde; x <= hasta; ++x)
            for (int c = 0; c < kColumnasReporte; ++c) {
                if (signos[c] == u'+') Suma(fila[c], r.valores[x][c]);
                if (signos[c] == u'-') Suma(fila[c], -r.valores[x][c]);
            }
        // Referenced reports only supply values; percentages and total marks are kept for the main
        // report.
        if (!principal) return true;
        // Each summed row's percentage is its value divided by this row's value in the same
        // column: a row of 25 under a total of 200 gets 12.5. A zero total gives zero instead of a
        // division by zero.
        for (int x = desde; x <= hasta; ++x)
            for (int c = 0; c < kColumnasReporte; ++c)
                r.porcentajes[x][c] = fila[c].EsCero()
                                          ? Importe()
                                          : RedondeoImporte(Importe::DeDouble(r.valores[x][c].ADouble() /
                                                                              fila[c].ADouble() * 100),
                                                            p_.FactorDecimales);
        r.totales.insert(renglon);
        return true;
    }
    case ClaseSecuencia::OtroReporte: {
        QString otro;
        int renglonOtro = 0;
        if (!ReferenciaReporte(s.codigo, otro, renglonOtro)) return true;
        // A reference inside a referenced report, or back to the report itself, would never end.
        if (!principal || otro == principal_ || otro == codigo) {
            port_.Mensaje(QStringLiteral("El Reporte ") + codigo.trimmed() +
                              QStringLiteral(" hace referencia a ") +
                              (otro == codigo ? QStringLiteral("sí mismo") : QStringLiteral("otro Reporte")) +
                              QStringLiteral(" en el Renglón ") + SufijoRenglon(renglon).left(3) +
                              QStringLiteral(": no se admiten referencias anidadas."),
                          Icono::Exclamacion, kTitulo);
            // The false return passes up through EvaluaReporte and Evalua, so the whole evaluation
            // stops after the message.
            return false;
        }
        // A referenced report is evaluated once per Evalua and cached, so several rows that take
        // rows of the same report read its accounts only once. It is evaluated with principal
        // false, so it keeps no percentages and may not reference any further report.
        auto it = referencias_.find(otro);
        if (it == referencias_.end()) {
            ResultadoReporte referido;
            if (!EvaluaReporte(otro, false, referido)) return false;
            it = referencias_.insert(otro, referido);
        }
        // Row 0 in the reference stands for the referenced report's highest row.
        const int x = renglonOtro > 0 ? renglonOtro : it->ultimo;
        for (int c = 0; c < kColumnasReporte; ++c) {
            if (signos[c] == u'+') Suma(fila[c], it->valores[x][c]);
            if (signos[c] == u'-') Suma(fila[c], -it->valores[x][c]);
        }
        return true;
    }
    case ClaseSecuencia::Codigos:
        // If sequence 0 of this row has not run yet, the text is empty and no monthly column gets
        // an amount.
        return Codigos(s, r.textos[renglon].mid(30, 40), fila);
    }
    return true;
}

bool EvaluadorReporte::Codigos(const SecuenciaReporte& s, const QString& meses, ValoresColumnas& v) {
    QString patron = s.codigo.trimmed();
    QString filtro = s.filtro.trimmed();
    const bool ccostos =
        !filtro.isEmpty() && (patron.isEmpty() || (patron.contains(u'?') && !filtro.contains(u'?')));
    if (ccostos) std::swap(patron, filtro);
    // Entries before Desde are read only when a Desde was given and one of fields 1, 4, 5 or 8 has
    // a formula, which are the fields MontosCodigo fills from the previous balance. Otherwise the
    // read starts at Desde and those balances stay zero.
    bool anterior = desde_ != DateAFecha(QDate(1900, 1, 1));
    if (anterior) {
        anterior = false;
        for (const int campo : {1, 4, 5, 8})
            if (!FormulaSecuencia(s, campo).trimmed().isEmpty()) anterior = true;
    }
    // Cost centres come from CCOSTOS. Accounts come from CUENTAP for a budget sequence or from
    // CUENTAS otherwise, and only accounts carry the two adjusted balances.
    const QString tabla = ccostos         ? QStringLiteral("CCOSTOS")
                          : s.presupuesto ? QStringLiteral("CUENTAP")
                                          : QStringLiteral("CUENTAS");
    const QString columna = ccostos ? QStringLiteral("CCOSTO") : QStringLiteral("NROCUENTA");
    const QString lista = QStringLiteral("SELECT ") + columna +
                          (ccostos ? QString() : QStringLiteral(", SALAJUSANT, SALAJUSACT")) +
                          QStringLiteral(" FROM ") + tabla + QStringLiteral(" WHERE ") + columna;
    Recordset rs;
    ValoresSQL valores;
    // Only the part before the first '?' narrows the query: "11?2" selects codes from "11" to "11"
    // padded with 'z' to 12 characters, and CoincideMascara then keeps those whose fourth
    // character is '2'. A code without '?' is looked up exactly, and a blank one gives no amounts.
    const qsizetype comodin = patron.indexOf(u'?');
    if (comodin < 0) {
        if (patron.isEmpty()) return true;
        AbreRecordset(rs, lista + QStringLiteral(" = ?"), valores.Cadena(patron), cn_);
    } else {
        const QString prefijo = patron.left(comodin);
        AbreRecordset(
            rs, lista + QStringLiteral(" >= ? AND ") + columna + QStringLiteral(" <= ? ORDER BY ") + columna,
            valores.Cadena(prefijo).Cadena(prefijo.leftJustified(12, u'z')), cn_);
    }
    struct Candidato {
        QString codigo;
        Importe ajustados[2];
    };
    std::vector<Candidato> candidatos;
    // All codes are gathered and the recordset is closed before MontosCodigo opens its own query
    // for each code on the same connection.
    for (; !rs.Eof(); rs.Siguiente()) {
        const QString codigo = rs.Texto(0).trimmed();
        if (comodin >= 0 && !CoincideMascara(patron, codigo)) continue;
        Candidato c{codigo, {}};
        if (!ccostos) {
            c.ajustados[0] = rs.ImporteDe(1);
            c.ajustados[1] = rs.ImporteDe(2);
        }
        candidatos.push_back(c);
    }
    rs.Cierra();
    for (const Candidato& c : candidatos) {
        if (interrumpe && interrumpe()) return false;
        // Each code's amounts go through every formula field from 1 to kClasesImporte in turn, all
        // adding into the same row.
        const Montos m = MontosCodigo(c.codigo, ccostos, filtro, s.presupuesto, anterior, c.ajustados);
        for (int campo = 1; campo <= kClasesImporte; ++campo)
            AplicaFormula(campo, FormulaSecuencia(s, campo), m, meses, v);
    }
    return true;
}

EvaluadorReporte::Montos EvaluadorReporte::MontosCodigo(const QString& codigo, bool ccostos,
                                                        const QString& filtro, bool presupuesto,
                                                        bool anterior, const Importe ajustados[2]) {
    Montos m;
    // The listed code is matched in its own column and the filter in the other one: accounts are
    // filtered on CCOSTO, cost centres on CUENTA.
    const QString columna = ccostos ? QStringLiteral("CCOSTO") : QStringLiteral("CUENTA");
    const QString otra = ccostos ? QStringLiteral("CUENTA") : QStringLiteral("CCOSTO");
    // One read: the lines before "Desde" make the previous balance, with the same filter as the
    // period's, so a filtered sequence starts from its own balance.
    QString sql = QStringLiteral("SELECT FECHA, ") + otra + QStringLiteral(", DH, IMPLOCAL, IMPEXTR FROM ") +
                  (presupuesto ? QStringLiteral("ASIENTPI") : QStringLiteral("ASIENTOI")) +
                  QStringLiteral(" WHERE ") + columna + QStringLiteral(" = ? AND FECHA <= ?");
    ValoresSQL valores;
    valores.Cadena(codigo).Dia(hasta_);
    // With anterior, every line up to Hasta is read and those dated before Desde feed the previous
    // balance; otherwise only the lines from Desde to Hasta are read.
    if (!anterior) {
        sql += QStringLiteral(" AND FECHA >= ?");
        valores.Dia(desde_);
    }
    sql += QStringLiteral(" ORDER BY ") + columna + QStringLiteral(", FECHA, ASIENTO, RNG");
    Importe previo[2];
    Recordset rs;
    for (AbreRecordset(rs, sql, valores, cn_); !rs.Eof(); rs.Siguiente()) {
        if (!filtro.isEmpty()) {
            const QString otro = rs.Texto(1).trimmed();
            // A filter containing '?' acts as a mask; without '?', the trimmed other code must
            // equal the filter exactly.
            if (filtro.contains(u'?') ? !CoincideMascara(filtro, otro) : otro != filtro) continue;
        }
        const Fecha fecha = rs.FechaDe(0);
        // Only "D" counts as a debit; any other value is taken as a credit.
        const bool debe = rs.Texto(2).trimmed() == u"D";
        const Importe local = rs.ImporteDe(3);
        const Importe extranjero = rs.ImporteDe(4);
        const Importe signoLocal = debe ? local : -local;
        const Importe signoExtranjero = debe ? extranjero : -extranjero;
        // Trace with Desde on 1 March: a debit of 100 on 10 February goes to previo[0]. A debit of
        // 50 on 5 April adds 50 to clase[4], clase[2] and mes[4]. Once the previous balance is
        // added below, clase[1] is 100 and clase[4] is 150.
        if (fecha < desde_) {
            previo[0] += signoLocal;
            previo[1] += signoExtranjero;
            continue;
        }
        m.clase[4] += signoLocal;
        m.clase[8] += signoExtranjero;
        // The month ignores the year, so a period spanning two years adds both Aprils into the
        // same slot.
        const int mes = FechaADate(fecha).month();
        if (debe) {
            m.clase[2] += local;
            m.clase[6] += extranjero;
            m.mes[mes] += local;
            m.mes[24 + mes] += extranjero;
        } else {
            // Credits are subtracted, so the credit kinds carry the same sign that credits have in
            // the net balance.
            m.clase[3] -= local;
            m.clase[7] -= extranjero;
            m.mes[12 + mes] -= local;
            m.mes[36 + mes] -= extranjero;
        }
    }
    // Kinds 1 to 4 are the local previous balance, debits, credits and balance, and 5 to 8 the
    // same in foreign currency. The previous balances are rounded (local by FactorDecimales,
    // foreign to 2 decimals) and then added into the balances 4 and 8.
    m.clase[1] = RedondeoImporte(previo[0], p_.FactorDecimales);
    m.clase[5] = RedondeoDecimales(previo[1], 2);
    m.clase[4] += m.clase[1];
    m.clase[8] += m.clase[5];
    // The adjusted balances come from the account list, so they are given only for accounts with
    // no filter narrowing the entries.
    if (!ccostos && filtro.isEmpty()) {
        m.clase[9] = ajustados[0];
        m.clase[10] = ajustados[1];
    }
    return m;
}

void EvaluadorReporte::AplicaFormula(int campo, const QString& formula, const Montos& m, const QString& meses,
                                     ValoresColumnas& v) const {
    // Fields 2, 3, 6 and 7, the debits and credits, are the only ones with a monthly breakdown;
    // fields from 5 up are foreign currency.
    const bool mensual = campo == 2 || campo == 3 || campo == 6 || campo == 7;
    const bool extranjera = campo >= 5;
    bool positivo = true;
    // A formula is read left to right, with the sign starting as '+'. A '+' or '-' sets the sign
    // for what follows, a column character adds the field's amount to that column, and 'N' spreads
    // the monthly amounts; any other character is ignored. Example: "1-3A" adds into column 0 and
    // subtracts from columns 2 and 10.
    for (const QChar ch : formula) {
        if (ch == u'+' || ch == u'-') {
            positivo = ch == u'+';
            continue;
        }
        if (const int c = ColumnaDe(ch); c >= 0) {
            Suma(v[c], positivo ? m.clase[campo] : -m.clase[campo]);
            continue;
        }
        if (ch != u'N' || !mensual) continue;
        // The month list has two characters for each of the 20 columns: "03" in the first pair
        // sends a local field's March amount to column 0.
        const QString lista = meses.leftJustified(40);
        for (int z = 0; z < kColumnasReporte; ++z) {
            const int mes = lista.mid(2 * z, 2).trimmed().toInt();
            // Months 1-12 are the local currency's, 13-24 the foreign currency's.
            if (extranjera ? (mes < 13 || mes > 24) : (mes < 1 || mes > 12)) continue;
            const bool credito = campo == 3 || campo == 7;
            // Example: foreign credits (field 7) with month 14 give 12 + 12 + 14 = 38, the
            // February foreign credit slot.
            const int indice = (credito ? 12 : 0) + (extranjera ? 12 : 0) + mes;
            Suma(v[z], positivo ? m.mes[indice] : -m.mes[indice]);
        }
    }
}
