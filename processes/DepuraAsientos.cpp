/*
 * Deletes the journal entries dated up to a given day, or all of them, and records the purge.
 * DepuraAsientos first checks whether a total purge is allowed and asks the user, using the real
 * header and line counts. Inside one unit of work it then records the purged amounts, deletes the
 * lines before the headers, and writes an audit row. Only after that does a dated purge store its
 * date in the general-parameters record, both on disk and in the session copy.
 */
#include "processes/DepuraAsientos.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "data/ParametrosGenerales.h"
#include "data/Recordset.h"
#include "data/UnidadDeTrabajo.h"
#include "entries/FamiliaAsiento.h"
#include "entries/UnidadAsiento.h"
#include "entries/Verificacion.h"

namespace {

const QString kTitulo = TituloOpcion(1);
const QString kTituloTotal = QStringLiteral("Depuración Total");

// Returns -1 when the count cannot be read, either because the query fails or because it returns
// no row, so the caller can tell failure from zero.
qint64 CuentaFilas(Conexion& cn, const QString& tabla, const QString& donde) {
    QString sql = QStringLiteral("SELECT COUNT(*) AS N FROM ") + tabla + donde;
    Recordset rs;
    if (!AbreRecordset(rs, sql, cn) || rs.Eof()) return -1;
    return rs.Entero(QStringLiteral("N"));
}

// Lines first, then headers; an interruption after either statement undoes both.
bool Borra(Conexion& cn, const FamiliaAsiento& f, const QString& donde, ControlProceso& control) {
    // Lines go before headers, so an interruption between the two steps never leaves lines without
    // their header. The interruption is checked after each delete, and returning false lets the
    // enclosing unit of work undo what was done.
    const std::pair<QString, QString> pasos[] = {{f.renglones, QStringLiteral("Depurando Renglones")},
                                                 {f.cabecera, QStringLiteral("Depurando Cabezas")}};
    for (const auto& [tabla, leyenda] : pasos) {
        control.Leyenda(leyenda);
        if (!EjecutaSQL(cn.Config().SentenciaBorrado + u' ' + tabla + donde, cn, true, leyenda)) return false;
        if (control.Interrumpido()) {
            Sesion().Port().Mensaje(QStringLiteral("La Depuración ha sido Cancelada"), Icono::Informacion,
                                    kTitulo);
            return false;
        }
    }
    return true;
}

// Read, modify, write of the purge date; a missing row starts as 100 blanks.
bool GuardaUltimaDepuracion(Conexion& cn, const LadoCierres& lado, Fecha hasta) {
    using P = ParametrosGenerales;
    // The pointer to member picks the budget side's field or the ordinary one, so the same read,
    // write and update serve both sides.
    const auto fecha = lado.presupuesto ? &P::UltimaDepuracionP : &P::UltimaDepuracion;
    P nuevos = Sesion().Parametros;
    nuevos.*fecha = hasta;
    // Only the chosen field is written. The session copy changes afterwards, and only on success,
    // so memory never shows a date that was not stored.
    if (!GrabaCamposFijos(RegistroGeneral("CG00107"), nuevos, {fecha}, cn)) return false;
    Sesion().Parametros.*fecha = hasta;
    return true;
}

} // namespace

QString DepuracionTotalNoPermitida(const LadoCierres& lado) {
    const QString& permitida =
        lado.presupuesto ? Sesion().Parametros.DepuracionTotalP : Sesion().Parametros.DepuracionTotal;
    // The comparison is with "S" exactly, so any other value, blank included, refuses.
    return permitida == u"S" ? QString() : QStringLiteral("La Depuración Total No está permitida");
}

FinProceso DepuraAsientos(Conexion& cn, const LadoCierres& lado, Fecha hasta, ControlProceso& control) {
    const FamiliaAsiento& f = *lado.familia;
    Interaccion& port = Sesion().Port();
    // A zero date means a total purge, and `donde` stays empty, so the counts and the deletes
    // cover the whole tables.
    const bool total = static_cast<qint64>(hasta) == 0;
    QString donde;
    if (total) {
        if (const QString no = DepuracionTotalNoPermitida(lado); !no.isEmpty()) {
            port.Mensaje(no, Icono::Informacion, kTituloTotal);
            return FinProceso::Interrumpido;
        }
        // A total purge asks its own question, with no counts, and skips the check for zero
        // entries that a dated purge makes.
        if (!port.Pregunta(QStringLiteral("Esta Depuración Borra Totalmente el Archivo de Asientos.\n"
                                          "Está Seguro?"),
                           kTituloTotal, false))
            return FinProceso::Interrumpido;
    } else {
        donde = QStringLiteral(" WHERE FECHA <= ") + FechaSQLDesde(hasta, cn.Config());
    }
    const qint64 cabezas = CuentaFilas(cn, f.cabecera, donde);
    const qint64 renglones = CuentaFilas(cn, f.renglones, donde);
    // A failed count stops the run before any question is asked or anything is deleted.
    if (cabezas < 0 || renglones < 0) return FinProceso::Interrumpido;
    if (!total) {
        if (cabezas == 0) {
            port.Mensaje(QStringLiteral("No hay Asientos para Depurar"), Icono::Informacion, kTitulo);
            return FinProceso::Interrumpido;
        }
        if (!port.Pregunta(QStringLiteral("La Depuración Borrará %1 Asientos y %2 Renglones de Asientos.\n"
                                          "Desea Continuar?")
                               .arg(cabezas)
                               .arg(renglones),
                           kTitulo, false))
            return FinProceso::Interrumpido;
    }
    // The progress total is headers plus lines. For example, 10 headers and 35 lines give 45.
    control.Registros(cabezas + renglones);
    const bool ok = UnidadDeTrabajo(cn, SinTransaccion::Rechaza, [&] {
        // The balances keep the purged amounts: recorded so the integrity check still balances.
        if (!GuardaDepurados(cn, f.renglones, donde) || !Borra(cn, f, donde, control)) return false;
        // The audit key for a total purge is the fixed date "20991231", since there is no cut-off
        // date to record.
        Audita(cn, lado.menu, QStringLiteral("D"), total ? QStringLiteral("20991231") : FechaClave(hasta), {},
               f.cabecera);
        return true;
    });
    if (!ok) return FinProceso::Interrumpido;
    // After the commit: the date row has its own write, and a failure there leaves the purge done.
    if (!total && !GuardaUltimaDepuracion(cn, lado, hasta)) return FinProceso::Interrumpido;
    return FinProceso::Terminado;
}
