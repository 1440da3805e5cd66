#pragma once
#include <QString>
#include <vector>

class Conexion;

// The parameter rows a new company starts with: the header row of every table of TABLASC
// (name and argument length) and the general data CG00100 to CG00122 of an Argentine
// company (two amount decimals, entries numbered per month, accounts "1.1.01.01.001",
// "PESOS"/"DOLARES", `anio` as entry period, auditing on).
struct FilaParametro {
    QString clave;
    QString funcion;
};
std::vector<FilaParametro> ParametrosModelo(int anio);

// Writes those rows into an empty TABLASC in one transaction. False (nothing written) when a
// statement failed, as it does when a key already exists.
bool GrabaParametrosModelo(Conexion& cn, int anio);

// The rows that let the model company run the inflation adjustment of `anio`: its R.E.I. account
// ("CG00110") and a monthly index from the previous December; written in one transaction.
std::vector<FilaParametro> AjusteModelo(int anio);
bool GrabaAjusteModelo(Conexion& cn, int anio);

// The tables a new user needs before the first entry: the voucher codes of an Argentine company
// ("CG011": FC, ND, NC, RE, OP, AS ...), standard entry texts ("CG731") and an exchange rate
// ("CGUS1") on the first day of every month from the previous December to the end of `anio`, and
// the model reports (data/ModeloReportes.h); written in one transaction.
std::vector<FilaParametro> TablasModelo(int anio);
bool GrabaTablasModelo(Conexion& cn, int anio);
