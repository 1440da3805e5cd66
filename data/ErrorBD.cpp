#include "data/ErrorBD.h"
#include "data/Conexion.h"
#include <QStringList>

namespace {
QString Codigo(const QSqlError& e) {
    return e.nativeErrorCode().trimmed();
}

bool CodigoEn(const QSqlError& e, std::initializer_list<const char*> codigos) {
    const QString c = Codigo(e);
    for (const char* k : codigos)
        if (c.compare(QLatin1String(k), Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool EsSqlite(const QString& motor) {
    return Conexion::DriverDe(motor) == u"QSQLITE";
}
} // namespace

ErrorBD ErrorDe(const QSqlError& e, const QString& motorBase) {
    ErrorBD r;
    r.nativo = Codigo(e);
    r.numero = r.nativo.isEmpty() ? QString::number(static_cast<int>(e.type())) : r.nativo;
    r.descripcion = e.databaseText().trimmed().isEmpty() ? e.text().trimmed() : e.databaseText().trimmed();
    r.origen = Conexion::DriverDe(motorBase);
    if (!e.driverText().isEmpty()) r.origen += u' ' + e.driverText();
    // PostgreSQL and ODBC report the SQL state itself as their code.
    const QString driver = Conexion::DriverDe(motorBase);
    if (driver == u"QPSQL" || driver == u"QODBC") r.estado = r.nativo;
    return r;
}

bool EsBloqueo(const QSqlError& e, const QString& motorBase) {
    if (!e.isValid()) return false;
    const QString driver = Conexion::DriverDe(motorBase);
    if (EsSqlite(motorBase)) {
        bool ok = false;
        const int c = Codigo(e).toInt(&ok) & 0xff; // extended codes keep the primary one in the low byte
        if (ok) return c == 5 || c == 6;
        return e.databaseText().contains(QLatin1String("database is locked")) ||
               e.databaseText().contains(QLatin1String("database table is locked"));
    }
    if (driver == u"QPSQL") return CodigoEn(e, {"55P03", "40001", "40P01"});
    if (driver == u"QMYSQL") return CodigoEn(e, {"1205", "1213"});
    if (driver == u"QIBASE") {
        if (CodigoEn(e, {"335544345", "335544336", "335544878"})) return true;
        // The driver may report the SQLCODE instead of the status vector's code.
        return e.databaseText().contains(QLatin1String("lock conflict"), Qt::CaseInsensitive) ||
               e.databaseText().contains(QLatin1String("deadlock"), Qt::CaseInsensitive);
    }
    if (driver == u"QODBC") return CodigoEn(e, {"HYT00", "40001"});
    return false;
}

bool EsLoginRechazado(const QSqlError& e, const QString& motorBase) {
    if (!e.isValid()) return false;
    const QString driver = Conexion::DriverDe(motorBase);
    const QString texto = e.databaseText() + u' ' + e.text();
    if (driver == u"QPSQL")
        return CodigoEn(e, {"28P01", "28000"}) ||
               texto.contains(QLatin1String("password authentication failed")) ||
               texto.contains(QLatin1String("no password supplied"));
    if (driver == u"QMYSQL") return CodigoEn(e, {"1045"}) || texto.contains(QLatin1String("Access denied"));
    if (driver == u"QIBASE")
        return CodigoEn(e, {"335544472"}) ||
               texto.contains(QLatin1String("user name and password are not defined"), Qt::CaseInsensitive);
    if (driver == u"QODBC") return CodigoEn(e, {"28000"});
    return false;
}

QString TextoError(const ErrorBD& e) {
    const QString crlf = QStringLiteral("\r\n");
    QString t = QStringLiteral("Error Nº: ") + e.numero + crlf + QStringLiteral("   ") + e.descripcion +
                crlf + QStringLiteral("   (Origen: ") + e.origen + u')' + crlf;
    if (!e.estado.isEmpty() || !e.nativo.isEmpty())
        t += QStringLiteral("   (Estado de SQL: ") + e.estado + u')' + crlf +
             QStringLiteral("   (Error nativo: ") + e.nativo + u')' + crlf;
    return t;
}
