#pragma once
#include "printing/ImpresorasLogicas.h"
#include <QString>
#include <vector>

// The output dialog's choices, for the target letters a listing offers (blank = "PEAWI",
// "X" printers only). The spreadsheet, word-processor and PDF writers are built in, so they
// are always offered.
std::vector<OpcionSalida> OpcionesDeSalida(const QString& modo, const std::vector<OpcionSalida>& impresoras);

// Which controls a target kind enables.
bool ParaPorHoja(QChar tipo);         // "P"
bool ConFechaHoraUsuario(QChar tipo); // printers, plain text, documents, PDF
bool ConTotales(QChar tipo);          // spreadsheet and delimited files
bool ConMargen(QChar tipo);           // printers and PDF
bool ConArchivo(QChar tipo);          // files named in the dialog
// "csv", "prn", "pdf" or "txt".
QString ExtensionSalida(QChar tipo);
// The file name with `extension` in place of the suffix of its last component; the directory
// is kept whole ("/a.b/x.old" -> "/a.b/x.csv"). Empty when the name ends in a directory.
QString NombreArchivoSalida(const QString& nombre, const QString& extension);
// CG00139 holds the last file name; a longer name is used but not remembered, never cut.
inline constexpr int kLargoArchivoSalida = 100;
