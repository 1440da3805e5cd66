#pragma once
#include "data/ContextoSesion.h"
#include "ui/GrillaModelo.h"

// An amount column of the query grids: the company's amount format, right-aligned.
inline GrillaModelo::Columna ColumnaImporte(const QString& titulo, const QString& campo) {
    GrillaModelo::Columna c(titulo, campo);
    c.formato = Sesion().Parametros.FormatoImporte;
    c.alineaTitulo = c.alineaItem = AlineaDerecha;
    return c;
}
