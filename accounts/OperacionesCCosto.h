#pragma once
#include "accounts/ModoCCostos.h"
#include "accounts/RegistroCCosto.h"
#include "data/Importe.h"
#include <QSqlRecord>
#include <QString>
#include <QStringList>

class Conexion;
struct ParametrosGenerales;

// What the cost-centre form does to the database, each write one transaction followed by its
// audit row. Messages go through the interaction port with the form's caption as title.

// The four balances shown: sums of the signed amounts of the lines that carry the code, of
// real entries (ASIENTOI) and of budget entries (ASIENTPI).
struct SaldosCCosto {
    Importe local;
    Importe extranjero;
    Importe localPresupuesto;
    Importe extranjeroPresupuesto;
    bool EsCero() const;
};
SaldosCCosto SaldosDeCCosto(const QString& codigo, const ModoCCostos& modo, Conexion& cn);

// The row of the mode's table, or an empty record when there is none.
QSqlRecord LeeFilaCCosto(const QString& codigo, const ModoCCostos& modo, Conexion& cn);

// A new code must belong to an existing grouping: the refusal, or empty when it does ("Código
// de Agrupamiento No Existe"; with no grouping length, the text naming the setting).
QString VerificaAgrupamiento(const QString& codigo, const ModoCCostos& modo, const ParametrosGenerales& p,
                             Conexion& cn);
// The level prefixes 2 to n-1 of a structure of more than two levels whose title is missing
// (the first level is the grouping, checked on its own).
QStringList TitulosInexistentes(const QString& codigo, const ModoCCostos& modo, const ParametrosGenerales& p,
                                Conexion& cn);
// Leaving the code of a new record: noun + " Existente", then the grouping check, as a refusal
// shown with the information icon (false); then each missing level title as a warning (true).
bool VerificaCodigoNuevo(const QString& codigo, const ModoCCostos& modo, const ParametrosGenerales& p,
                         Conexion& cn);

// Delete checks: noun + " con Saldo", " con Movimientos" (real or pending lines), " con
// Movimientos Pres." (budget lines); empty when none applies.
QString VerificaCCosto(const QString& codigo, const SaldosCCosto& saldos, const ModoCCostos& modo,
                       Conexion& cn);
// "Desea eliminar el " + noun + LF + code (No preselected); on Yes deletes and audits "E".
// True when the row was deleted.
bool EliminaCCosto(const QString& codigo, const SaldosCCosto& saldos, const ModoCCostos& modo, Conexion& cn);

// "N" inserts, "M" updates; the audit row carries, for "M", the changed fields between the
// before image and the row as saved. True when written.
bool GrabaCCosto(RegistroCCosto r, const QString& comando, const QSqlRecord& antes, const ModoCCostos& modo,
                 Conexion& cn);

// Moves the code of every real, budget and pending line and of the row itself in one
// transaction, and audits "R" with the old code in 12 characters and the new one. The new
// code's grouping must exist and the code must not. Equal codes do nothing (false).
bool RenumeraCCosto(const QString& anterior, const QString& nuevo, const ModoCCostos& modo,
                    const ParametrosGenerales& p, Conexion& cn);
