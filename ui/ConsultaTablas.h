#pragma once
#include "data/ConfiguracionBD.h"
#include "ui/GrillaSentencia.h"
#include <QString>

// The statement of the parameter-table picker: the codes and descriptions of the TABLASC rows
// under a key prefix. The prefix goes through the literal builders.
//   prefijo: the key prefix (TextoParametro, trimmed here)
//   largoCodigo: characters of CLAVE taken as the code
//   largoDescripcion: characters of FUNCION shown
PartesSentencia ProcesaSQL(const QString& prefijo, int largoCodigo, int largoDescripcion,
                           const ConfiguracionBD& cfg);

// The picker's grid layout and the key of its window position.
inline const QString kLayoutConsultaTablas = QStringLiteral("consulta tablas");
inline const QString kFormularioConsultaTablas = QStringLiteral("consulta tablas\\");
