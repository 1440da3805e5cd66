/*
 * Builds and parses the table keys of user-designed reports and the fields stored in them. A
 * checked code plus "CGRE1" forms the prefix that LeeFilasReporte reads back and splits by its
 * five-digit suffix into row and sequence. A sequence's code field is then decoded by
 * ClaseDeSecuencia into a row sum or a reference to another report.
 */
#include "reports/ReporteDefinicion.h"
#include "accounts/ListaTabla.h"

QString FormulaSecuencia(const SecuenciaReporte& s, int n) {
    // Padding to 50 makes a short or empty field still yield five characters; for n = 2 the result
    // is characters 5 to 9.
    return s.formulas.leftJustified(kClasesImporte * 5).mid((n - 1) * 5, 5);
}

std::optional<QString> CodigoReporte(const QString& tecleado) {
    const QString codigo = tecleado.trimmed().toUpper();
    if (codigo.isEmpty() || codigo.size() > 2) return std::nullopt;
    for (const QChar c : codigo)
        if (!(c >= u'A' && c <= u'Z') && !(c >= u'0' && c <= u'9')) return std::nullopt;
    // A single character such as "5" becomes " 5", so every stored code has exactly two
    // characters.
    return codigo.rightJustified(2, u' ');
}

QString ClaveReporte(const QString& codigo, const QString& sufijo) {
    return QStringLiteral("CGRE1") + codigo + sufijo;
}

QString SufijoRenglon(int renglon, int secuencia) {
    // For row 7 and sequence 3 this gives "00703"; with sequence 0 it gives "00700".
    return QStringLiteral("%1%2").arg(renglon, 3, 10, QChar(u'0')).arg(secuencia, 2, 10, QChar(u'0'));
}

namespace {
// A whole number of exactly the text's digits; -1 otherwise.
int Digitos(const QString& texto) {
    // An empty text is refused here because toInt would return 0 for it. Signs and blanks fail the
    // digit test.
    if (texto.isEmpty()) return -1;
    for (const QChar c : texto)
        if (!c.isDigit()) return -1;
    return texto.toInt();
}
} // namespace

std::vector<FilaReporte> LeeFilasReporte(const QString& codigo, Conexion& cn) {
    std::vector<FilaReporte> filas;
    const QString prefijo = ClaveReporte(codigo);
    for (const FilaTabla& f : LeeFilasTabla(
             prefijo, [](const FilaTabla&) { return QString(); }, cn)) {
        // Each read key starts with the prefix, so the rest is the suffix, for example "00703".
        const QString sufijo = f.clave.sliced(prefijo.size());
        const int renglon = Digitos(sufijo.left(3));
        const int secuencia = Digitos(sufijo.mid(3, 2));
        // The size test comes after parsing because left and mid accept short strings; keys whose
        // suffix is not exactly five digits are skipped.
        if (sufijo.size() != 5 || renglon < 0 || secuencia < 0) continue;
        filas.push_back({renglon, secuencia, sufijo, f.funcion});
    }
    return filas;
}

ClaseSecuencia ClaseDeSecuencia(const QString& codigo) {
    if (codigo.startsWith(u'R')) return ClaseSecuencia::SumaRenglones;
    if (codigo.startsWith(u'<')) return ClaseSecuencia::OtroReporte;
    return ClaseSecuencia::Codigos;
}

bool RangoSuma(const QString& codigo, int& desde, int& hasta) {
    // Padding to 8 keeps the slices full. "R010-020" gives rows 10 to 20, and "R010" gives 10 to
    // 10.
    const QString c = codigo.leftJustified(8);
    desde = Digitos(c.mid(1, 3));
    const QString fin = c.mid(5, 3);
    hasta = fin.trimmed().isEmpty() ? 0 : Digitos(fin);
    // An end of "000" also gives 0, so it falls back to the first row.
    if (hasta == 0) hasta = desde;
    return desde >= 1 && desde <= kRenglonesReporte && hasta >= 1 && hasta <= kRenglonesReporte;
}

bool ReferenciaReporte(const QString& codigo, QString& reporte, int& renglon) {
    const QString c = codigo.leftJustified(7);
    // "<AB>012" gives report "AB" and row 12. "< 5>" passes its code through CodigoReporte, which
    // returns " 5".
    if (c[0] != u'<' || c[3] != u'>') return false;
    const std::optional<QString> cc = CodigoReporte(c.mid(1, 2));
    if (!cc) return false;
    reporte = *cc;
    renglon = Digitos(c.mid(4, 3));
    // A row that is out of range or not all digits still accepts the reference, with row 0.
    if (renglon < 1 || renglon > kRenglonesReporte) renglon = 0;
    return true;
}

std::optional<QString> NormalizaMeses(const QString& meses) {
    // Truncates to 40 characters, then pads. "1 3 " becomes "0103" followed by 36 blanks.
    const QString m = meses.leftJustified(40, u' ', true);
    QString salida;
    for (int i = 0; i < 40; i += 2) {
        const QString grupo = m.mid(i, 2).trimmed();
        if (grupo.isEmpty()) {
            salida += QStringLiteral("  ");
            continue;
        }
        const int n = Digitos(grupo);
        // One bad group, such as "0", "25" or "x1", refuses the whole list.
        if (n < 1 || n > 24) return std::nullopt;
        salida += QStringLiteral("%1").arg(n, 2, 10, QChar(u'0'));
    }
    return salida;
}
