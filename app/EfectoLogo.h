#pragma once
#include <functional>

// The transition the logo is redrawn with: Int(18 * r + 6) for r uniform in [0, 1), drawn
// again until it is one of 6, 7, 8, 13, 14, 17 and 18.
int SorteaEfecto(const std::function<double()>& azar);
// The same with the program's random generator.
int SorteaEfecto();
