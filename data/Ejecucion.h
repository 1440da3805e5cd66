#pragma once
#include <QSqlRecord>
#include <QString>

class Conexion;
class Recordset;

// Every statement passes here: rewritten for the product, retried while another
// workstation holds a lock, logged and shown when it fails.

// Statements of the program are rewritten for the product and their errors offered by mail;
// the SQL console runs the text as typed and only shows errors.
enum class ModoSQL { Programa, Consola };

// True when the result has rows. `sql` receives the rewritten text. Any error other than a
// lock ends the program (in the SQL console it returns false).
bool AbreRecordset(Recordset& rs, QString& sql, Conexion& cn, ModoSQL modo = ModoSQL::Programa);
// For reads that must never end the program (grid refresh, pickers, translation rows,
// listings' additional SQL): an error is logged and false returned, with no message.
bool AbreRecordsetSilencioso(Recordset& rs, QString& sql, Conexion& cn);
// INSERT, UPDATE, DELETE and DDL. False on error (logged and shown when `muestraErrores`).
// A deadlock or serialization failure inside a transaction is never retried here: the whole
// transaction is rolled back, the caller's later statements are refused until its "C"/"R",
// and the failure is always told (UnidadDeTrabajo repeats the unit instead).
bool EjecutaSQL(const QString& sql, Conexion& cn, bool muestraErrores = true, const QString& titulo = {},
                ModoSQL modo = ModoSQL::Programa);
// "B" begin, "C" commit, "R" roll back; depth-counted per connection. The primitive a unit of work
// is built on: everything else runs its transactions through UnidadDeTrabajo. "C" answers false when
// the transaction was rolled back instead (an inner "R", a conflict or a failed commit, which
// rolls everything back). "B" answers false when the person stopped waiting for a lock.
bool ManejaTransaccion(Conexion& cn, const QString& accion, bool forzar = false);
// Between the attempts of work held up by another workstation's locks since `inicio` (the
// port's clock): false, once told why under `titulo`, when the session's maximum wait is over
// or the person, asked past the notice time, stops waiting.
bool SigueEsperandoBloqueo(qint64 inicio, qint64& aviso, const QString& titulo);
// Optimistic write of one row: UPDATE with the key and the original values of the changed
// columns. False (after the message when asked) when another workstation changed the row.
bool ActualizaRecordset(Conexion& cn, const QString& tabla, const QStringList& columnasClave,
                        const QSqlRecord& original, const QSqlRecord& nuevo, bool muestraMensaje,
                        const QString& titulo = {});
// A value read that no computation may go on with (an amount that cannot be read exactly):
// logged and shown, the mail offered, and the program ended (FinPrograma does not return).
void TerminaPorError(const QString& texto, const QString& titulo, const QString& sql);
