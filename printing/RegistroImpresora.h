#pragma once
#include "data/RegistroFijo.h"
#include <QString>

// The four TABLASC records "LPTS1" + code + "0".."3" of a logical printer. Texts are read as
// stored, padding included, so a record written back from what was read is the same text.

// Record 0: what the printer is.
struct DatosImpresora {
    QString descripcion;
    QString forma; // "M" lines as they come, "T" fixed pitch
    QString salto; // "S" automatic form feed (text printers)
    QString carro;
    int lineas = 0;
    QString clase; // "9" system printer, "1" text printer, "5" fiscal
    QString dispositivo, bandeja, orientacion, driver;
    QString lineasPulgada, papel;
};

// Records 1 to 3: two control codes or, on record 1 of a system printer, the two fonts and the
// sizes of a fixed-pitch form.
struct CodigosImpresora {
    QString primero, segundo;
    QString sizeNormal, sizeComprimida;
};

// Record 2 of a fiscal printer. The box mark lies inside the second code of a text printer.
struct FiscalImpresora {
    QString marca, puntoVenta, modelo;
    bool recuadro = false;
};

inline constexpr CampoFijo<DatosImpresora> kCamposDatosImpresora[] = {
    {"Descripcion", 1, 30, ClaseCampo::Texto, &DatosImpresora::descripcion},
    {"Forma", 31, 1, ClaseCampo::Texto, &DatosImpresora::forma},
    {"Salto", 32, 1, ClaseCampo::Texto, &DatosImpresora::salto},
    {"Carro", 33, 1, ClaseCampo::Texto, &DatosImpresora::carro},
    {"Lineas", 34, 2, ClaseCampo::Entero, &DatosImpresora::lineas},
    {"Clase", 36, 1, ClaseCampo::Texto, &DatosImpresora::clase},
    {"Dispositivo", 37, 23, ClaseCampo::Texto, &DatosImpresora::dispositivo},
    {"Bandeja", 60, 2, ClaseCampo::Texto, &DatosImpresora::bandeja},
    {"Orientacion", 62, 1, ClaseCampo::Texto, &DatosImpresora::orientacion},
    {"Driver", 63, 8, ClaseCampo::Texto, &DatosImpresora::driver},
    {"Lineas por pulgada", 80, 1, ClaseCampo::Texto, &DatosImpresora::lineasPulgada},
    {"Papel", 81, 3, ClaseCampo::Texto, &DatosImpresora::papel},
};
// The two codes come first: records 2 and 3 hold only them.
inline constexpr CampoFijo<CodigosImpresora> kCamposCodigosImpresora[] = {
    {"Primero", 1, 35, ClaseCampo::Texto, &CodigosImpresora::primero},
    {"Segundo", 36, 35, ClaseCampo::Texto, &CodigosImpresora::segundo},
    {"FontSizeNormal", 80, 5, ClaseCampo::Texto, &CodigosImpresora::sizeNormal},
    {"FontSizeComprimida", 90, 5, ClaseCampo::Texto, &CodigosImpresora::sizeComprimida},
};
// The box mark comes last: a text printer blanks the fiscal fields without it.
inline constexpr CampoFijo<FiscalImpresora> kCamposFiscalImpresora[] = {
    {"Marca", 71, 10, ClaseCampo::Texto, &FiscalImpresora::marca},
    {"PV", 81, 4, ClaseCampo::Texto, &FiscalImpresora::puntoVenta},
    {"Modelo", 86, 15, ClaseCampo::Texto, &FiscalImpresora::modelo},
    {"Recuadro", 61, 1, ClaseCampo::Marca, &FiscalImpresora::recuadro, {.si = '1', .no = '0'}},
};

// The key names the table; the rows add the code and the record digit to it.
inline constexpr RegistroFijo<DatosImpresora> kRegistroDatosImpresora{"LPTS1", kCamposDatosImpresora};
inline constexpr RegistroFijo<CodigosImpresora> kRegistroFuentesImpresora{"LPTS1", kCamposCodigosImpresora};
inline constexpr RegistroFijo<CodigosImpresora> kRegistroCodigosImpresora{
    "LPTS1", std::span(kCamposCodigosImpresora).first<2>()};
inline constexpr RegistroFijo<FiscalImpresora> kRegistroFiscalImpresora{"LPTS1", kCamposFiscalImpresora};
inline constexpr RegistroFijo<FiscalImpresora> kRegistroDatosFiscales{
    "LPTS1", std::span(kCamposFiscalImpresora).first<3>()};
