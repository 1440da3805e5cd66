/*
 * Builds a named query grid with the given columns and layout, connecting its record-menu signal
 * to the grid's own functions menu.
 */
#include "assets/forms/GrillaConsulta.h"
#include "ui/forms/Grilla.h"

Grilla* NuevaGrillaConsulta(const QString& nombre, const QString& layout,
                            std::vector<GrillaModelo::Columna> columnas) {
    auto* g = new Grilla;
    g->setObjectName(nombre);
    g->layout = layout;
    g->DefineColumnas(std::move(columnas));
    QObject::connect(g, &Grilla::menuRegistro, g, [g] { g->MenuGrilla(); });
    return g;
}
