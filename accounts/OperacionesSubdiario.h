#pragma once
#include "accounts/RegistroSubdiario.h"
#include <QSqlRecord>
#include <QString>

class Conexion;

// What the subledger form does to the database, each write one transaction followed by its
// audit row (menu "SU", table SUBDIARI). Messages go through the interaction port with the
// form's caption "Subdiarios" as title.
inline const QString kCaptionSubdiarios = QStringLiteral("Subdiarios");

// The row of SUBDIARI, or an empty record when there is none.
QSqlRecord LeeFilaSubdiario(const QString& numero, Conexion& cn);

// Any books line, or any pending line (authorising it would post to a missing account),
// names the subledger account.
bool SubdiarioConMovimientos(const QString& numero, Conexion& cn);

// "Tiene Movimientos" while lines use it; otherwise "Desea eliminar la cuenta de Subdiario" +
// LF + number (No preselected), and on Yes deletes and audits "E". True when deleted.
bool EliminaSubdiario(const QString& numero, Conexion& cn);

// "N" inserts, "M" updates (creation stamps untouched); both stamps now, the session user, the
// number trimmed and FILLER blank. The audit row carries, for "M", the changed fields between
// the before image and the row as saved. True when written.
bool GrabaSubdiario(RegistroSubdiario r, const QString& comando, const QSqlRecord& antes, Conexion& cn);

// Moves the subledger account and the books and pending lines naming it to a new number in
// one transaction, and audits "R" with the old number in 12 characters and the new one. Equal
// numbers do nothing; an existing new number gives "Ya existe una cuenta con ese número".
bool RenumeraSubdiario(const QString& anterior, const QString& nuevo, Conexion& cn);
