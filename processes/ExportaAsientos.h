#pragma once
#include "data/Fecha.h"
#include <QString>

class Conexion;

struct PedidoExportacion {
    QString tipo = QStringLiteral("AS"); // entry family: "AS" books, "AP" budget
    QString archivo;
    // '6' the interchange file; 'L' the plain-text journal (processes/DiarioLedger.h).
    char formato = '6';
    Fecha desde = 0;
    Fecha hasta = 0;
    QString asientoDesde = QStringLiteral("000000");
    QString asientoHasta = QStringLiteral("zzzzzz");
    const bool* interrumpir = nullptr; // set by the person to stop at the next line
};

struct ResultadoExportacion {
    int agregados = 0; // records (lines) written
    int movtos = 0;    // entries written
    bool interrumpido = false;
};

// Writes the lines of the range, each with its header, as version-6 interchange records (or as the
// postings of a plain-text journal, one transaction per entry). The file
// replaces any previous one only when the export ends whole: a line without header, a value that
// does not fit its field (the message names the entry), an interruption or a failed write leave
// the previous file untouched (`agregados` counts the records that were written before).
// False when the file or the database could not be read or written.
bool ExportaAsientos(Conexion& cn, const PedidoExportacion& pedido, ResultadoExportacion& resultado);
