/*
 * Checks the asset settings' dates and writes the settings rows in one unit of work. When
 * adjustment is on, it then adds the optional asset columns and reloads the session's settings.
 */
#include "assets/DatosActivoFijo.h"
#include "data/Conexion.h"
#include "data/Esquema.h"
#include "data/ParametrosGenerales.h"
#include "data/UnidadDeTrabajo.h"

QString RevisaDatosActivoFijo(const ParametrosGenerales& p) {
    // Equal dates are refused here, while a date equal to either last closing passes.
    if (p.PeriodoActualAF <= p.PeriodoAnteriorAF)
        return QStringLiteral("La Fecha Hasta no puede ser menor que la Desde.");
    if (p.PeriodoActualAF < p.UltimoCierreContable)
        return QStringLiteral("La Fecha Hasta no puede ser menor que Cierre Contable.");
    if (p.PeriodoActualAF < p.UltimoCierreImpositivo)
        return QStringLiteral("La Fecha Hasta no puede ser menor que Cierre Impositivo.");
    return {};
}

bool GrabaDatosActivoFijo(const ParametrosGenerales& p, Conexion& cn) {
    // Every row is written or none; the first failing row stops the loop.
    const bool ok = UnidadDeTrabajo(cn, SinTransaccion::Sigue, [&] {
        for (const RegistroFijo<ParametrosGenerales>& r : RegistrosActivoFijo())
            if (!GrabaRegistroFijo(r, p, cn)) return false;
        return true;
    });
    // The calculation writes these columns from now on.
    const bool columnas = !ok || p.AmortizacionConAjuste != u"S" || CreaColumnasAjusteBienes(cn);
    // The reload runs even when writing failed, so the session shows what is stored.
    CargaDatosGenerales();
    return ok && columnas;
}
