#pragma once
#include "app/AperturaArchivo.h"

class QMdiArea;

// Carries out an opening: the editor program with its argument list, the own editor window in
// `area`, the modal picture window, or the desktop's default application. False when nothing
// could open the file.
bool EjecutaApertura(const Apertura& apertura, QMdiArea* area);
// A produced file (listings, exports), with the "Editor" setting and the company's directory.
bool AbreArchivoProducido(const QString& nombre, QMdiArea* area);
// A text the user edits (notes, messages, the company's INI).
bool AbreTexto(const QString& ruta, QMdiArea* area);
