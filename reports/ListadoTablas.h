#pragma once
#include "data/TablasGenerales.h"
#include <functional>
#include <vector>

class Conexion;
class RutinasImpresion;
struct TrabajoImpresion;

// "Listado Maestro de Tablas": per table its code, name and argument length, the column heading
// "Argumento         Funcion" and one line per row (the argument in 18 positions, the text
// right-trimmed). `interrumpe` is asked between lines. False when the listing did not end.
bool ListadoTablas(RutinasImpresion& motor, TrabajoImpresion& t, const std::vector<TablaGeneral>& tablas,
                   Conexion& cn, const std::function<bool()>& interrumpe = {});
