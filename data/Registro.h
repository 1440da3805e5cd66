#pragma once
#include <QString>

// The workstation settings that the program kept in its registry key: a settings file with
// the same sections ("Varios", "Impresoras\HP", ...) and value names, compared
// case-insensitively. Every value is text; a missing one reads as "".

// $QMT6_REGISTRO when set, else registro.ini in the user's configuration directory.
QString ArchivoRegistro();

QString LeeRegistro(const QString& seccion, const QString& valor);
// Creates the file and the section when needed. The writers answer false when the settings
// file could not be written (the value stays as it was); callers that must not pretend
// otherwise check it.
bool GrabaRegistro(const QString& seccion, const QString& valor, const QString& dato);
bool BorraValorRegistro(const QString& seccion, const QString& valor);
// Removes the section and every section below it ("seccion\...").
bool BorraClaveRegistro(const QString& seccion);

// Trimmed, lower case, the first letter of each word upper case: "JUAN PEREZ" -> "Juan Perez".
QString ProperName(const QString& texto);

// Per-user window places: the form key followed by the user's proper name
// ("Consulta Bienes\" and "OPERADOR 2" -> "Consulta Bienes\Operador 2").
QString SeccionPosicion(const QString& claveFormulario, const QString& usuario);

// In pixels, under the values "Left", "Top", "Width" and "Height". On reading, a member
// that is missing, not a number or not greater than 0 is -1: leave that one as it is.
struct PosicionForm {
    int left = -1;
    int top = -1;
    int width = -1;
    int height = -1;
};
// A blank form key reads nothing and writes nothing.
PosicionForm LeePosicion(const QString& claveFormulario, const QString& usuario);
void GrabaPosicion(const QString& claveFormulario, const QString& usuario, const PosicionForm& posicion);
