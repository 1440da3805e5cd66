#pragma once
#include <QString>
#include <QStringList>
#include <optional>

class Conexion;

// What the SQL console does with the text in its editor.
enum class ClaseSentencia {
    Consulta, // begins with SELECT: one read, in a read-only transaction
    Accion,   // begins with "@@": action statements, after the warning, in one unit of work
    Invalida, // anything else: refused
};
ClaseSentencia ClasificaSentencia(const QString& texto);

// The statements of an action text: split at each ";" outside quoted texts and names (a
// backslash escapes inside them where `barraEscapa`), each trimmed, without its leading "@@"
// and the line breaks around it; blank pieces are dropped.
QStringList PiezasAccion(const QString& texto, bool barraEscapa);

// The warning asked before an action text runs. Where DDL does not take part in a transaction as
// other statements do (ProductoBD::ddlEnTransaccion), it says so instead of promising a rollback.
QString AdvertenciaAccion(const QString& motor);

// Runs the pieces of an action text on `cn` as one unit of work, as typed (no dialect rewrite):
// the first piece that fails stops the run and everything is rolled back, its error shown.
bool EjecutaAccion(Conexion& cn, const QString& texto);

// The console's read: `texto` when it is exactly one read the product can run read-only; else
// the refusal is shown (title "Consultas SQL") and nothing comes back.
std::optional<QString> ConsultaAdmitida(const QString& texto, const QString& motor);

// The statements the catalogue lists build (ArmarSQL), names quoted as the driver quotes them:
// 'O' every column of `tabla`, 'C' its row count, 'B' the `campos` given; anything else empty.
QString ArmarSQL(QChar tipo, const QString& tabla, const QStringList& campos, Conexion& cn);

// "Versión" lines of the console: Qt, the driver, the product and the server's version.
QString TextoVersiones(Conexion& cn);
