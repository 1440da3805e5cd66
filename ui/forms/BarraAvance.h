#pragma once
#include "data/Avance.h"
#include <functional>

class QProgressBar;

// What a form shows of a long run: the bar, emptied now, follows the work's progress, and
// `mensaje` (when given) shows its message line.
Avance AvanceEnBarra(QProgressBar* barra, std::function<void(const QString&)> mensaje = {});
