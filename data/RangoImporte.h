#pragma once
#include "data/Importe.h"
#include <QString>
#include <initializer_list>

class Conexion;

// Whether the connection's product stores and returns every amount exactly (SQLite keeps REAL,
// Firebird's driver hands NUMERIC over as a double). When one is beyond that range the person
// is told under `titulo` and nothing must be written: a rounded amount would be a silent error.
bool ImportesGrabables(const Conexion& cn, std::initializer_list<Importe> importes, const QString& titulo);
