#pragma once
#include "data/Fecha.h"
#include "data/Importe.h"
#include "entries/RegistroAsiento.h"
#include "processes/LadoCierres.h"
#include <QString>
#include <optional>
#include <vector>

class Conexion;

// The entries the closing and the translation make from balances: built whole in memory, after
// every balance has been read, and only then written, so no balance sees the run's own lines.

// Most lines an entry can number ("0001" to "9999").
inline constexpr int kMaxRenglones = 9999;

// The line of a local amount L and a foreign amount F (L rounded to the company's decimals, F
// to 2): none when both are 0; "H" when L < 0, "D" when L > 0, else by the sign of F; the
// foreign amount negative when its sign differs from L's; the rate their ratio.
std::optional<RegistroAsiento> RenglonDeImportes(const Importe& local, const Importe& extranjero);

struct AsientoArmado {
    QString texto;
    Fecha fecha = 0;
    QString codigo;
    QString asiento;
    bool siempre = true; // the header is written even without lines
    std::vector<RegistroAsiento> renglones;

    // Adds the line of L and F on an account (nothing when both are 0). False once the entry
    // would pass kMaxRenglones lines.
    bool Agrega(const QString& cuenta, const Importe& local, const Importe& extranjero,
                const QString& ccosto = {}, const QString& anegoc = {});
    bool Desborda() const { return desborda_; }

private:
    bool desborda_ = false;
};

// Refuses, with a message, a set in which an entry passed kMaxRenglones lines: such an entry
// would not balance.
bool CabenLosRenglones(const std::vector<const AsientoArmado*>& asientos, const QString& titulo);

// Writes the headers (those with lines, or `siempre`) and their lines, audited under the side's
// menu, and posts the lines. Runs inside the caller's transaction.
bool GrabaAsientosArmados(Conexion& cn, const LadoCierres& lado,
                          const std::vector<const AsientoArmado*>& asientos);
