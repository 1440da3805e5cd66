#pragma once
#include "entries/FamiliaAsiento.h"
#include "entries/RegistroAsiento.h"
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

class Conexion;
class RutinasImpresion;
struct TrabajoImpresion;

// The entry listing of the editor: 131 columns, a carry-forward ("TRANSPORTE") when a page runs
// out and "TOTAL ASIENTO" with the signed sums, so a balanced entry totals 0.

struct RenglonListado {
    RegistroAsiento renglon;
    QString nombreCuenta;
};
struct AsientoListado {
    RegistroAsiento cabecera;
    std::vector<RenglonListado> renglones;
};

// The entry with its lines and their accounts' names; nothing when it does not exist.
std::optional<AsientoListado> LeeAsientoListado(Conexion& cn, const FamiliaAsiento& f, Fecha fecha,
                                                const QString& asiento);

// One line of the entry, exactly 131 characters.
QString LineaListadoAsiento(const RenglonListado& r, int decimales);

// The entries, one after the other, under the company's page heading. False when the listing
// did not end.
bool ImprimeAsientos(RutinasImpresion& motor, TrabajoImpresion& t,
                     const std::vector<AsientoListado>& asientos, const QString& empresa,
                     const QDate& fechaListado, int decimales);
