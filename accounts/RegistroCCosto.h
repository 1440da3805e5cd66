#pragma once
#include "data/Fecha.h"
#include "data/Importe.h"
#include <QString>

class Recordset;

// One cost centre of CCOSTOS or business area of CCOSTO2 as the record routines carry it.
// Texts are kept trimmed.
struct RegistroCCosto {
    QString Operacion; // "L", "I", "U", "R", "D"
    QString CCOSTO;
    QString NOMBRE;
    QString CTACONT;
    QString CTAPRES;
    Importe SALDOML;
    Importe SALDOME;
    Importe SALDOMLP;
    Importe SALDOMEP;
    QString IMPUTABLE;
    QString IMPUTABLEO;
    QString CONTCTA;
    QString CONTCTP;
    Fecha FECALTA = 0;
    QString USUARIO;
    Fecha FECMODI = 0;
    QString USRMODI;
    QString FILLER;
};

// A record that names only the operation and the code.
RegistroCCosto OperacionCCosto(const QString& operacion, const QString& codigo = {});

// The current row of a recordset over CCOSTOS or CCOSTO2.
RegistroCCosto CCostoDeRecordset(const Recordset& rs);
