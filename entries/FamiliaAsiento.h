#pragma once
#include <QString>

// The three entry families. Table names reach SQL only from here: a name handed to a routine
// is looked up, never pasted.
struct FamiliaAsiento {
    QString tipo;       // "AS", "AP", "AT"
    QString cabecera;   // ASIENTOC, ASIENTPC, ASIENTTC
    QString renglones;  // ASIENTOI, ASIENTPI, ASIENTTI
    QString cuentas;    // CUENTAS, CUENTAP
    bool libros = true; // the line table has the books-only columns
    bool contabiliza = true;
};

const FamiliaAsiento* FamiliaDeTipo(const QString& tipo);
// By the name of any of its entry tables (header or lines), case-insensitive.
const FamiliaAsiento* FamiliaDeTabla(const QString& tabla);
// The family whose posting goes to the books: authorising and the pending fall-back use it.
const FamiliaAsiento& FamiliaLibros();
