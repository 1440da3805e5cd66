#include "data/Catalogo.h"
#include "data/Conexion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/ErrorBD.h"
#include "data/Recordset.h"
#include <QSqlDatabase>

QStringList TablasDelCatalogo(Conexion& cn, ErrorBD* error) {
    if (!cn.Abierta()) {
        if (error) {
            const QSqlError e = cn.Base().lastError();
            *error = ErrorDe(e.isValid() ? e
                                         : QSqlError(QStringLiteral("La base de datos no está abierta."), {},
                                                     QSqlError::ConnectionError),
                             cn.Motor());
        }
        return {};
    }
    QStringList tablas = cn.Base().tables(QSql::Tables);
    // Some drivers leave the name's terminating NUL in place.
    for (QString& t : tablas)
        if (t.endsWith(QChar(0))) t.chop(1);
    return tablas;
}

QString NombreEnCatalogo(Conexion& cn, const QString& tabla) {
    const QString buscada = tabla.trimmed();
    for (const QString& t : TablasDelCatalogo(cn))
        if (t.compare(buscada, Qt::CaseInsensitive) == 0) return t;
    return {};
}

bool ExisteTabla(Conexion& cn, const QString& tabla) {
    return !NombreEnCatalogo(cn, tabla).isEmpty();
}

void LimitesRango(const QString& columna, const QString& tabla, QString& desde, QString& hasta,
                  Conexion& cn) {
    const QString rango = RangoWhere(columna, desde, hasta, {}, cn.Config());
    Recordset rs;
    QString sql =
        QStringLiteral("SELECT MIN(") + columna + QStringLiteral(") AS DESDE FROM ") + tabla + u' ' + rango;
    if (AbreRecordset(rs, sql, cn) && !rs.EsNulo(QStringLiteral("DESDE"))) {
        const QString minimo = rs.Texto(QStringLiteral("DESDE"));
        if (minimo > desde) desde = minimo;
    }
    sql = QStringLiteral("SELECT MAX(") + columna + QStringLiteral(") AS HASTA FROM ") + tabla + u' ' + rango;
    if (AbreRecordset(rs, sql, cn) && !rs.EsNulo(QStringLiteral("HASTA"))) {
        const QString maximo = rs.Texto(QStringLiteral("HASTA"));
        if (maximo < hasta) hasta = maximo;
    }
}
