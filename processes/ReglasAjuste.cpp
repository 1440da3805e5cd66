/*
 * Gathers the rules the inflation adjustment options share: captions, which option each state
 * allows, the form's checks and the month bounds of the period. It writes the parameter rows
 * "CG00101" (state), "CG00107" (dates) and "CG00110" (R.E.I. accounts) to the database before
 * changing the session copy. Coeficientes reads the current month's index once at construction and
 * divides it by each month's index on demand, caching every month it reads.
 */
#include "processes/ReglasAjuste.h"
#include "accounts/Cotizaciones.h"
#include "accounts/RegistroCuenta.h"
#include "accounts/RutinasCuentas.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Parametros.h"
#include "data/ParametrosGenerales.h"
#include "data/Recordset.h"
#include "entries/UnidadAsiento.h"
#include "processes/FilaSieteCuentas.h"
#include <QDate>

namespace {
constexpr int kCuentasREI = 7;
using P = ParametrosGenerales;

// Returns the factor's digit count minus one: 100 gives 2, 1000 gives 3, and anything below 10
// gives 0.
int DecimalesDelFactor(int factor) {
    int decimales = 0;
    for (int f = factor; f >= 10; f /= 10)
        ++decimales;
    return decimales;
}

} // namespace

QString TituloAjuste(int opcion) {
    switch (opcion) {
    case 1:
        return QStringLiteral("Ingreso Directo");
    case 2:
        return QStringLiteral("Procedimiento de Ajuste");
    case 3:
        return QStringLiteral("Cierre de Ajuste");
    case 4:
        return QStringLiteral("Listado de Indices");
    }
    return {};
}

bool OpcionPermitida(int opcion, int estado) {
    switch (opcion) {
    case 1:
        return estado != 2;
    case 2:
        return estado != 0;
    case 3:
        return estado == 2;
    }
    // Options other than 1-3, such as 4, run in any state.
    return true;
}

RespuestaAjuste ControlaAjuste(DatosAjuste& d, int estado) {
    // The default is written back into d before the checks, so both the order check and the caller
    // see 01/01/1900.
    if (d.anterior == 0) d.anterior = DateAFecha(QDate(1900, 1, 1));
    if (d.actual == 0) return {QStringLiteral("Falta Fecha Actual"), CampoAjuste::Actual};
    if (d.anterior > d.actual)
        return {QStringLiteral("Fecha Anterior Mayor a la Actual"), CampoAjuste::Anterior};
    if (!OpcionPermitida(d.opcion, estado))
        return {QStringLiteral("Procedimiento Incorrecto"), CampoAjuste::Ninguno};
    return {};
}

QString PeriodoDe(Fecha f) {
    return FechaADate(f).toString(QStringLiteral("yyyyMM"));
}

Fecha InicioPeriodo(Fecha anterior) {
    const QDate d = FechaADate(anterior);
    // Moves to day 1 before adding a month. For example, 15/03/2023 gives 01/04/2023, and a
    // December date gives 1 January of the next year.
    return DateAFecha(QDate(d.year(), d.month(), 1).addMonths(1));
}

Fecha FinPeriodo(Fecha actual) {
    const QDate d = FechaADate(actual);
    // For example, 10/02/2024 gives 29/02/2024.
    return DateAFecha(QDate(d.year(), d.month(), d.daysInMonth()));
}

bool GrabaEstadoAjuste(Conexion& cn, QChar codigo) {
    // A fresh P carries the new state, and only its AjusteInflacion field is written to the row.
    P p;
    p.AjusteInflacion = codigo.digitValue();
    return GrabaCamposFijos(RegistroGeneral("CG00101"), p, {&P::AjusteInflacion}, cn);
}

bool ActTablas(Conexion& cn, QChar codigo) {
    if (!GrabaEstadoAjuste(cn, codigo)) return false;
    // The session copy changes only after the row has been written.
    Sesion().Parametros.AjusteInflacion = codigo.digitValue();
    return true;
}

std::optional<int> BloqueaEstadoAjuste(Conexion& cn) {
    // The no-op UPDATE takes the row's write lock inside the caller's transaction before the state
    // is read.
    if (!EjecutaSQL(QStringLiteral("UPDATE TABLASC SET FUNCION = FUNCION WHERE CLAVE = 'CG00101'"), cn, true,
                    QStringLiteral("Bloqueando Estado")))
        return std::nullopt;
    return LeeCampoFijo(RegistroGeneral("CG00101"), &P::AjusteInflacion,
                        LeeTabla(QStringLiteral("CG00101"), cn));
}

bool ActSaldoAct(Conexion& cn, const QString& cuenta, const Importe& importe) {
    RegistroCuenta r = OperacionCuenta(QStringLiteral("C"), cuenta);
    r.SALAJUSACT = importe;
    Recordset rs;
    return ABMCuenta(rs, r, QStringLiteral("AS"), cn);
}

void AuditaAjuste(Conexion& cn, const QString& menu, const QString& cuenta,
                  std::initializer_list<CambioAjuste> cambios) {
    QStringList partes;
    for (const CambioAjuste& c : cambios)
        partes << QLatin1String(c.columna) + QStringLiteral(" = ") + ImporteSQL(c.antes) +
                      QStringLiteral(" - ") + ImporteSQL(c.despues);
    Audita(cn, menu, QStringLiteral("M"), cuenta, partes.join(QStringLiteral(" ; ")),
           QStringLiteral("CUENTAS"));
}

bool GuardaFechasAjuste(Conexion& cn, Fecha anterior, Fecha actual) {
    P& p = Sesion().Parametros;
    // Unchanged dates skip the write entirely.
    if (p.AjusteDesde == anterior && p.AjusteHasta == actual) return true;
    P nuevos = p;
    nuevos.AjusteDesde = anterior;
    nuevos.AjusteHasta = actual;
    // Writes from a copy, so a failed write leaves the session's dates as they were.
    if (!GrabaCamposFijos(RegistroGeneral("CG00107"), nuevos, {&P::AjusteDesde, &P::AjusteHasta}, cn))
        return false;
    p.AjusteDesde = anterior;
    p.AjusteHasta = actual;
    return true;
}

CuentasREI LeeCuentasREI(Conexion& cn, bool* existe) {
    const QString funcion = LeeTabla(QString::fromLatin1(kRegistroCuentasREI.clave), cn);
    // existe reports whether the row's text is non-empty; a missing row yields seven blank
    // accounts.
    if (existe) *existe = !funcion.isEmpty();
    return LeeSieteCuentas(kRegistroCuentasREI, funcion);
}

int ControlaCuentasREI(Conexion& cn, const CuentasREI& cuentas) {
    for (int k = 0; k < kCuentasREI; ++k)
        if (!cuentas[k].isEmpty() && ExisteCuenta(cuentas[k], QStringLiteral("CI"), cn) != 0) return k;
    return -1;
}

bool GrabaCuentasREI(Conexion& cn, const CuentasREI& cuentas) {
    const QString clave = QString::fromLatin1(kRegistroCuentasREI.clave);
    // Reads the stored text first, so EscribeSieteCuentas changes only the seven slots. The row is
    // written only if that succeeds.
    QString funcion = LeeTabla(clave, cn);
    return EscribeSieteCuentas(kRegistroCuentasREI, cuentas, funcion) && GrabaClave(clave, funcion, cn);
}

Coeficientes::Coeficientes(Conexion& cn, int columna, Fecha actual, bool peru)
    : cn_(cn), columna_(columna), peru_(peru), iact_(0) {
    // Set in the body because Indice uses indices_, which is declared after iact_ and so not yet
    // built during the member initializers.
    iact_ = Indice(PeriodoDe(actual));
}

double Coeficientes::Indice(const QString& periodo) {
    auto it = indices_.find(periodo);
    // Each period is cached on first use, whatever LeeIndice returns, so a missing index is not
    // read again.
    if (it == indices_.end()) it = indices_.emplace(periodo, LeeIndice(periodo, columna_, cn_)).first;
    return it->second;
}

double Coeficientes::De(const QString& periodo) {
    const double base = Indice(periodo);
    if (base <= 0 || iact_ <= 0) return 0;
    // For example, Iact 250 over a base of 200 gives 1.25. In Peru, 250/300 is rounded to 0.833.
    const double k = iact_ / base;
    return peru_ ? RedondeoDecimales(k, 3) : k;
}

Importe Reexpresa(const Importe& monto, double coeficiente) {
    // The decimals come from FactorDecimales; for example, a factor of 100 rounds to 2 decimals.
    return monto.Por(coeficiente, DecimalesDelFactor(Sesion().Parametros.FactorDecimales));
}

Importe Suma(const Importe& a, const Importe& b) {
    return RedondeoImporte(a + b);
}
