#include "data/ContextoSesion.h"
#include "reports/tests/EmpresaSubdiarios.h"
#include "reports/tests/ListadoMuestra.h"
#include <functional>

namespace {

class ListadosSubdiarios : public PruebaSubdiarios {};

// Every kind of both families and their main options, byte for byte; the same files on every
// product.
TEST_P(ListadosSubdiarios, IgualesALosDorados) {
    struct Caso {
        const char* archivo;
        TipoSubdiario tipo;
        const char* modo;
        std::function<void(OpcionesSubdiarios&)> ajusta;
    };
    const Caso casos[] = {
        {"subd-fecha.txt", TipoSubdiario::Fecha, "SU", {}},
        {"subd-mayor.txt", TipoSubdiario::Mayor, "SU", {}},
        {"subd-sumas-saldos.txt", TipoSubdiario::SumasSaldos, "SU", {}},
        {"subd-comprobantes.txt", TipoSubdiario::Comprobantes, "SU",
         [](OpcionesSubdiarios& o) { o.detalle = true; }},
        {"subd-comprobantes-resumen.txt", TipoSubdiario::Comprobantes, "SU", {}},
        {"subd-cuentas.txt", TipoSubdiario::Cuentas, "SU", [](OpcionesSubdiarios& o) { o.detalle = true; }},
        {"iva-ventas.txt", TipoSubdiario::IvaVentas, "SU", {}},
        {"iva-compras.txt", TipoSubdiario::IvaCompras, "SU", {}},
        {"ccostos-diario.txt", TipoSubdiario::Fecha, "CC", {}},
        {"ccostos-mayor.txt", TipoSubdiario::Mayor, "CC", {}},
        {"ccostos-sumas-saldos.txt", TipoSubdiario::SumasSaldos, "CC", {}},
        {"ccostos-sumas-saldos-extranjera.txt", TipoSubdiario::SumasSaldos, "CC",
         [](OpcionesSubdiarios& o) { o.extranjera = true; }},
        {"ccostos-comprobantes.txt", TipoSubdiario::Comprobantes, "CC",
         [](OpcionesSubdiarios& o) { o.detalle = true; }},
        {"ccostos-cuentas.txt", TipoSubdiario::Cuentas, "CC", {}},
        {"ccostos-presupuesto-mayor.txt", TipoSubdiario::Mayor, "CR", {}},
        {"anegocio-diario.txt", TipoSubdiario::Fecha, "AN", {}},
        {"anegocio-sumas-saldos.txt", TipoSubdiario::SumasSaldos, "AN", {}},
    };
    for (const Caso& c : casos) {
        OpcionesSubdiarios o = OpcionesSubd(c.tipo, c.modo);
        if (c.ajusta) c.ajusta(o);
        bool terminado = false;
        const QByteArray texto = ProduceSubd(o, QStringLiteral("A"), &terminado);
        EXPECT_TRUE(terminado) << c.archivo;
        EXPECT_TRUE(IgualAlDorado(texto, QString::fromLatin1(c.archivo)));
    }
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ListadosSubdiarios);

} // namespace
