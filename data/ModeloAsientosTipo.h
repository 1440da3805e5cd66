#pragma once
#include <vector>

class Conexion;

// The template entries a new company starts with, on the model chart: a cash sale, a cash
// purchase and the payroll payment. The sale and the purchase split the typed total into net
// and 21% VAT, so 121 gives 100 and 21.
struct RenglonModelo {
    const char* cuenta;
    char dh;
    const char* porcentaje; // blank: the typed amount
};
struct AsientoTipoModelo {
    const char* codigo;
    const char* texto;
    std::vector<RenglonModelo> renglones;
};
const std::vector<AsientoTipoModelo>& AsientosTipoModelo();

// Writes them in one transaction; false (nothing written) when a statement failed.
bool GrabaAsientosTipoModelo(Conexion& cn);
