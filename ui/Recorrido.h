#pragma once
#include <functional>

// Enter as next field: from the active control (its place in the tab order, -1 when it has
// none) the target is the next place; a control that cannot take the focus moves the target
// on, past the last place back to 0; the controls are walked twice at most. Returns the place
// that took the focus, or -1.
int PasaSiguiente(int activo, int cantidad, const std::function<bool(int lugar)>& ponerFoco);
