#pragma once
#include "data/Importe.h"
#include "entries/RegistroAsiento.h"
#include <QByteArray>
#include <QString>
#include <optional>

// The entry interchange file: fixed records of single-byte Windows-1252 characters, one per entry
// line, each carrying its entry's header too. Version 6 is written and read; versions 5, "H"
// (version 5 with the related vouchers of the "VELK" variant) and 3 are read and converted to 6.

// The format letters the import offers: '6', '5', 'H', '3'.
constexpr int kLargoV6 = 582;
// The record length of a format; 0 for a format that is not read.
int LargoRegistro(char formato);

// Fixed-width numbers: sign and integer digits right-aligned with blanks, then the decimal digits,
// no decimal point nor thousands separators. `escalado` is the value times 10^decimales. None when
// the value does not fit the width: a wide value is refused, never cut.
std::optional<QByteArray> NumeroFijo(qint64 escalado, int decimales, int ancho);
// Amounts: 2 decimals in 16 characters, halves away from zero.
std::optional<QByteArray> ImporteFijo(const Importe& valor);
// Rates (4 decimals, 16 characters) and percentages (2 decimals, 6 characters).
std::optional<QByteArray> TasaFija(double valor);
std::optional<QByteArray> PorcentajeFijo(double valor);
// Reading: leading blanks, an optional sign and digits, the last `decimales` of them the decimal
// part (a blank field is 0). None for anything else: a damaged amount is refused, never guessed.
std::optional<Importe> LeeNumeroFijo(const QByteArray& campo, int decimales);

struct RegistroLeido {
    RegistroAsiento r;
    // A version-3 header record (line number "0000"): only the header fields are filled.
    bool soloCabecera = false;
};

// One record of `formato` as version 6 fields. `velk`: the related vouchers are read (formats 6
// and "H"). None when the record is not one of that format: wrong length, its version character,
// an invalid date or amount, a control character in the record, or a version-6 record without
// CR LF; `motivo` then tells which, for the person mending the file.
std::optional<RegistroLeido> LeeRegistroIntercambio(const QByteArray& registro, char formato, bool velk,
                                                    QString* motivo = nullptr);

// The record of a line with its header, version 6 or (`formato` '5') version 5, which has no
// rate, adjustment date, origin, business area nor line end. `libros`: the books-only fields are
// written (blank on the budget side and in the asset entries). None when a value does not fit its field;
// `campo` then names it.
std::optional<QByteArray> EscribeRegistroIntercambio(const RegistroAsiento& r, bool libros, bool velk,
                                                     QString* campo = nullptr, char formato = '6');
