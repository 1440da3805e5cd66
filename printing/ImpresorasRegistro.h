#pragma once
#include <QString>

// The workstation's printer values. The company key "Impresoras\<empresa>" is read before the
// general key "Impresoras"; the enabling mark is a value named by the printer code, the other
// values live under "...\<code>".

// `nombre` blank: the enabling mark; otherwise the named value. Trimmed; blank when absent.
QString LeeImpresoraRegistro(const QString& empresa, const QString& codigo, const QString& nombre);
// A non-blank `valor` is written as `nombre` under both printer keys; a blank one writes the
// enabling mark (`nombre` is then the description) under both keys.
void GrabaImpresoraRegistro(const QString& empresa, const QString& codigo, const QString& nombre,
                            const QString& valor);
// Deletes both printer keys and both enabling marks.
void BorraImpresoraRegistro(const QString& empresa, const QString& codigo);
