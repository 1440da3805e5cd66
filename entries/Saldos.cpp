#include "entries/Saldos.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/RangoImporte.h"
#include "data/Recordset.h"
#include "data/SentenciaSQL.h"
#include "entries/FamiliaAsiento.h"

namespace {

// "C = C + ?" or "C = C - ?" with the amount's size bound: the sign is the operator, so no
// statement has two minus signs in a row.
QString Suma(const QString& columna, const Importe& delta, ValoresSQL& valores) {
    const bool negativo = delta < Importe();
    valores.Monto(negativo ? -delta : delta);
    return columna + QStringLiteral(" = ") + columna +
           (negativo ? QStringLiteral(" - ?") : QStringLiteral(" + ?"));
}

bool Actualiza(Conexion& cn, const QString& tabla, const QString& columnaLocal, const QString& columnaExtr,
               const QString& columnaClave, const QString& codigo, const std::pair<Importe, Importe>& delta,
               const QString& titulo) {
    if (delta.first.EsCero() && delta.second.EsCero()) return true;
    if (!ImportesGrabables(cn, {delta.first, delta.second}, titulo)) return false;
    ValoresSQL valores;
    // One after the other: the markers take the values in this order.
    const QString local = Suma(columnaLocal, delta.first, valores);
    const QString extranjero = Suma(columnaExtr, delta.second, valores);
    const QString sql = QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET ") + local +
                        QStringLiteral(", ") + extranjero + QStringLiteral(" WHERE ") + columnaClave +
                        QStringLiteral(" = ?");
    valores.Cadena(codigo);
    return EjecutaSentencia(sql, valores, cn, true, titulo);
}

} // namespace

void Contabilizacion::Agrega(const QString& operacion, const QString& dh, const Importe& local,
                             const Importe& extranjero, const QString& cuenta, const QString& ccosto,
                             const QString& tipo) {
    const QString op = operacion.trimmed().toUpper();
    const FamiliaAsiento* familia = FamiliaDeTipo(tipo);
    if (!familia || !familia->contabiliza) return;
    if (Sesion().Parametros.NoActualizaSaldos == u"S") return;
    if (op != u"A" && op != u"B" && op != u"Z" && op != u"Y") return;
    int s = dh == u"D" ? 1 : dh == u"H" ? -1 : 0;
    if (s == 0) return;
    if (op == u"B" || op == u"Y") s = -s;
    const Importe dl = RedondeoImporte(s > 0 ? local : -local);
    const Importe de = RedondeoDecimales(s > 0 ? extranjero : -extranjero, 2);
    Delta& c = cuentas_[{familia->cuentas, cuenta.trimmed()}];
    c.first += dl;
    c.second += de;
    if (op == u"Z" || op == u"Y" || ccosto.trimmed().isEmpty()) return;
    Delta& k =
        ccostos_[{familia->tipo == u"AS" ? QStringLiteral("AS") : QStringLiteral("AP"), ccosto.trimmed()}];
    k.first += dl;
    k.second += de;
}

bool Contabilizacion::Aplica(Conexion& cn) const {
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
    return DateAFecha(QDate(3099, 12, 31));
}

namespace {
bool SumaRenglones(Conexion& cn, Fecha fecha, const QString& columna, const QString& codigo, Importe& local,
                   Importe& extranjero, const QString& tablaRenglones) {
    local = extranjero = Importe();
    const FamiliaAsiento* f = FamiliaDeTabla(tablaRenglones);
    if (!f) return false;
    QString sql = QStringLiteral("SELECT SUM(IMPSLOCAL) AS SLOCAL, SUM(IMPSEXTR) AS SEXTR FROM ") +
                  f->renglones + QStringLiteral(" WHERE ") + columna + QStringLiteral(" = ") +
                  CadenaSQL(codigo.trimmed(), cn.Config());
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
    if (d != u"CC" && d != u"AN") return false;
    return SumaRenglones(cn, fecha, d == u"CC" ? QStringLiteral("CCOSTO") : QStringLiteral("ANEGOC"), codigo,
                         local, extranjero, tablaRenglones);
}
