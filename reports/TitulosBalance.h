#pragma once
#include "data/RegistroFijo.h"
#include <QString>
#include <vector>

class Conexion;

// The balance titles of `FRMTitBce`: four TABLASC tables keyed by prefix + a code of up to 12.
// "CG031"/"CG131" title an account group of the books/budget (the code is an account prefix) and
// keep one character per level for "Suma", "Imprime" and "Borra"; "CG041"/"CG141" are balance
// texts. The level groups of the listings print the titles' names.
struct TituloBalance {
    QString nombre;
    QString suma;
    QString imprime;
    QString borra;
};
inline constexpr CampoFijo<TituloBalance> kCamposTituloBalance[] = {
    {"Nombre", 1, 30, ClaseCampo::Recortado, &TituloBalance::nombre},
    {"Suma", 31, 10, ClaseCampo::Texto, &TituloBalance::suma},
    {"Imprime", 41, 10, ClaseCampo::Texto, &TituloBalance::imprime},
    {"Borra", 51, 10, ClaseCampo::Texto, &TituloBalance::borra},
};
inline constexpr CampoFijo<TituloBalance> kCamposTextoBalance[] = {
    {"Nombre", 1, 30, ClaseCampo::Recortado, &TituloBalance::nombre},
};

// One tab: the table's prefix, its caption and whether it keeps the per-level characters.
struct TablaTitulos {
    const char* prefijo;
    const char* caption;
    bool niveles;
};
inline constexpr TablaTitulos kTablasTitulos[] = {
    {"CG031", "Títulos Contables", true},
    {"CG041", "Textos Contables", false},
    {"CG131", "Títulos Presupuesto", true},
    {"CG141", "Textos Presupuesto", false},
};
RegistroFijo<TituloBalance> FormatoTitulos(const TablaTitulos& t);

struct FilaTitulo {
    QString codigo;
    TituloBalance valores;
};
// The rows of a table in key order.
std::vector<FilaTitulo> LeeTitulos(const TablaTitulos& t, Conexion& cn);
// Inserts or updates a row (the positions the table does not own are kept); false for a blank
// code, a code longer than 12 or a failed write.
bool GrabaTitulo(const TablaTitulos& t, const QString& codigo, const TituloBalance& valores, Conexion& cn);
bool EliminaTitulo(const TablaTitulos& t, const QString& codigo, Conexion& cn);
