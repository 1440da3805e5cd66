/*
 * Checks the amounts in the order given against the product's maximoImporte, in ten-thousandths,
 * in either sign. It stops at the first amount beyond that limit, after an error message naming
 * the amount and the limit. It returns true only when all of them fit, so a maximum of 0 lets only
 * zeros through.
 */
#include "data/RangoImporte.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/ProductoBD.h"

bool ImportesGrabables(const Conexion& cn, std::initializer_list<Importe> importes, const QString& titulo) {
    const qint64 maximo = Producto(cn.Motor()).maximoImporte;
    for (const Importe& v : importes) {
        const qint64 d = v.Diezmilesimos();
        // The negative limit is checked on the positive side without overflowing.
        if (d <= maximo && d >= -maximo) continue;
        Sesion().Port().Mensaje(QStringLiteral("El importe ") + v.Texto() +
                                    QStringLiteral(" excede el máximo que esta base de datos guarda "
                                                   "con exactitud (") +
                                    Importe::DeDiezmilesimos(maximo).Texto() + u')',
                                Icono::Error, titulo);
        return false;
    }
    return true;
}
