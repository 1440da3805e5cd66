/*
 * Prints the lines of the budget comparative: the row lines with their derived differences and
 * percentages, the level-group openings and closings, the detail lines under a row and the page
 * heading. Fila1 adds each row's amounts into the level accumulators in acumulado_, and
 * GrupoCierra takes one level's sum out, resets it and prints it as a total; rows and totals both
 * go through LineaMontos, which scales the five amounts and derives the other columns. SinControl
 * prints lines that must stay with the one before them, skipping the page's room check once a
 * sheet is open.
 */
#include "printing/EditaImporte.h"
#include "reports/ListadoComparativo.h"
#include <cmath>

namespace {
constexpr int kAncho = 220;

// Percentage of a over b, rounded to two decimals, or 0 when b is zero so no division by zero
// happens; for example a = 25 and b = 200 give 12.5.
double Relacion(const Importe& a, const Importe& b) {
    return b.EsCero() ? 0 : RedondeoDecimales(static_cast<double>(a.ADouble() * 100 / b.ADouble()), 2);
}
} // namespace

bool ListadoComparativo::Fila1(const Fila& f, const Montos& m) {
    // Resetting the counter makes the next group closing after this row print its separating blank
    // line.
    totalesAntesDeFila_ = 0;
    // A false answer from grupos_.Cambia stops the listing before the row's amounts are counted.
    if (!grupos_.Cambia(f.codigo)) return false;
    // Every level's accumulator takes the row, so each group total sums every row printed under
    // it.
    for (Montos& a : acumulado_)
        a += m;
    // Above level 1 only group totals print; the row line and its detail are left out.
    if (nivel_ != 1) return true;
    if (!LineaMontos(f.codigo, f.nombre, m, false)) return false;
    // The detail lines print only when the options ask for them and the row is flagged for them.
    return !o_.detalle || !f.detalle || LineaDetalle(f);
}

bool ListadoComparativo::GrupoAbre(int i, const QString& prefijo, const QString& titulo) {
    // The code prefix is padded to 3 * i + 10 characters, so each deeper level pushes the title
    // three columns further right: level 2 pads to 16.
    return pagina_.Linea(prefijo.leftJustified(3 * i + 10) + titulo.left(30),
                         {CeldaTexto(prefijo.trimmed()), CeldaTexto(titulo.left(30))}) &&
           SinControl({});
}

bool ListadoComparativo::GrupoCierra(int i, const QString& prefijo, const QString* titulo) {
    // The level's sum is taken and zeroed even when no title is given, so nothing carries into the
    // next group of that level.
    const Montos v = std::exchange(acumulado_[static_cast<std::size_t>(i)], Montos{});
    if (!titulo) return true;
    // Only the first total after a row at level 1 gets a blank line before it; the counter keeps
    // consecutive totals from adding more.
    if (totalesAntesDeFila_++ == 0 && nivel_ == 1 && !SinControl({})) return false;
    return LineaMontos(prefijo.trimmed(), titulo->left(30), v, true) && SinControl({});
}

bool ListadoComparativo::SinControl(const QString& texto, const FilaCeldas& celdas) {
    // With no sheet open the line goes through the normal path, so that it opens the page and
    // prints the heading.
    if (!t_.HojaAbierta) return pagina_.Linea(texto, celdas);
    if (pagina_.Detenido()) return false;
    // The line prints without checking for room; a stop seen before or after printing ends the
    // listing.
    pagina_.Imprime(texto, celdas);
    return !pagina_.Detenido();
}

QString ListadoComparativo::Monto(const Importe& valor) const {
    // Amounts take 18 columns, with thousands separators only when the options ask for them.
    return EditaImporte(decimales_, valor, 18, o_.separadores ? 0 : -1, true);
}

QString ListadoComparativo::Porcentaje(double valor) const {
    return EditaImporte(2, Importe::DeDouble(valor, 2), 7, -1, true);
}

bool ListadoComparativo::LineaMontos(const QString& codigo, const QString& nombre, const Montos& m,
                                     bool total) {
    // Thousands, when asked for, and the printed decimals.
    const auto escala = [this](const Importe& x) {
        // In thousands the amount is divided by 1000 and rounded: 1234567 with 2 decimals gives
        // 1234.57.
        return o_.miles
                   ? Importe::DeDouble(RedondeoDecimales(static_cast<double>(x.ADouble() / 1000), decimales_),
                                       decimales_)
                   : RedondeoDecimales(x, decimales_);
    };
    const Importe PR = escala(m.PR), PB = escala(m.PB), RB = escala(m.RB), BB = escala(m.BB),
                  AB = escala(m.AB);
    // The differences are taken from the scaled amounts, so the printed columns add up as shown.
    const Importe D1 = PR - PB, D2 = RB - BB, restante = AB - BB;
    // P1 is relative to the period budget, P2 to the real balance, and the fulfilment is the real
    // balance over the annual budget.
    const double P1 = Relacion(D1, PB), P2 = Relacion(D2, RB), cumplido = Relacion(RB, AB);
    const QString texto = Columna(codigo, 12) + u' ' + Columna(nombre, 30) + u' ' + Monto(PR) + u' ' +
                          Monto(PB) + u' ' + Monto(D1) + u' ' + Porcentaje(P1) + u' ' + Monto(RB) + u' ' +
                          Monto(BB) + u' ' + Monto(D2) + u' ' + Porcentaje(P2) + u' ' + Monto(AB) + u' ' +
                          Monto(restante) + u' ' + Porcentaje(cumplido);
    FilaCeldas celdas;
    // A total line carries spreadsheet cells only when totals are to be exported; otherwise it is
    // sent with no cells.
    if (!total || t_.ExportarTotales == 1)
        celdas = {
            CeldaTexto(codigo),           CeldaTexto(nombre),           CeldaImporte(PR, decimales_),
            CeldaImporte(PB, decimales_), CeldaImporte(D1, decimales_), CeldaNumero(P1, 2),
            CeldaImporte(RB, decimales_), CeldaImporte(BB, decimales_), CeldaImporte(D2, decimales_),
            CeldaNumero(P2, 2),           CeldaImporte(AB, decimales_), CeldaImporte(restante, decimales_),
            CeldaNumero(cumplido, 2)};
    return pagina_.Linea(texto, celdas, total);
}

bool ListadoComparativo::LineaDetalle(const Fila& f) {
    const auto d = detalle_.constFind(f.codigo);
    // A row without any detail lines prints nothing and lets the listing go on.
    if (d == detalle_.cend()) return true;
    // A foreign-currency row uses the foreign amounts [1], rounded to 2 decimals; otherwise the
    // local amounts, rounded to the configured decimals.
    const int m = f.extranjera ? 1 : 0;
    const int r = f.extranjera ? 2 : p_.DecimalesImporte;
    int impresas = 0;
    for (const auto& [codigo, x] : *d) {
        if (!RangoDetalle().Admite(codigo)) continue;
        const QString nombre = nombresDetalle_.value(codigo);
        // An empty code, or one with no known name, prints as "SIN DESCRIPCION".
        const QString descripcion = codigo.isEmpty() || !nombresDetalle_.contains(codigo)
                                        ? QStringLiteral("SIN DESCRIPCION")
                                        : nombre;
        const Importe real = x.real[m], presupuesto = x.presupuesto[m];
        const Importe diferencia = RedondeoDecimales(real - presupuesto, r);
        const double porcentaje = Relacion(diferencia, presupuesto);
        if (!SinControl(QString(5, u' ') + Columna(codigo, 12) + u' ' + Columna(descripcion, 25) + u' ' +
                            Monto(real) + u' ' + Monto(presupuesto) + u' ' + Monto(diferencia) + u' ' +
                            Porcentaje(porcentaje),
                        {CeldaTexto(QString(5, u' ') + codigo), CeldaTexto(descripcion),
                         CeldaImporte(real, r), CeldaImporte(presupuesto, r), CeldaImporte(diferencia, r),
                         CeldaNumero(porcentaje, 2)}))
            return false;
        ++impresas;
    }
    // The closing blank line is added only after at least one detail line was printed.
    return impresas == 0 || SinControl({});
}

QString ListadoComparativo::Centrado(const QString& texto, int prefijo) const {
    // Rounds half up: a 21-character text gives floor(0.5 + 99.5) = 100; the prefix already
    // printed is then taken off, and never below zero.
    const int columna = static_cast<int>(std::floor(0.5 + (kAncho - static_cast<int>(texto.size())) / 2.0));
    return QString(qMax(0, columna - prefijo), u' ') + texto;
}

void ListadoComparativo::Encabezado() {
    // The company name is cut or padded to 204 columns, so the sheet number always starts at the
    // same column.
    pagina_.Imprime(p_.NombreEmpresa.trimmed().leftJustified(204, u' ', true) + QStringLiteral("Pag.N.: ") +
                    QStringLiteral("%1").arg(t_.Hoja, 6, 10, QChar(u'0')));
    const QString fecha =
        QStringLiteral("Fecha: ") + (o_.fechaListado.isEmpty() ? t_.FechaListado : o_.fechaListado);
    const QString periodo =
        QStringLiteral("Periodo: ") + FechaTexto(o_.desde) + QStringLiteral(" - ") + FechaTexto(o_.hasta);
    pagina_.Imprime(fecha + Centrado(periodo, static_cast<int>(fecha.size())));
    // The currency line prints even when it is empty, so every heading has the same height.
    pagina_.Imprime(o_.extranjera ? QStringLiteral("En ") + p_.MonedaExtranjera.leftJustified(9, u' ', true)
                                  : QString());
    QString titulo = u' ' + SinAcentos(Titulo()) + u' ';
    if (grupo_) titulo += QStringLiteral("Grupo Cuentas ") + o_.grupo;
    pagina_.Imprime(Centrado(titulo, 0));
    const QString raya(kAncho, u'-');
    pagina_.Imprime(raya);
    FilaCeldas titulos;
    // The column titles go to the cells only once, on the first sheet at or after the first one
    // printed.
    if (!celdasColumnas_ && t_.Hoja >= t_.DesdeHoja) {
        for (const char* c : {"Cuenta", "Descripcion", "Periodo Real", "Periodo Presup.", "Diferencia",
                              "Dif. %", "Saldo Real", "Saldo Presup.", "Diferencia", "Dif. %",
                              "Presupuesto Anual", "Restante", "Cumplido"})
            titulos << CeldaTexto(QString::fromLatin1(c));
        celdasColumnas_ = true;
    }
    pagina_.Imprime(
        QStringLiteral("Cuenta       Descripcion                          Periodo Real    Periodo Presup.  "
                       "       Diferencia  Dif. %         Saldo Real      Saldo Presup.         Diferencia  "
                       "Dif. %  Presupuesto Anual           Restante Cumplido"),
        titulos);
    pagina_.Imprime(raya);
    pagina_.Imprime({});
}
