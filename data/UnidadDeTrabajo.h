#pragma once
#include <QString>
#include <functional>

class Conexion;

// What a unit does where the connection cannot give it a real transaction: a product that cannot
// force one (ProductoBD::transaccionesForzables) in a company that works without them, or a driver
// without them. On a product that forces one, a unit has it whatever the company says.
enum class SinTransaccion {
    // Nothing runs, and the person is told: for work that a half-done run would leave inconsistent
    // (entries with their balances, renumberings, the period processes).
    Rechaza,
    // The work runs statement by statement, as the company chose to work.
    Sigue,
};

// Runs `trabajo` as one transaction on `cn` and commits it. When the transaction ends in a
// conflict with another workstation (deadlock, serialization failure, update conflict, or a
// commit that fails that way) nothing of it is kept and the whole unit runs again, up to
// `intentos` times in all; the conflicts are logged, and told once when the last attempt fails.
// A statement held up by another workstation's lock that cost the transaction (where a failed
// statement aborts it) repeats the unit too, for as long as the session lets a lock be waited for.
// `trabajo` returns false to give up: the transaction is rolled back.
// True only when the unit was committed. Inside an outer transaction it runs once as part of
// it: only the outermost unit can be repeated. `sin` says what happens with no real transaction.
bool UnidadDeTrabajo(Conexion& cn, SinTransaccion sin, const std::function<bool()>& trabajo, int intentos = 3,
                     const QString& titulo = {});

// True when a transaction is open on the connection: routines that only make sense inside a unit
// refuse to run outside one.
bool EnTransaccionAbierta(const Conexion& cn);

// While it lives, the unit on `cn` is creating a master (an account, a cost centre, a voucher
// code): a unique key already taken is another workstation's same master, committed meanwhile, and
// repeats the unit like any conflict instead of failing it.
class AltaDeMaestro {
public:
    explicit AltaDeMaestro(Conexion& cn);
    ~AltaDeMaestro();
    AltaDeMaestro(const AltaDeMaestro&) = delete;
    AltaDeMaestro& operator=(const AltaDeMaestro&) = delete;

private:
    Conexion& cn_;
    const bool antes_;
};
