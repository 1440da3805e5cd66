#pragma once
#include "data/Avance.h"
#include <QStringList>

class Conexion;

struct OpcionesCopia {
    // The target's rows are deleted first; without it a target that holds rows is refused.
    bool reemplaza = false;
    // Tables the target gets empty (a new company that starts without entries or masters).
    QStringList sinFilas;
};

// Copies every table of the company schema from `origen` into the database of `destino`, on any
// product, one transaction per table: amounts, rates, dates and stamps, texts and NULLs arrive as
// they are; counter rows are numbered again by the target in the source's order. The tables and
// columns either side lacks are created first. Refused before any row is written when both reach
// the same database or the target already holds rows (unless `reemplaza`); a table holding an
// amount the target's product cannot keep exactly is not written and the copy stops there.
// False when refused or failed (told under "Copiar Empresa").
bool CopiaEmpresa(Conexion& origen, Conexion& destino, const OpcionesCopia& opciones, const Avance& avance);
