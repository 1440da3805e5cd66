#pragma once
#include <QString>

// Appends one entry to the company's error log (three lines, a fourth with the statement).
void GrabaErrorLog(const QString& archivo, const QString& numero, const QString& descripcion,
                   const QString& titulo, const QString& sql, const QString& origen, const QString& estado,
                   const QString& nativo, int reintentos);
// Offers to mail the error report with the log and a copy of the company's INI without PWD.
// The copy is made only once the person said Yes, in a private temporary directory that lives
// while the mail program may read it: until the next report or the end of the program.
void EnviaErrorMail(const QString& titulo, const QString& textoError);
// That directory ("" when there is none).
QString DirectorioAdjuntosCorreo();
QString NombrePC();
QString UsuarioRed();
