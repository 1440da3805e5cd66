#include "cli/ComandoVerifica.h"
#include "cli/Csv.h"
#include "cli/EmpresaCli.h"
#include "data/ContextoSesion.h"
#include "entries/Verificacion.h"

const char ComandoVerificaUso[] =
    "  qmt6-cli verifica (--directorio DIR | --empresa NOMBRE) [--usuario USUARIO] [--repara]\n"
    "      Compara los saldos guardados de cuentas y centros de costo con la suma de los renglones\n"
    "      (contabilidad y presupuesto) y lista cada diferencia en formato CSV. Con --repara recalcula\n"
    "      los saldos en una transacción. Sale con 1 si quedan diferencias sin reparar.\n";

int ComandoVerifica(const ArgumentosCli& a, QTextStream& salida) {
    if (!a.posicionales.isEmpty()) return 2;
    if (const int estado = AbreEmpresaCli(a)) return estado;
    Conexion& cn = Sesion().ConexionPrincipal();
    bool ok = false;
    const std::vector<DiferenciaSaldo> diferencias = VerificaSaldos(cn, ok);
    if (!ok) return 1;
    salida << LineaCsv({QStringLiteral("TABLA"), QStringLiteral("LIBRO"), QStringLiteral("CODIGO"),
                        QStringLiteral("SALDO_LOCAL"), QStringLiteral("SALDO_EXTR"),
                        QStringLiteral("RENGLONES_LOCAL"), QStringLiteral("RENGLONES_EXTR"),
                        QStringLiteral("EXISTE")})
           << '\n';
    for (const DiferenciaSaldo& d : diferencias)
        salida << LineaCsv({d.tabla, d.libro, d.codigo, d.guardadoLocal.Texto(), d.guardadoExtranjero.Texto(),
                            d.lineasLocal.Texto(), d.lineasExtranjero.Texto(),
                            d.existe ? QStringLiteral("S") : QStringLiteral("N")})
               << '\n';
    if (diferencias.empty()) return 0;
    if (!a.opciones.contains(QStringLiteral("repara"))) {
        ErrorCli(QStringLiteral("Diferencias entre saldos y renglones: ") +
                 QString::number(diferencias.size()));
        return 1;
    }
    if (!ReparaSaldos(cn)) return 1;
    // A code without its master row cannot hold a balance: repairing leaves it reported.
    const std::vector<DiferenciaSaldo> quedan = VerificaSaldos(cn, ok);
    if (!ok || !quedan.empty()) {
        ErrorCli(QStringLiteral("Quedan diferencias sin reparar: ") + QString::number(quedan.size()));
        return 1;
    }
    ErrorCli(QStringLiteral("Saldos reparados: ") + QString::number(diferencias.size()));
    return 0;
}
