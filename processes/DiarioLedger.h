#pragma once
#include "entries/RegistroAsiento.h"
#include <QString>
#include <optional>
#include <vector>

// The entries as a plain-text double-entry journal, as the plain-text accounting tools read it
// (UTF-8): one transaction per entry ("AAAA-MM-DD (ASIENTO) TEXTO"), one posting per line with
// the account number and name, the exact local amount (debit positive, credit negative, "." as
// decimal point, no thousands separator) and the cost centre as the tag "cc".

// The transaction's first line, from the entry's header.
QString TransaccionLedger(const RegistroAsiento& cabecera);
// One posting of a line; `nombreCuenta` is the account's name.
QString PostingLedger(const RegistroAsiento& renglon, const QString& nombreCuenta);

// A journal read back: the entries' lines with their header fields (date, number, text) and the
// line's account, side, amount, cost centre and concept. None when a line is not one this journal
// has (an amount that is not a plain number, a posting outside a transaction, a transaction whose
// postings do not balance, two postings without amount); `motivo` names the line and the reason.
std::optional<std::vector<RegistroAsiento>> LeeDiarioLedger(const QString& texto, QString* motivo = nullptr);

// The journal `diario` as the version-6 interchange file `intercambio`, so that it is imported by
// the one import (same checks, same rejects, same posting). False, with `motivo`, when the journal
// cannot be read or a value does not fit its field; nothing is left at `intercambio` then.
bool DiarioAIntercambio(const QString& diario, const QString& intercambio, QString* motivo);
