#pragma once
#include "cli/ArgumentosCli.h"

// idioma crea-tabla | exporta | importa: the IDIOMA table of form translation; a language's rows
// go to and come from a CSV file, so a translation can be kept and reviewed.
extern const char ComandoIdiomaUso[];
int ComandoIdioma(const ArgumentosCli& a, QTextStream& salida);
