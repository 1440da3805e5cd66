#pragma once
#include "data/Fecha.h"
#include "entries/RegistroAsiento.h"
#include <QString>
#include <vector>

class Conexion;

// The operations the entry editor and the processes run on whole lines and entries. Each is one
// unit of work in a real transaction, with its posting; a failure anywhere leaves nothing,
// stored balances included. The audit rows follow the commit. `tipo` is "AS", "AP" or "AT".

struct ClaveAsiento {
    Fecha fecha = 0;
    QString asiento;
};

// Writes one line and posts it. For a change (`modifica`) the line's previous values are read
// again inside the transaction and un-posted, and the creation stamps are kept. On success the
// record holds the line as stored.
bool GrabaRenglonAsiento(Conexion& cn, RegistroAsiento& r, const QString& tipo, bool modifica);

// Un-posts and deletes every line of an entry (one DELETE when balances are not kept), then
// the header when `tablaCabecera` is not blank. Runs inside the caller's transaction and
// refuses to run without one.
bool EliminaAsiento(Conexion& cn, Fecha fecha, const QString& asiento, const QString& tablaCabecera,
                    const QString& tablaRenglones);
// EliminaAsiento of a whole entry in its own transaction, audited "E".
bool BorraAsiento(Conexion& cn, const QString& tipo, Fecha fecha, const QString& asiento);

// Copies the source entry under the date and number of `nueva`, whose header fields (voucher,
// text, standard text, reversal mark) come from the caller; ORIGEN, LETRA, CLTEPROV and
// FECHAMOV come from the source. A reversal takes the text "REVERSION " + source text and
// swaps every line's side. Lines whose adjustment date was the source date take the new date.
bool CopiaAsiento(Conexion& cn, const QString& tipo, const ClaveAsiento& origen, const RegistroAsiento& nueva,
                  bool reversion);

// Moves an entry to another date and number, with its lines; balances are untouched.
bool MueveAsiento(Conexion& cn, const QString& tipo, const ClaveAsiento& desde, const ClaveAsiento& hacia);

// Passes pending entries to the books: nothing at all when any of them already exists there.
bool AutorizaAsientos(Conexion& cn, const std::vector<ClaveAsiento>& asientos);

// Renumbers the entries of a date range consecutively, in date and number order; closing
// entries keep their numbers.
bool RenumeraAsientos(Conexion& cn, const QString& tablaCabecera, Fecha desde, Fecha hasta);
// Orders an entry's lines debits first, then credits, numbered from "0001".
bool RenumeraRenglones(Conexion& cn, const QString& tablaRenglones, Fecha fecha, const QString& asiento);
