#pragma once
#include "accounts/ModoCuentas.h"
#include "accounts/RegistroCuenta.h"
#include "data/Importe.h"
#include <QSqlRecord>
#include <QString>

class Conexion;

// What the account form does to the database, each write one transaction followed by its
// audit row. Messages go through the interaction port with the form's caption as title.

struct SaldosCuenta {
    Importe local;
    Importe extranjero;
};
// The balances shown: the sums of the signed amounts of the account's lines of the same kind.
SaldosCuenta SaldosMostrados(const QString& numero, const ModoCuentas& modo, Conexion& cn);

// The row of the account table, or an empty record when there is none.
QSqlRecord LeeFilaCuenta(const QString& numero, const ModoCuentas& modo, Conexion& cn);

// Any line of the same kind (for the books also any pending line) uses the account.
bool CuentaConMovimientos(const QString& numero, const ModoCuentas& modo, Conexion& cn);
// Another account than `numero` holds the equivalence.
bool EquivalenciaExistente(const QString& equivalencia, const QString& numero, const ModoCuentas& modo,
                           Conexion& cn);

// Delete checks: "Cuenta con Saldo", then "Cuenta con Movimientos" (empty when neither).
QString VerificaCuenta(const QString& numero, const SaldosCuenta& saldos, const ModoCuentas& modo,
                       Conexion& cn);
// "Desea eliminar la Cuenta" + LF + number (No preselected); on Yes deletes and audits "E".
// True when the account was deleted.
bool EliminaCuenta(const QString& numero, const SaldosCuenta& saldos, const ModoCuentas& modo, Conexion& cn);

// "N" inserts, "M" updates; the audit row carries, for "M", the changed fields between the
// before image and the row as saved. True when written.
bool GrabaCuenta(RegistroCuenta r, const QString& comando, const QSqlRecord& antes, const ModoCuentas& modo,
                 Conexion& cn);

// Moves the account and its lines (the same kind; for the books also the pending lines) to
// a new number in one transaction and audits "R" with the old number in 12 characters and
// the new one. Equal numbers do nothing; an existing new number gives "Cuenta Existente".
bool Renumera(const QString& anterior, const QString& nuevo, const ModoCuentas& modo, Conexion& cn);
