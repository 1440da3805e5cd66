/*
 * Carries out the account form's database work for the account kind that `ModoCuentas` gives. That
 * mode supplies the table, the line table, the optional pending-line table, the audit menu, and
 * whether it covers the books. Shown balances sum only the same-kind lines. Movement checks and
 * renumbering also cover pending lines when the mode names them. Deletes, saves and renumbers each
 * run as one unit of work, and an audit row is written only after success.
 */
#include "accounts/OperacionesCuenta.h"
#include "accounts/RutinasCuentas.h"
#include "data/Auditoria.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "data/Recordset.h"
#include "data/UnidadDeTrabajo.h"

namespace {
// Starts with the mode's line table and adds the pending table only when the mode names one. Both
// the movement check and the renumber use this list.
QStringList TablasDeRenglones(const ModoCuentas& modo) {
    QStringList t{modo.renglones};
    if (!modo.pendientes.isEmpty()) t << modo.pendientes;
    return t;
}
} // namespace

// Only `modo.renglones` is summed, so pending lines never change the shown balances. A query that
// cannot be opened yields default amounts.
SaldosCuenta SaldosMostrados(const QString& numero, const ModoCuentas& modo, Conexion& cn) {
    QString sql = QStringLiteral("SELECT SUM(IMPSLOCAL) AS SALDOLOC, SUM(IMPSEXTR) AS SALDOEXT FROM ") +
                  modo.renglones + QStringLiteral(" WHERE ") +
                  IgualSQL(QStringLiteral("CUENTA"), numero, cn.Config());
    Recordset rs;
    if (!AbreRecordset(rs, sql, cn)) return {};
    return {rs.ImporteDe(QStringLiteral("SALDOLOC")), rs.ImporteDe(QStringLiteral("SALDOEXT"))};
}

QSqlRecord LeeFilaCuenta(const QString& numero, const ModoCuentas& modo, Conexion& cn) {
    Recordset rs;
    RegistroCuenta r = OperacionCuenta(QStringLiteral("R"), numero);
    if (!ABMCuenta(rs, r, modo.tipo, cn)) return {};
    return rs.Registro();
}

bool CuentaConMovimientos(const QString& numero, const ModoCuentas& modo, Conexion& cn) {
    const ConfiguracionBD& c = cn.Config();
    // EXISTS stops at the first line: an account may have millions.
    QStringList existe;
    for (const QString& t : TablasDeRenglones(modo))
        existe << QStringLiteral("EXISTS (SELECT 1 FROM ") + t + QStringLiteral(" WHERE ") +
                      IgualSQL(QStringLiteral("CUENTA"), numero, c) + u')';
    // The account's own row must exist and at least one line table must hold a line for the
    // number. AbreRecordset's success is taken as the answer.
    QString sql = QStringLiteral("SELECT NROCUENTA FROM ") + modo.tabla + QStringLiteral(" WHERE ") +
                  IgualSQL(QStringLiteral("NROCUENTA"), numero, c) + QStringLiteral(" AND (") +
                  existe.join(QStringLiteral(" OR ")) + u')';
    Recordset rs;
    return AbreRecordset(rs, sql, cn);
}

bool EquivalenciaExistente(const QString& equivalencia, const QString& numero, const ModoCuentas& modo,
                           Conexion& cn) {
    // A blank equivalence never clashes.
    if (equivalencia.trimmed().isEmpty()) return false;
    const ConfiguracionBD& c = cn.Config();
    // The account being edited is left out by its trimmed number. So keeping its own equivalence
    // is not reported as taken.
    QString sql = QStringLiteral("SELECT NROCUENTA FROM ") + modo.tabla + QStringLiteral(" WHERE ") +
                  IgualSQL(QStringLiteral("EQUIVALEN"), equivalencia, c) +
                  QStringLiteral(" AND NROCUENTA <> ") + CadenaSQL(numero.trimmed(), c);
    Recordset rs;
    return AbreRecordset(rs, sql, cn);
}

QString VerificaCuenta(const QString& numero, const SaldosCuenta& saldos, const ModoCuentas& modo,
                       Conexion& cn) {
    // A non-zero local or foreign balance refuses before the movement query runs.
    if (!saldos.local.EsCero() || !saldos.extranjero.EsCero()) return QStringLiteral("Cuenta con Saldo");
    if (CuentaConMovimientos(numero, modo, cn)) return QStringLiteral("Cuenta con Movimientos");
    return {};
}

bool EliminaCuenta(const QString& numero, const SaldosCuenta& saldos, const ModoCuentas& modo, Conexion& cn) {
    Interaccion& port = Sesion().Port();
    if (const QString negativa = VerificaCuenta(numero, saldos, modo, cn); !negativa.isEmpty()) {
        port.Mensaje(negativa, Icono::Exclamacion, modo.caption);
        return false;
    }
    const QString n = numero.trimmed();
    // The number shown in the question is the trimmed one, and No is preselected.
    if (!port.Pregunta(QStringLiteral("Desea eliminar la Cuenta\n") + n, modo.caption, false)) return false;
    RegistroCuenta r = OperacionCuenta(QStringLiteral("D"), n);
    Recordset rs;
    if (!UnidadDeTrabajo(cn, SinTransaccion::Sigue, [&] { return ABMCuenta(rs, r, modo.tipo, cn); }))
        return false;
    // Audited as "E" under the mode's menu, and only after the unit of work succeeds.
    GrabaAuditoria(modo.menu, QStringLiteral("E"), n, {}, modo.tabla);
    return true;
}

bool GrabaCuenta(RegistroCuenta r, const QString& comando, const QSqlRecord& antes, const ModoCuentas& modo,
                 Conexion& cn) {
    const bool alta = comando == u"N";
    r.Operacion = alta ? QStringLiteral("I") : QStringLiteral("U");
    r.NROCUENTA = r.NROCUENTA.trimmed();
    r.FILLER.clear();
    // When the mode is not the books, the budget account, subledger, the IMPUTABLEO field and the
    // adjustment account are cleared before writing, so any value typed there is dropped.
    if (!modo.libros) r.CTAPRESUP = r.SUBDIARIO = r.IMPUTABLEO = r.CTAAJUSTE = QString();
    r.FECALTA = r.FECMODI = Ahora();
    r.USUARIO = r.USRMODI = Sesion().UsuarioCorto();
    Recordset rs;
    // A failed unit of work returns false before the row is read again, so no audit is written.
    if (!UnidadDeTrabajo(cn, SinTransaccion::Sigue, [&] { return ABMCuenta(rs, r, modo.tipo, cn); }))
        return false;
    const QSqlRecord despues = LeeFilaCuenta(r.NROCUENTA, modo, cn);
    GrabaAuditoria(modo.menu, alta ? QStringLiteral("N") : QStringLiteral("M"), r.NROCUENTA,
                   alta ? QString() : DetalleCambios(antes, despues), modo.tabla);
    return true;
}

bool Renumera(const QString& anterior, const QString& nuevo, const ModoCuentas& modo, Conexion& cn) {
    const QString viejo = anterior.trimmed(), n = nuevo.trimmed();
    // A blank or unchanged number returns false with no message.
    if (viejo == n || n.isEmpty()) return false;
    // This renumber checks no grouping or level titles. Its only refusal is an existing target
    // row.
    if (!LeeFilaCuenta(n, modo, cn).isEmpty()) {
        Sesion().Port().Mensaje(QStringLiteral("Cuenta Existente"), Icono::Informacion, modo.caption);
        return false;
    }
    const ConfiguracionBD& c = cn.Config();
    const bool ok = UnidadDeTrabajo(cn, SinTransaccion::Sigue, [&] {
        // Line tables are updated first. If any UPDATE fails, the lambda returns false and the
        // account row keeps its old number.
        for (const QString& t : TablasDeRenglones(modo))
            if (!EjecutaSQL(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET CUENTA = ") +
                                CadenaSQL(n, c) + QStringLiteral(" WHERE ") +
                                IgualSQL(QStringLiteral("CUENTA"), viejo, c),
                            cn, true, QStringLiteral("Renumerando Asientos")))
                return false;
        return EjecutaSQL(QStringLiteral("UPDATE ") + modo.tabla + QStringLiteral(" SET NROCUENTA = ") +
                              CadenaSQL(n, c) + QStringLiteral(", FECMODI=") + FechaHoraActualSQL(c) +
                              QStringLiteral(", USRMODI=") + TextoSQL(Sesion().UsuarioCorto(), c) +
                              QStringLiteral(" WHERE ") + IgualSQL(QStringLiteral("NROCUENTA"), viejo, c),
                          cn, true, QStringLiteral("Renumerando Cuenta"));
    });
    // Same audit key as the other renumbers: the old number padded to 12 characters, followed by
    // the new one.
    if (ok) GrabaAuditoria(modo.menu, QStringLiteral("R"), viejo.leftJustified(12) + n, {}, modo.tabla);
    return ok;
}
