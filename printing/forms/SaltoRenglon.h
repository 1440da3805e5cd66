#pragma once
#include <QString>

// Whether a line of the font at the size (points, as typed) is taller than the printer advances
// per line, 1/`lineasPulgada` inch ("8", anything else 6): the page feed would then come late.
// A blank font or an unreadable size is never too tall.
bool ExcedeSaltoRenglon(const QString& familia, const QString& tamanio, const QString& lineasPulgada);
