#pragma once
#include "data/Fecha.h"
#include "data/Importe.h"
#include <QString>
#include <array>

// Header and line fields of one entry, carried to the record routines. Dates are day counts
// (0 = no date); date-times keep the time as the fraction.
struct RegistroAsiento {
    QString Operacion;
    Fecha FECHA = 0;
    QString ASIENTO; // 6
    QString RNG;     // 4
    QString CUENTA;
    QString CCOSTO;
    QString ANEGOC;
    QString SUBDIARIO;

    // Line.
    QString CODIGO; // 2
    QString CASA;   // 4
    QString NUMERO; // 8
    QString DH;     // "D" or "H"
    Importe IMPLOCAL;
    Importe IMPEXTR;
    Importe IMPSLOCAL;
    Importe IMPSEXTR;
    double COTIZACION = 0;
    QString CONCEPTO; // 30
    QString LETRA;
    Fecha FECHAMOV = 0;
    Importe IMPORTE;
    Importe NETOGRAVADO;
    Importe NOGRAVADO;
    Importe IMPINTERNO;
    Importe IVA;
    Importe IVANOINS;
    Importe PRECIVA;
    Importe PERCIBTOS;
    Importe RETIVA;
    double TASAIVA = 0;
    Fecha FECEMISION = 0;
    Fecha FAJUSTE = 0;
    Fecha FECMODI = 0;
    QString USUARIO;
    Fecha FECALTA = 0;
    QString USRMODI;

    // Header.
    QString CODIGOC;
    QString CASAC;
    QString NUMEROC;
    QString TEXTO; // 50
    QString CODTEXT;
    QString REVERSION;
    QString REPETICION;
    QString ORIGEN;
    Fecha FECHAMOVC = 0;
    QString LETRAC;
    QString CLTEPROV;
    Fecha FECALTAC = 0;
    QString USUARIOC;
    Fecha FECMODIC = 0;
    QString USRMODIC;

    // Related vouchers of the "VELK" variant.
    std::array<QString, 4> CODIGOS;
    std::array<QString, 4> NUMEROS;
};

// Clears the header fields ("L" of the header routine) or the line fields ("L" of the line one).
void LimpiaCabecera(RegistroAsiento& r);
void LimpiaRenglon(RegistroAsiento& r);
