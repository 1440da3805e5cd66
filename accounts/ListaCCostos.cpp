/*
 * Lists cost centres or business areas with four balances in one SQL statement. The mode supplies
 * the master table and the entry-line column that carries the code. Correlated subqueries sum the
 * local and foreign amounts of ASIENTOI and ASIENTPI for each code, RangoWhere limits the codes,
 * and each trimmed row becomes a FilaListaCCostos in code order.
 */
#include "accounts/ListaCCostos.h"
#include "data/Conexion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Recordset.h"

std::vector<FilaListaCCostos> ListaCCostos(const QString& desde, const QString& hasta,
                                           const ModoCCostos& modo, Conexion& cn) {
    // One statement for the whole table: the sums per code come from correlated subqueries
    // that the lines' indexes by code answer.
    auto suma = [&](const char* importe, const char* renglones, const char* alias) {
        // In cost-centre mode, ("IMPSLOCAL", "ASIENTOI", "SALDOLOC") gives "(SELECT
        // SUM(L.IMPSLOCAL) FROM ASIENTOI L WHERE L.CCOSTO = C.CCOSTO) AS SALDOLOC".
        return QStringLiteral("(SELECT SUM(L.") + QLatin1String(importe) + QStringLiteral(") FROM ") +
               QLatin1String(renglones) + QStringLiteral(" L WHERE L.") + modo.columnaRenglon +
               QStringLiteral(" = C.CCOSTO) AS ") + QLatin1String(alias);
    };
    QString sql = QStringLiteral("SELECT C.CCOSTO, C.NOMBRE, ") + suma("IMPSLOCAL", "ASIENTOI", "SALDOLOC") +
                  QStringLiteral(", ") + suma("IMPSEXTR", "ASIENTOI", "SALDOEXT") + QStringLiteral(", ") +
                  suma("IMPSLOCAL", "ASIENTPI", "SALDOLOCP") + QStringLiteral(", ") +
                  suma("IMPSEXTR", "ASIENTPI", "SALDOEXTP") + QStringLiteral(" FROM ") + modo.tabla +
                  QStringLiteral(" C") +
                  RangoWhere(QStringLiteral("C.CCOSTO"), desde, hasta, {}, cn.Config()) +
                  QStringLiteral(" ORDER BY C.CCOSTO");
    std::vector<FilaListaCCostos> filas;
    Recordset rs;
    // The aliases read back here must match the ones passed to suma above, or the balances come
    // from missing columns.
    for (AbreRecordset(rs, sql, cn); !rs.Eof(); rs.Siguiente())
        filas.push_back(
            {rs.Texto(QStringLiteral("CCOSTO")).trimmed(), rs.Texto(QStringLiteral("NOMBRE")).trimmed(),
             rs.ImporteDe(QStringLiteral("SALDOLOC")), rs.ImporteDe(QStringLiteral("SALDOEXT")),
             rs.ImporteDe(QStringLiteral("SALDOLOCP")), rs.ImporteDe(QStringLiteral("SALDOEXTP"))});
    return filas;
}
