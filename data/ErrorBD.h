#pragma once
#include <QSqlError>
#include <QString>

// A database error as the log and the messages show it.
struct ErrorBD {
    QString numero;
    QString descripcion;
    QString origen;
    QString estado;
    QString nativo;
};

ErrorBD ErrorDe(const QSqlError& e, const QString& motorBase);
// Another workstation holds the row or table and the transaction is intact: the statement
// is waited out and retried, never reported.
bool EsBloqueo(const QSqlError& e, const QString& motorBase);
// Deadlock, serialization failure or update conflict: the product rolled the transaction back
// (or it can no longer commit), so only the whole unit of work can be repeated.
bool EsConflicto(const QSqlError& e, const QString& motorBase);
// A unique key that is already taken.
bool EsDuplicado(const QSqlError& e, const QString& motorBase);
bool EsLoginRechazado(const QSqlError& e, const QString& motorBase);
// "Error Nº: ..." as shown in the error box.
QString TextoError(const ErrorBD& e);
