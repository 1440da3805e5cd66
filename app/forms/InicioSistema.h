#pragma once
#include <memory>

class MDIMenuPrincipal;

struct Inicio {
    // Shown and ready; nullptr when the program must end with `estado`.
    std::unique_ptr<MDIMenuPrincipal> ventana;
    int estado = 0;
};

// The start-up steps in their order: a copy that may not run beside another asks it to come
// forward and ends without a message (status 0); regional settings that fail the check end
// after FRMResolucion (status 1); otherwise the caption with the version, the system
// directory, the stored placement, and the window is shown.
Inicio ArrancaSistema();
