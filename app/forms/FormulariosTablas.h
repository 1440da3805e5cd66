#pragma once

class MDIMenuPrincipal;

// The parameter-table forms of the Opciones menu: voucher codes and groupings, template entries,
// rates and indices.
void RegistraFormulariosTablas(MDIMenuPrincipal& ventana);
