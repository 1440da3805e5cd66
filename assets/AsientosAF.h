#pragma once
#include "assets/AcumuladorAF.h"
#include "data/Fecha.h"
#include <QString>

class Conexion;

// The accounting entry of the asset register: one balanced entry per run, from the values the
// calculation left in BIENES, written as interchange records.

struct PedidoAsientoAF {
    QString tipo = QStringLiteral("A");  // "A" Altas, "B" Bajas, "J" Ajuste, "M" Amortización, "U" both
    QString libro = QStringLiteral("C"); // "C" book, "I" tax
    QString bienDesde;
    QString bienHasta;    // blank: to the last number
    Fecha fechaDesde = 0; // kinds "A" and "B": the previous period end, not included
    Fecha fechaHasta = 0; // the current period end, included
    Fecha fecha = 0;      // the entry's
    QString asiento;
    char version = '6'; // '6' or '5'
    QString texto;
    QString archivo;
    QString codigo, casa, numero; // voucher
    bool revertido = true;
    // Set by the person; checked before each asset.
    bool* cancelar = nullptr;
};

struct ResultadoAsientoAF {
    AsientoCerradoAF asiento;
    int bienes = 0;     // assets read
    int sinFormato = 0; // assets skipped: their format rows are missing
    int registros = 0;  // records written
    QStringList avisos; // what the person must look at: blank accounts, empty structures...
    bool cancelado = false;
};

// The window caption of the entry form, the title of its messages.
QString TituloAsientoAF();

// Opens the file empty for the run; on failure "Error Nro.: " with the cause. False: nothing done.
// Generates and writes the entry; a cancel confirmed by the person writes nothing. The file is
// removed when no record was written. False when the run did not reach its end.
bool GeneraAsientoAF(Conexion& cn, const PedidoAsientoAF& p, ResultadoAsientoAF& r);
