/*
 * Lists cost centres or business areas as CSV. Both commands share one routine. The menu code, CC
 * or AN, selects both the permission checked and the listing mode. Each row carries four balances
 * formatted with the company's amount decimals.
 */
#include "cli/ComandoCCostos.h"
#include "accounts/ListaCCostos.h"
#include "cli/Csv.h"
#include "cli/EmpresaCli.h"
#include "data/ContextoSesion.h"

// Usage text for ccostos. ComandoANegocioUso below is the one for anegocio.
const char ComandoCCostosUso[] =
    "  qmt6-cli ccostos (--directorio DIR | --empresa NOMBRE) [--usuario USUARIO]\n"
    "                   [--desde CODIGO] [--hasta CODIGO]\n"
    "      Los centros de costo en CSV: código, nombre y los saldos en moneda local y extranjera\n"
    "      de los asientos y de los asientos de presupuesto, según sus renglones.\n";
const char ComandoANegocioUso[] =
    "  qmt6-cli anegocio (--directorio DIR | --empresa NOMBRE) [--usuario USUARIO]\n"
    "                    [--desde CODIGO] [--hasta CODIGO]\n"
    "      Las áreas de negocio en CSV, con las mismas columnas que ccostos.\n";

namespace {
// Refuses any positional, opens the company and checks the menu permission before writing
// anything. Then it writes a header and one CSV line per code in the optional desde..hasta range.
int Lista(const ArgumentosCli& a, QTextStream& salida, const QString& menu, const QString& opcion) {
    if (!a.posicionales.isEmpty()) return 2;
    if (const int estado = AbreEmpresaCli(a)) return estado;
    // The permission is checked after the company is opened.
    if (!PermisoMenuCli(QStringLiteral("FRMListadoCCostos"), menu, opcion)) return SalidaRechazo;
    // All four balances use the company's decimal count for amounts.
    const int decimales = Sesion().Parametros.DecimalesImporte;
    salida << LineaCsv({QStringLiteral("CCOSTO"), QStringLiteral("NOMBRE"), QStringLiteral("SALDOML"),
                        QStringLiteral("SALDOME"), QStringLiteral("SALDOMLP"), QStringLiteral("SALDOMEP")});
    for (const FilaListaCCostos& f : ListaCCostos(a.Opcion("desde"), a.Opcion("hasta"), ModoDeCCostos(menu),
                                                  Sesion().ConexionPrincipal()))
        salida << LineaCsv({f.codigo, f.nombre, f.local.Texto(decimales), f.extranjero.Texto(decimales),
                            f.localPresupuesto.Texto(decimales), f.extranjeroPresupuesto.Texto(decimales)});
    return 0;
}
} // namespace

int ComandoCCostos(const ArgumentosCli& a, QTextStream& salida) {
    return Lista(a, salida, QStringLiteral("CC"), QStringLiteral("Listado de Centros de Costo"));
}

int ComandoANegocio(const ArgumentosCli& a, QTextStream& salida) {
    return Lista(a, salida, QStringLiteral("AN"), QStringLiteral("Listado de Areas de Negocios"));
}
