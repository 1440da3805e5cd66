#pragma once
#include <QColor>

// Colours kept as decimal numbers (the company's INI, grid layouts): red + 256 × green +
// 65536 × blue, so blue stands in the high byte. Higher bits are ignored.
QColor ColorDeNumero(int numero);
int NumeroColor(const QColor& color);
