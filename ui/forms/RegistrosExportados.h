#pragma once
#include "ui/ExportaGrilla.h"

class GrupoOpciones;
class QWidget;

// "Registros" of the export dialogs (OPTRegistros): "Todos", "Seleccionados" (offered only when
// rows are selected, and then chosen) and "Activo"; the option's index is the FilasExportadas.
GrupoOpciones* OpcionesRegistros(QWidget* padre, const GrillaExportada& g);
