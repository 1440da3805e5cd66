/*
 * Serves the units-of-production entry. It loads the assets of a number range on one track, checks
 * a typed period amount against the units still pending, and writes the amounts back per asset.
 * The track letter `libro` is appended to every column name, so "C" reads UNIDVIDAUTILC and "I"
 * reads UNIDVIDAUTILI. It goes into the SQL text unquoted and must be one of those letters.
 */
#include "assets/UnidadesAF.h"
#include "data/Conexion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Importe.h"
#include "data/Recordset.h"

std::vector<FilaUnidades> BienesPorUnidades(const QString& desde, const QString& hasta, const QString& libro,
                                            Conexion& cn) {
    const QString& l = libro;
    // An open range gives no text, so the filters below begin with WHERE; otherwise they are
    // joined with AND.
    const QString rango = RangoWhere(QStringLiteral("NUMERO"), desde, hasta, {}, cn.Config());
    QString sql = QStringLiteral("SELECT NUMERO,DESCRIPCION,UNIDVIDAUTIL") + l +
                  QStringLiteral(",UNIDTRANSC") + l + QStringLiteral(",UNIDAMORT") + l +
                  QStringLiteral(" FROM BIENES") + rango +
                  (rango.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
                  QStringLiteral("UNIDVIDAUTIL") + l + QStringLiteral(">UNIDTRANSC") + l +
                  QStringLiteral(" AND METODOAM") + l + QStringLiteral("='U' AND FECHAAMORT") + l +
                  QStringLiteral(" IS NULL ORDER BY NUMERO");
    std::vector<FilaUnidades> filas;
    Recordset rs;
    // Number and description are read by position, the unit columns by their track-suffixed names.
    for (AbreRecordset(rs, sql, cn); !rs.Eof(); rs.Siguiente())
        filas.push_back(
            {rs.Texto(0).trimmed(), rs.Texto(1).trimmed(), rs.Numero(QStringLiteral("UNIDVIDAUTIL") + l),
             rs.Numero(QStringLiteral("UNIDTRANSC") + l), rs.Numero(QStringLiteral("UNIDAMORT") + l)});
    return filas;
}

QString RevisaUnidades(const FilaUnidades& fila, double unidades) {
    // Written as a negated range so a NaN amount is refused as well.
    if (!(unidades >= 0 && unidades <= kMaximoUnidades))
        return QStringLiteral("Las unidades deben estar entre 0 y ") + NumeroSQL(kMaximoUnidades) + u'.';
    // Whole units are compared after rounding. With 100 of life and 40 elapsed, 60.4 rounds to 60
    // and passes, while 61 is refused.
    if (RedondeoDecimales(fila.vida - fila.transcurridas, 0) < RedondeoDecimales(unidades, 0))
        return QStringLiteral("Las unidades ingresadas superan a las pendientes de amortización");
    return {};
}

bool GrabaUnidades(const std::vector<FilaUnidades>& filas, const QString& libro, Conexion& cn) {
    for (const FilaUnidades& f : filas) {
        // Rows without a number are skipped rather than sent as an update on a blank key.
        if (f.numero.trimmed().isEmpty()) continue;
        if (!EjecutaSQL(QStringLiteral("UPDATE BIENES SET UNIDAMORT") + libro + u'=' + NumeroSQL(f.periodo) +
                            QStringLiteral(" WHERE ") +
                            IgualSQL(QStringLiteral("NUMERO"), f.numero, cn.Config()),
                        cn, true, QStringLiteral("Actualizando Unidades")))
            return false;
    }
    return true;
}
