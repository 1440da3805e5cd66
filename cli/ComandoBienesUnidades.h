/*
 * Declares the units-of-production command and its usage text.
 */
#pragma once
#include "cli/ArgumentosCli.h"

// bienes unidades: the units of production of the period ("Ingreso de Unidades").
#define USO_BIENES_UNIDADES                                                                                  \
    "  qmt6-cli bienes unidades (--directorio DIR | --empresa NOMBRE) [--usuario USUARIO] --libro C|I\n"     \
    "          [--desde-bien N] [--hasta-bien N] [--archivo ARCHIVO.csv]\n"                                  \
    "      Los bienes amortizados por unidades de producción con vida pendiente, en CSV\n"                  \
    "      (NUMERO,DESCRIPCION,VIDA,TRANSCURRIDAS,PERIODO). Con --archivo lee un CSV con esas columnas\n"    \
    "      (al menos NUMERO y PERIODO) y graba las unidades del período de cada bien; si un renglón\n"     \
    "      no es válido no graba ninguno.\n"
// Returns the command's integer exit status, as the other commands do.
int ComandoBienesUnidades(const ArgumentosCli& a, QTextStream& salida);
