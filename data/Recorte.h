#pragma once
#include <QString>

// The text without its trailing blanks, as stored texts and keys are kept (leading blanks stay:
// they are positions of a record).
QString RecortaDerecha(const QString& s);
