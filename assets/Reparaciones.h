#pragma once
#include "data/Fecha.h"
#include "data/Importe.h"
#include "ui/GrillaSentencia.h"
#include <QString>
#include <optional>

class Conexion;

// The repairs of the assets (REPARACIONES): at most one per asset and day. Writes run as one
// transaction and are audited under "RE"; messages go through the interaction port.

struct RegistroReparacion {
    QString BIEN;
    Fecha FECHA = 0;
    QString PROVEEDOR; // AF07 code
    QString OBSERVACIONES;
    Importe IMPORTEML, IMPORTEME;
};

// The editor's grid: one row per repair with its asset's description, by asset and date.
PartesSentencia PartesGrillaReparaciones();

// The description of the asset `bien` (as stored); none when there is no such asset.
std::optional<QString> DescripcionDeBien(const QString& bien, Conexion& cn);

// The repair of an asset on a day; none when there is none.
std::optional<RegistroReparacion> LeeReparacion(const QString& bien, Fecha fecha, Conexion& cn);

// "Continuar" of a new repair: the asset must exist ("Bien Inexistente") and have no repair that
// day ("Ya existe la reparacion"); the refusal is shown under `titulo`. True when the key is free.
bool ClaveReparacionLibre(const QString& bien, Fecha fecha, const QString& titulo, Conexion& cn);

// "&Aceptar": a new repair or a change of one, in one transaction, then audited "N" or "M" with
// the key asset + "DD/MM/YYYY" and, for a change, each changed field as now - before.
bool GrabaReparacion(const RegistroReparacion& r, bool nuevo, Conexion& cn);

// After "Esta seguro que desea eliminar la Reparación" (default No): the audit row and the delete
// in one transaction; nothing of it when the delete fails.
bool EliminaReparacion(const QString& bien, Fecha fecha, const QString& titulo, Conexion& cn);

// What the purge of repairs deletes: the assets from `desde` to `hasta` (blank: no bound; the upper
// one is completed to 14 characters with "z") and the days from `fechaDesde` to `fechaHasta`.
struct DepuracionReparaciones {
    QString desde, hasta;
    Fecha fechaDesde = 0, fechaHasta = 0;
};
// The order check of "&Aceptar": the refusal's text, empty when the purge can run.
QString ControlaDepuracionReparaciones(const DepuracionReparaciones& d);
// The delete in one transaction, audited "D" with the range; "Proceso Terminado" or "Proceso
// Cancelado" under `titulo`. Asks nothing: the form confirms before.
bool DepuraReparaciones(const DepuracionReparaciones& d, const QString& titulo, Conexion& cn);
