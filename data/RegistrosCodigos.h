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
};
// Of a grouping: 1-30 name, 31 "S"/"N" closes the year, 33-44 account, 53-64 budget account.
struct RegistroAgrupamiento {
    QString nombre;
    bool cierraEjercicio = false;
    QString cuenta;
    QString cuentaPresupuesto;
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
};
inline constexpr CampoFijo<RegistroAgrupamiento> kCamposAgrupamiento[] = {
    {"Nombre", 1, 30, ClaseCampo::Recortado, &RegistroAgrupamiento::nombre},
    {"Cierra Ejercicio", 31, 1, ClaseCampo::Marca, &RegistroAgrupamiento::cierraEjercicio},
    {"Cuenta", 33, 12, ClaseCampo::Recortado, &RegistroAgrupamiento::cuenta},
    {"Cuenta Presupuesto", 53, 12, ClaseCampo::Recortado, &RegistroAgrupamiento::cuentaPresupuesto},
};
inline constexpr CampoFijo<RegistroTitulo> kCamposTitulo[] = {
    {"Nombre", 1, 30, ClaseCampo::Recortado, &RegistroTitulo::nombre},
};
// The key names the table; the rows add their code to it.
inline constexpr RegistroFijo<RegistroComprobante> kFormatoComprobante{"CG011", kCamposComprobante};
inline constexpr RegistroFijo<RegistroAgrupamiento> kFormatoAgrupamiento{"CG021", kCamposAgrupamiento};
inline constexpr RegistroFijo<RegistroTitulo> kFormatoTitulo{"CG151", kCamposTitulo};

// What the lists and listings show of those rows, read only: a voucher's name as stored and the
// start of its row that the entry keeps; a grouping's section title.
struct VistaComprobante {
    QString nombre;
    QString texto;
};
struct VistaAgrupamiento {
    QString titulo;
};
inline constexpr CampoFijo<VistaComprobante> kCamposVistaComprobante[] = {
    {"Nombre", 1, 25, ClaseCampo::Texto, &VistaComprobante::nombre, {.soloLectura = true}},
    {"Texto", 1, 50, ClaseCampo::Texto, &VistaComprobante::texto, {.soloLectura = true}},
};
inline constexpr CampoFijo<VistaAgrupamiento> kCamposVistaAgrupamiento[] = {
    {"Título", 1, 25, ClaseCampo::Recortado, &VistaAgrupamiento::titulo, {.soloLectura = true}},
};
inline constexpr RegistroFijo<VistaComprobante> kVistaComprobante{"CG011", kCamposVistaComprobante};
inline constexpr RegistroFijo<VistaAgrupamiento> kVistaAgrupamiento{"CG021", kCamposVistaAgrupamiento};
