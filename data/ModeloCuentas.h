#pragma once
#include <QString>
#include <vector>

class Conexion;

// The chart of accounts a new company starts with, in the model structure "1.1.01.01.001":
// assets, liabilities, equity (with the unassigned results account of the model parameters),
// income and expenses, and a title for every level above the accounts.
struct CuentaModelo {
    const char* numero;
    const char* nombre;
    const char* subdiario;     // "C" suppliers, "V" customers, "" none
    const char* ajuste = "NO"; // inflation adjustment code
};
const std::vector<CuentaModelo>& CuentasModelo();
// Level titles, key "CG031" + prefix.
const std::vector<CuentaModelo>& TitulosModelo();

// Writes the accounts and the titles in one transaction; false (nothing written) when a
// statement failed.
bool GrabaCuentasModelo(Conexion& cn);
