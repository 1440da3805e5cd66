#pragma once

class MDIMenuPrincipal;

// The forms of the other subsystems that the main window's menus open: the program registers
// them at start-up, and the tests that walk the menus do the same.
void RegistraFormulariosPrograma(MDIMenuPrincipal& ventana);
