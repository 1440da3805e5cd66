#pragma once
#include "assets/RegistroBien.h"
#include <QSqlRecord>
#include <QString>
#include <optional>

class Conexion;

// What the asset register does to the database. Writes run as one transaction and are audited
// under "BI"; messages go through the interaction port under the form's caption "Bienes".

// The stored asset; none when the number does not exist.
std::optional<RegistroBien> LeeBien(const QString& numero, Conexion& cn);
QSqlRecord FilaBien(const QString& numero, Conexion& cn);

// Saves the asset as the form left it: a new one ("Ya existe el Bien " + number when it exists)
// or a change that keeps the stored calculated columns. Audited "N" or "M" with the changed data.
bool GrabaBien(const RegistroBien& formulario, bool nuevo, Conexion& cn);

// Deletes the repairs of an asset (inside the caller's transaction).
bool EliminaReparacionesBien(const QString& numero, Conexion& cn);
// After "Esta seguro que desea eliminar el Bien " + description (default No): the asset, its
// repairs and the audit row in one transaction; nothing of it when one statement fails.
bool EliminaBien(const QString& numero, const QString& descripcion, Conexion& cn);

// Gives an asset and its repairs a new number in one transaction and audits "R". An existing
// new number gives "Ya Existe un Bien con ese numero" under `titulo`.
bool RenumeraBien(const QString& anterior, const QString& nuevo, const QString& titulo, Conexion& cn);
