#pragma once
#include "data/Fecha.h"
#include "data/Importe.h"
#include <QString>
#include <map>
#include <utility>

class Conexion;

// Posting of line amounts into the stored balances, always as relative updates.
//
// `Contabilizacion` gathers the postings of one unit of work and applies them in a fixed
// order, every account first and then every cost centre, each sorted by code: two
// workstations posting the same codes always lock them in the same order and cannot deadlock.
class Contabilizacion {
public:
    // `operacion`: "A" adds the line, "B" removes it; "Z"/"Y" the same for the account only.
    // Nothing is gathered for kind "AT", with `NoActualizaSaldos` "S", or for a blank DH.
    void Agrega(const QString& operacion, const QString& dh, const Importe& local, const Importe& extranjero,
                const QString& cuenta, const QString& ccosto, const QString& tipo);
    bool Vacia() const { return cuentas_.empty() && ccostos_.empty(); }
    // One UPDATE per code whose deltas are not both zero. False at the first failure, when a total
    // overflowed, when a code has no row, or when a balance would leave the product's exact range.
    bool Aplica(Conexion& cn) const;

private:
    using Delta = std::pair<Importe, Importe>;
    // Keyed by (kind of the balance column set, code).
    std::map<std::pair<QString, QString>, Delta> cuentas_;
    std::map<std::pair<QString, QString>, Delta> ccostos_;
    bool desborde_ = false;
};

// One line into the balances: operation, DH, local and foreign amounts, account, cost centre
// and the kind code of the entry family.
bool ActualizaSaldo(Conexion& cn, const QString& operacion, const QString& dh, const Importe& local,
                    const Importe& extranjero, const QString& cuenta, const QString& ccosto,
                    const QString& tipo);

// The "no date limit" date the listings pass: 31/12/3099.
Fecha FechaSinLimite();

// Sums of the signed line amounts of an account up to `fecha` (FechaSinLimite(): all dates).
bool SaldoCuenta(Conexion& cn, Fecha fecha, const QString& cuenta, Importe& local, Importe& extranjero,
                 const QString& tablaRenglones);
// The same for a cost centre ("CC") or a business area ("AN").
bool SaldoCCosto(Conexion& cn, Fecha fecha, const QString& codigo, Importe& local, Importe& extranjero,
                 const QString& tablaRenglones, const QString& dimension);
