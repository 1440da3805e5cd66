#pragma once
#include "data/Fecha.h"
#include <QString>

class Recordset;

// One subledger account of SUBDIARI as the record routines carry it. Texts are kept trimmed.
struct RegistroSubdiario {
    QString Operacion; // "L", "I", "U", "R", "D"
    QString NUMERO;
    QString NOMBRE;
    QString CODIMP;
    QString CUIT;
    Fecha FECALTA = 0;
    QString USUARIO;
    Fecha FECMODI = 0;
    QString USRMODI;
    QString FILLER;
};

// A record that names only the operation and the number.
RegistroSubdiario OperacionSubdiario(const QString& operacion, const QString& numero = {});

// The current row of a recordset over SUBDIARI.
RegistroSubdiario SubdiarioDeRecordset(const Recordset& rs);
