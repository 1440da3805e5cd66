#pragma once
#include "data/RegistroFijo.h"
#include <QString>

// The rows of the voucher codes ("CG011"), the cost-centre and business-area groupings ("CG021",
// "CG221") and the level titles ("CG151", "CG251"), as TABLASC holds them.

// FUNCION of a voucher code: 1-25 name, 30 adjustment character, 31 class ("N", "F", "P"),
// 33 print copies (one digit, blank none), 35-43 "S"/"N" for the voucher sets 1 to 9.
struct RegistroComprobante {
    QString nombre;
    QString ajuste;
    QString clase = QStringLiteral("N");
    QString copias;
    QString sets = QString(9, u'N');
    // Read only, as the lists and the entry show them: the name as stored, and 1-50.
    QString nombreFijo;
    QString texto;
};
// Of a grouping: 1-30 name, 31 "S"/"N" closes the year, 33-44 account, 53-64 budget account.
struct RegistroAgrupamiento {
    QString nombre;
    bool cierraEjercicio = false;
    QString cuenta;
    QString cuentaPresupuesto;
    QString titulo; // read only: 1-25, the section title of the listings
};
// Of a level title: 1-30.
struct RegistroTitulo {
    QString nombre;
};

inline constexpr CampoFijo<RegistroComprobante> kCamposComprobante[] = {
    {"Nombre", 1, 25, ClaseCampo::Recortado, &RegistroComprobante::nombre},
    {"Código Ajuste", 30, 1, ClaseCampo::Recortado, &RegistroComprobante::ajuste},
    {"Clase", 31, 1, ClaseCampo::Recortado, &RegistroComprobante::clase},
    {"Copias Impresión", 33, 1, ClaseCampo::Recortado, &RegistroComprobante::copias},
    {"Sets", 35, 9, ClaseCampo::Texto, &RegistroComprobante::sets},
    {"Nombre Fijo", 1, 25, ClaseCampo::Texto, &RegistroComprobante::nombreFijo, {.soloLectura = true}},
    {"Texto", 1, 50, ClaseCampo::Texto, &RegistroComprobante::texto, {.soloLectura = true}},
};
inline constexpr CampoFijo<RegistroAgrupamiento> kCamposAgrupamiento[] = {
    {"Nombre", 1, 30, ClaseCampo::Recortado, &RegistroAgrupamiento::nombre},
    {"Cierra Ejercicio", 31, 1, ClaseCampo::Marca, &RegistroAgrupamiento::cierraEjercicio},
    {"Cuenta", 33, 12, ClaseCampo::Recortado, &RegistroAgrupamiento::cuenta},
    {"Cuenta Presupuesto", 53, 12, ClaseCampo::Recortado, &RegistroAgrupamiento::cuentaPresupuesto},
    {"Título", 1, 25, ClaseCampo::Recortado, &RegistroAgrupamiento::titulo, {.soloLectura = true}},
};
inline constexpr CampoFijo<RegistroTitulo> kCamposTitulo[] = {
    {"Nombre", 1, 30, ClaseCampo::Recortado, &RegistroTitulo::nombre},
};
// The key names the table; the rows add their code to it.
inline constexpr RegistroFijo<RegistroComprobante> kFormatoComprobante{"CG011", kCamposComprobante};
inline constexpr RegistroFijo<RegistroAgrupamiento> kFormatoAgrupamiento{"CG021", kCamposAgrupamiento};
inline constexpr RegistroFijo<RegistroTitulo> kFormatoTitulo{"CG151", kCamposTitulo};
