/*
 * Purges disposed assets in one unit of work. It lists the range's asset numbers whose FECHABAJAC
 * is not after `fecha` and keeps those ending in "00". For each kept number it deletes the
 * REPARACIONES and BIENES rows whose number starts with its first 12 characters. On success it
 * records an audit entry, and in either case it tells the person the outcome.
 */
#include "assets/BajasAF.h"
#include "data/Auditoria.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Fecha.h"
#include "data/Interaccion.h"
#include "data/Recordset.h"
#include "data/UnidadDeTrabajo.h"
#include <QStringList>

namespace {
const QString kTitulo = QString::fromUtf8(kTituloBajaBienes);
} // namespace

bool DepuraBajasAF(const QString& desde, const QString& hasta, Fecha fecha, Conexion& cn,
                   const Avance& avance, const std::function<bool()>& pideCancelar) {
    const ConfiguracionBD& c = cn.Config();
    // When non-empty, the range already opens a WHERE clause, so the date test is joined with AND;
    // when empty, the date test opens the clause itself.
    const QString rango = RangoWhere(QStringLiteral("NUMERO"), desde, hasta, {}, c);
    QString sql = QStringLiteral("SELECT NUMERO,DESCRIPCION FROM BIENES") + rango +
                  (rango.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
                  QStringLiteral("FECHABAJAC<=") + FechaSQL(fecha, c) + QStringLiteral(" ORDER BY NUMERO");
    const bool ok = UnidadDeTrabajo(
        cn, SinTransaccion::Sigue,
        [&] {
            // All numbers are read before the first delete, so no statement touches BIENES while
            // this cursor is still being read.
            QStringList principales;
            Recordset rs;
            for (AbreRecordset(rs, sql, cn); !rs.Eof(); rs.Siguiente()) {
                const QString numero = rs.Texto(0).trimmed();
                if (numero.endsWith(QStringLiteral("00"))) principales << numero;
            }
            int hechos = 0;
            for (const QString& numero : principales) {
                // A confirmed cancel returns true, so the deletes already done are committed, the
                // audit entry is written and the message says "Proceso Terminado".
                if (pideCancelar && pideCancelar() &&
                    Sesion().Port().Pregunta(QStringLiteral("Está seguro que desea cancelar el proceso?"),
                                             kTitulo, false))
                    return true;
                avance.Progreso(++hechos, static_cast<int>(principales.size()));
                // The prefix is matched literally: a "_" or "%" in a stored number widens nothing.
                const QString prefijo = numero.left(12);
                avance.Mensaje(QStringLiteral("Eliminando Reparaciones"));
                // Repairs go first, then the assets; a failed statement returns false, which keeps
                // nothing and shows "Proceso Cancelado".
                if (!EjecutaSQL(c.SentenciaBorrado + QStringLiteral(" REPARACIONES WHERE BIEN") +
                                    PrefijoLikeSQL(prefijo, c),
                                cn, true, QStringLiteral("Eliminando Reparaciones")))
                    return false;
                avance.Mensaje(QStringLiteral("Eliminando Bienes"));
                if (!EjecutaSQL(c.SentenciaBorrado + QStringLiteral(" BIENES WHERE NUMERO") +
                                    PrefijoLikeSQL(prefijo, c),
                                cn, true, QStringLiteral("Eliminando Bienes")))
                    return false;
            }
            return true;
        },
        3, kTitulo);
    // The audit entry, with the range and the date, is written only after a committed run.
    if (ok)
        GrabaAuditoria(QStringLiteral("BI"), QStringLiteral("E"),
                       desde.trimmed() + QStringLiteral(" - ") + hasta.trimmed() + QStringLiteral(" - ") +
                           FechaDiaMesAnio(fecha),
                       QStringLiteral("Baja de bienes"), QStringLiteral("BIENES"));
    Sesion().Port().Mensaje(ok ? QStringLiteral("Proceso Terminado") : QStringLiteral("Proceso Cancelado"),
                            Icono::Exclamacion, kTitulo);
    return ok;
}
