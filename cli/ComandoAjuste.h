#pragma once
#include "cli/ArgumentosCli.h"
#include <optional>

struct TrabajoImpresion;

// The inflation adjustment's options, with the form's checks and messages: ajuste-inflacion (the
// procedure, with --salida also its listing), ingreso-directo, cierre-ajuste and indices-ajuste.
extern const char ComandoAjusteUso[];
int ComandoAjuste(const ArgumentosCli& a, QTextStream& salida);
extern const char ComandoIngresoDirectoUso[];
int ComandoIngresoDirecto(const ArgumentosCli& a, QTextStream& salida);
extern const char ComandoCierreAjusteUso[];
int ComandoCierreAjuste(const ArgumentosCli& a, QTextStream& salida);
extern const char ComandoIndicesAjusteUso[];
int ComandoIndicesAjuste(const ArgumentosCli& a, QTextStream& salida);

// The job of a listing the command line writes to `archivo` (.txt, .csv or .xlsx); none, after
// the message, for any other file.
std::optional<TrabajoImpresion> ListadoEnArchivo(const QString& archivo);
