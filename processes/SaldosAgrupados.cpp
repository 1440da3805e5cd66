/*
 * Sums the local and foreign amounts of a line table per code up to a date in one grouped query,
 * and returns them keyed by trimmed code, or none on an unknown table or incomplete read.
 */
#include "processes/SaldosAgrupados.h"
#include "data/Conexion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Recordset.h"
#include "entries/FamiliaAsiento.h"
#include "processes/LadoCierres.h"

std::optional<std::map<QString, SaldoAgrupado>> SaldosAgrupados(Conexion& cn, const QString& tablaRenglones,
                                                                const QString& columna, Fecha hasta) {
    std::map<QString, SaldoAgrupado> saldos;
    const FamiliaAsiento* f = FamiliaDeTabla(tablaRenglones);
    // A table that belongs to no family gives none.
    if (!f) return std::nullopt;
    QString sql =
        QStringLiteral("SELECT ") + columna + QStringLiteral(" AS CODIGO, SUM(IMPSLOCAL) AS SLOCAL, ") +
        QStringLiteral("SUM(IMPSEXTR) AS SEXTR FROM ") + f->renglones + QStringLiteral(" WHERE FECHA <= ") +
        FechaSQLDesde(hasta, cn.Config()) + QStringLiteral(" GROUP BY ") + columna;
    Recordset rs;
    for (AbreRecordset(rs, sql, cn); !rs.Eof(); rs.Siguiente()) {
        const QString codigo = rs.Texto(QStringLiteral("CODIGO")).trimmed();
        // Blank codes are skipped. Codes that differ only in trailing spaces merge into one entry
        // through the trim and the +=.
        if (codigo.isEmpty()) continue;
        SaldoAgrupado& s = saldos[codigo];
        s.local += rs.ImporteDe(QStringLiteral("SLOCAL"));
        s.extranjero += rs.ImporteDe(QStringLiteral("SEXTR"));
    }
    if (!LecturaCompleta(rs)) return std::nullopt;
    return saldos;
}
