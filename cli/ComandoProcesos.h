#pragma once
#include "cli/ArgumentosCli.h"

// depura, revierte, repite, cierre, traslacion: the batch processes of the entries, with the form's checks;
// --si answers the questions the form would ask.
extern const char ComandoDepuraUso[];
int ComandoDepura(const ArgumentosCli& a, QTextStream& salida);
extern const char ComandoRevierteUso[];
int ComandoRevierte(const ArgumentosCli& a, QTextStream& salida);
extern const char ComandoRepiteUso[];
int ComandoRepite(const ArgumentosCli& a, QTextStream& salida);
extern const char ComandoCierreUso[];
int ComandoCierre(const ArgumentosCli& a, QTextStream& salida);
// traslacion: option 7, its listing to a file and, unless --lista, its entries.
extern const char ComandoTraslacionUso[];
int ComandoTraslacion(const ArgumentosCli& a, QTextStream& salida);
