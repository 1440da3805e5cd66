/*
 * For each table of the company schema, runs one aggregate query on each of the two connections
 * and pairs the two results into DatoComparado rows. The first row of a table holds the row count,
 * labelled "FILAS", and then comes one row for each amount column. Cifras builds a statement such
 * as "SELECT COUNT(*), SUM(A), SUM(B) FROM T", so its result lines up by position with the list of
 * amount columns.
 */
#include "data/ComparaEmpresas.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/Recordset.h"

namespace {
// The row count first, then the sum of each amount column, as text.
QStringList Cifras(Conexion& cn, const TablaEsquema& t, const QStringList& importes) {
    QStringList columnas{QStringLiteral("COUNT(*)")};
    for (const QString& c : importes)
        columnas << QStringLiteral("SUM(") + c + u')';
    Recordset rs;
    QString sql =
        QStringLiteral("SELECT ") + columnas.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + t.nombre;
    AbreRecordset(rs, sql, cn);
    // Column 0 holds the count and the sums start at column 1. With amount columns {A, B}, the
    // result is {count, sum of A, sum of B}.
    QStringList r{QString::number(rs.Valor(0).toLongLong())};
    for (int i = 1; i <= importes.size(); ++i)
        r << rs.ImporteDe(i).Texto();
    return r;
}
} // namespace

std::vector<DatoComparado> ComparaEmpresas(Conexion& origen, Conexion& destino) {
    std::vector<DatoComparado> r;
    for (const TablaEsquema& t : EsquemaEmpresa()) {
        QStringList importes;
        for (const ColumnaEsquema& c : t.columnas)
            if (c.tipo == TipoColumna::Importe) importes << c.nombre;
        const QStringList a = Cifras(origen, t, importes);
        const QStringList b = Cifras(destino, t, importes);
        r.push_back({t.nombre, QStringLiteral("FILAS"), a[0], b[0]});
        // Position i of importes is read from position i + 1 of both results, skipping the count.
        for (int i = 0; i < importes.size(); ++i)
            r.push_back({t.nombre, importes[i], a[i + 1], b[i + 1]});
    }
    return r;
}
