/*
 * Builds the queries of the movements browser for accounts, budget accounts, cost centres,
 * business areas and subledgers: a list of codes plus tabs showing each code's posted lines.
 * Definicion builds each description once, as function-local statics. ArmaSQL1 builds the list
 * query. SaldoInicial sums a code's lines before the start date, and SQLMovimientos adds that sum
 * to a running window total, so the balance shown carries over from earlier dates. The slot
 * helpers pack codes into fixed 12-character positions.
 */
#include "entries/ConsultaMovimientos.h"
#include "data/Conexion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Recordset.h"

namespace {

// The width of one code slot, shared by SlotCodigo and CodigosDeSlots.
constexpr int kSlot = 12;

const QStringList kTodasLasTeclas{QStringLiteral("FN"), QStringLiteral("FD"), QStringLiteral("FE"),
                                  QStringLiteral("BN"), QStringLiteral("BD"), QStringLiteral("BE")};
// The same key list without "FE" and "BE".
const QStringList kTeclasSinEquivalencia{QStringLiteral("FN"), QStringLiteral("FD"), QStringLiteral("BN"),
                                         QStringLiteral("BD")};

TabMovimientos Tab(const char* caption, const char* tabla, const char* columna, bool libros, QString layout,
                   bool porPresupuesto = false) {
    return {QString::fromUtf8(caption),
            QString::fromLatin1(tabla),
            QString::fromLatin1(columna),
            libros,
            porPresupuesto,
            std::move(layout)};
}

// Cost centres and business areas differ only in table, column, captions and layout names: for
// areas, layout(1) gives "CONSULTA ANegoc 1".
DefinicionConsulta CentrosCosto(bool areas) {
    const QString nombre = areas ? QStringLiteral("ANegoc") : QStringLiteral("CCostos");
    const char* columna = areas ? "ANEGOC" : "CCOSTO";
    auto layout = [&](int n) { return QStringLiteral("CONSULTA ") + nombre + u' ' + QString::number(n); };
    return {areas ? QStringLiteral("Consulta de Areas de Negocio")
                  : QStringLiteral("Consulta de Centros de Costo"),
            areas ? QStringLiteral("CCOSTO2") : QStringLiteral("CCOSTOS"),
            QStringLiteral("CCOSTO"),
            areas ? QStringLiteral("&Areas de Negocio") : QStringLiteral("&Centros de Costo"),
            layout(2),
            true,
            kTeclasSinEquivalencia,
            {Tab("&Movimientos Contables", "ASIENTOI", columna, true, layout(1)),
             Tab("Movimientos &Presupuesto", "ASIENTPI", columna, false, layout(3))}};
}

// The code's lines: those posted to it, or for a budget account those of the books accounts
// tied to it.
QString Condicion(const TabMovimientos& tab, const QString& codigo, const ConfiguracionBD& c) {
    // A budget-account tab joins CUENTAS to the line table: the lines of every books account whose
    // CTAPRESUP is the code, matched on NROCUENTA = CUENTA.
    if (tab.porPresupuesto)
        return QStringLiteral(" WHERE CTAPRESUP = ") + TextoSQL(codigo, c) +
               QStringLiteral(" AND NROCUENTA = CUENTA");
    return QStringLiteral(" WHERE ") + tab.columna + QStringLiteral(" = ") + TextoSQL(codigo, c);
}

QString Tablas(const TabMovimientos& tab) {
    // The tables are listed with a comma, so the join condition comes from Condicion.
    return tab.porPresupuesto ? QStringLiteral("CUENTAS, ") + tab.tablaRenglones : tab.tablaRenglones;
}

} // namespace

const DefinicionConsulta& Definicion(TipoConsulta tipo) {
    static const DefinicionConsulta cuentas{
        QStringLiteral("Consulta de Cuentas"),
        QStringLiteral("CUENTAS"),
        QStringLiteral("NROCUENTA"),
        QStringLiteral("C&uentas"),
        QStringLiteral("CONSULTA CUENTAS 2"),
        true,
        kTodasLasTeclas,
        {Tab("&Mayor", "ASIENTOI", "CUENTA", true, QStringLiteral("CONSULTA CUENTAS 1")),
         Tab("Movimientos &Presupuesto", "ASIENTPI", "CUENTA", false, QStringLiteral("CONSULTA CUENTAS 3"))}};
    static const DefinicionConsulta cuentasP{QStringLiteral("Consulta de Cuentas de Presupuesto"),
                                             QStringLiteral("CUENTAP"),
                                             QStringLiteral("NROCUENTA"),
                                             QStringLiteral("C&uentas de Presupuesto"),
                                             QStringLiteral("CONSULTA CUENTAS PRESUP 2"),
                                             true,
                                             kTodasLasTeclas,
                                             {Tab("Movimientos &Presupuesto", "ASIENTPI", "CUENTA", false,
                                                  QStringLiteral("CONSULTA CUENTAS PRESUP 1")),
                                              Tab("&Movimientos Contables", "ASIENTOI", "CUENTA", true,
                                                  QStringLiteral("CONSULTA CUENTAS PRESUP 3"), true)}};
    static const DefinicionConsulta centros = CentrosCosto(false);
    static const DefinicionConsulta areas = CentrosCosto(true);
    static const DefinicionConsulta subdiarios{
        QStringLiteral("Consulta de Subdiarios"),
        QStringLiteral("SUBDIARI"),
        QStringLiteral("NUMERO"),
        QStringLiteral("&Subdiarios"),
        QStringLiteral("CONSULTA SUBDIARIOS 2"),
        false,
        kTeclasSinEquivalencia,
        {Tab("&Mayor", "ASIENTOI", "SUBDIARIO", true, QStringLiteral("CONSULTA SUBDIARIOS 1"))}};
    // Subdiarios, and any value outside the enum, fall through to the subledger description.
    switch (tipo) {
    case TipoConsulta::Cuentas:
        return cuentas;
    case TipoConsulta::CuentasP:
        return cuentasP;
    case TipoConsulta::CCostos:
        return centros;
    case TipoConsulta::ANegocios:
        return areas;
    case TipoConsulta::Subdiarios:
        break;
    }
    return subdiarios;
}

PartesSentencia ArmaSQL1(TipoConsulta tipo, bool soloImputables, const QString& prefijo,
                         const ConfiguracionBD& c) {
    const DefinicionConsulta& d = Definicion(tipo);
    PartesSentencia p;
    p.base = QStringLiteral("SELECT * FROM ") + d.tabla;
    // Kinds that filter postable codes ignore the prefix. Only subledgers take it, as a range:
    // prefix "12" keeps NUMERO from '120' to "12" followed by 11 'z'.
    if (d.filtraImputables && soloImputables)
        p.condicion = QStringLiteral(" WHERE IMPUTABLE = 'S'");
    else if (!d.filtraImputables && !prefijo.trimmed().isEmpty())
        p.condicion = QStringLiteral(" WHERE ") + d.campoCodigo + QStringLiteral(" >= ") +
                      CadenaSQL(prefijo.trimmed() + u'0', c) + QStringLiteral(" AND ") + d.campoCodigo +
                      QStringLiteral(" <= ") + CadenaSQL(prefijo.trimmed() + QString(11, u'z'), c);
    p.orden = QStringLiteral(" ORDER BY ") + d.campoCodigo;
    return p;
}

std::optional<Importe> SaldoInicial(Conexion& cn, const TabMovimientos& tab, const QString& codigo,
                                    Fecha desde) {
    const ConfiguracionBD& c = cn.Config();
    QString sql = QStringLiteral("SELECT SUM(") + tab.tablaRenglones +
                  QStringLiteral(".IMPSLOCAL) AS SALDO FROM ") + Tablas(tab) + Condicion(tab, codigo, c) +
                  QStringLiteral(" AND FECHA < ") + FechaSQLDatos(desde, c);
    Recordset rs;
    // A failed query returns nullopt, so a failure is not mistaken for a zero balance; an empty
    // result gives a zero amount.
    if (!AbreRecordsetSilencioso(rs, sql, cn)) return std::nullopt;
    return rs.Eof() ? Importe() : rs.ImporteDe(QStringLiteral("SALDO"));
}

PartesSentencia SQLMovimientos(const TabMovimientos& tab, const QString& codigo, Fecha desde, Fecha hasta,
                               Importe saldoInicial, const ConfiguracionBD& c) {
    const QString& t = tab.tablaRenglones;
    PartesSentencia p;
    // The order is the table's key: the running balance needs no frame and each line has one.
    p.base = QStringLiteral("SELECT ") +
             (tab.porPresupuesto ? QStringLiteral("CUENTAS.NROCUENTA, ") : QString()) + t +
             QStringLiteral(".*, ") + ImporteSQL(saldoInicial) + QStringLiteral(" + SUM(") + t +
             QStringLiteral(".IMPSLOCAL) OVER (ORDER BY ") + t + QStringLiteral(".FECHA, ") + t +
             QStringLiteral(".ASIENTO, ") + t + QStringLiteral(".RNG) AS SALDO FROM ") + Tablas(tab);
    // BETWEEN starts at `desde` while SaldoInicial stops before it, so no line is counted twice.
    p.condicion = Condicion(tab, codigo, c) + QStringLiteral(" AND FECHA BETWEEN ") +
                  FechaSQLDatos(desde, c) + QStringLiteral(" AND ") + FechaSQLDatos(hasta, c);
    // This is the window's own order, so the balance grows row by row as shown.
    p.orden = QStringLiteral(" ORDER BY FECHA, ASIENTO, RNG");
    return p;
}

QString SlotCodigo(const QString& codigo) {
    // The code is trimmed, then padded or cut to 12: "4101" gains 8 blanks; a 15-character code
    // keeps its first 12.
    return codigo.trimmed().leftJustified(kSlot, u' ', true);
}

QStringList CodigosDeSlots(const QString& slots) {
    QStringList codigos;
    // Blank slots are skipped rather than ending the scan, so codes after a gap are still
    // returned.
    for (qsizetype i = 0; i < slots.size(); i += kSlot)
        if (const QString c = slots.mid(i, kSlot).trimmed(); !c.isEmpty()) codigos << c;
    return codigos;
}
