#pragma once
#include "cli/ArgumentosCli.h"

// importa / exporta: entries from and to the interchange file.
extern const char ComandoImportaUso[];
int ComandoImporta(const ArgumentosCli& a, QTextStream& salida);
extern const char ComandoExportaUso[];
int ComandoExporta(const ArgumentosCli& a, QTextStream& salida);
