#pragma once
#include "data/SentenciaSQL.h"
#include <QSqlRecord>
#include <QString>

class Conexion;
struct ConfiguracionBD;

// The audit trail: one AUDITC row per audited event, written after the event's own commit.
// Nothing is written unless the company asks for it (GeneraAuditoria) and logins are in force.

// Under the session user (the first 8 characters of UsuarioActual). True when the row was
// written; false when skipped or failed (the failure is already shown and logged).
bool GrabaAuditoria(const QString& menu, const QString& operacion, const QString& clave,
                    const QString& detalles, const QString& tabla);
// Under a named user: a user disabled at login is audited before anybody is logged in.
bool GrabaAuditoriaUsuario(const QString& usuario, const QString& menu, const QString& operacion,
                           const QString& clave, const QString& detalles, const QString& tabla);

// On a given connection, so that the row joins the transaction of the work it records (a
// workstation's own connection, or an entry written together with its audit).
bool GrabaAuditoriaEn(Conexion& cn, const QString& usuario, const QString& menu, const QString& operacion,
                      const QString& clave, const QString& detalles, const QString& tabla);

// The INSERT with its markers, as it reaches EjecutaSentencia, and its values in `valores`;
// DETALLES only when `conDetalles`.
QString SentenciaAuditoria(const QString& usuario, const QString& menu, const QString& operacion,
                           const QString& clave, const QString& detalles, const QString& tabla,
                           bool conDetalles, const ConfiguracionBD& c, ValoresSQL& valores);

// "CAMPO = antes - despues ; ..." for the fields that differ, in field order. Values are
// trimmed texts in a fixed notation (numbers with ".", dates "yyyy-MM-dd"), so the text is
// the same on every workstation and product. Empty unless data auditing is on.
QString DetalleCambios(const QSqlRecord& anterior, const QSqlRecord& actual);
