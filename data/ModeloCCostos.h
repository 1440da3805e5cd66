#pragma once
#include <vector>

class Conexion;

// The cost centres and business areas a new company starts with, in the model structure
// "01.01.001": groupings (the first two characters), titles of the second level and codes.
struct CodigoModelo {
    const char* codigo;
    const char* nombre;
};
struct CCostosModelo {
    const char* menu;              // "CC" / "AN"
    const char* tabla;             // CCOSTOS / CCOSTO2
    const char* claveAgrupamiento; // "CG021" / "CG221"
    const char* claveTitulo;       // "CG151" / "CG251"
    std::vector<CodigoModelo> agrupamientos;
    std::vector<CodigoModelo> titulos;
    std::vector<CodigoModelo> codigos;
};
// Cost centres first, then business areas.
const std::vector<CCostosModelo>& CCostosDelModelo();

// Writes groupings, titles and codes in one transaction; false (nothing written) when a
// statement failed.
bool GrabaCCostosModelo(Conexion& cn);
