#pragma once
#include "data/Fecha.h"
#include "processes/LadoCierres.h"

class Conexion;

// Empty when the side's DepuracionTotal is "S"; otherwise the message that refuses a total purge,
// which the form and the command line give before asking anything.
QString DepuracionTotalNoPermitida(const LadoCierres& lado);

// Option 1: deletes the entries dated up to `hasta` (0: every entry, when the company allows a
// total purge), headers and lines in one transaction, after the question with the real counts.
// Stored balances are left as they are: they keep the amounts of the purged entries, which are
// recorded per balance for the integrity check (GuardaDepurados). A dated
// purge stores its date in CG00107 after the commit.
FinProceso DepuraAsientos(Conexion& cn, const LadoCierres& lado, Fecha hasta, ControlProceso& control);
