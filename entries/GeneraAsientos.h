#pragma once
#include "data/RegistroAsientoTipo.h"
#include "entries/FamiliaAsiento.h"
#include "entries/RegistroAsiento.h"
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class Conexion;

// Lines written from a model: a template entry ("Asientos Tipo") or an instant entry (the line
// panel repeated over several accounts). Both write every line with its posting in one
// transaction; the first failure leaves nothing.

struct ModeloAsiento {
    QString codigo;
    CabeceraTipo cabecera;
    std::vector<RenglonTipo> renglones;
};

// Template `codigo` ("1" reads as "01") with its lines in key order; nothing when its header row
// does not exist.
std::optional<ModeloAsiento> LeeModeloAsiento(Conexion& cn, const QString& codigo);

// The template's lines, each from `base` (the line panel, with its RNG, typed amounts and side)
// with the template's account, cost centre and business area (books or budget positions by the
// family), its side when not blank and the amounts scaled by its percentage; numbered on from
// base.RNG. `base` receives the next free number.
bool AplicaAsientoTipo(Conexion& cn, const FamiliaAsiento& f, const ModeloAsiento& modelo,
                       RegistroAsiento& base);

// One line per account, each from `base`; the cost centre, business area and subledger account
// are dropped where the account does not use them. `base` receives the next free number.
bool GeneraAsientoInstantaneo(Conexion& cn, const FamiliaAsiento& f, const QStringList& cuentas,
                              RegistroAsiento& base);
