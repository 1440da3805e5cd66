/*
 * Lists the accounts of the books or budget chart with their local balance in one query. A
 * correlated subquery sums IMPSLOCAL from the mode's line table for each account. When a to bound
 * is given, the range goes through CondicionCuentas.
 */
#include "accounts/ListaCuentas.h"
#include "accounts/RutinasCuentas.h"
#include "data/Conexion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Recordset.h"

std::vector<FilaListaCuentas> ListaCuentas(const QString& desde, const QString& hasta,
                                           const ModoCuentas& modo, Conexion& cn) {
    // Both bounds as LeeCuentas takes a range: the from bound padded to an account's length,
    // then the to bound (the command line refuses a longer bound).
    const QString d = desde.trimmed(), h = hasta.trimmed();
    QString condicion;
    // "11" to "12" becomes CondicionCuentas("11" padded to 12, then "12"); a from bound alone
    // gives a plain >=, and neither bound gives no WHERE at all.
    if (!h.isEmpty())
        condicion = CondicionCuentas(d.leftJustified(LargoCuenta) + h, cn.Config());
    else if (!d.isEmpty())
        condicion = QStringLiteral(" WHERE NROCUENTA >= ") + CadenaSQL(d, cn.Config());
    QString sql = QStringLiteral("SELECT C.NROCUENTA, C.NOMCUENTA, C.IMPUTABLE, C.CODMONEDA, C.CODAJUSTE, "
                                 "(SELECT SUM(L.IMPSLOCAL) FROM ") +
                  modo.renglones + QStringLiteral(" L WHERE L.CUENTA = C.NROCUENTA) AS SALDO FROM ") +
                  modo.tabla + QStringLiteral(" C") + condicion + QStringLiteral(" ORDER BY C.NROCUENTA");
    std::vector<FilaListaCuentas> filas;
    Recordset rs;
    // Text columns are trimmed; the balance column is the SALDO alias of the subquery.
    for (AbreRecordset(rs, sql, cn); !rs.Eof(); rs.Siguiente())
        filas.push_back(
            {rs.Texto(QStringLiteral("NROCUENTA")).trimmed(), rs.Texto(QStringLiteral("NOMCUENTA")).trimmed(),
             rs.Texto(QStringLiteral("IMPUTABLE")).trimmed(), rs.Texto(QStringLiteral("CODMONEDA")).trimmed(),
             rs.Texto(QStringLiteral("CODAJUSTE")).trimmed(), rs.ImporteDe(QStringLiteral("SALDO"))});
    return filas;
}
