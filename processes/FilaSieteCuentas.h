#pragma once
#include "data/RegistroFijo.h"
#include <array>

// Rows of seven accounts in slots of 13 positions from 1: the R.E.I. accounts ("CG00110", the
// whole slot) and the balancing accounts ("CG00111", "CG00112", "CG00116", "CG00117", the first 12
// of each slot).
using SieteCuentas = std::array<QString, 7>;

struct FilaSieteCuentas {
    QString cuenta1, cuenta2, cuenta3, cuenta4, cuenta5, cuenta6, cuenta7;
};
inline constexpr QString FilaSieteCuentas::*kMiembrosSieteCuentas[] = {
    &FilaSieteCuentas::cuenta1, &FilaSieteCuentas::cuenta2, &FilaSieteCuentas::cuenta3,
    &FilaSieteCuentas::cuenta4, &FilaSieteCuentas::cuenta5, &FilaSieteCuentas::cuenta6,
    &FilaSieteCuentas::cuenta7,
};

template <int Largo>
constexpr CampoFijo<FilaSieteCuentas> kCamposSieteCuentas[] = {
    {"Cuenta 1", 1, Largo, ClaseCampo::Recortado, kMiembrosSieteCuentas[0]},
    {"Cuenta 2", 14, Largo, ClaseCampo::Recortado, kMiembrosSieteCuentas[1]},
    {"Cuenta 3", 27, Largo, ClaseCampo::Recortado, kMiembrosSieteCuentas[2]},
    {"Cuenta 4", 40, Largo, ClaseCampo::Recortado, kMiembrosSieteCuentas[3]},
    {"Cuenta 5", 53, Largo, ClaseCampo::Recortado, kMiembrosSieteCuentas[4]},
    {"Cuenta 6", 66, Largo, ClaseCampo::Recortado, kMiembrosSieteCuentas[5]},
    {"Cuenta 7", 79, Largo, ClaseCampo::Recortado, kMiembrosSieteCuentas[6]},
};
inline constexpr RegistroFijo<FilaSieteCuentas> kRegistroCuentasREI{"CG00110", kCamposSieteCuentas<13>};
// The key is one of the four rows.
inline constexpr RegistroFijo<FilaSieteCuentas> kRegistroCuentasBalanceo{"CG00111", kCamposSieteCuentas<12>};

// The accounts of a row's text, trimmed.
inline SieteCuentas LeeSieteCuentas(const RegistroFijo<FilaSieteCuentas>& r, const QString& funcion) {
    FilaSieteCuentas fila;
    LeeRegistroFijo(r, funcion, fila);
    SieteCuentas cuentas;
    for (std::size_t k = 0; k < cuentas.size(); ++k)
        cuentas[k] = fila.*kMiembrosSieteCuentas[k];
    return cuentas;
}

// Writes the accounts, trimmed and cut to their slots, into the text; every other position is kept.
inline bool EscribeSieteCuentas(const RegistroFijo<FilaSieteCuentas>& r, const SieteCuentas& cuentas,
                                QString& funcion) {
    FilaSieteCuentas fila;
    for (std::size_t k = 0; k < cuentas.size(); ++k)
        fila.*kMiembrosSieteCuentas[k] = cuentas[k].trimmed();
    CortaTextos(r, fila);
    return EscribeRegistroFijo(r, fila, funcion);
}
