/*
 * Reads, saves, deletes and renumbers assets in BIENES, keeping the REPARACIONES rows that refer
 * to an asset in step. Each write runs inside UnidadDeTrabajo. Saves and renumbers write their
 * audit row only after the unit succeeds; a delete writes it inside the unit. Messages and
 * questions go through the session's port.
 */
#include "assets/OperacionesBien.h"
#include "data/Auditoria.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "data/Recordset.h"
#include "data/UnidadDeTrabajo.h"

namespace {
const QString kMenu = QStringLiteral("BI");
const QString kTabla = QStringLiteral("BIENES");
const QString kTitulo = QStringLiteral("Bienes");
} // namespace

// A blank number returns nothing without querying. Otherwise ProcesaBien runs with operation "R"
// and fills the new record.
std::optional<RegistroBien> LeeBien(const QString& numero, Conexion& cn) {
    if (numero.trimmed().isEmpty()) return std::nullopt;
    RegistroBien r = NuevoRegistroBien(QStringLiteral("R"), numero);
    Recordset rs;
    if (!ProcesaBien(rs, r, cn)) return std::nullopt;
    return r;
}

// Gives the raw row, which is used to compute the audit detail of a change. It is empty when the
// statement cannot be opened.
QSqlRecord FilaBien(const QString& numero, Conexion& cn) {
    QString sql = QStringLiteral("SELECT * FROM BIENES WHERE ") +
                  IgualSQL(QStringLiteral("NUMERO"), numero, cn.Config());
    Recordset rs;
    if (!AbreRecordset(rs, sql, cn)) return {};
    return rs.Registro();
}

bool GrabaBien(const RegistroBien& formulario, bool nuevo, Conexion& cn) {
    const QString numero = formulario.NUMERO.trimmed();
    // Whether the number already exists decides the two refusals: a duplicate on insert, and a
    // missing asset on update.
    const std::optional<RegistroBien> guardado = LeeBien(numero, cn);
    if (nuevo && guardado) {
        Sesion().Port().Mensaje(QStringLiteral("Ya existe el Bien ") + numero, Icono::Exclamacion, kTitulo);
        return false;
    }
    if (!nuevo && !guardado) {
        Sesion().Port().Mensaje(QStringLiteral("No se encontró el Bien"), Icono::Exclamacion, kTitulo);
        return false;
    }
    RegistroBien r = ConCalculadas(formulario, guardado ? *guardado : NuevoRegistroBien());
    r.Operacion = nuevo ? QStringLiteral("I") : QStringLiteral("U");
    // The row is taken before writing, so DetalleCambios can compare it with the row read after
    // the save. Inserts record no detail.
    const QSqlRecord antes = nuevo ? QSqlRecord() : FilaBien(numero, cn);
    Recordset rs;
    // The audit row below is written only when the whole unit succeeded.
    if (!UnidadDeTrabajo(
            cn, SinTransaccion::Sigue, [&] { return ProcesaBien(rs, r, cn); }, 3, kTitulo))
        return false;
    GrabaAuditoria(kMenu, nuevo ? QStringLiteral("N") : QStringLiteral("M"), numero,
                   nuevo ? QString() : DetalleCambios(antes, FilaBien(numero, cn)), kTabla);
    return true;
}

bool EliminaReparacionesBien(const QString& numero, Conexion& cn) {
    return EjecutaSQL(cn.Config().SentenciaBorrado + QStringLiteral(" REPARACIONES WHERE ") +
                          IgualSQL(QStringLiteral("BIEN"), numero, cn.Config()),
                      cn, true, QStringLiteral("Eliminar Reparaciones"));
}

bool EliminaBien(const QString& numero, const QString& descripcion, Conexion& cn) {
    if (!Sesion().Port().Pregunta(QStringLiteral("Esta seguro que desea eliminar el Bien ") +
                                      descripcion.trimmed(),
                                  kTitulo, false))
        return false;
    const QString n = numero.trimmed();
    return UnidadDeTrabajo(
        cn, SinTransaccion::Sigue,
        [&] {
            // Repairs go first in the same unit. If they cannot be removed, the asset delete is
            // never run.
            if (!EliminaReparacionesBien(n, cn)) return false;
            // The audit row is written only when the company keeps one; it does not decide the delete.
            GrabaAuditoriaEn(cn, Sesion().UsuarioCorto(), kMenu, QStringLiteral("B"), n, {}, kTabla);
            return EjecutaSQL(cn.Config().SentenciaBorrado + QStringLiteral(" BIENES WHERE ") +
                                  IgualSQL(QStringLiteral("NUMERO"), n, cn.Config()),
                              cn, true, QStringLiteral("Eliminar Bien"));
        },
        3, kTitulo);
}

bool RenumeraBien(const QString& anterior, const QString& nuevo, const QString& titulo, Conexion& cn) {
    const QString viejo = anterior.trimmed(), n = nuevo.trimmed();
    // A blank or unchanged number returns false with no message.
    if (n.isEmpty() || n == viejo) return false;
    if (LeeBien(n, cn)) {
        Sesion().Port().Mensaje(QStringLiteral("Ya Existe un Bien con ese numero"), Icono::Exclamacion,
                                titulo);
        return false;
    }
    const ConfiguracionBD& c = cn.Config();
    const bool ok = UnidadDeTrabajo(
        cn, SinTransaccion::Sigue,
        [&] {
            // Repairs are renumbered before the asset, and && skips the asset update if the first
            // statement fails. Both statements sit in one unit of work.
            return EjecutaSQL(QStringLiteral(" UPDATE REPARACIONES SET BIEN=") + TextoSQL(n, c) +
                                  QStringLiteral(" WHERE ") + IgualSQL(QStringLiteral("BIEN"), viejo, c),
                              cn, true, QStringLiteral("Renumerar Reparaciones")) &&
                   EjecutaSQL(QStringLiteral(" UPDATE BIENES SET NUMERO=") + TextoSQL(n, c) +
                                  QStringLiteral(" WHERE ") + IgualSQL(QStringLiteral("NUMERO"), viejo, c),
                              cn, true, QStringLiteral("Renumerar Bienes"));
        },
        3, titulo);
    // The audit detail keeps both the old and the new number, since the row's key itself changed.
    if (ok)
        GrabaAuditoria(kMenu, QStringLiteral("R"), n,
                       QStringLiteral("Anterior ") + viejo + QStringLiteral(" Actual ") + n, kTabla);
    return ok;
}
