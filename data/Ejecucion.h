#pragma once
#include <QSqlRecord>
#include <QString>

class Conexion;
class Recordset;

// Every statement passes here: rewritten for the product, retried while another
// workstation holds a lock, logged and shown when it fails.

// True when the result has rows. `sql` receives the rewritten text. Any error other than a
// lock ends the program (in the SQL console, ModoConsulta "ConsultaSQL", it returns false).
bool AbreRecordset(Recordset& rs, QString& sql, Conexion& cn);
// For reads that must never end the program (grid refresh, pickers, translation rows,
// listings' additional SQL): an error is logged and false returned, with no message.
bool AbreRecordsetSilencioso(Recordset& rs, QString& sql, Conexion& cn);
// INSERT, UPDATE, DELETE and DDL. False on error (logged and shown when `muestraErrores`).
bool EjecutaSQL(const QString& sql, Conexion& cn, bool muestraErrores = true, const QString& titulo = {});
// "B" begin, "C" commit, "R" roll back; depth-counted per connection. "C" answers false when
// the transaction was rolled back instead (an inner "R" or a failed commit).
bool ManejaTransaccion(Conexion& cn, const QString& accion, bool forzar = false);
// Optimistic write of one row: UPDATE with the key and the original values of the changed
// columns. False (after the message when asked) when another workstation changed the row.
bool ActualizaRecordset(Conexion& cn, const QString& tabla, const QStringList& columnasClave,
                        const QSqlRecord& original, const QSqlRecord& nuevo, bool muestraMensaje,
                        const QString& titulo = {});
