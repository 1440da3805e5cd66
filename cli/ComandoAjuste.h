#pragma once
#include "cli/ArgumentosCli.h"

// ajuste-inflacion: the adjustment procedure of the period, with the form's checks and
// messages; with --salida also its listing.
extern const char ComandoAjusteUso[];
int ComandoAjuste(const ArgumentosCli& a, QTextStream& salida);
