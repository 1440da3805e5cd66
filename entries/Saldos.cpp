/*
 * Posts entry line amounts to the stored balances of accounts and cost centres, and sums lines
 * into balances at a date. Contabilizacion::Agrega turns each line into signed deltas, gathered
 * per balance table and code. Aplica then issues one UPDATE per key, accounts before cost centres,
 * and stops at the first failure; ActualizaSaldo does the same for a single line. Each UPDATE
 * binds its values in marker order, keeps the new balance inside the database product's range and
 * treats a statement that changes no row as a failure. SaldoCuenta and SaldoCCosto instead add up
 * the lines' signed amounts.
 */
#include "entries/Saldos.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "data/ProductoBD.h"
#include "data/RangoImporte.h"
#include "data/Recordset.h"
#include "data/SentenciaSQL.h"
#include "entries/FamiliaAsiento.h"

namespace {

// "C + ?" or "C - ?" with the amount's size bound: the sign is the operator, so no statement has
// two minus signs in a row (a comment in SQL).
QString Mas(const QString& columna, const Importe& delta, ValoresSQL& valores) {
    // A delta of -5 binds 5 and writes "C - ?".
    const bool negativo = delta < Importe();
    valores.Monto(negativo ? -delta : delta);
    return columna + (negativo ? QStringLiteral(" - ?") : QStringLiteral(" + ?"));
}

// A balance never posted to may be NULL in a company made by other tools.
QString Actual(const QString& columna) {
    return QStringLiteral("COALESCE(") + columna + QStringLiteral(", 0)");
}

// The new balance of a column: where REAL columns would drift (SQLite) an exact addition that
// refuses a result beyond the product's range itself; elsewhere a plain sum.
QString NuevoSaldo(const Conexion& cn, const QString& columna, const Importe& delta, ValoresSQL& valores) {
    // Only the plain sum wraps the column in COALESCE; SUMA_IMPORTE gets the column as it stands,
    // with the signed delta.
    if (!Producto(cn.Motor()).sumaExacta) return Mas(Actual(columna), delta, valores);
    valores.Monto(delta);
    return QStringLiteral("SUMA_IMPORTE(") + columna + QStringLiteral(", ?)");
}

// "AND C + ? BETWEEN -max AND max": the product's exact range holds the new balance, or no row
// is changed (DECIMAL columns hold more than an amount in memory can).
QString EnRango(const Conexion& cn, const QString& columna, const Importe& delta, ValoresSQL& valores) {
    // Products with exact addition refuse out-of-range results inside SUMA_IMPORTE, so they need
    // no condition.
    if (Producto(cn.Motor()).sumaExacta) return {};
    // The product's limit is kept in ten-thousandths.
    const Importe maximo = Importe::DeDiezmilesimos(Producto(cn.Motor()).maximoImporte);
    QString condicion =
        QStringLiteral(" AND ") + Mas(Actual(columna), delta, valores) + QStringLiteral(" BETWEEN ? AND ?");
    // Bound after the delta, so the markers read: delta, lower bound, upper bound.
    valores.Monto(-maximo);
    valores.Monto(maximo);
    return condicion;
}

// Why a posting UPDATE changed no row: the code is missing, or its balance would leave the range.
void ExplicaSinFila(Conexion& cn, const QString& tabla, const QString& columnaClave, const QString& codigo,
                    const QString& titulo) {
    ValoresSQL v;
    v.Cadena(codigo);
    Recordset rs;
    // A failed lookup counts the same as a missing code.
    const bool existe =
        AbreRecordset(rs,
                      QStringLiteral("SELECT ") + columnaClave + QStringLiteral(" FROM ") + tabla +
                          QStringLiteral(" WHERE ") + columnaClave + QStringLiteral(" = ?"),
                      v, cn) &&
        !rs.Eof();
    Sesion().Port().Mensaje(
        existe ? QStringLiteral("El saldo de ") + codigo +
                     QStringLiteral(" excedería el máximo que esta base de datos guarda con exactitud: la "
                                    "operación no se realizó.")
               : codigo + QStringLiteral(" no existe en ") + tabla +
                     QStringLiteral(": no se puede actualizar su saldo y la operación no se realizó."),
        Icono::Error, titulo);
}

bool Actualiza(Conexion& cn, const QString& tabla, const QString& columnaLocal, const QString& columnaExtr,
               const QString& columnaClave, const QString& codigo, const std::pair<Importe, Importe>& delta,
               const QString& titulo) {
    // When both amounts are zero, no statement is needed and the call succeeds.
    if (delta.first.EsCero() && delta.second.EsCero()) return true;
    // Deltas that ImportesGrabables refuses stop the posting before any SQL is built.
    if (!ImportesGrabables(cn, {delta.first, delta.second}, titulo)) return false;
    ValoresSQL valores;
    // One statement each: the markers take the values in this order.
    const QString local = NuevoSaldo(cn, columnaLocal, delta.first, valores);
    const QString extranjero = NuevoSaldo(cn, columnaExtr, delta.second, valores);
    valores.Cadena(codigo);
    // The range markers come after the code's, matching their place after "= ?" in the WHERE
    // clause.
    const QString rangoLocal = EnRango(cn, columnaLocal, delta.first, valores);
    const QString rangoExtranjero = EnRango(cn, columnaExtr, delta.second, valores);
    const QString sql = QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET ") + columnaLocal +
                        QStringLiteral(" = ") + local + QStringLiteral(", ") + columnaExtr +
                        QStringLiteral(" = ") + extranjero + QStringLiteral(" WHERE ") + columnaClave +
                        QStringLiteral(" = ?") + rangoLocal + rangoExtranjero;
    if (!EjecutaSentencia(sql, valores, cn, true, titulo)) return false;
    // A balance that no row took is a posting lost, never a success.
    if (cn.filasAfectadas == 0) {
        ExplicaSinFila(cn, tabla, columnaClave, codigo, titulo);
        return false;
    }
    return true;
}

// Adds a line's amounts to a gathered delta; false when a total would leave an amount's range.
bool Acumula(std::pair<Importe, Importe>& delta, const Importe& local, const Importe& extranjero) {
    // Both sums are tried before either is stored, so an overflow leaves the delta unchanged.
    const std::optional<Importe> l = Importe::Suma(delta.first, local);
    const std::optional<Importe> e = Importe::Suma(delta.second, extranjero);
    if (!l || !e) return false;
    delta = {*l, *e};
    return true;
}

} // namespace

void Contabilizacion::Agrega(const QString& operacion, const QString& dh, const Importe& local,
                             const Importe& extranjero, const QString& cuenta, const QString& ccosto,
                             const QString& tipo) {
    const QString op = operacion.trimmed().toUpper();
    const FamiliaAsiento* familia = FamiliaDeTipo(tipo);
    // Types with no family, or whose family does not post, change no balance.
    if (!familia || !familia->contabiliza) return;
    if (Sesion().Parametros.NoActualizaSaldos == u"S") return;
    // A and Z post, B and Y un-post, and every other operation is ignored.
    if (op != u"A" && op != u"B" && op != u"Z" && op != u"Y") return;
    // A side other than "D" or "H" posts nothing.
    int s = dh == u"D" ? 1 : dh == u"H" ? -1 : 0;
    if (s == 0) return;
    // Un-posting reverses the side: B of a credit of 100 adds +100 to the account.
    if (op == u"B" || op == u"Y") s = -s;
    const Importe dl = RedondeoImporte(s > 0 ? local : -local);
    // The local amount takes the company rounding, the foreign one two decimals.
    const Importe de = RedondeoDecimales(s > 0 ? extranjero : -extranjero, 2);
    // An overflow only sets desborde_; Aplica then refuses the whole posting before it runs any
    // statement.
    if (!Acumula(cuentas_[{familia->cuentas, cuenta.trimmed()}], dl, de)) desborde_ = true;
    // Z and Y post to the account alone, and a blank cost centre is skipped.
    if (op == u"Z" || op == u"Y" || ccosto.trimmed().isEmpty()) return;
    // Books entries ("AS") and every other family keep separate cost-centre balances, which Aplica
    // maps to different columns of CCOSTOS.
    if (!Acumula(ccostos_[{familia->tipo == u"AS" ? QStringLiteral("AS") : QStringLiteral("AP"),
                           ccosto.trimmed()}],
                 dl, de))
        desborde_ = true;
}

bool Contabilizacion::Aplica(Conexion& cn) const {
    if (desborde_) {
        Sesion().Port().Mensaje(
            QStringLiteral("La suma de los importes excede el máximo que puede guardarse: la "
                           "operación no se realizó."),
            Icono::Error, QStringLiteral("Actualizando Saldo Cuenta"));
        return false;
    }
    // Each account is updated in its family's table, keyed by NROCUENTA.
    for (const auto& [clave, delta] : cuentas_)
        if (!Actualiza(cn, clave.first, QStringLiteral("SALDOLOCAL"), QStringLiteral("SALDOEXTR"),
                       QStringLiteral("NROCUENTA"), clave.second, delta,
                       QStringLiteral("Actualizando Saldo Cuenta")))
            return false;
    for (const auto& [clave, delta] : ccostos_) {
        const bool libros = clave.first == u"AS";
        if (!Actualiza(cn, QStringLiteral("CCOSTOS"),
                       libros ? QStringLiteral("SALDOML") : QStringLiteral("SALDOMLP"),
                       libros ? QStringLiteral("SALDOME") : QStringLiteral("SALDOMEP"),
                       QStringLiteral("CCOSTO"), clave.second, delta,
                       QStringLiteral("Actualizando Saldo C.Costo")))
            return false;
    }
    return true;
}

bool ActualizaSaldo(Conexion& cn, const QString& operacion, const QString& dh, const Importe& local,
                    const Importe& extranjero, const QString& cuenta, const QString& ccosto,
                    const QString& tipo) {
    Contabilizacion c;
    c.Agrega(operacion, dh, local, extranjero, cuenta, ccosto, tipo);
    return c.Aplica(cn);
}

Fecha FechaSinLimite() {
    // SumaRenglones compares against this date to drop the date condition altogether.
    return DateAFecha(QDate(3099, 12, 31));
}

namespace {
bool SumaRenglones(Conexion& cn, Fecha fecha, const QString& columna, const QString& codigo, Importe& local,
                   Importe& extranjero, const QString& tablaRenglones) {
    // The outputs are zeroed first, so every failure leaves zero balances.
    local = extranjero = Importe();
    const FamiliaAsiento* f = FamiliaDeTabla(tablaRenglones);
    if (!f) return false;
    QString sql = QStringLiteral("SELECT SUM(IMPSLOCAL) AS SLOCAL, SUM(IMPSEXTR) AS SEXTR FROM ") +
                  f->renglones + QStringLiteral(" WHERE ") + columna + QStringLiteral(" = ") +
                  CadenaSQL(codigo.trimmed(), cn.Config());
    // Compared as whole days, so FechaSinLimite with any time fraction still sums every date.
    if (static_cast<qint64>(fecha) != static_cast<qint64>(FechaSinLimite()))
        sql += QStringLiteral(" AND FECHA <= ") + FechaSQLDesde(fecha, cn.Config());
    Recordset rs;
    if (!AbreRecordset(rs, sql, cn)) return false;
    local = rs.ImporteDe(QStringLiteral("SLOCAL"));
    extranjero = rs.ImporteDe(QStringLiteral("SEXTR"));
    return true;
}
} // namespace

bool SaldoCuenta(Conexion& cn, Fecha fecha, const QString& cuenta, Importe& local, Importe& extranjero,
                 const QString& tablaRenglones) {
    return SumaRenglones(cn, fecha, QStringLiteral("CUENTA"), cuenta, local, extranjero, tablaRenglones);
}

bool SaldoCCosto(Conexion& cn, Fecha fecha, const QString& codigo, Importe& local, Importe& extranjero,
                 const QString& tablaRenglones, const QString& dimension) {
    const QString d = dimension.trimmed().toUpper();
    // Any other dimension returns false before SumaRenglones is called, leaving local and
    // extranjero as they were given.
    if (d != u"CC" && d != u"AN") return false;
    return SumaRenglones(cn, fecha, d == u"CC" ? QStringLiteral("CCOSTO") : QStringLiteral("ANEGOC"), codigo,
                         local, extranjero, tablaRenglones);
}
