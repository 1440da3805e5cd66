/*
 * Declares the asset listing command and its usage text, which says which options each of the six
 * kinds takes.
 */
#pragma once
#include "cli/ArgumentosCli.h"

// bienes listado: one of the six asset listings into a file whose suffix names the target.
#define USO_BIENES_LISTADO                                                                                   \
    "  qmt6-cli bienes listado 1..6 (--directorio DIR | --empresa NOMBRE) [--usuario USUARIO]\n"             \
    "          [--libro C|I] [--desde-bien N] [--hasta-bien N] --salida ARCHIVO\n"                           \
    "      1 Ajustes y Amortizaciones, 2 Anexo II, 3 Inventario, 4 Indices, 5 por Cuenta Contable,\n"        \
    "      6 Bajas. Cada tipo toma sólo sus opciones: --moneda L|E (todos menos 4), --anterior y\n"         \
    "      --actual DD/MM/AAAA (1, 2, 5, 6; por omisión el período de activo fijo), --estado A|B|T,\n"     \
    "      --cambio-hoja (1), --nivel 1..3 (1, 3, 5, 6), --orden numero|descripcion|responsable|\n"          \
    "      ccostos|ubicacion (1, 3), --formato N (3: 3 agrega la descripción adicional), --indice 1..3\n"   \
    "      y --faltantes (4: sólo los meses sin índice), --anio-anterior (6). --desde-bien que empieza\n"  \
    "      con \"/\" es una máscara. El archivo: .txt, .csv, .xlsx, .odt o .pdf.\n"
// Returns the command's integer exit status, as the other commands do.
int ComandoBienesListado(const ArgumentosCli& a, QTextStream& salida);
