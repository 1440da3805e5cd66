#pragma once
#include "cli/ArgumentosCli.h"

// tablas: the rows of the parameter table as the "Listado Maestro de Tablas" shows them, as CSV.
extern const char ComandoTablasUso[];
int ComandoTablas(const ArgumentosCli& a, QTextStream& salida);

// datos-generales: the general data of the company and this workstation's values, as CSV.
extern const char ComandoDatosGeneralesUso[];
int ComandoDatosGenerales(const ArgumentosCli& a, QTextStream& salida);
