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
    if (!a.posicionales.isEmpty()) return 2;
    if (const int estado = AbreEmpresaCli(a)) return estado;
    const ModoCuentas& modo = ModoDeCuentas(
        a.opciones.contains(QStringLiteral("presupuesto")) ? QStringLiteral("CP") : QStringLiteral("CU"));
    const int decimales = Sesion().Parametros.DecimalesImporte;
    salida << LineaCsv({QStringLiteral("NROCUENTA"), QStringLiteral("NOMCUENTA"), QStringLiteral("IMPUTABLE"),
                        QStringLiteral("CODMONEDA"), QStringLiteral("CODAJUSTE"), QStringLiteral("SALDO")});
    for (const FilaListaCuentas& f :
         ListaCuentas(a.Opcion("desde"), a.Opcion("hasta"), modo, Sesion().ConexionPrincipal()))
        salida << LineaCsv({f.numero, f.nombre, f.imputable, f.moneda, f.ajuste, f.saldo.Texto(decimales)});
    return 0;
}
