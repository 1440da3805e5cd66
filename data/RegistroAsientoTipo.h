#pragma once
#include "data/RegistroFijo.h"
#include <QString>

// The rows of the template entries ("Asientos Tipo") in TABLASC: a header "CG061" + code(2) +
// "000" and one row per line, "CG061" + code + line(3).

struct CabeceraTipo {
    QString Texto;            // 1-50, becomes the entry's text
    bool Presupuesto = false; // 52 "S": for budget entries
};

struct RenglonTipo {
    QString Cuenta;     // 1-12 books account
    QString DH;         // 13 "D"/"H"; blank keeps the side typed in the editor
    QString Porcentaje; // 15-24 plain number, "." as decimal point; blank or 0 keeps the amounts
    bool Confirma = false;
    QString CCosto;    // 27-38
    QString CuentaP;   // 41-52 budget account
    QString CCostoP;   // 61-72
    QString ANegocio;  // 76-87
    QString ANegocioP; // 89-100
};

extern const RegistroFijo<CabeceraTipo> kCabeceraTipo;
extern const RegistroFijo<RenglonTipo> kRenglonTipo;

inline const QString kPrefijoTipo = QStringLiteral("CG061");
inline const QString kLineaCabecera = QStringLiteral("000");

// Codes right-aligned with zeros: "1" → "01"; line numbers to 3: "7" → "007".
QString CodigoTipo(const QString& tecleado);
QString LineaTipo(const QString& tecleado);
QString ClaveTipo(const QString& codigo, const QString& linea);
// Key characters 6-7 and 8-10.
QString CodigoDeClave(const QString& clave);
QString LineaDeClave(const QString& clave);
