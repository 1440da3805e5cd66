#pragma once
#include <QString>
#include <functional>

class Conexion;

// Runs `trabajo` as one transaction on `cn` and commits it. When the transaction ends in a
// conflict with another workstation (deadlock, serialization failure, update conflict, or a
// commit that fails that way) nothing of it is kept and the whole unit runs again, up to
// `intentos` times in all; the conflicts are logged, and told once when the last attempt fails.
// A statement held up by another workstation's lock that cost the transaction (where a failed
// statement aborts it) repeats the unit too, for as long as the session lets a lock be waited for.
// `trabajo` returns false to give up: the transaction is rolled back.
// True only when the unit was committed. Inside an outer transaction it runs once as part of
// it: only the outermost unit can be repeated.
bool UnidadDeTrabajo(Conexion& cn, const std::function<bool()>& trabajo, int intentos = 3,
                     const QString& titulo = {});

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
