#pragma once
#include "data/Avance.h"
#include "data/Fecha.h"
#include <QString>
#include <functional>

class Conexion;

// The purge of disposed assets ("Baja de Bienes").

inline constexpr char kTituloBajaBienes[] = "Baja de Bienes";

// Deletes every main asset (sub-number "00") of the range whose book disposal date is not after
// `hasta`, together with all its sub-numbers, disposed of or not, and the repairs of each; a
// sub-number whose main asset is not deleted stays. One transaction: a failed statement keeps
// nothing. `pideCancelar` is polled before each asset; a confirmed cancel keeps the assets
// deleted until then. Tells "Proceso Terminado" or "Proceso Cancelado"; true when committed.
bool DepuraBajasAF(const QString& desde, const QString& hasta, Fecha fecha, Conexion& cn,
                   const Avance& avance = {}, const std::function<bool()>& pideCancelar = {});
