/*
 * Lists the chart of accounts, or the budget chart with --presupuesto, as CSV. The range bounds
 * are checked for length before the company is opened. The chosen mode supplies both the
 * permission checked and the query behind the rows, and balances use the company's amount
 * decimals.
 */
#include "cli/ComandoCuentas.h"
#include "accounts/ListaCuentas.h"
#include "cli/Csv.h"
#include "cli/EmpresaCli.h"
#include "data/ContextoSesion.h"

const char ComandoCuentasUso[] =
    "  qmt6-cli cuentas (--directorio DIR | --empresa NOMBRE) [--usuario USUARIO] [--presupuesto]\n"
    "                   [--desde CUENTA] [--hasta CUENTA]\n"
    "      El plan de cuentas (o el de presupuesto) en CSV: número, nombre, imputable, moneda,\n"
    "      método de ajuste y saldo según los renglones de los asientos.\n";

int ComandoCuentas(const ArgumentosCli& a, QTextStream& salida) {
    if (!a.posicionales.isEmpty()) return SalidaUso;
    // A longer bound would run into the other one in the range.
    for (const char* limite : {"desde", "hasta"})
        if (a.Opcion(limite).trimmed().size() > LargoCuenta) {
            ErrorCli(QStringLiteral("La cuenta --%1 no puede tener más de %2 caracteres.")
                         .arg(QLatin1String(limite))
                         .arg(LargoCuenta));
            return SalidaRechazo;
        }
    if (const int estado = AbreEmpresaCli(a)) return estado;
    const bool presupuesto = a.opciones.contains(QStringLiteral("presupuesto"));
    // CP selects the budget chart and CU the regular one. The mode's menu is then used in the
    // permission check.
    const ModoCuentas& modo = ModoDeCuentas(presupuesto ? QStringLiteral("CP") : QStringLiteral("CU"));
    if (!PermisoMenuCli(QStringLiteral("FRMListadoCuentas"), modo.menu,
                        presupuesto ? QStringLiteral("Listado de Cuentas Presupuesto")
                                    : QStringLiteral("Listado de Cuentas")))
        return SalidaRechazo;
    const int decimales = Sesion().Parametros.DecimalesImporte;
    // The header names match the fields written for each row below.
    salida << LineaCsv({QStringLiteral("NROCUENTA"), QStringLiteral("NOMCUENTA"), QStringLiteral("IMPUTABLE"),
                        QStringLiteral("CODMONEDA"), QStringLiteral("CODAJUSTE"), QStringLiteral("SALDO")});
    for (const FilaListaCuentas& f :
         ListaCuentas(a.Opcion("desde"), a.Opcion("hasta"), modo, Sesion().ConexionPrincipal()))
        salida << LineaCsv({f.numero, f.nombre, f.imputable, f.moneda, f.ajuste, f.saldo.Texto(decimales)});
    return SalidaCorrecta;
}
