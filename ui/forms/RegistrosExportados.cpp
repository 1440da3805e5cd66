/*
 * Builds the records option group for the export dialogs, with FilasExportadas values as option
 * indices; Seleccionadas is enabled and preselected only when the grid has selected rows,
 * otherwise Todas is chosen.
 */
#include "ui/forms/RegistrosExportados.h"
#include "ui/forms/GrupoOpciones.h"
#include <QRadioButton>

GrupoOpciones* OpcionesRegistros(QWidget* padre, const GrillaExportada& g) {
    auto* registros = new GrupoOpciones(
        QStringLiteral("OPTRegistros"),
        {QStringLiteral("Todos"), QStringLiteral("Seleccionados"), QStringLiteral("Activo")}, padre);
    registros->setTitle(QStringLiteral("Registros"));
    const bool seleccion = !g.seleccionadas.empty();
    registros->Opcion(int(FilasExportadas::Seleccionadas))->setEnabled(seleccion);
    registros->FijaValor(int(seleccion ? FilasExportadas::Seleccionadas : FilasExportadas::Todas));
    return registros;
}
