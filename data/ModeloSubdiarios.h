#pragma once
#include <vector>

class Conexion;

// The customers ("V") and suppliers ("C") a new company starts with, each with its VAT
// category and a tax id whose check digit is right.
struct SubdiarioModelo {
    const char* numero;
    const char* nombre;
    const char* categoria;
    const char* cuit;
};
const std::vector<SubdiarioModelo>& SubdiariosModelo();

// Writes them in one transaction; false (nothing written) when a statement failed.
bool GrabaSubdiariosModelo(Conexion& cn);
