#pragma once
#include <QByteArray>
#include <QString>

// Printer control codes are kept as groups of three decimal digits, one group per byte
// ("027015" is ESC SI); a group outside 1..255 is skipped.
QByteArray CodigosControl(const QString& digitos);
// The inverse, for showing stored codes.
QString DigitosControl(const QByteArray& bytes);

// Bytes of a line for text files and raw printers: Windows-1252, NUL as a blank, CR LF.
QByteArray LineaTexto(QStringView linea);
// The same bytes appended to `destino`.
void AgregaLineaTexto(QByteArray& destino, QStringView linea);
