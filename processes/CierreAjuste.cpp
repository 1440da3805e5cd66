/*
 * Performs two inflation-adjustment steps on CUENTAS: direct input of adjusted balances, and the
 * closing that rolls SALAJUSACT into the prior-balance columns. The local Cuentas helper reads
 * accounts in NROCUENTA order and reports whether the read was whole. IngresosDirectos asks the
 * caller for each IN or IA account, re-expresses IA amounts through Coeficientes, and writes and
 * audits each balance at once. CierreAjuste runs in one UnidadDeTrabajo. It locks and checks the
 * stored state, rewrites every account, gathers the result accounts' balances into the
 * unassigned-results account, and writes state 0. Only after success does it update the session's
 * AjusteInflacion.
 */
#include "processes/CierreAjuste.h"
#include "accounts/RegistroCuenta.h"
#include "accounts/RutinasCuentas.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "data/Recordset.h"
#include "data/UnidadDeTrabajo.h"
#include <vector>

namespace {
constexpr int kLargoCuenta = 12;

QString Rellena(const QString& cuenta) {
    // Padding to 12 makes string comparison rank account numbers consistently, e.g. "4" padded
    // sorts before "41" padded, because a blank sorts before '1'.
    return cuenta.trimmed().leftJustified(kLargoCuenta, u' ');
}

// The plain decimal form: a blank before a value that is not negative.
QString Decimal(const Importe& v) {
    return (v < Importe() ? QString() : QStringLiteral(" ")) + ImporteSQL(v);
}

// False when the accounts could not be read whole.
bool Cuentas(Conexion& cn, const QString& condicion, std::vector<RegistroCuenta>& cuentas) {
    Recordset rs;
    // condicion must begin with a blank, or be empty, since it is appended directly after the
    // table name.
    QString sql = QStringLiteral("SELECT * FROM CUENTAS") + condicion + QStringLiteral(" ORDER BY NROCUENTA");
    AbreRecordset(rs, sql, cn);
    for (; !rs.Eof(); rs.Siguiente())
        cuentas.push_back(CuentaDeRecordset(rs));
    // Rows read before a failure stay in cuentas; callers discard them when this returns false.
    return LecturaCompleta(rs);
}
} // namespace

Importe SaldoIngresoDirecto(const QString& codigo, const IngresoDirecto& ingreso, Coeficientes& coef) {
    // Zero amounts and codes other than "IA" come back as typed.
    if (ingreso.saldo.EsCero() || codigo != u"IA") return ingreso.saldo;
    const double k = coef.De(PeriodoDe(ingreso.valuacion));
    // A coefficient of 0 or less means the valuation month has no index, so the amount is kept as
    // typed.
    return k > 0 ? Reexpresa(ingreso.saldo, k) : ingreso.saldo;
}

bool IngresoAceptable(const QString& codigo, const IngresoDirecto& ingreso, Fecha cierre) {
    return codigo != u"IA" || ingreso.saldo.EsCero() ||
           (ingreso.valuacion != 0 && ingreso.valuacion <= cierre);
}

std::optional<std::vector<RegistroCuenta>> CuentasIngresoDirecto(Conexion& cn) {
    std::vector<RegistroCuenta> cuentas;
    if (!Cuentas(cn, QStringLiteral(" WHERE CODAJUSTE = 'IN' OR CODAJUSTE = 'IA'"), cuentas))
        return std::nullopt;
    return cuentas;
}

FinProceso IngresosDirectos(Conexion& cn, const DatosAjuste& d, ControlProceso& control,
                            const std::function<std::optional<IngresoDirecto>(const RegistroCuenta&)>& pide) {
    Coeficientes coef(cn, d.indice, d.actual, Sesion().Parametros.Pais == u"R");
    const std::optional<std::vector<RegistroCuenta>> cuentas = CuentasIngresoDirecto(cn);
    if (!cuentas) return FinProceso::Interrumpido;
    for (const RegistroCuenta& c : *cuentas) {
        control.Leyenda(c.NROCUENTA);
        // The legend shows the account before the interruption check, and the check comes before
        // the caller is asked.
        if (control.Interrumpido()) return FinProceso::Interrumpido;
        const std::optional<IngresoDirecto> ingreso = pide(c);
        if (!ingreso) return FinProceso::Interrumpido;
        const Importe saldo = SaldoIngresoDirecto(c.CODAJUSTE, *ingreso, coef);
        if (!ActSaldoAct(cn, c.NROCUENTA, saldo)) return FinProceso::Interrumpido;
        // The audit records the account's previous SALAJUSACT against the new balance.
        AuditaAjuste(cn, QStringLiteral("ID"), c.NROCUENTA, {{"SALAJUSACT", c.SALAJUSACT, saldo}});
    }
    // Only a session still at state 0 calls ActTablas, after every account was written.
    if (Sesion().Parametros.AjusteInflacion == 0 && !ActTablas(cn, u'1')) return FinProceso::Interrumpido;
    return FinProceso::Terminado;
}

QString SentenciaCierreAjuste(const QString& cuenta, const Importe& anterior, const Importe* ejercicio,
                              const ConfiguracionBD& c) {
    // SALEJERANT is set only when ejercicio is given; SALAJUSACT is always set to zero, and the
    // account number is quoted for the connection's dialect.
    return QStringLiteral(" UPDATE CUENTAS SET SALAJUSANT=") + Decimal(anterior) + u',' +
           (ejercicio ? QStringLiteral("SALEJERANT=") + Decimal(*ejercicio) + u',' : QString()) +
           QStringLiteral("SALAJUSACT=") + Decimal({}) + QStringLiteral(" WHERE NROCUENTA = ") +
           CadenaSQL(cuenta.trimmed(), c);
}

FinProceso CierreAjuste(Conexion& cn, const DatosAjuste& d, ControlProceso& control) {
    ParametrosGenerales& p = Sesion().Parametros;
    const QString desde = Rellena(p.CtaResultado1);
    const QString hasta = Rellena(p.CtaResultado2);
    std::optional<int> estado;
    bool sinCuenta = false;
    const bool ok = UnidadDeTrabajo(cn, SinTransaccion::Rechaza, [&] {
        // The state and the balances as committed, under the state row's lock: a second
        // workstation, or a retry, finds the state this run leaves and rolls nothing twice.
        estado = BloqueaEstadoAjuste(cn);
        // Any state other than 2 stops the unit; estado is kept so that the code after it can tell
        // the user.
        if (!estado || *estado != 2) return false;
        Recordset rs;
        RegistroCuenta noAsignado = OperacionCuenta(QStringLiteral("R"), p.CtaResultadoNoAsig);
        // sinCuenta covers a blank account name, a failed read and a missing row; no message is
        // shown for it.
        sinCuenta = p.CtaResultadoNoAsig.trimmed().isEmpty() ||
                    !ABMCuenta(rs, noAsignado, QStringLiteral("AS"), cn) || rs.Eof();
        if (sinCuenta) return false;
        // Read before the loop, because the loop also rewrites this account; the write after the
        // loop replaces its SALAJUSANT with s0 plus the results.
        const Importe s0 = rs.ImporteDe(QStringLiteral("SALAJUSACT"));
        rs.Cierra();
        std::vector<RegistroCuenta> cuentas;
        if (!Cuentas(cn, {}, cuentas)) return false;
        Importe r;
        for (const RegistroCuenta& c : cuentas) {
            control.Leyenda(c.NROCUENTA);
            if (control.Interrumpido()) return false;
            const QString numero = Rellena(c.NROCUENTA);
            // Result accounts are gathered only on a final closing. E.g. with the range "4" to
            // "5", account "42" adds its SALAJUSACT to r and gets a zero SALAJUSANT.
            const bool resultado = d.final && numero >= desde && numero <= hasta;
            Importe anterior = c.SALAJUSACT;
            if (resultado) {
                r = Suma(r, c.SALAJUSACT);
                anterior = {};
            }
            // On a final closing every account, result or not, copies its SALAJUSACT into
            // SALEJERANT.
            if (!EjecutaSQL(SentenciaCierreAjuste(c.NROCUENTA, anterior, d.final ? &c.SALAJUSACT : nullptr,
                                                  cn.Config()),
                            cn, true, QStringLiteral("Actualización Cierre")))
                return false;
            if (d.final)
                AuditaAjuste(cn, QStringLiteral("IC"), c.NROCUENTA,
                             {{"SALAJUSANT", c.SALAJUSANT, anterior},
                              {"SALEJERANT", c.SALEJERANT, c.SALAJUSACT},
                              {"SALAJUSACT", c.SALAJUSACT, {}}});
            else
                AuditaAjuste(cn, QStringLiteral("IC"), c.NROCUENTA,
                             {{"SALAJUSANT", c.SALAJUSANT, anterior}, {"SALAJUSACT", c.SALAJUSACT, {}}});
        }
        RegistroCuenta a = OperacionCuenta(QStringLiteral("A"), p.CtaResultadoNoAsig);
        // E.g. s0 1000 with results of 250 and -50 gives 1200.
        a.SALAJUSANT = Suma(s0, r);
        Recordset nada;
        if (!ABMCuenta(nada, a, QStringLiteral("AS"), cn)) return false;
        AuditaAjuste(cn, QStringLiteral("IC"), a.NROCUENTA, {{"SALAJUSANT", s0, a.SALAJUSANT}});
        // The state is written last, inside the same unit, after every account.
        return GrabaEstadoAjuste(cn, u'0');
    });
    if (ok) {
        // The session copy of the state changes only after the unit succeeded.
        p.AjusteInflacion = 0;
        return FinProceso::Terminado;
    }
    if (sinCuenta) return FinProceso::Interrumpido;
    // A missing estado, where the lock read failed, falls through to the cancellation message.
    if (estado && *estado != 2) {
        // Another workstation moved the state since this session read it.
        p.AjusteInflacion = *estado;
        Sesion().Port().Mensaje(QStringLiteral("Procedimiento Incorrecto"), Icono::Exclamacion,
                                TituloAjuste(3));
        return FinProceso::Interrumpido;
    }
    Sesion().Port().Mensaje(QStringLiteral("El Cierre ha sido Cancelado"), Icono::Informacion,
                            TituloAjuste(3));
    return FinProceso::Interrumpido;
}
