#include "data/ModeloReportes.h"
#include <initializer_list>
#include <utility>

namespace {
// Rows as the report editor writes them: the header (name, "S" for the books at 25), titles,
// column headings, rows (description, months) and sequences (code, second code, ten formulas of
// five, or the row-sum signs).
QString Encabezado(const char* nombre) {
    return QString::fromLatin1(nombre).leftJustified(24) + u'S';
}
QString Textos(const char* primero, const char* segundo) {
    return QString::fromLatin1(primero).leftJustified(30) + QString::fromLatin1(segundo);
}
QString Secuencia(const char* codigo, const QString& formulas) {
    return QString::fromLatin1(codigo).leftJustified(12) + QString(18, u' ') + formulas;
}
// The formula fields (1 to 10) given, the others blank.
QString Formulas(std::initializer_list<std::pair<int, const char*>> campos) {
    QString f(50, u' ');
    for (const auto& [campo, formula] : campos)
        f.replace((campo - 1) * 5, 5, QString::fromLatin1(formula).leftJustified(5));
    return f;
}
QString Clave(const char* reporte, int renglon, int secuencia) {
    return QStringLiteral("CGRE1%1%2%3")
        .arg(QLatin1String(reporte))
        .arg(renglon, 3, 10, QChar(u'0'))
        .arg(secuencia, 2, 10, QChar(u'0'));
}
} // namespace

std::vector<FilaParametro> ReportesModelo() {
    std::vector<FilaParametro> filas;
    const auto fila = [&](const char* reporte, int renglon, int secuencia, const QString& funcion) {
        filas.push_back({Clave(reporte, renglon, secuencia), funcion});
    };

    // Condensed balance sheet: the current balance (kind 4) of each group, liabilities and equity
    // with their sign turned, and the totals.
    fila("BG", 0, 0, Encabezado("BALANCE CONDENSADO"));
    fila("BG", 0, 1, Textos("BALANCE GENERAL CONDENSADO", "ESTADO DE SITUACION"));
    fila("BG", 0, 2, Textos("SALDOS AL CIERRE DEL PERIODO", "MONEDA LOCAL"));
    fila("BG", 0, 3, Textos("RUBRO", ""));
    fila("BG", 0, 4, QStringLiteral("SALDO").leftJustified(15) + QStringLiteral("ACTUAL"));
    const struct {
        int renglon;
        const char* descripcion;
        std::vector<const char*> codigos; // accounts, or row sums
        const char* formula;              // of field 4, or the sums' sign
    } balance[] = {
        {1, "CAJA Y BANCOS", {"1101?"}, "+1"},
        {2, "CREDITOS", {"1102?"}, "+1"},
        {3, "TOTAL ACTIVO CORRIENTE", {"R001-002"}, "+"},
        {4, "BIENES DE USO", {"1201?"}, "+1"},
        {5, "TOTAL ACTIVO", {"R003-004"}, "+"},
        {6, "DEUDAS COMERCIALES", {"2101?"}, "-1"},
        {7, "DEUDAS FISCALES Y SOCIALES", {"2102?"}, "-1"},
        {8, "TOTAL PASIVO", {"R006-007"}, "+"},
        {9, "CAPITAL", {"31?"}, "-1"},
        {10, "RESULTADOS ACUMULADOS", {"32?"}, "-1"},
        {11, "RESULTADO DEL PERIODO", {"4?", "5?"}, "-1"},
        {12, "TOTAL PATRIMONIO NETO", {"R009-011"}, "+"},
        {13, "TOTAL PASIVO Y PATRIMONIO NETO", {"R008", "R012"}, "+"},
    };
    for (const auto& r : balance) {
        fila("BG", r.renglon, 0, QString::fromLatin1(r.descripcion));
        int s = 0;
        for (const char* codigo : r.codigos)
            fila("BG", r.renglon, ++s,
                 Secuencia(codigo,
                           *codigo == 'R' ? QString::fromLatin1(r.formula) : Formulas({{4, r.formula}})));
    }

    // Monthly income statement: each month's movements of the period in its own column.
    fila("ER", 0, 0, Encabezado("RESULTADOS MENSUALES"));
    fila("ER", 0, 1, Textos("ESTADO DE RESULTADOS", "MENSUAL"));
    fila("ER", 0, 2, Textos("MOVIMIENTOS DE CADA MES", "MONEDA LOCAL"));
    fila("ER", 0, 3, Textos("CONCEPTO", ""));
    const char* const meses[] = {"ENERO", "FEBRERO", "MARZO",      "ABRIL",   "MAYO",      "JUNIO",
                                 "JULIO", "AGOSTO",  "SEPTIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};
    for (int par = 0; par < 6; ++par)
        fila("ER", 0, 4 + par,
             Textos(meses[2 * par], "").leftJustified(30) + QString::fromLatin1(meses[2 * par + 1]));
    const QString lista = QStringLiteral("010203040506070809101112");
    const QString doce(12, u'+');
    // Income is credit: debits and credits both enter with the sign turned; expenses as they are.
    const QString ingresos = Formulas({{2, "-N"}, {3, "-N"}});
    const QString egresos = Formulas({{2, "+N"}, {3, "+N"}});
    const struct {
        int renglon;
        const char* descripcion;
        const char* cuentas; // nullptr: a total row
        bool ingreso;
    } resultados[] = {
        {1, "VENTAS", "4101?", true},
        {2, "OTROS INGRESOS", "4102?", true},
        {3, "TOTAL INGRESOS", nullptr, true},
        {4, "COSTO DE VENTAS", "5101?", false},
        {5, "GASTOS DE ADMINISTRACION", "5102?", false},
        {6, "GASTOS DE COMERCIALIZACION", "5103?", false},
        {7, "TOTAL EGRESOS", nullptr, false},
    };
    for (const auto& r : resultados) {
        if (!r.cuentas) {
            fila("ER", r.renglon, 0, QString::fromLatin1(r.descripcion));
            fila("ER", r.renglon, 1, Secuencia(r.ingreso ? "R001-002" : "R004-006", doce));
            continue;
        }
        fila("ER", r.renglon, 0, QString::fromLatin1(r.descripcion).leftJustified(30) + lista);
        fila("ER", r.renglon, 1, Secuencia(r.cuentas, r.ingreso ? ingresos : egresos));
    }
    fila("ER", 8, 0, QStringLiteral("RESULTADO DEL MES"));
    fila("ER", 8, 1, Secuencia("R003", doce));
    fila("ER", 8, 2, Secuencia("R007", QString(12, u'-')));
    return filas;
}
