#pragma once
#include "data/Fecha.h"
#include "entries/RegistroAsiento.h"
#include <QString>
#include <vector>

class Conexion;

// Pieces shared by the operations that change several rows of an entry at once.

// Takes the row locks of an entry's lines (one line when `rng` is given) before they are read,
// so that what is then read and un-posted is what another workstation last committed.
bool BloqueaRenglones(Conexion& cn, const QString& tablaRenglones, Fecha fecha, const QString& asiento,
                      const QString& rng = {});
// The lines of an entry in line order (or the order given).
std::vector<RegistroAsiento> LeeRenglones(Conexion& cn, const QString& tablaRenglones, Fecha fecha,
                                          const QString& asiento,
                                          const QString& orden = QStringLiteral("RNG"));

// The audit row of an operation, on its own connection and so inside its transaction: the
// work and its record are committed together. A failed audit row does not undo the work, except
// where a failed statement costs the whole transaction (PostgreSQL): there the unit fails whole.
void Audita(Conexion& cn, const QString& menu, const QString& operacion, const QString& clave,
            const QString& detalles, const QString& tabla);
// "YYYYMMDD", as audit keys write dates.
QString FechaClave(Fecha f);
// The session user as the stamps keep it (8 characters).
QString UsuarioSello();
// Rounds the unsigned amounts (local to the company's decimals, foreign to 2) and derives the
// signed ones from DH, so a stored line always shows exactly what it posts.
void PreparaImportes(RegistroAsiento& r);
