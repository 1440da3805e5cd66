#pragma once
#include "data/RegistroFijo.h"

// What every small table of TABLASC shares: its header row (code + "000000000") and the marks
// of its data rows that the code pickers filter on.

struct CabeceraTabla {
    QString nombre;
    int largoArgumento = 0;
};
inline constexpr CampoFijo<CabeceraTabla> kCamposCabeceraTabla[] = {
    {"Nombre", 1, 20, ClaseCampo::Recortado, &CabeceraTabla::nombre},
    {"Largo Argumento", 21, 2, ClaseCampo::Entero, &CabeceraTabla::largoArgumento},
};
// The key is the table's code ("CG" + two characters, "AF" + two digits).
inline constexpr RegistroFijo<CabeceraTabla> kCabeceraTabla{"CG", kCamposCabeceraTabla};

// "S" at 21: a grouping row offered by "SELP" (and not by "SEL"); at 25 and 26: offered by "REP"
// and "REPP".
struct MarcasCombo {
    bool seleccion = false;
    bool reporte = false;
    bool reportePresupuesto = false;
};
inline constexpr CampoFijo<MarcasCombo> kCamposMarcasCombo[] = {
    {"Selección", 21, 1, ClaseCampo::Marca, &MarcasCombo::seleccion},
    {"Reporte", 25, 1, ClaseCampo::Marca, &MarcasCombo::reporte},
    {"Reporte Presupuesto", 26, 1, ClaseCampo::Marca, &MarcasCombo::reportePresupuesto},
};
inline constexpr RegistroFijo<MarcasCombo> kMarcasCombo{"CG", kCamposMarcasCombo};
