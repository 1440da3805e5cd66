#pragma once
#include "entries/FamiliaAsiento.h"
#include "entries/RegistroAsiento.h"
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class Conexion;

// Lines written from a model: a template entry (TABLASC "CG061" + code + line) or an instant
// entry (the line panel repeated over several accounts). Both write every line with its
// posting in one transaction; the first failure leaves nothing.

struct RenglonTipo {
    QString cuenta, dh, ccosto, anegoc;
    double porcentaje = 0; // 0: the typed amounts as they are
};
struct AsientoTipo {
    QString codigo; // 2 characters
    QString texto;  // the header's 50 characters
    bool presupuesto = false;
    std::vector<RenglonTipo> renglones;
};

// The template `codigo` ("1" reads as "01"), its lines in key order with the positions of the
// books or of the budget; nothing when its header row does not exist.
std::optional<AsientoTipo> LeeAsientoTipo(Conexion& cn, const QString& codigo, bool libros);

// The template's lines, each from `base` (the line panel, with its RNG, typed amounts and side)
// with the template's account, cost centre, business area, side when not blank and the amounts
// scaled by the percentage; numbered on from base.RNG. `base` receives the next free number.
bool AplicaAsientoTipo(Conexion& cn, const FamiliaAsiento& f, const AsientoTipo& tipo, RegistroAsiento& base);

// One line per account, each from `base`; the cost centre, business area and subledger account
// are dropped where the account does not use them. `base` receives the next free number.
bool GeneraAsientoInstantaneo(Conexion& cn, const FamiliaAsiento& f, const QStringList& cuentas,
                              RegistroAsiento& base);
