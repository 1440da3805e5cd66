/*
 * Lists the subledger accounts as CSV, ordered by number, after checking the user's menu
 * permission for the subledger listing.
 */
#include "cli/ComandoSubdiarios.h"
#include "accounts/RegistroSubdiario.h"
#include "accounts/RutinasSubdiarios.h"
#include "cli/Csv.h"
#include "cli/EmpresaCli.h"
#include "data/ContextoSesion.h"
#include "data/Recordset.h"

const char ComandoSubdiariosUso[] =
    "  qmt6-cli subdiarios (--directorio DIR | --empresa NOMBRE) [--usuario USUARIO]\n"
    "      Los subdiarios (clientes V..., proveedores C...) en CSV: número, nombre, categoría de IVA\n"
    "      y C.U.I.T.\n";

int ComandoSubdiarios(const ArgumentosCli& a, QTextStream& salida) {
    if (!a.posicionales.isEmpty()) return SalidaUso;
    if (const int estado = AbreEmpresaCli(a)) return estado;
    // The permission is looked up under the FRMListadoCCostos form with the SU key; a refusal
    // gives the rejection status before anything is read.
    if (!PermisoMenuCli(QStringLiteral("FRMListadoCCostos"), QStringLiteral("SU"),
                        QStringLiteral("Listado de Subdiarios")))
        return SalidaRechazo;
    Recordset rs;
    LeeSubdiario(rs, {}, QStringLiteral(" ORDER BY NUMERO"), Sesion().ConexionPrincipal());
    salida << LineaCsv({QStringLiteral("NUMERO"), QStringLiteral("NOMBRE"), QStringLiteral("CODIMP"),
                        QStringLiteral("CUIT")});
    // Each row is converted before the recordset advances; an empty table yields only the header
    // line.
    for (; !rs.Eof(); rs.Siguiente()) {
        const RegistroSubdiario s = SubdiarioDeRecordset(rs);
        salida << LineaCsv({s.NUMERO, s.NOMBRE, s.CODIMP, s.CUIT});
    }
    return SalidaCorrecta;
}
