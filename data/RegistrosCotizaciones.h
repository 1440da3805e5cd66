#pragma once
#include "data/RegistroFijo.h"

// The rows of the exchange rates ("CGUS1"/"AFUS1" + date) and of the adjustment indices ("CG101"
// + month, "AF101" + period) in TABLASC.

// An accounting rate row: 1-10 rate 1, 16-25 rate 2; an asset rate row has rate 1 only.
struct RegistroCotizacion {
    double tasa1 = 0;
    double tasa2 = 0;
};
// An index row: indices 1 to 3 at positions 20n-19 to 20n.
struct RegistroIndice {
    double indice1 = 0;
    double indice2 = 0;
    double indice3 = 0;
    // Index n, 1 to 3.
    double& Valor(int n) { return n == 1 ? indice1 : n == 2 ? indice2 : indice3; }
    double Valor(int n) const { return n == 1 ? indice1 : n == 2 ? indice2 : indice3; }
};

inline constexpr CampoFijo<RegistroCotizacion> kCamposCotizacion[] = {
    {"Cotización 1", 1, 10, ClaseCampo::Numero, &RegistroCotizacion::tasa1},
    {"Cotización 2", 16, 10, ClaseCampo::Numero, &RegistroCotizacion::tasa2},
};
inline constexpr CampoFijo<RegistroCotizacion> kCamposCotizacionAF[] = {
    {"Cotización", 1, 10, ClaseCampo::Numero, &RegistroCotizacion::tasa1},
};
inline constexpr CampoFijo<RegistroIndice> kCamposIndice[] = {
    {"Indice 1", 1, 20, ClaseCampo::Numero, &RegistroIndice::indice1},
    {"Indice 2", 21, 20, ClaseCampo::Numero, &RegistroIndice::indice2},
    {"Indice 3", 41, 20, ClaseCampo::Numero, &RegistroIndice::indice3},
};
inline constexpr CampoFijo<RegistroIndice> kCamposIndiceAF[] = {
    {"Indice de Ajuste 1", 1, 20, ClaseCampo::Numero, &RegistroIndice::indice1},
    {"Indice de Ajuste 2", 21, 20, ClaseCampo::Numero, &RegistroIndice::indice2},
    {"Indice de Ajuste 3", 41, 20, ClaseCampo::Numero, &RegistroIndice::indice3},
};
// The key names the table; the rows add their date or period to it.
inline constexpr RegistroFijo<RegistroCotizacion> kFormatoCotizacion{"CGUS1", kCamposCotizacion};
inline constexpr RegistroFijo<RegistroCotizacion> kFormatoCotizacionAF{"AFUS1", kCamposCotizacionAF};
inline constexpr RegistroFijo<RegistroIndice> kFormatoIndice{"CG101", kCamposIndice};
inline constexpr RegistroFijo<RegistroIndice> kFormatoIndiceAF{"AF101", kCamposIndiceAF};
