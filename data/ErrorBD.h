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
// Another workstation holds the row or table: the statement is waited out, never reported.
bool EsBloqueo(const QSqlError& e, const QString& motorBase);
bool EsLoginRechazado(const QSqlError& e, const QString& motorBase);
// "Error Nº: ..." as shown in the error box.
QString TextoError(const ErrorBD& e);
