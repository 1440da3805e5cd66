#pragma once
#include "processes/ImportaAsientos.h"
#include <QString>

class Conexion;

// The import of the asset entries: the shared import engine with the asset policy (the books'
// entry period as date window, the headers' origin from the caller, the engine's posting).
// Records passed over for their date are told to the person, never dropped in silence.
bool ImportacionContabilidad(Conexion& cn, const QString& origen, char version, const QString& archivo,
                             bool renumera, ResultadoImportacion& resultado);
// The policy, for whoever needs to look at it.
PedidoImportacion PedidoImportacionContabilidad(const QString& origen, char version, const QString& archivo,
                                                bool renumera);
