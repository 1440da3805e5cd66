#pragma once
#include <QByteArray>
#include <QString>

// Single-byte Windows-1252 texts of the users file. Every byte value reads as one character
// and writes back as the same byte; characters without a code write as "?".
QByteArray ATexto1252(QStringView texto);
// The same bytes appended to `destino`.
void AgregaTexto1252(QByteArray& destino, QStringView texto);
QString DeTexto1252(const QByteArray& bytes);
