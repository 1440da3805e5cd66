/*
 * Turns a QSqlError into the ErrorBD that the log and the error box show. It also sorts errors
 * into lock waits, conflicts, duplicate keys and rejected logins. Each test goes through Coincide,
 * which checks the error against the code and text lists that the product's ProductoBD entry holds
 * for that kind of error. The product is looked up by the connection's engine name on every call.
 */
#include "data/ErrorBD.h"
#include "data/ProductoBD.h"
#include <QStringList>

namespace {
QString Codigo(const QSqlError& e) {
    return e.nativeErrorCode().trimmed();
}

bool Coincide(const QSqlError& e, const ProductoBD& p, const CodigosError& c) {
    // An invalid QSqlError (no error at all) never matches any list.
    if (!e.isValid()) return false;
    QString codigo = Codigo(e);
    bool numerico = false;
    // SQLite's extended codes keep the primary one in the low byte.
    if (p.codigoExtendido) {
        const int n = codigo.toInt(&numerico);
        if (numerico) codigo = QString::number(n & 0xff);
    }
    for (const QString& k : c.codigos)
        if (codigo.compare(k, Qt::CaseInsensitive) == 0) return true;
    // Drivers that report a general code (Firebird's SQLCODE) are recognised by the text.
    const QString texto = e.databaseText() + u' ' + e.text();
    for (const QString& t : c.textos)
        if (texto.contains(t, Qt::CaseInsensitive)) return true;
    return false;
}
} // namespace

ErrorBD ErrorDe(const QSqlError& e, const QString& motorBase) {
    const ProductoBD& p = Producto(motorBase);
    ErrorBD r;
    r.nativo = Codigo(e);
    // When the driver gives no native code, the number shown is the integer value of the QSqlError
    // type instead.
    r.numero = r.nativo.isEmpty() ? QString::number(static_cast<int>(e.type())) : r.nativo;
    // The database's own text is preferred, and the driver-level text is used only when it is
    // blank.
    r.descripcion = e.databaseText().trimmed().isEmpty() ? e.text().trimmed() : e.databaseText().trimmed();
    r.origen = p.driver;
    if (!e.driverText().isEmpty()) r.origen += u' ' + e.driverText();
    // For products whose native code is an SQL state, the same code also fills the state field.
    if (p.codigoEsEstado) r.estado = r.nativo;
    return r;
}

bool EsBloqueo(const QSqlError& e, const QString& motorBase) {
    const ProductoBD& p = Producto(motorBase);
    // An error that is on both the wait list and the conflict list counts as a conflict, so it is
    // never waited out and retried as a lock.
    return Coincide(e, p, p.espera) && !Coincide(e, p, p.conflicto);
}

bool EsConflicto(const QSqlError& e, const QString& motorBase) {
    const ProductoBD& p = Producto(motorBase);
    return Coincide(e, p, p.conflicto);
}

bool EsDuplicado(const QSqlError& e, const QString& motorBase) {
    const ProductoBD& p = Producto(motorBase);
    return Coincide(e, p, p.duplicado);
}

bool EsLoginRechazado(const QSqlError& e, const QString& motorBase) {
    const ProductoBD& p = Producto(motorBase);
    return Coincide(e, p, p.loginRechazado);
}

QString TextoError(const ErrorBD& e) {
    const QString crlf = QStringLiteral("\r\n");
    QString t = QStringLiteral("Error Nº: ") + e.numero + crlf + QStringLiteral("   ") + e.descripcion +
                crlf + QStringLiteral("   (Origen: ") + e.origen + u')' + crlf;
    // The state and native lines are added only when at least one of the two is present. Both
    // lines are then printed, even if one of them is empty.
    if (!e.estado.isEmpty() || !e.nativo.isEmpty())
        t += QStringLiteral("   (Estado de SQL: ") + e.estado + u')' + crlf +
             QStringLiteral("   (Error nativo: ") + e.nativo + u')' + crlf;
    return t;
}
