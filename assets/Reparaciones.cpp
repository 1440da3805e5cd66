/*
 * Reads and writes REPARACIONES, keyed by asset number plus date. Each write or delete goes
 * through UnidadDeTrabajo with an EjecutaSQL statement. For a change, the row is read before and
 * after the write so that DetalleCambios can audit the difference under menu "RE". LeeReparacion
 * and DescripcionDeBien answer the form's lookups. ClaveReparacionLibre is meant to run before
 * GrabaReparacion with nuevo true, since the save itself does not look for an existing key. The
 * purge builds a single range DELETE from an asset range and a date range.
 */
#include "assets/Reparaciones.h"
#include "data/Auditoria.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "data/Recordset.h"
#include "data/UnidadDeTrabajo.h"
#include <QSqlRecord>

namespace {
const QString kMenu = QStringLiteral("RE");
const QString kTabla = QStringLiteral("REPARACIONES");

// The same asset-and-date condition serves the SELECT, UPDATE and DELETE, so all three hit the
// same single row.
QString CondicionReparacion(const QString& bien, Fecha fecha, const ConfiguracionBD& c) {
    return QStringLiteral(" WHERE ") + IgualSQL(QStringLiteral("BIEN"), bien, c) +
           QStringLiteral(" AND FECHA=") + FechaSQLDesde(fecha, c);
}

// Returns the whole row for the audit diff, or an empty record when the query fails or finds
// nothing. Callers use isEmpty() as "not found".
QSqlRecord FilaReparacion(const QString& bien, Fecha fecha, Conexion& cn) {
    QString sql =
        QStringLiteral("SELECT * FROM REPARACIONES") + CondicionReparacion(bien, fecha, cn.Config());
    Recordset rs;
    if (!AbreRecordset(rs, sql, cn) || rs.Eof()) return {};
    return rs.Registro();
}

// The audit key is the trimmed asset number followed by the formatted date, with no separator
// between them.
QString ClaveAuditoria(const QString& bien, Fecha fecha) {
    return bien.trimmed() + FechaDiaMesAnio(fecha);
}
} // namespace

PartesSentencia PartesGrillaReparaciones() {
    // An inner join on BIEN=NUMERO, so a repair whose asset no longer exists does not appear in
    // the grid. The third part is left empty.
    return {QStringLiteral("SELECT REPARACIONES.*, BIENES.DESCRIPCION FROM REPARACIONES, BIENES "),
            QStringLiteral("WHERE BIEN=NUMERO "),
            {},
            QStringLiteral("ORDER BY BIEN,FECHA")};
}

std::optional<RegistroReparacion> LeeReparacion(const QString& bien, Fecha fecha, Conexion& cn) {
    // A blank asset number answers none without querying.
    if (bien.trimmed().isEmpty()) return std::nullopt;
    QString sql =
        QStringLiteral("SELECT * FROM REPARACIONES") + CondicionReparacion(bien, fecha, cn.Config());
    Recordset rs;
    if (!AbreRecordset(rs, sql, cn) || rs.Eof()) return std::nullopt;
    return RegistroReparacion{
        rs.Texto(QStringLiteral("BIEN")).trimmed(),      rs.FechaDe(QStringLiteral("FECHA")),
        rs.Texto(QStringLiteral("PROVEEDOR")).trimmed(), rs.Texto(QStringLiteral("OBSERVACIONES")).trimmed(),
        rs.ImporteDe(QStringLiteral("IMPORTEML")),       rs.ImporteDe(QStringLiteral("IMPORTEME"))};
}

std::optional<QString> DescripcionDeBien(const QString& bien, Conexion& cn) {
    if (bien.trimmed().isEmpty()) return std::nullopt;
    QString sql = QStringLiteral("SELECT NUMERO,DESCRIPCION FROM BIENES WHERE ") +
                  IgualSQL(QStringLiteral("NUMERO"), bien, cn.Config());
    Recordset rs;
    if (!AbreRecordset(rs, sql, cn) || rs.Eof()) return std::nullopt;
    return rs.Texto(QStringLiteral("DESCRIPCION")).trimmed();
}

bool ClaveReparacionLibre(const QString& bien, Fecha fecha, const QString& titulo, Conexion& cn) {
    // The asset is checked first, so when both checks would fail only "Bien Inexistente" is shown.
    if (!DescripcionDeBien(bien, cn)) {
        Sesion().Port().Mensaje(QStringLiteral("Bien Inexistente"), Icono::Exclamacion, titulo);
        return false;
    }
    if (LeeReparacion(bien, fecha, cn)) {
        Sesion().Port().Mensaje(QStringLiteral("Ya existe la reparacion"), Icono::Exclamacion, titulo);
        return false;
    }
    return true;
}

bool GrabaReparacion(const RegistroReparacion& r, bool nuevo, Conexion& cn) {
    const ConfiguracionBD& c = cn.Config();
    const QString bien = r.BIEN.trimmed();
    // A change needs the stored row before the write, both to confirm the repair exists and to
    // audit what changed. A new repair skips this read.
    const QSqlRecord antes = nuevo ? QSqlRecord() : FilaReparacion(bien, r.FECHA, cn);
    if (!nuevo && antes.isEmpty()) {
        Sesion().Port().Mensaje(QStringLiteral("No se encontró la Reparacion"), Icono::Exclamacion,
                                QStringLiteral("Reparaciones"));
        return false;
    }
    const QString datos[] = {TextoSQL(r.PROVEEDOR, c), TextoSQL(r.OBSERVACIONES, c), ImporteSQL(r.IMPORTEML),
                             ImporteSQL(r.IMPORTEME)};
    // The UPDATE sets only the non-key fields. BIEN and FECHA cannot change here and are used
    // solely in the WHERE.
    const QString sql =
        nuevo ? QStringLiteral(
                    " INSERT INTO REPARACIONES (BIEN,FECHA,PROVEEDOR,OBSERVACIONES,IMPORTEML,IMPORTEME) "
                    "VALUES (%1,%2,%3,%4,%5,%6)")
                    .arg(TextoSQL(bien, c), FechaSQL(r.FECHA, c), datos[0], datos[1], datos[2], datos[3])
              : QStringLiteral(" UPDATE REPARACIONES SET PROVEEDOR = %1,OBSERVACIONES = %2,IMPORTEML = %3,"
                               "IMPORTEME = %4")
                        .arg(datos[0], datos[1], datos[2], datos[3]) +
                    CondicionReparacion(bien, r.FECHA, c);
    if (!UnidadDeTrabajo(
            cn, SinTransaccion::Sigue,
            [&] { return EjecutaSQL(sql, cn, true, QStringLiteral("Grabando Reparaciones")); }, 3,
            QStringLiteral("Grabando Reparaciones")))
        return false;
    // The row is re-read after the work unit succeeds, and the audit is written only when that
    // read finds it. For a new repair the detail is left empty.
    const QSqlRecord despues = FilaReparacion(bien, r.FECHA, cn);
    if (!despues.isEmpty())
        GrabaAuditoria(kMenu, nuevo ? QStringLiteral("N") : QStringLiteral("M"),
                       ClaveAuditoria(bien, r.FECHA), nuevo ? QString() : DetalleCambios(despues, antes),
                       kTabla);
    return true;
}

bool EliminaReparacion(const QString& bien, Fecha fecha, const QString& titulo, Conexion& cn) {
    // Returns false without any message when the repair does not exist.
    if (!LeeReparacion(bien, fecha, cn)) return false;
    if (!Sesion().Port().Pregunta(QStringLiteral("Esta seguro que desea eliminar la Reparación"), titulo,
                                  false))
        return false;
    return UnidadDeTrabajo(
        cn, SinTransaccion::Sigue,
        [&] {
            // The audit row is written on the same connection inside the work unit, before the
            // delete. The lambda's result is the delete's alone.
            GrabaAuditoriaEn(cn, Sesion().UsuarioCorto(), kMenu, QStringLiteral("E"),
                             ClaveAuditoria(bien, fecha), {}, kTabla);
            return EjecutaSQL(cn.Config().SentenciaBorrado + QStringLiteral(" REPARACIONES") +
                                  CondicionReparacion(bien, fecha, cn.Config()),
                              cn, true, QStringLiteral("Eliminar Reparacion"));
        },
        3, titulo);
}

QString ControlaDepuracionReparaciones(const DepuracionReparaciones& d) {
    // The comparison is strict, so equal dates are refused as well: a purge of a single day, with
    // fechaDesde equal to fechaHasta, is rejected.
    return d.fechaDesde < d.fechaHasta ? QString()
                                       : QStringLiteral("La fecha hasta no puede ser menor que la desde");
}

bool DepuraReparaciones(const DepuracionReparaciones& d, const QString& titulo, Conexion& cn) {
    const QString rechazo = ControlaDepuracionReparaciones(d);
    if (!rechazo.isEmpty()) {
        Sesion().Port().Mensaje(rechazo, Icono::Error, titulo);
        return false;
    }
    const ConfiguracionBD& c = cn.Config();
    const QString desde = d.desde.trimmed();
    // The upper asset bound is padded with 'z' to 14 characters, so "100" becomes "100zzzzzzzzzzz"
    // and numbers that start with "100" stay inside the range.
    const QString hasta = d.hasta.trimmed().leftJustified(14, u'z');
    const QString rango = RangoWhere(QStringLiteral("BIEN"), desde, hasta, {}, c);
    // When RangoWhere gives no condition, the date filter opens the WHERE itself; otherwise it is
    // appended with AND.
    const QString sql =
        c.SentenciaBorrado + QStringLiteral(" REPARACIONES") + rango +
        (rango.isEmpty() ? QStringLiteral(" WHERE FECHA>= ") : QStringLiteral(" AND FECHA>= ")) +
        FechaSQLDesde(d.fechaDesde, c) + QStringLiteral(" AND FECHA<= ") + FechaSQLDesde(d.fechaHasta, c);
    const bool ok = UnidadDeTrabajo(
        cn, SinTransaccion::Sigue,
        [&] { return EjecutaSQL(sql, cn, true, QStringLiteral("Depuración Reparaciones")); }, 3, titulo);
    // The audit "D" is written only after a successful delete, with both asset bounds (the padded
    // upper one) and both dates.
    if (ok) {
        GrabaAuditoria(kMenu, QStringLiteral("D"),
                       desde + QStringLiteral(" - ") + hasta + QStringLiteral(" - ") +
                           FechaDiaMesAnio(d.fechaDesde) + QStringLiteral(" - ") +
                           FechaDiaMesAnio(d.fechaHasta),
                       QStringLiteral("Depuracion Reparaciones"), kTabla);
        Sesion().Port().Mensaje(QStringLiteral("Proceso Terminado"), Icono::Informacion, titulo);
    } else {
        Sesion().Port().Mensaje(QStringLiteral("Proceso Cancelado"), Icono::Exclamacion, titulo);
    }
    return ok;
}
