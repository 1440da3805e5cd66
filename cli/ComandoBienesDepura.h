/*
 * Declares the disposed-asset purge command and its usage text.
 */
#pragma once
#include "cli/ArgumentosCli.h"

// bienes depura: the purge of disposed assets ("Baja de Bienes").
#define USO_BIENES_DEPURA                                                                                    \
    "  qmt6-cli bienes depura (--directorio DIR | --empresa NOMBRE) [--usuario USUARIO]\n"                   \
    "          [--hasta DD/MM/AAAA] [--desde-bien N] [--hasta-bien N] [--si]\n"                              \
    "      Borra los bienes principales (subnúmero 00) dados de baja en el libro contable hasta\n"          \
    "      --hasta (por omisión la fecha actual de activo fijo), con todos sus subnúmeros y sus\n"         \
    "      reparaciones. Sin --si no borra nada.\n"
// Returns the command's integer exit status, as the other commands do.
int ComandoBienesDepura(const ArgumentosCli& a, QTextStream& salida);
