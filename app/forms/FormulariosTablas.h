#pragma once

class MDIMenuPrincipal;

// The parameter-table forms of the Opciones menu: the general data, voucher codes and groupings, template
// entries, rates and indices, account groups and standard texts, the Complementos programs, and the generic
// editor of every table.
void RegistraFormulariosTablas(MDIMenuPrincipal& ventana);
