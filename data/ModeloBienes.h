#pragma once
#include <vector>

class Conexion;

// The fixed assets a new company starts with: the code tables of the module (responsibles, cost
// centres, asset accounts, locations, the local currency, suppliers, insurers, one entry format,
// one distribution structure), the asset settings, and a building, a vehicle and two computers,
// the vehicle insured.
struct BienModelo {
    const char* numero;
    const char* descripcion;
    int aniosAtras; // incorporated on 1 January that many years before the model's year
    const char* costo;
    int vidaMeses;
};
const std::vector<BienModelo>& BienesModelo();

// Writes them in one transaction for a company whose current year is `anio`; false (nothing
// written) when a statement failed.
bool GrabaBienesModelo(Conexion& cn, int anio);
