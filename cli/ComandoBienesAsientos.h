/*
 * Declares the command that generates the asset register's accounting entry, together with its
 * usage text. The usage text is a macro of adjacent string literals that the compiler joins into
 * one string with embedded newlines.
 */
#pragma once
#include "cli/ArgumentosCli.h"

// bienes asientos: the accounting entry of the asset register into an interchange file, and
// optionally its import into the books.
#define USO_BIENES_ASIENTOS                                                                                  \
    "  qmt6-cli bienes asientos (--directorio DIR | --empresa NOMBRE) [--usuario USUARIO]\n"                 \
    "          --libro C|I --hasta DD/MM/AAAA --archivo ARCHIVO [--tipo A|B|J|M|U] [--desde DD/MM/AAAA]\n"   \
    "          [--desde-bien N] [--hasta-bien N] [--asiento N] [--version 6|5] [--texto TEXTO]\n"            \
    "          [--importa] [--renumera] [--si]\n"                                                            \
    "      Genera el asiento de los bienes (tipo: Altas, Bajas, Ajuste, Amortización o, por defecto,\n"     \
    "      Ajuste y Amortización) con fecha --hasta en el archivo de intercambio y escribe sus\n"           \
    "      renglones en CSV. Altas y Bajas toman los bienes con fecha posterior a --desde (por defecto\n"    \
    "      el fin del período anterior de activo fijo) y hasta --hasta inclusive. Con --importa, un\n"      \
    "      asiento que balancea se importa en contabilidad; las preguntas se contestan Sí con --si y\n"     \
    "      No sin ella.\n"
// Takes the parsed arguments and a stream for output, and returns the command's integer exit
// status.
int ComandoBienesAsientos(const ArgumentosCli& a, QTextStream& salida);
